#include "connection/weld_search.h"

#include "connection/newton2.h"
#include "connection/weld_group_model.h"
#include "connection/weld_strength.h"

#include <algorithm>
#include <cmath>

namespace WeldSearch {

using WeldFunctions::WeldElement;
using WeldGroupModel::RigidMotion;
using WeldGroupModel::SegmentModel;
using WeldStrength::kHalfPi;

namespace {

// The search gives up after this many segment visits in all.
constexpr double kSegmentVisitBudget = 2e7;
// Coarser models of the group (every line cut into 1/8 and 1/64 of its segments, as long as each
// keeps kMinCoarseSegmentsPerLine) find the centre first; the group itself then needs only a few
// trials. Their centres need not be closer than the models are to each other.
constexpr long long kCoarseFactor = 8;
constexpr long long kMinCoarseSegmentsPerLine = 16;
constexpr size_t kCoarseLevels = 2;
constexpr double kCoarseTolerance = 1e-4;
constexpr int kCoarseEvaluations = 100;
// The first model is searched for the amount of rotation at which the moment changes sign, in
// steps of the chart's second unknown (each a factor of about e in the rotation near a translation),
// then the change is narrowed by regula falsi.
constexpr int kScanSteps = 24;
constexpr int kNarrowings = 3;
// The trace of the equilibria that continue from a translation (see FromTranslation): it starts
// this much (in the chart's units, a factor of about e in distance) beyond the elastic estimate of
// the centre, and moves out again as often as kTraceStarts when that start is already past the load's
// arm. It steps towards the group by kTraceStep, halved as often as kTraceHalvings where the curve
// is lost, for at most kTraceSteps steps and no further than kTraceBeyond past the centroid. On the
// curve the force across the load is within kAcrossTolerance of the forces' sum, found in at most
// kAcrossEvaluations trials.
constexpr double kTraceMargin = 1;
constexpr int kTraceStarts = 4;
constexpr double kTraceStep = 0.5;
constexpr int kTraceHalvings = 5;
constexpr int kTraceSteps = 80;
constexpr double kTraceBeyond = 2;
constexpr double kAcrossTolerance = 1e-4;
constexpr int kAcrossEvaluations = 8;
// Where the arm turns back between two steps, its peak is sought in at most this many centres.
constexpr int kPeakEvaluations = 8;
// The fallback's grid of the chart: 17 x 17 centres up to about 27 group radii away.
constexpr int kGridHalfWidth = 8;
constexpr double kGridStep = 0.5;
constexpr size_t kGridStarts = 4;

// Regula falsi, the Illinois way, between `lo` and `hi`, where `value` has opposite signs:
// `probe(lo, hi, f, p)` makes the point the fraction f of the way from lo to hi (false where it
// cannot), which replaces the end of its sign; the end that stays twice has its weight halved.
template <class Point, class Value, class Probe>
void Illinois(Point &lo, Point &hi, Value value, Probe probe)
{
    double wLo = value(lo), wHi = value(hi);
    int kept = 0;
    for (int n = 0; n < kNarrowings; ++n) {
        Point p;
        if (!probe(lo, hi, wLo / (wLo - wHi), p))
            break;
        const double v = value(p);
        if ((v < 0) == (value(hi) < 0)) {
            hi = p;
            wHi = v;
            wLo = kept == 1 ? wLo / 2 : value(lo);
            kept = 1;
        } else {
            lo = p;
            wLo = v;
            wHi = kept == 2 ? wHi / 2 : value(hi);
            kept = 2;
        }
    }
}

// The motions of the search that turn one way (sense +1 counter-clockwise, -1 clockwise), by the
// position of their instantaneous centre in coordinates s that grow with the logarithm of its
// distance from the centroid: centre = radius x sinh|s| x s / |s|. Centres near the group, the
// centroid included, are ordinary points of this chart, and a translation (the centre infinitely
// far away) lies at infinity. That is where a group turning one way meets the same group turning
// the other (its critical segment jumps from one end of the group to the other), which puts a kink
// into the equations; the chart keeps the search on one side of it.
struct Chart {
    double sense = 1;
    double radius = 1;

