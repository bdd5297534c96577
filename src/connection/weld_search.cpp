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
constexpr int kTraceHalvings = 3;
constexpr int kTraceSteps = 80;
constexpr double kTraceBeyond = 2;
constexpr double kAcrossTolerance = 1e-4;
constexpr int kAcrossEvaluations = 8;
// Where the moment equation's residual turns back towards 0 between two steps, its peak is sought
// in at most this many centres.
constexpr int kPeakEvaluations = 8;
// The curves are followed on a model with this many segments on the line cut into the fewest.
constexpr long long kTraceSegmentsPerLine = 32;
// Newton's method settles a change of sign on a curve in at most this many attempts, the change
// narrowed by this many bisections between two.
constexpr int kSettleAttempts = 3;
constexpr int kBisections = 4;
// Settled on the group itself (where a curve barely reaches the load's arm, whose equilibria are
// nearly one and slow to settle), an attempt takes at most this many trials.
constexpr int kSettleEvaluations = 30;
// A coarse model's curve that turns back this near 0 (in the moment equation's residual) may not
// on the group itself, or the other way round.
constexpr double kFoldBand = 2e-3;
// The equilibria of the first model that the finer models refine: the lowest, and those that carry
// at most this fraction more (the models differ by less).
constexpr double kCandidateMargin = 0.02;
// The fallback's grid of the chart: 17 x 17 centres up to about 27 group radii away.
constexpr int kGridHalfWidth = 8;
constexpr double kGridStep = 0.5;
constexpr size_t kGridStarts = 4;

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

// The segments of the line cut into the fewest (0 for none).
long long FewestSegments(const Group &g)
{
    long long fewest = 0;
    for (long long n : g.segments)
        if (n > 0)
            fewest = fewest == 0 ? n : std::min(fewest, n);
    return fewest;
}

