#include "connection/bolt_icr.h"

#include "connection/newton2.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BoltFunctions {

namespace {

constexpr double kPi = 3.14159265358979;
// AISC Manual, eccentrically loaded bolt groups: R = Rult (1 - e^(-mu delta))^lambda with delta in
// inches, delta_max = 0.34 in. for the most strained bolt. Forces are fractions of Rult (74 kips).
constexpr double kMu = 10;
constexpr double kLambda = 0.55;
constexpr double kDeltaMax = 0.34;
// The search runs in units of the force of the most strained bolt, R(delta_max); C is then turned
// into units of Rult, as the Manual's tables give it.
constexpr double kTolerance = 0.00001; // on both residuals
// A load at 90 or 270 degrees lies on the horizontal line through the centroid; pi taken to 15 digits
// leaves its cosine near 1.6e-15 instead of 0.
constexpr double kThroughCentroidCosine = 1e-9;
// Newton's method gets this many cycles (the trials of its damped steps included), and a step this
// many halvings; should it not converge, the cycle update (Icr::Solve) takes over from the centroid.
constexpr int kNewtonCycles = 60;
constexpr int kNewtonHalvings = 40;
constexpr double kNewtonTolerance = 1e-11;
// The search gives up after this many bolt visits in all, whatever the group's size.
constexpr double kBoltVisitBudget = 2e8;

struct Point {
    double x;
    double y;
};

// The bolts, relative to the centroid, made when they are visited: a group of a million bolts holds
// no memory of its own.
struct Layout {
    int m;
    int n;
    double sv;
    double sh;

    // the bolt in vertical place i and horizontal place j
    Point At(int i, int j) const { return {j * sh - (n - 1) * sh / 2, i * sv - (m - 1) * sv / 2}; }
};

// Force of one bolt at deformation delta, as a fraction of Rult.
double BoltForce(double delta) { return std::pow(1 - std::exp(-kMu * delta), kLambda); }
const double kMaxBoltForce = BoltForce(kDeltaMax);
const double kPerMaxBoltForce = 1 / kMaxBoltForce;

// The group in the load frame: the load points along +y' and its line is x' = e.
struct LoadFrame {
    Layout layout;
    double c = 1;
    double s = 0;
    double mirror = 1;
    double e = 0;
    double polar = 0; // the polar moment of the bolts about the centroid over their number

    Point At(int i, int j) const
    {
        const Point p = layout.At(i, j);
        return {mirror * (p.x * c - p.y * s), p.x * s + p.y * c};
    }
    // The bolt farthest from a point is a corner of the rectangle (distance is convex).
    Point Farthest(double x0, double y0) const
    {
        Point best{0, 0};
        double r2max = -1;
        for (int i : {0, layout.m - 1})
            for (int j : {0, layout.n - 1}) {
                const Point p = At(i, j);
                const double dx = p.x - x0, dy = p.y - y0;
                const double r2 = dy * dy + dx * dx;
                if (r2 > r2max) {
                    r2max = r2;
                    best = p;
                }
            }
        return best;
    }
};

// What one cycle finds at a trial centre.
struct Cycle {
    // The cycle update's residuals: moment load less force along the load (the moment of the bolt
    // forces about the centre over the load's arm from it), force across the load (negated).
    Icr::Vec2 eps;
    // Newton's: the moment of the bolt forces about the point of the load's line level with the
    // centre, over a length of the group, and the force across the load. Both vanish only at a
    // solution; eps vanishes also far away, where a rotation becomes a translation.
    Icr::Vec2 residual;
    Icr::Mat2 jacobian; // d residual / d (x0, y0)
    double stepFactor = 0;
    double load = 0;
    double forces = 0; // sum of the bolt forces
};

// Sums over the bolts; a row's bolts are added up first, so that a million terms lose no more than a
// thousand do.
struct Sums {
    double G = 0, Fy = 0, Fx = 0, F = 0;
    double Gx = 0, Gy = 0, Fxx = 0, Fxy = 0; // by x0 and y0