    void Centre(Icr::Vec2 s, double &x0, double &y0) const
    {
        const double r = std::hypot(s.a, s.b);
        const double k = r == 0 ? radius : radius * std::sinh(r) / r;
        x0 = k * s.a;
        y0 = k * s.b;
    }
    Icr::Vec2 About(double x0, double y0) const
    {
        const double distance = std::hypot(x0, y0);
        if (distance == 0)
            return {0, 0};
        const double k = std::asinh(distance / radius) / distance;
        return {k * x0, k * y0};
    }
    // The motion, scaled so that (ux, uy, omega x radius) is a unit vector.
    RigidMotion At(Icr::Vec2 s) const
    {
        double x0, y0;
        Centre(s, x0, y0);
        const double n = std::sqrt(x0 * x0 + y0 * y0 + radius * radius);
        return {sense * y0 / n, -sense * x0 / n, sense / n};
    }
};

SegmentModel BuildModel(const Group &g, long long factor)
{
    SegmentModel model;
    long long total = 0;
    for (long long n : g.segments)
        total += factor == 1 ? n : std::max(1LL, n / factor);
    model.Reserve(total);
    for (size_t i = 0; i < g.lines.size(); ++i) {
        const long long n = factor == 1 ? g.segments[i] : std::max(1LL, g.segments[i] / factor);
        if (n > 0)
            model.AddLine(g.lines[i], n, WeldGroupModel::RoundedLineLength(g.lines[i]) / static_cast<double>(n),
                          g.segments[i]);
    }
    return model;
}

// Coarse models in use, coarsest first, then the group itself (factor 1).
std::vector<long long> Factors(const Group &g)
{
    long long fewest = 0;
    for (long long n : g.segments)
        if (n > 0)
            fewest = fewest == 0 ? n : std::min(fewest, n);
    std::vector<long long> factors{1};
    for (long long f = kCoarseFactor; factors.size() <= kCoarseLevels && fewest / f >= kMinCoarseSegmentsPerLine;
         f *= kCoarseFactor)
        factors.insert(factors.begin(), f);
    return factors;
}

// The group's polar moment of inertia about its centroid over its length: the elastic estimate puts
// the centre this over the load's arm away from the line on which the resistance acts.
double PolarRadiusSquared(const Group &g)
{
    double length = 0, polar = 0;
    for (const WeldElement &l : g.lines) {
        const double len = WeldGroupModel::LineLength(l);
        const double mx = (l.X1 + l.X2) / 2, my = (l.Y1 + l.Y2) / 2;
        length += len;
        polar += len * (mx * mx + my * my + len * len / 12);
    }
    return polar / length;
}

// The elastic estimate of the centre: across the resistance line (see Search) from the load.
double ElasticCentre(const Group &g, double e, double resistanceLine)
{
    const double arm = e - resistanceLine;
    return resistanceLine - std::copysign(PolarRadiusSquared(g) / std::fabs(arm), arm);
}

class Search {
public:
    Search(const Group &g, const Request &request, Icr::Yielder &yield, const TrialLog &log)
        : g_(g), request_(request), yield_(yield), log_(log)
    {
        long long segments = 0;
        for (long long n : g.segments)
            segments += n;
        budget_ = static_cast<int>(
            std::min(1000.0, std::max(200.0, kSegmentVisitBudget / static_cast<double>(segments))));
    }

    Outcome Run()
    {
        // The group turns towards the load, seen from the line on which its resistance to a
        // translation along the load acts (not the centroid when the group is not symmetric about
        // the load's line); that of the first model searched, whose lengths are whole numbers.
        factors_ = Factors(g_);
        const SegmentModel &first = Model(0);
        const WeldGroupModel::Response translation = first.Respond({0, 1, 0}, yield_);
        resistanceLine_ = translation.valid && translation.fy > 0 ? translation.moment / translation.fy : 0;
        if (translation.valid
            && std::fabs(translation.moment - translation.fy * request_.e) <= kTolerance * translation.fy * g_.radius) {
            // The load acts on that line: a translation is in equilibrium.
            Outcome o;
            o.status = Icr::Status::Converged;
            o.load = translation.fy;
            return o;
        }
        const double towards = request_.e >= resistanceLine_ ? 1 : -1;
        Icr::NewtonOutcome out;
        // A resumed search goes on from its centre; what it finds there competes with the equilibria
        // that continue from a translation, and the lowest load is the result.
        if (request_.resume && (request_.e - request_.resumeCentreX >= 0 ? 1 : -1) == towards) {
            const Chart chart{towards, g_.radius};
            out = Newton(chart, Full(), chart.About(request_.resumeCentreX, 0), nullptr, kTolerance, budget_);
            Keep(chart, out);
        }
        if (out.status != Icr::Status::Stopped)
            out.status = FromTranslation();
        // Should no trace reach the load's arm: the turn towards the load, then the other, then the grids.
        for (int k = 0; k < 4 && out.status == Icr::Status::NotConverged && cycles_ < budget_; ++k) {
            const Chart chart{k % 2 == 0 ? towards : -towards, g_.radius};
            out = k < 2 ? Attempt(chart) : Scan(chart);
        }
        Outcome o = Finish();
        o.status = out.status;
        return o;
    }

private:
    struct Trial {
        Chart chart;
        Icr::Vec2 q;
        double load = 0;
    };

