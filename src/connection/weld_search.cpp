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

// The elastic estimate of the centre: across the resistance line (see Search) from the load, as far
// as the group's polar radius of gyration squared over the load's arm.
double ElasticCentre(const Group &g, double e, double resistanceLine)
{
    double length = 0, polar = 0;
    for (const WeldElement &l : g.lines) {
        const double len = WeldGroupModel::LineLength(l);
        const double mx = (l.X1 + l.X2) / 2, my = (l.Y1 + l.Y2) / 2;
        length += len;
        polar += len * (mx * mx + my * my + len * len / 12);
    }
    const double arm = e - resistanceLine;
    return resistanceLine - std::copysign(polar / length / std::fabs(arm), arm);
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
        Chart chart{towards, g_.radius};
        if (request_.resume && (request_.e - request_.resumeCentreX >= 0 ? 1 : -1) == towards)
            out = Newton(chart, Full(), chart.About(request_.resumeCentreX, 0), nullptr, kTolerance, budget_);
        // Turning the other way should the turn towards the load find nothing; then the grids.
        for (int k = 0; k < 4 && out.status == Icr::Status::NotConverged && cycles_ < budget_; ++k) {
            chart.sense = k % 2 == 0 ? towards : -towards;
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
    Icr::NewtonOutcome Refine(const Chart &chart, Icr::Vec2 from)
    {
        Icr::NewtonOutcome out;
        Icr::Mat2 jacobian;
        bool haveJacobian = false;
        for (size_t level = 0; level < factors_.size(); ++level) {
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
            haveJacobian = true;
        }
        return out;
    }

    // The result is that of the last cycle: the solution when the search converged.
    Outcome Finish() const
    {
        Outcome o;
        o.cycles = cycles_;
        if (cycles_ > 0) {
            o.load = last_.load;
            last_.chart.Centre(last_.q, o.centreX, o.centreY);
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
};

} // namespace

Outcome Locate(const Group &group, const Request &request, Icr::Yielder &yield, const TrialLog &log)
{
    return Search(group, request, yield, log).Run();
}

} // namespace WeldSearch