    void Add(const Sums &o)
    {
        G += o.G, Fy += o.Fy, Fx += o.Fx, F += o.F;
        Gx += o.Gx, Gy += o.Gy, Fxx += o.Fxx, Fxy += o.Fxy;
    }
};

// One cycle: the bolt forces of a rotation about (x0, y0), every bolt passed through `yield`;
// `length` scales the moment residual.
Cycle Evaluate(const LoadFrame &f, double x0, double y0, double length, Icr::Yielder &yield)
{
    const Point far = f.Farthest(x0, y0);
    const double uc = far.x - x0, vc = far.y - y0;
    const double rmax = std::sqrt(vc * vc + uc * uc);
    if (rmax == 0) { // every bolt at the centre: none takes force, and nothing is out of balance
        yield();
        return {};
    }
    // delta = q r; moving the centre by (dx0, dy0) changes it by q (r (uc dx0 + vc dy0) / rmax^2 -
    // (u dx0 + v dy0) / r), the first part through rmax.
    const double q = kDeltaMax / rmax;
    const double ucr = uc / (rmax * rmax), vcr = vc / (rmax * rmax);
    Sums total;
    for (int i = 0; i < f.layout.m; ++i) {
        Sums row;
        for (int j = 0; j < f.layout.n; ++j) {
            const Point p = f.At(i, j);
            const double u = p.x - x0;
            const double v = p.y - y0;
            const double r = std::sqrt(v * v + u * u);
            yield();
            if (r == 0) // a bolt at the centre takes no force
                continue;
            const double t = std::exp(-kMu * q * r);
            const double rho = std::exp(kLambda * std::log(1 - t)) * kPerMaxBoltForce;
            const double drho = kLambda * kMu * q * t / (1 - t) * rho; // d rho / d delta, times q
            const double perR = 1 / r;
            const double ur = u * perR, vr = v * perR;
            const double rx = drho * (r * ucr - ur), ry = drho * (r * vcr - vr); // d rho / d x0, d y0
            const double curl = rho * perR;
            // The arm of the bolt's force about the point of the load's line level with the centre,
            // written so that a centre far away loses no digits to it.
            const double arm = p.x - f.e;
            const double h = (arm * u + v * v) * perR;
            row.G += h * rho;
            row.Fy += ur * rho;
            row.Fx += vr * rho;
            row.F += rho;
            row.Gx += h * rx + (h * ur - arm) * curl;
            row.Gy += h * ry + (h * vr - 2 * v) * curl;
            row.Fxx += vr * rx + ur * vr * curl;
            row.Fxy += vr * ry - ur * ur * curl;
        }
        total.Add(row);
    }
    yield();
    const Sums &s = total;
    // The moment of the bolt forces about the centre is M = G + Fy (e - x0): eps1 = M / (e - x0) - Fy.
    const double arm = f.e - x0;
    Cycle c;
    c.eps = {s.G / arm, -s.Fx};
    c.residual = {s.G / length, -s.Fx};
    c.jacobian = {s.Gx / length, s.Gy / length, -s.Fxx, -s.Fxy};
    // The cycle update's step factor J / (N M), J the sum of the squared distances from the centre.
    c.stepFactor = (x0 * x0 + y0 * y0 + f.polar) / (s.G + arm * s.Fy);
    c.load = s.Fy + c.eps.a / 2; // (Fy + M / (e - x0)) / 2
    c.forces = s.F;
    return c;
}

// Converged as the cycle update converges, with the moment about the load's line balanced as
// closely over the group's length (eps also vanishes far away, where no solution is).
bool Within(const Cycle &c)
{
    return std::fabs(c.eps.a) <= kTolerance && std::fabs(c.eps.b) <= kTolerance
           && std::fabs(c.residual.a) <= kTolerance;
}

// Newton goes on while it makes progress down to this fraction of the sum of the bolt forces.
bool Tight(const Cycle &c)
{
    const double within = kNewtonTolerance * c.forces;
    return std::fabs(c.residual.a) <= within && std::fabs(c.residual.b) <= within;
}

// Newton's method on the two residuals from `start`, every step halved until the residuals shrink;
// once within the tolerance, a step that does not make them smaller ends the search.
Icr::Outcome Newton(const LoadFrame &f, double length, Point start, Icr::Yielder &yield)
{
    Icr::Outcome out;
    auto evaluate = [&](Point p, Cycle &c) {
        if (yield.StopRequested()) {
            out.status = Icr::Status::Stopped;
            return false;
        }
        if (out.cycles >= kNewtonCycles)
            return false;
        c = Evaluate(f, p.x, p.y, length, yield);
        ++out.cycles;
        // the load's line on the centre's other side would turn the load round
        return Icr::NewtonDetail::Finite(c.residual) && Icr::NewtonDetail::Finite(c.eps) && std::isfinite(c.load)
               && f.e - p.x > 0;
    };
    Point x = start;
    Cycle at;
    if (!evaluate(x, at))
        return out;
    for (;;) {
        out.load = at.load;
        out.lastX0 = x.x;
        out.lastY0 = x.y;
        const bool within = Within(at);
        Icr::Vec2 d;
        bool accepted = false;
        if (!(within && Tight(at)) && Icr::NewtonDetail::NewtonStep(at.jacobian, at.residual, d)) {
            double t = 1;
            for (int h = 0; h <= (within ? 0 : kNewtonHalvings) && !accepted; ++h, t /= 2) {
                const Point trial{x.x + t * d.a, x.y + t * d.b};
                Cycle c;
                if (evaluate(trial, c)
                    && Icr::NewtonDetail::Norm2(c.residual) < (1 - 1e-4 * t) * Icr::NewtonDetail::Norm2(at.residual)) {
                    x = trial;
                    at = c;
                    accepted = true;
                } else if (out.status == Icr::Status::Stopped || out.cycles >= kNewtonCycles) {
                    break;
                }
            }
        }
        if (!accepted) {
            if (out.status != Icr::Status::Stopped && within)
                out.status = Icr::Status::Converged;
            return out;
        }
    }
}

} // namespace