    // A centre on the curve of no force across the load, with the residuals there.
    struct CurvePoint {
        Icr::Vec2 q;
        double moment = 0; // the moment equation's residual
        double load = 0;   // along the load, over the forces' sum; a load carried is above 0
    };

    enum class Trace { Found, None, Stopped };

    // The equilibria that continue from a translation. A translation along the load is in
    // equilibrium with the load acting on the resistance line; as the load's arm from that line
    // grows, the group turns about a centre that comes in from infinitely far away on one side or the
    // other. On the curve of centres at which the segment forces have no component across the load,
    // followed from either end, the arm of their resultant grows from 0: the first centre on it at
    // which the arm is the load's is an equilibrium reached continuously from the translation. Where
    // that holds on both sides, the lower load is the result; where on neither (the arm turns back
    // before it reaches the load's), the first such centre of a side whose arm starts the other way.
    // A higher equilibrium further along a curve would overstate what the weld carries.
    Icr::Status FromTranslation()
    {
        const double arm = request_.e - resistanceLine_;
        const double distance = PolarRadiusSquared(g_) / std::fabs(arm);
        const double sides[2] = {-1, 1}; // the centre to the left or the right of the group
        CurvePoint starts[2];
        bool started[2] = {false, false}, continuous[2] = {false, false};
        for (int i = 0; i < 2; ++i) {
            const Chart chart{-sides[i], g_.radius};
            double a = sides[i] * (std::asinh(distance / g_.radius) + kTraceMargin);
            // So far out that the centre lies on the curve near enough to tell the arm's way.
            for (int k = 0; k < kTraceStarts && !started[i]; ++k, a += sides[i] * kTraceMargin) {
                if (!At(chart, {a, 0}, starts[i]))
                    break;
                // Still short of the load's arm; the arm moving towards it from a translation.
                started[i] = starts[i].moment * arm < 0;
                continuous[i] = (arm + starts[i].moment * g_.radius / starts[i].load) * arm > 0;
            }
            if (yield_.StopRequested())
                return Icr::Status::Stopped;
        }
        for (bool pass : {true, false}) {
            for (int i = 0; i < 2; ++i) {
                if (!started[i] || continuous[i] != pass)
                    continue;
                const Chart chart{-sides[i], g_.radius};
                CurvePoint shortOf, past;
                Trace t = Follow(chart, sides[i], arm, starts[i], shortOf, past);
                // Newton's method from between the two centres, then, should it leave them, from the
                // change of the arm narrowed down on the curve.
                Icr::NewtonOutcome out;
                for (int k = 0; k < 2 && t == Trace::Found; ++k) {
                    out = Settle(chart, shortOf, past, k == 1);
                    if (out.status != Icr::Status::NotConverged)
                        break;
                    t = Narrow(chart, shortOf, past);
                }
                if (t == Trace::Stopped || out.status == Icr::Status::Stopped)
                    return Icr::Status::Stopped;
                Keep(chart, out);
            }
            if (best_.load > 0)
                return Icr::Status::Converged;
        }
        return best_.load > 0 ? Icr::Status::Converged : Icr::Status::NotConverged;
    }

