#pragma once
// A Newton solve of two equations in two unknowns, for residuals that are smooth almost everywhere
// (the weld group's critical segment changes from one trial to the next, which puts kinks into
// them). The Jacobian comes from finite differences or from the caller (a coarser model of the same
// problem), and is kept up to date between steps by Broyden's update, so that a step usually costs
// one evaluation. Every step is damped: it is halved until the residual shrinks; when even a fresh
// Jacobian gives no smaller residual, a damped step down the residual's gradient is tried. The
// number of evaluations is bounded.

#include "connection/icr_solver.h"

#include <cmath>

namespace Icr {

struct Vec2 {
    double a = 0;
    double b = 0;
};

struct Mat2 {
    double a11 = 0, a12 = 0;
    double a21 = 0, a22 = 0;
};

struct NewtonLimits {
    double tolerance = 0;     // on both residuals
    int maxEvaluations = 100; // all evaluations of this solve, finite differences included
    int maxHalvings = 12;     // of one step
    double maxStep = 0.5;     // longest step in the unknowns' own units
    double differenceStep = 1e-6;
};

struct NewtonOutcome {
    Status status = Status::NotConverged;
    Vec2 x;        // the best point found (the last accepted one)
    Vec2 residual; // there
    Mat2 jacobian; // the latest estimate, for a solve of a finer model
    int evaluations = 0;
};

namespace NewtonDetail {

inline double Norm2(Vec2 r) { return r.a * r.a + r.b * r.b; }
inline bool Finite(Vec2 v) { return std::isfinite(v.a) && std::isfinite(v.b); }

// J d = -r; false when J is singular.
inline bool NewtonStep(const Mat2 &j, Vec2 r, Vec2 &d)
{
    const double det = j.a11 * j.a22 - j.a12 * j.a21;
    d = {(-r.a * j.a22 + r.b * j.a12) / det, (-r.b * j.a11 + r.a * j.a21) / det};
    return det != 0 && Finite(d);
}

// The Cauchy point of the linear model: along -J^T r, as far as the model's residual falls.
inline bool GradientStep(const Mat2 &j, Vec2 r, Vec2 &d)
{
    const Vec2 g{j.a11 * r.a + j.a21 * r.b, j.a12 * r.a + j.a22 * r.b};
    const Vec2 jg{j.a11 * g.a + j.a12 * g.b, j.a21 * g.a + j.a22 * g.b};
    const double t = Norm2(g) / Norm2(jg);
    d = {-t * g.a, -t * g.b};
    return Finite(d) && Norm2(d) > 0;
}

} // namespace NewtonDetail

// `residual(x, r, scale)` fills r and answers false for a point where the residuals are not defined;
// `scale` is what the tolerance is measured against there (x is a solution when both residuals are
// within tolerance x scale; a scale not above 0 makes no solution). `start` is the Jacobian to begin
// with; null asks for finite differences.
template <class Residual>
NewtonOutcome Newton2(Vec2 x, const Mat2 *start, const NewtonLimits &limits, Yielder &yield, Residual &&residual)
{
    using namespace NewtonDetail;
    NewtonOutcome out;
    // A solve that converges ends with an evaluation at its solution.
    enum class Eval { Ok, Undefined, Stop, Spent };
    double scale = 0, trialScale = 0;
    auto evaluate = [&](Vec2 at, Vec2 &r, double &s) {
        if (yield.StopRequested())
            return Eval::Stop;
        if (out.evaluations >= limits.maxEvaluations)
            return Eval::Spent;
        ++out.evaluations;
        return residual(at, r, s) && Finite(r) ? Eval::Ok : Eval::Undefined;
    };
    auto finish = [&](Status s) {
        out.status = s;
        return out;
    };
    auto converged = [&](Vec2 r) {
        const double within = limits.tolerance * scale;
        return scale > 0 && std::fabs(r.a) <= within && std::fabs(r.b) <= within;
    };

    Vec2 r;
    switch (evaluate(x, r, scale)) {
    case Eval::Stop:
        return finish(Status::Stopped);
    case Eval::Ok:
        break;
    default:
        return finish(Status::NotConverged);
    }
    out.x = x;
    out.residual = r;
    if (converged(r))
        return finish(Status::Converged);

    // Finite differences, forward or (where the forward point is undefined) backward.
    auto differences = [&](Mat2 &j) {
        const double h = limits.differenceStep;
        Vec2 c[2];
        for (int k = 0; k < 2; ++k) {
            Eval e = Eval::Undefined;
            for (double step : {h, -h}) {
                const Vec2 at = k == 0 ? Vec2{x.a + step, x.b} : Vec2{x.a, x.b + step};
                Vec2 rs;
                double unused;
                e = evaluate(at, rs, unused);
                if (e == Eval::Ok) {
                    c[k] = {(rs.a - r.a) / step, (rs.b - r.b) / step};
                    break;
                }
                if (e != Eval::Undefined)
                    return e;
            }
            if (e != Eval::Ok)
                return e;
        }
        j = {c[0].a, c[1].a, c[0].b, c[1].b};
        return Eval::Ok;
    };

    Mat2 j;
    bool fresh = false;
    if (start) {
        j = *start;
    } else {
        const Eval e = differences(j);
        if (e != Eval::Ok)
            return finish(e == Eval::Stop ? Status::Stopped : Status::NotConverged);
        fresh = true;
    }
    bool gradient = false; // the next step goes down the gradient
    for (;;) {
        out.jacobian = j;
        if (converged(r))
            return finish(Status::Converged);
        Vec2 d;
        const bool direction = gradient ? GradientStep(j, r, d) : NewtonStep(j, r, d);
        bool accepted = false;
        if (direction) {
            const double length = std::sqrt(Norm2(d));
            double t = length > limits.maxStep ? limits.maxStep / length : 1;
            for (int h = 0; h <= limits.maxHalvings && !accepted; ++h, t /= 2) {
                const Vec2 step{t * d.a, t * d.b};
                const Vec2 at{x.a + step.a, x.b + step.b};
                Vec2 rt;
                const Eval e = evaluate(at, rt, trialScale);
                if (e == Eval::Stop)
                    return finish(Status::Stopped);
                if (e == Eval::Spent)
                    return finish(Status::NotConverged);
                if (e != Eval::Ok || Norm2(rt) >= (1 - 1e-4 * t) * Norm2(r))
                    continue;
                // Broyden: the Jacobian that maps this step onto the change it made.
                const Vec2 y{rt.a - r.a - (j.a11 * step.a + j.a12 * step.b),
                             rt.b - r.b - (j.a21 * step.a + j.a22 * step.b)};
                const double s2 = Norm2(step);
                j.a11 += y.a * step.a / s2;
                j.a12 += y.a * step.b / s2;
                j.a21 += y.b * step.a / s2;
                j.a22 += y.b * step.b / s2;
                x = at;
                r = rt;
                scale = trialScale;
                out.x = x;
                out.residual = r;
                accepted = true;
            }
        }
        if (accepted) {
            fresh = false;
            gradient = false;
        } else if (!fresh) {
            const Eval e = differences(j);
            if (e != Eval::Ok)
                return finish(e == Eval::Stop ? Status::Stopped : Status::NotConverged);
            fresh = true;
            gradient = false;
        } else if (!gradient) {
            gradient = true;
        } else {
            return finish(Status::NotConverged); // no step makes the residual smaller
        }
    }
}

} // namespace Icr