double DegToRad(double degrees) { return degrees * kPi / 180; }

bool IsValidGroup(const BoltGroup &g)
{
    if (g.m < 1 || g.n < 1 || g.m > kMaxBoltsPerLine || g.n > kMaxBoltsPerLine
        || static_cast<long long>(g.m) * g.n > kMaxBolts || !std::isfinite(g.ex) || !std::isfinite(g.angle_deg))
        return false;
    // Distances between bolts, and their squares, must be numbers.
    const double height = g.sv * g.m, width = g.sh * g.n;
    return std::isfinite(height * height + width * width);
}

double Bolt_Coefficient_CPrime(int m, int n, double sv, double sh)
{
    if (!IsValidGroup({m, n, sv, sh, 0, 0}))
        return std::numeric_limits<double>::quiet_NaN();
    const LoadFrame centroid{{m, n, sv, sh}};
    const Point far = centroid.Farthest(0, 0);
    const double rmax = std::sqrt(far.x * far.x + far.y * far.y);
    if (rmax == 0)
        return 0;
    double sum = 0;
    for (int i = 0; i < m; ++i) {
        double row = 0;
        for (int j = 0; j < n; ++j) {
            const Point b = centroid.layout.At(i, j);
            const double r = std::sqrt(b.x * b.x + b.y * b.y);
            row += r * BoltForce(r * kDeltaMax / rmax);
        }
        sum += row;
    }
    return sum;
}

namespace {

enum class Method { NewtonFirst, CycleUpdateOnly };

BoltResult Coefficients(const BoltGroup &g, const Icr::YieldCallback &yieldCallback, Method method)
{
    BoltResult result;
    if (!IsValidGroup(g))
        return result;
    result.cprime = Bolt_Coefficient_CPrime(g.m, g.n, g.sv, g.sh);

    const double t = DegToRad(g.angle_deg);
    const double c = std::cos(t);
    const double s = std::sin(t);
    const double e = std::fabs(c) <= kThroughCentroidCosine ? 0 : std::fabs(g.ex * c);
    const double count = static_cast<double>(g.m) * g.n;
    if (e == 0) {
        // Every bolt of a concentrically loaded group reaches Rult.
        result.status = Icr::Status::Converged;
        result.c = count;
        return result;
    }
    const double polar = ((static_cast<double>(g.n) * g.n - 1) * g.sh * g.sh
                          + (static_cast<double>(g.m) * g.m - 1) * g.sv * g.sv)
                         / 12;
    const LoadFrame frame{{g.m, g.n, g.sv, g.sh}, c, s, c < 0 ? -1.0 : 1.0, e, polar};
    const Point corner = frame.Farthest(0, 0);
    const double length = e + std::sqrt(corner.x * corner.x + corner.y * corner.y);

    Icr::Yielder yield(yieldCallback);
    Icr::Outcome out;
    if (method == Method::NewtonFirst) {
        // From the elastic centre: across the centroid from the load, as far as the polar radius of
        // gyration squared over the load's arm.
        out = Newton(frame, length, {-polar / e, 0}, yield);
    }
    if (out.status == Icr::Status::NotConverged) {
        const int newtonCycles = out.cycles;
        Icr::Limits limits;
        limits.tolerance = kTolerance;
        limits.maxCycles = std::max(1LL, static_cast<long long>(kBoltVisitBudget / count));
        out = Icr::Solve(0, limits, yield, [&](double x0, double y0) {
            const Cycle cycle = Evaluate(frame, x0, y0, length, yield);
            return Icr::Cycle{cycle.eps.a, cycle.eps.b, cycle.stepFactor, cycle.load};
        });
        out.cycles += newtonCycles;
    }
    result.status = out.status;
    result.c = out.load * kMaxBoltForce;
    result.cycles = out.cycles;
    result.centreX = out.lastX0;
    result.centreY = out.lastY0;
    return result;
}

} // namespace

BoltResult Bolt_Coefficients(const BoltGroup &g, const Icr::YieldCallback &yield)
{
    return Coefficients(g, yield, Method::NewtonFirst);
}

BoltResult Bolt_CoefficientsByCycles(const BoltGroup &g, const Icr::YieldCallback &yield)
{
    return Coefficients(g, yield, Method::CycleUpdateOnly);
}

} // namespace BoltFunctions