    // Along the curve from `from` towards the group (and as far as kTraceBeyond past the centroid) to
    // where the arm of the forces' resultant passes the load's.
    Trace Follow(const Chart &chart, double side, double arm, CurvePoint from, CurvePoint &shortOf, CurvePoint &past)
    {
        CurvePoint before = from;
        bool haveBefore = false;
        double step = kTraceStep, slope = 0;
        int halvings = 0;
        for (int k = 0; k < kTraceSteps; ++k) {
            const double a = from.q.a - side * step;
            if (side * a < -kTraceBeyond)
                return Trace::None;
            const double b = haveBefore ? from.q.b + (from.q.b - before.q.b) / (from.q.a - before.q.a) * (a - from.q.a)
                                        : from.q.b;
            CurvePoint p;
            // Past the centre of a pure moment the group would pull against the load: the change of
            // the arm lies before it.
            if (!OnCurve(chart, a, b, slope, p) || !(p.load > 0)) {
                if (yield_.StopRequested())
                    return Trace::Stopped;
                if (++halvings > kTraceHalvings || cycles_ >= budget_)
                    return Trace::None;
                step /= 2;
                continue;
            }
            if (p.moment * arm >= 0) {
                shortOf = from;
                past = p;
                return Trace::Found;
            }
            // The arm turned back: it may have reached the load's between two steps.
            if (haveBefore && from.moment * arm > before.moment * arm && from.moment * arm > p.moment * arm) {
                const Trace t = Peak(chart, arm, before, from, p, slope, shortOf, past);
                if (t != Trace::None)
                    return t;
            }
            before = from;
            from = p;
            haveBefore = true;
            step = std::min(kTraceStep, 2 * step);
        }
        return Trace::None;
    }

    // The centre of the curve between `l` and `r` at which the arm comes closest to the load's, `m`
    // the closest of the three so far: by parabolas through the three (golden sections where a
    // parabola's vertex does not fall between them), to where the arm reaches the load's.
    Trace Peak(const Chart &chart, double arm, CurvePoint l, CurvePoint m, CurvePoint r, double slope,
               CurvePoint &shortOf, CurvePoint &past)
    {
        auto shortBy = [&](const CurvePoint &c) { return c.moment * arm; }; // below 0 while short
        for (int k = 0; k < kPeakEvaluations; ++k) {
            const double la = l.q.a, ma = m.q.a, ra = r.q.a;
            const double fl = shortBy(l), fm = shortBy(m), fr = shortBy(r);
            const double p = (ma - la) * (fm - fr), q = (ma - ra) * (fm - fl);
            double a = ma - ((ma - la) * p - (ma - ra) * q) / (2 * (p - q));
            const double lo = std::min(la, ra), hi = std::max(la, ra);
            if (!std::isfinite(a) || a <= lo || a >= hi || std::fabs(a - ma) < 1e-3 * (hi - lo))
                a = std::fabs(ma - la) > std::fabs(ra - ma) ? ma + 0.382 * (la - ma) : ma + 0.382 * (ra - ma);
            const bool towardsL = (a - ma) * (la - ma) > 0;
            const CurvePoint &near = towardsL ? l : m, &far = towardsL ? m : r;
            const double b = near.q.b + (far.q.b - near.q.b) * (a - near.q.a) / (far.q.a - near.q.a);
            CurvePoint c;
            if (!OnCurve(chart, a, b, slope, c) || !(c.load > 0))
                return yield_.StopRequested() ? Trace::Stopped : Trace::None;
            if (shortBy(c) >= 0) {
                shortOf = towardsL ? l : m; // the nearer of the two to the translation
                past = c;
                return Trace::Found;
            }
            if (towardsL) {
                if (shortBy(c) > fm) {
                    r = m;
                    m = c;
                } else {
                    l = c;
                }
            } else if (shortBy(c) > fm) {
                l = m;
                m = c;
            } else {
                r = c;
            }
        }
        return Trace::None;
    }

    // Regula falsi on the moment equation between two centres of the curve.
    Trace Narrow(const Chart &chart, CurvePoint &shortOf, CurvePoint &past)
    {
        double slope = 0;
        Illinois(
            shortOf, past, [](const CurvePoint &p) { return p.moment; },
            [&](const CurvePoint &lo, const CurvePoint &hi, double f, CurvePoint &p) {
                return OnCurve(chart, lo.q.a + f * (hi.q.a - lo.q.a), lo.q.b + f * (hi.q.b - lo.q.b), slope, p)
                       && p.load > 0;
            });
        return yield_.StopRequested() ? Trace::Stopped : Trace::Found;
    }