// Coarse models in use, coarsest first, then the group itself (factor 1).
std::vector<long long> Factors(const Group &g)
{
    const long long fewest = FewestSegments(g);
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
            Keep(chart, out, last_.load);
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

    // A centre on a curve of no force across the load, with the residuals there.
    struct CurvePoint {
        Icr::Vec2 q;
        double moment = 0;  // the moment equation's residual
        double load = 0;    // along the load, over the forces' sum; a load carried is above 0
        bool exact = false; // of the group itself, not of a coarse model
    };

    // Where the moment equation's residual changes sign between two centres of a curve.
    struct Crossing {
        CurvePoint from, to;
    };

    // Three centres of a curve at the middle one of which the residual turns back within kFoldBand
    // of 0: whether and where it changes sign there can differ from one model to another.
    struct Fold {
        CurvePoint l, m, r;
    };

    enum class Trace { Found, None, Stopped };

    // The equilibria on the curves of centres at which the segment forces have no component across
    // the load. A translation along the load is in equilibrium with the load acting on the
    // resistance line; as the load's arm from that line grows, the group turns about a centre that
    // comes in from infinitely far away on one side or the other along such a curve, and the arm of
    // the forces' resultant grows from 0. Each curve is followed from infinitely far away towards the
    // group and past it; every centre on it at which that arm is the load's is an equilibrium. The
    // first on a curve is reached continuously from the translation, but a curve may turn back and
    // reach the load's arm again, and the other curve may reach it at a lower load: the lowest of all
    // is the result (a higher one overstates what the weld carries). The curves are followed on a
    // coarse model, and its equilibria refined on the finer ones: the lowest, and those within
    // kCandidateMargin of it; where the coarse model leaves it open whether the arm reaches the
    // load's, the group itself is asked.
    Icr::Status FromTranslation()
    {
        const double arm = request_.e - resistanceLine_;
        const double distance = PolarRadiusSquared(g_) / std::fabs(arm);
        const SegmentModel &trace = TraceModel();
        const bool exact = &trace == &Full();
        struct Candidate {
            Chart chart;
            Icr::NewtonOutcome out;
            double load;
        };
        std::vector<Candidate> candidates;
        for (double side : {-1.0, 1.0}) { // the centre to the left or the right of the group
            const Chart chart{-side, g_.radius};
            CurvePoint start;
            bool started = false;
            // So far out that the centre lies near enough on the curve, and the arm short of the load's.
            double a = side * (std::asinh(distance / g_.radius) + kTraceMargin);
            for (int k = 0; k < kTraceStarts && !started; ++k, a += side * kTraceMargin) {
                if (!At(chart, trace, {a, 0}, start))
                    break;
                started = start.moment * arm < 0;
            }
            if (yield_.StopRequested())
                return Icr::Status::Stopped;
            if (!started)
                continue;
            std::vector<Crossing> crossings;
            std::vector<Fold> folds;
            if (Follow(chart, trace, side, start, crossings, exact ? nullptr : &folds) == Trace::Stopped)
                return Icr::Status::Stopped;
            for (const Fold &f : folds)
                if (Unfold(chart, f, crossings) == Trace::Stopped)
                    return Icr::Status::Stopped;
            for (const Crossing &c : crossings) {
                const SegmentModel &model = c.from.exact ? Full() : trace;
                Icr::NewtonOutcome out;
                if (SettleCrossing(chart, model, c, out) == Icr::Status::Stopped)
                    return Icr::Status::Stopped;
                if (out.status != Icr::Status::Converged)
                    continue;
                if (&model == &Full())
                    Keep(chart, out, last_.load);
                else
                    candidates.push_back({chart, out, last_.load});
            }
        }
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate &x, const Candidate &y) { return x.load < y.load; });
        for (const Candidate &c : candidates) {
            const double lowest = best_.load > 0 ? std::min(best_.load, candidates.front().load) : c.load;
            if (c.load > lowest * (1 + kCandidateMargin))
                break;
            const Icr::NewtonOutcome out = Refine(c.chart, c.out.x, &trace == &Model(0) ? 1 : 0, &c.out.jacobian);
            if (out.status == Icr::Status::Stopped)
                return Icr::Status::Stopped;
            Keep(c.chart, out, last_.load);
        }
        return best_.load > 0 ? Icr::Status::Converged : Icr::Status::NotConverged;
    }

    // Along the curve from `from` towards the group, and as far as kTraceBeyond past the centroid,
    // noting where the moment equation's residual changes sign, and (when `folds` is given) where it
    // turns back near 0 instead.
    Trace Follow(const Chart &chart, const SegmentModel &model, double side, CurvePoint from,
                 std::vector<Crossing> &crossings, std::vector<Fold> *folds)
    {
        CurvePoint before = from;
        bool haveBefore = false, crossedLast = false;
        double step = kTraceStep, slope = 0;
        int halvings = 0;
        for (int k = 0; k < kTraceSteps; ++k) {
            const double a = from.q.a - side * step;
            if (side * a < -kTraceBeyond)
                return Trace::None;
            const double b = haveBefore ? from.q.b + (from.q.b - before.q.b) / (from.q.a - before.q.a) * (a - from.q.a)
                                        : from.q.b;
            CurvePoint p;
            // Past the centre of a pure moment the group would pull against the load: a change of
            // sign may lie just before it.
            if (!OnCurve(chart, model, a, b, slope, p)) {
                if (yield_.StopRequested())
                    return Trace::Stopped;
                if (++halvings > kTraceHalvings || cycles_ >= budget_)
                    return Trace::None;
                step /= 2;
                continue;
            }
            const bool turned = haveBefore && (from.moment - before.moment) * (p.moment - from.moment) < 0;
            if (folds && turned && std::fabs(from.moment) <= kFoldBand) {
                if (crossedLast)
                    crossings.pop_back();
                folds->push_back({before, from, p});
                crossedLast = false;
            } else if ((p.moment < 0) != (from.moment < 0)) {
                crossings.push_back({from, p});
                crossedLast = true;
            } else {
                crossedLast = false;
                // Turned back towards 0: the residual may have changed sign twice between two steps.
                if (turned && (before.moment < 0) == (from.moment < 0)
                    && std::fabs(from.moment) < std::fabs(before.moment)
                    && Peak(chart, model, before, from, p, slope, crossings) == Trace::Stopped)
                    return Trace::Stopped;
            }
            before = from;
            from = p;
            haveBefore = true;
            step = std::min(kTraceStep, 2 * step);
        }
        return Trace::None;
    }

    // A fold of the coarse model's curve, on the group itself: its changes of sign there.
    Trace Unfold(const Chart &chart, const Fold &f, std::vector<Crossing> &crossings)
    {
        CurvePoint p[3];
        const CurvePoint *coarse[3] = {&f.l, &f.m, &f.r};
        double slope = 0;
        for (int i = 0; i < 3; ++i)
            if (!OnCurve(chart, Full(), coarse[i]->q.a, coarse[i]->q.b, slope, p[i]))
                return yield_.StopRequested() ? Trace::Stopped : Trace::None;
        bool crossed = false;
        for (int i = 0; i < 2; ++i)
            if ((p[i].moment < 0) != (p[i + 1].moment < 0)) {
                crossings.push_back({p[i], p[i + 1]});
                crossed = true;
            }
        if (crossed)
            return Trace::Found;
        if (std::fabs(p[1].moment) >= std::fabs(p[0].moment) || std::fabs(p[1].moment) >= std::fabs(p[2].moment))
            return Trace::None;
        return Peak(chart, Full(), p[0], p[1], p[2], slope, crossings);
    }

    // The centre of the curve between `l` and `r` at which the residual of the moment equation comes
    // nearest to 0, `m` the nearest of the three so far, all three of one sign: by parabolas through
    // the three (golden sections where a parabola's vertex does not fall between them), until the
    // residual changes sign there, which makes two changes of sign.
    Trace Peak(const Chart &chart, const SegmentModel &model, CurvePoint l, CurvePoint m, CurvePoint r, double slope,
               std::vector<Crossing> &crossings)
    {
        const double sign = m.moment < 0 ? -1 : 1;
        auto toward = [&](const CurvePoint &c) { return -sign * c.moment; }; // below 0 while of that sign
        for (int k = 0; k < kPeakEvaluations; ++k) {
            const double la = l.q.a, ma = m.q.a, ra = r.q.a;
            const double fl = toward(l), fm = toward(m), fr = toward(r);
            const double p = (ma - la) * (fm - fr), q = (ma - ra) * (fm - fl);
            double a = ma - ((ma - la) * p - (ma - ra) * q) / (2 * (p - q));
            const double lo = std::min(la, ra), hi = std::max(la, ra);
            if (!std::isfinite(a) || a <= lo || a >= hi || std::fabs(a - ma) < 1e-3 * (hi - lo))
                a = std::fabs(ma - la) > std::fabs(ra - ma) ? ma + 0.382 * (la - ma) : ma + 0.382 * (ra - ma);
            const bool towardsL = (a - ma) * (la - ma) > 0;
            const CurvePoint &near = towardsL ? l : m, &far = towardsL ? m : r;
            const double b = near.q.b + (far.q.b - near.q.b) * (a - near.q.a) / (far.q.a - near.q.a);
            CurvePoint c;
            if (!OnCurve(chart, model, a, b, slope, c))
                return yield_.StopRequested() ? Trace::Stopped : Trace::None;
            if (toward(c) >= 0) {
                crossings.push_back({towardsL ? l : m, c});
                crossings.push_back({c, towardsL ? m : r});
                return Trace::Found;
            }
            if (towardsL) {
                if (toward(c) > fm) {
                    r = m;
                    m = c;
                } else {
                    l = c;
                }
            } else if (toward(c) > fm) {
                l = m;
                m = c;
            } else {
                r = c;
            }
        }
        return Trace::None;
    }

    // The equilibrium of `model` at a change of sign: Newton's method from between the two centres,
    // then, as long as it leaves them, from the change narrowed down on the curve by bisection (the
    // last time wherever it goes).
    Icr::Status SettleCrossing(const Chart &chart, const SegmentModel &model, Crossing c, Icr::NewtonOutcome &out)
    {
        for (int k = 0; k < kSettleAttempts; ++k) {
            out = Settle(chart, model, c.from, c.to, k + 1 == kSettleAttempts);
            if (out.status != Icr::Status::NotConverged || k + 1 == kSettleAttempts)
                break;
            double slope = 0;
            for (int n = 0; n < kBisections; ++n) {
                CurvePoint p;
                if (!OnCurve(chart, model, (c.from.q.a + c.to.q.a) / 2, (c.from.q.b + c.to.q.b) / 2, slope, p))
                    break;
                ((p.moment < 0) == (c.from.moment < 0) ? c.from : c.to) = p;
            }
            if (yield_.StopRequested())
                return Icr::Status::Stopped;
        }
        return out.status;
    }

    // The equilibrium of `model` between two centres of a curve on either side of the load's arm, by
    // Newton's method from where the moment equation's residual, interpolated, vanishes;
    // NotConverged when it leaves the two centres (unless `anywhere`).
    Icr::NewtonOutcome Settle(const Chart &chart, const SegmentModel &model, const CurvePoint &from,
                              const CurvePoint &to, bool anywhere)
    {
        const double t = from.moment / (from.moment - to.moment);
        const Icr::Vec2 start{from.q.a + t * (to.q.a - from.q.a), from.q.b + t * (to.q.b - from.q.b)};
        const bool full = &model == &Full();
        Icr::NewtonOutcome out = Newton(chart, model, start, nullptr, full ? kTolerance : kCoarseTolerance,
                                        full ? kSettleEvaluations : kCoarseEvaluations);
        // A curve near a fold has another equilibrium close by, outside the two centres.
        const double width = std::fabs(to.q.a - from.q.a);
        if (!anywhere && out.status == Icr::Status::Converged
            && !(std::fabs(out.x.a - (from.q.a + to.q.a) / 2) <= 0.5 * width * (1 + 1e-6)
                 && std::fabs(out.x.b - start.b) <= width))
            out.status = Icr::Status::NotConverged;
        return out;
    }

    // The centre (a, b) of the chart at which the forces of `model` have no component across the
    // load and carry it, b from the guess `b` by the secant method (regula falsi once the zero is
    // bracketed); `slope` is the change of that component with b, carried from one call to the next.
    bool OnCurve(const Chart &chart, const SegmentModel &model, double a, double b, double &slope, CurvePoint &p)
    {
        auto at = [&](double bt, CurvePoint &c) { return At(chart, model, {a, bt}, c); };
        CurvePoint lo, hi;
        if (!at(b, lo) || !(lo.load > 0)) // the group pulls against the load there
            return false;
        double fLo = across_, fHi = 0;
        bool bracketed = false;
        for (int k = 1; k < kAcrossEvaluations; ++k) {
            if (std::fabs(fLo) <= kAcrossTolerance && lo.load > 0) {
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
            if (bracketed && (f < 0) == (fLo < 0)) {
                lo = c; // the zero stays between lo and hi, lo the better end
                fLo = f;
                continue;
            }
            if ((f < 0) != (fLo < 0)) {
                bracketed = true;
                hi = lo;
                fHi = fLo;
            }
            lo = c;
            fLo = f;
        }
        if (std::fabs(fLo) <= kAcrossTolerance && lo.load > 0) {
            p = lo;
            return true;
        }
        return false;
    }

    // `model` at a centre of the chart; the across residual goes to across_.
    bool At(const Chart &chart, const SegmentModel &model, Icr::Vec2 q, CurvePoint &c)
    {
        Icr::Vec2 r;
        if (yield_.StopRequested() || cycles_ >= budget_ || !Evaluate(chart, model, q, r, c.load))
            return false;
        c.q = q;
        c.moment = r.b;
        c.exact = &model == &Full();
        across_ = r.a;
        return true;
    }

    // A solution found becomes the result when it carries less than those before it.
    void Keep(const Chart &chart, const Icr::NewtonOutcome &out, double load)
    {
        if (out.status != Icr::Status::Converged || !(load > 0))
            return;
        if (best_.load > 0 && best_.load <= load)
            return;
        best_ = {chart, out.x, load};
    }

    const SegmentModel &Full() { return Model(factors_.size() - 1); }

    // The model the curves are followed on: coarser still than the first, with kTraceSegmentsPerLine
    // on the line cut into the fewest, where the group has so many.
    const SegmentModel &TraceModel()
    {
        const long long factor = FewestSegments(g_) / kTraceSegmentsPerLine;
        if (factor <= factors_.front())
            return Model(0);
        if (traceModel_.Count() == 0)
            traceModel_ = BuildModel(g_, factor);
        return traceModel_;
    }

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
                // Regula falsi, the Illinois way: the end that stays twice has its weight halved.
                double w1 = m1, w2 = m2;
                int kept = 0;
                for (int n = 0; n < kNarrowings; ++n) {
                    const double t = t2 - w2 * (t2 - t1) / (w2 - w1);
                    double m;
                    if (!moment(t, m))
                        break;
                    if ((m < 0) == (m2 < 0)) {
                        t2 = t;
                        m2 = w2 = m;
                        w1 = kept == 1 ? w1 / 2 : m1;
                        kept = 1;
                    } else {
                        t1 = t;
                        m1 = w1 = m;
                        w2 = kept == 2 ? w2 / 2 : m2;
                        kept = 2;
                    }
                }
                found = at(std::fabs(m1) < std::fabs(m2) ? t1 : t2);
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
        // A solve that converged at its first trial has no Jacobian of its own: the one before it goes on.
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
            if (usable(out.jacobian)) {
                jacobian = out.jacobian;
                haveJacobian = true;
            }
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
    SegmentModel traceModel_;          // likewise, where it is not the first of models_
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