    // The equilibrium between two centres of the curve on either side of the load's arm: Newton's
    // method on the first model from where the moment equation's residual, interpolated, vanishes,
    // then on the finer ones. NotConverged when the first model's solution leaves the two centres
    // (unless `anywhere`).
    Icr::NewtonOutcome Settle(const Chart &chart, const CurvePoint &shortOf, const CurvePoint &past, bool anywhere)
    {
        const double t = shortOf.moment / (shortOf.moment - past.moment);
        const Icr::Vec2 from{shortOf.q.a + t * (past.q.a - shortOf.q.a), shortOf.q.b + t * (past.q.b - shortOf.q.b)};
        if (anywhere)
            return Refine(chart, from);
        const bool coarse = factors_.size() > 1;
        Icr::NewtonOutcome out = Newton(chart, Model(0), from, nullptr, coarse ? kCoarseTolerance : kTolerance,
                                        coarse ? kCoarseEvaluations : budget_);
        const double width = std::fabs(past.q.a - shortOf.q.a);
        if (out.status == Icr::Status::Converged
            && !(std::fabs(out.x.a - (shortOf.q.a + past.q.a) / 2) <= width && std::fabs(out.x.b - from.b) <= width))
            out.status = Icr::Status::NotConverged;
        if (out.status != Icr::Status::Converged || !coarse)
            return out;
        return Refine(chart, out.x, 1, &out.jacobian);
    }

    // The centre (a, b) of the chart at which the forces have no component across the load, b from
    // the guess `b` by the secant method (regula falsi once the zero is bracketed); `slope` is the
    // change of that component with b, carried from one call to the next.
    bool OnCurve(const Chart &chart, double a, double b, double &slope, CurvePoint &p)
    {
        auto at = [&](double bt, CurvePoint &c) { return At(chart, {a, bt}, c); };
        CurvePoint lo, hi;
        if (!at(b, lo))
            return false;
        double fLo = across_, fHi = 0;
        bool bracketed = false;
        for (int k = 1; k < kAcrossEvaluations; ++k) {
            if (std::fabs(fLo) <= kAcrossTolerance) {
                p = lo;
                return true;
            }
            double next;
            if (bracketed)
                next = hi.q.b - fHi * (hi.q.b - lo.q.b) / (fHi - fLo);
            else if (slope != 0 && std::isfinite(slope))
                next = lo.q.b - fLo / slope;
            else
                next = lo.q.b + 1e-2;
            CurvePoint c;
            if (!std::isfinite(next) || !at(next, c))
                return false;
            const double f = across_;
            if (c.q.b != lo.q.b)
                slope = (f - fLo) / (c.q.b - lo.q.b);
            if (bracketed) {
                // keep the zero between lo and hi, lo the better end
                if ((f < 0) == (fLo < 0)) {
                    lo = c;
                    fLo = f;
                } else {
                    hi = lo;
                    fHi = fLo;
                    lo = c;
                    fLo = f;
                }
            } else {
                if ((f < 0) != (fLo < 0)) {
                    bracketed = true;
                    hi = lo;
                    fHi = fLo;
                }
                lo = c;
                fLo = f;
            }
        }
        if (std::fabs(fLo) <= kAcrossTolerance) {
            p = lo;
            return true;
        }
        return false;
    }

    // The first model at a centre of the chart; the across residual goes to across_.
    bool At(const Chart &chart, Icr::Vec2 q, CurvePoint &c)
    {
        Icr::Vec2 r;
        if (yield_.StopRequested() || cycles_ >= budget_ || !Evaluate(chart, Model(0), q, r, c.load))
            return false;
        c.q = q;
        c.moment = r.b;
        across_ = r.a;
        return true;
    }

    // A solution found becomes the result when it carries less than those before it.
    void Keep(const Chart &chart, const Icr::NewtonOutcome &out)
    {
        if (out.status != Icr::Status::Converged || !(last_.load > 0))
            return;
        if (best_.load > 0 && best_.load <= last_.load)
            return;
        best_ = {chart, out.x, last_.load};
    }

    const SegmentModel &Full() { return Model(factors_.size() - 1); }

    const SegmentModel &Model(size_t level)
    {
        if (models_.size() != factors_.size())
            models_.resize(factors_.size());
        if (models_[level].Count() == 0)
            models_[level] = BuildModel(g_, factors_[level]);
        return models_[level];
    }

    // One cycle: the model's response to a motion. The residuals are measured against the sum of the
    // segment forces, which never vanishes; `scale` (the load over that sum) makes the tolerance a
    // fraction of the load.
    bool Evaluate(const Chart &chart, const SegmentModel &model, Icr::Vec2 q, Icr::Vec2 &r, double &scale)
    {
        const WeldGroupModel::Response f = model.Respond(chart.At(q), yield_);
        ++cycles_;
        double x0, y0;
        chart.Centre(q, x0, y0);
        if (log_)
            log_(x0, y0);
        last_ = {chart, q, f.fy};
        yield_();
        if (!f.valid)
            return false;
        r = {f.fx / f.sum, (f.moment - f.fy * request_.e) / (f.sum * g_.radius)};
        scale = f.fy / f.sum;
        return true;
    }

    Icr::NewtonOutcome Newton(const Chart &chart, const SegmentModel &model, Icr::Vec2 from, const Icr::Mat2 *jacobian,
                              double tolerance, int maxEvaluations)
    {
        Icr::NewtonLimits limits;
        limits.tolerance = tolerance;
        limits.maxEvaluations = std::max(1, std::min(maxEvaluations, budget_ - cycles_));
        return Icr::Newton2(from, jacobian, limits, yield_, [&](Icr::Vec2 q, Icr::Vec2 &r, double &scale) {
            return Evaluate(chart, model, q, r, scale);
        });
    }

    // Along the line through the centroid across the load, from the centre x0 towards the load's line
    // or away from it, to where the moment equation changes sign. The moment of the segment forces
    // about a point of the load's line falls short with the centre far away (nearly a translation)
    // and is all their own with the centre on the load's line, so it changes sign in between; but not
    // always monotonically, so that Newton's method from the elastic estimate can head for the
    // translation and stall there.
    bool Bracket(const Chart &chart, const SegmentModel &model, double x0, Icr::Vec2 &found)
    {
        // The distance d of the centre from the load's line, on the side of the turn; t = ln d.
        const double e = request_.e;
        auto at = [&](double t) { return chart.About(e - chart.sense * std::exp(t), 0); };
        auto moment = [&](double t, double &r2) {
            Icr::Vec2 r;
            double scale;
            if (yield_.StopRequested() || cycles_ >= budget_ || !Evaluate(chart, model, at(t), r, scale))
                return false;
            r2 = r.b;
            return true;
        };
        double t1 = std::log(std::fabs(e - x0)), m1;
        if (!std::isfinite(t1) || !moment(t1, m1))
            return false;
        // The moment of the turn falls short of the load's (counter-clockwise positive): the centre
        // comes closer to the load's line.
        const double step = m1 * chart.sense < 0 ? -1 : 1;
        for (int k = 0; k < kScanSteps; ++k) {
            double t2 = t1 + step, m2;
            if (!moment(t2, m2))
                return false;
            if ((m2 < 0) != (m1 < 0)) {
                struct Point {
                    double t, m;
                } p1{t1, m1}, p2{t2, m2};
                Illinois(
                    p1, p2, [](const Point &p) { return p.m; },
                    [&](const Point &lo, const Point &hi, double f, Point &p) {
                        p.t = lo.t + f * (hi.t - lo.t);
                        return moment(p.t, p.m);
                    });
                found = at(std::fabs(p1.m) < std::fabs(p2.m) ? p1.t : p2.t);
                return true;
            }
            t1 = t2;
            m1 = m2;
        }
        return false;
    }

    // From the elastic estimate: bracketed on the first model, then refined.
    Icr::NewtonOutcome Attempt(const Chart &chart)
    {
        Icr::Vec2 from;
        if (!Bracket(chart, Model(0), ElasticCentre(g_, request_.e, resistanceLine_), from)) {
            Icr::NewtonOutcome out;
            out.status = yield_.StopRequested() ? Icr::Status::Stopped : Icr::Status::NotConverged;
            return out;
        }
        return Refine(chart, from);
    }

    // The fallback when no bracket leads to a solution (the centre far off the line through the
    // centroid across the load): the first model at the centres of a grid of the chart, and Newton
    // from the middle of the cells in which both equations change sign.
    Icr::NewtonOutcome Scan(const Chart &chart)
    {
        constexpr int n = 2 * kGridHalfWidth + 1;
        struct Node {
            bool valid = false;
            Icr::Vec2 r;
            double scale = 0;
        };
        std::vector<Node> nodes(n * n);
        Icr::NewtonOutcome out;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                if (yield_.StopRequested()) {
                    out.status = Icr::Status::Stopped;
                    return out;
                }
                Node &node = nodes[i * n + j];
                node.valid = cycles_ < budget_ && Evaluate(chart, Model(0), GridPoint(i, j), node.r, node.scale);
            }
        struct Cell {
            double residual;
            Icr::Vec2 centre;
        };
        std::vector<Cell> cells;
        for (int i = 0; i + 1 < n; ++i)
            for (int j = 0; j + 1 < n; ++j) {
                const Node *c[4] = {&nodes[i * n + j], &nodes[i * n + j + 1], &nodes[(i + 1) * n + j],
                                    &nodes[(i + 1) * n + j + 1]};
                // The load of a solution acts along the load: some corner must have it so.
                bool valid = true, along = false, neg1 = false, pos1 = false, neg2 = false, pos2 = false;
                double residual = 0;
                for (const Node *node : c) {
                    valid = valid && node->valid;
                    along = along || node->scale > 0;
                    (node->r.a < 0 ? neg1 : pos1) = true;
                    (node->r.b < 0 ? neg2 : pos2) = true;
                    residual += std::hypot(node->r.a, node->r.b);
                }
                if (valid && along && neg1 && pos1 && neg2 && pos2) {
                    const Icr::Vec2 lo = GridPoint(i, j);
                    cells.push_back({residual, {lo.a + kGridStep / 2, lo.b + kGridStep / 2}});
                }
            }
        std::sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) { return a.residual < b.residual; });
        out.status = Icr::Status::NotConverged;
        for (size_t k = 0; k < cells.size() && k < kGridStarts && cycles_ < budget_; ++k) {
            out = Refine(chart, cells[k].centre);
            if (out.status != Icr::Status::NotConverged)
                return out;
        }
        return out;
    }

    static Icr::Vec2 GridPoint(int i, int j)
    {
        return {(i - kGridHalfWidth) * kGridStep, (j - kGridHalfWidth) * kGridStep};
    }

    // Coarse models first, then the group itself, each from the centre of the one before.
    Icr::NewtonOutcome Refine(const Chart &chart, Icr::Vec2 from, size_t firstLevel = 0,
                              const Icr::Mat2 *firstJacobian = nullptr)
    {
        // A solve that converged at its first trial has no Jacobian to pass on.
        auto usable = [](const Icr::Mat2 &j) { return j.a11 * j.a22 - j.a12 * j.a21 != 0; };
        Icr::NewtonOutcome out;
        Icr::Mat2 jacobian;
        bool haveJacobian = firstJacobian != nullptr && usable(*firstJacobian);
        if (haveJacobian)
            jacobian = *firstJacobian;
        for (size_t level = firstLevel; level < factors_.size(); ++level) {
            const bool coarse = level + 1 < factors_.size();
            const SegmentModel &m = Model(level);
            const Icr::Mat2 *j = haveJacobian ? &jacobian : nullptr;
            out = coarse ? Newton(chart, m, from, j, kCoarseTolerance, kCoarseEvaluations)
                         : Newton(chart, m, from, j, kTolerance, budget_);
            if (!coarse && out.status == Icr::Status::NotConverged && haveJacobian) // with a Jacobian of its own
                out = Newton(chart, m, from, nullptr, kTolerance, budget_);
            if (out.status != Icr::Status::Converged)
                return out; // a finer model would not do better from here
            from = out.x;
            jacobian = out.jacobian;
            haveJacobian = usable(jacobian);
        }
        return out;
    }

    // The result is the lowest solution found, else that of the last cycle.
    Outcome Finish() const
    {
        Outcome o;
        o.cycles = cycles_;
        if (cycles_ > 0) {
            const Trial &t = best_.load > 0 ? best_ : last_;
            o.load = t.load;
            t.chart.Centre(t.q, o.centreX, o.centreY);
            o.centreFound = std::isfinite(o.centreX) && std::isfinite(o.centreY);
        }
        return o;
    }

    const Group &g_;
    const Request &request_;
    Icr::Yielder &yield_;
    const TrialLog &log_;
    int budget_ = 0;
    int cycles_ = 0;
    std::vector<long long> factors_;
    std::vector<SegmentModel> models_; // built when first used
    double resistanceLine_ = 0;
    Trial last_;
    Trial best_;        // the lowest solution found (load 0 while there is none)
    double across_ = 0; // the across residual of the last OnCurve trial
};

} // namespace

Outcome Locate(const Group &group, const Request &request, Icr::Yielder &yield, const TrialLog &log)
{
    return Search(group, request, yield, log).Run();
}

} // namespace WeldSearch
