/*
 * Locates the instantaneous centre of a weld group and gives its ultimate load. Weld_LocateIC
 * checks the input, normalizes the lines and counts segments from rounded lengths. It then moves
 * the lines to their centroid and rotates them into the load frame. From there it either returns a
 * translation along the load, when that is in equilibrium, or passes the prepared group to
 * WeldSearch::Locate. Hooks carry progress: yield inside the loops, started once after validation,
 * and step for each centre, mapped back into the lines' frame.
 */
#include "connection/weld_icr.h"

#include "connection/bolt_icr.h"
#include "connection/weld_group_model.h"
#include "connection/weld_search.h"
#include "connection/weld_strength.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace DataHandling {
double RadToDeg(double radians) { return radians * 180 / 3.14159265358979; }
} // namespace DataHandling

namespace WeldFunctions {

using namespace WeldStrength;

namespace {

constexpr double kConcentricEcc = 0.001; // an eccentricity not above this counts as 0

double Length(const WeldElement &l) { return WeldGroupModel::LineLength(l); }
double RoundedLength(const WeldElement &l) { return WeldGroupModel::RoundedLineLength(l); }

template <class Yield>
void Normalize(std::vector<WeldElement> &lines, int segmentsPerUnit, Yield &&yield)
{
    std::vector<WeldElement> kept;
    kept.reserve(lines.size());
    for (WeldElement l : lines) {
        // A line with equal x (Angle exactly pi/2) is ordered by y and any other line by x, so
        // each starts at its lower or left end.
        const bool swap = Line_Angle(l) == kHalfPi ? l.Y1 > l.Y2 : l.X1 > l.X2;
        if (swap) {
            std::swap(l.X1, l.X2);
            std::swap(l.Y1, l.Y2);
        }
        // A line of length at most 1/segmentsPerUnit is dropped: at 8 per unit a line of 0.125
        // goes and one of 0.13 stays.
        if (Length(l) > 1.0 / segmentsPerUnit)
            kept.push_back(l);
        yield();
    }
    lines = std::move(kept);
}

struct Sums {
    double length = 0;
    double x = 0; // sum of length times midpoint x
    double y = 0;
};

Sums LineSums(const std::vector<WeldElement> &lines)
{
    Sums s;
    for (const WeldElement &l : lines) {
        const double len = Length(l);
        s.length += len;
        s.x += len * (l.X1 + l.X2) / 2;
        s.y += len * (l.Y1 + l.Y2) / 2;
    }
    return s;
}

} // namespace

double Weld_CentroidX(const std::vector<WeldElement> &lines)
{
    const Sums s = LineSums(lines);
    return s.length == 0 ? 0 : s.x / s.length;
}

double Weld_CentroidY(const std::vector<WeldElement> &lines)
{
    const Sums s = LineSums(lines);
    return s.length == 0 ? 0 : s.y / s.length;
}

double Weld_CentroidYFromTop(const std::vector<WeldElement> &lines)
{
    // lo and hi start at 0, so the span runs from the lower of 0 and the lowest end to the higher
    // of 0 and the highest end. The centroid's y is subtracted from that height.
    double lo = 0, hi = 0;
    for (const WeldElement &l : lines) {
        lo = std::min({lo, l.Y1, l.Y2});
        hi = std::max({hi, l.Y1, l.Y2});
    }
    return std::fabs(hi - lo) - Weld_CentroidY(lines);
}

double Line_Slope(double x1, double y1, double x2, double y2)
{
    // Measuring from the left end to the right end gives the same slope whichever way round the
    // ends are stored. Line_Angle tests equal x before calling this.
    if (x1 < x2)
        return (y2 - y1) / (x2 - x1);
    return (y1 - y2) / (x1 - x2);
}

double Line_Angle(const WeldElement &l)
{
    if (l.X1 == l.X2)
        return kHalfPi;
    if (l.Y1 == l.Y2)
        return 0;
    return std::atan(Line_Slope(l.X1, l.Y1, l.X2, l.Y2));
}

void Weld_NormalizeElements(std::vector<WeldElement> &lines, int segmentsPerUnit)
{
    Normalize(lines, segmentsPerUnit, [] {});
}

double Weld_SegmentCount(std::vector<WeldElement> lines, int segmentsPerUnit)
{
    // The copy is normalized so short lines drop out. Each kept line adds its rounded length times
    // segmentsPerUnit: 2.4 at 8 per unit gives 2 × 8 = 16.
    Normalize(lines, segmentsPerUnit, [] {});
    double count = 0;
    for (const WeldElement &l : lines)
        count += RoundedLength(l) * segmentsPerUnit;
    return count;
}

std::vector<WeldSegment> Weld_Segmentize(const std::vector<WeldElement> &lines, double X0, double Y0,
                                         int segmentsPerUnit)
{
    std::vector<WeldSegment> segs;
    for (size_t li = 0; li < lines.size(); ++li) {
        const WeldElement &line = lines[li];
        const double lr = RoundedLength(line);
        // nseg comes from the rounded length, but SegmentCentre spreads the centres over the true
        // length. SegLength below is therefore 1/segmentsPerUnit.
        const long long nseg = static_cast<long long>(lr) * segmentsPerUnit;
        const double length = Length(line);
        for (long long j = 0; j < nseg; ++j) {
            double x, y;
            WeldGroupModel::SegmentCentre(line, j, nseg, x, y);
            WeldSegment s;
            s.Dx = x - X0;
            s.Dy = y - Y0;
            s.Radius = std::sqrt(s.Dy * s.Dy + s.Dx * s.Dx);
            if (s.Radius == 0) // the force of a segment at the trial centre has no direction
                continue;
            // When Dx is 0 the quotient is infinite, and atan gives ±pi/2.
            s.RadiusAngle = std::atan(s.Dy / s.Dx);
            // The force is perpendicular to the radius.
            s.Theta = ForceAngle(-s.Dy, s.Dx, (line.X2 - line.X1) / length, (line.Y2 - line.Y1) / length);
            const double d = DataHandling::RadToDeg(s.Theta);
            s.DeltaM = DeltaM(d);
            s.DeltaU = DeltaU(d);
            s.DeltaUPerRadius = s.DeltaU / s.Radius;
            s.SegLength = lr / static_cast<double>(nseg);
            s.LineNo = static_cast<int>(li) + 1;
            s.LineAngle = line.Angle;
            segs.push_back(s);
        }
    }
    return segs;
}

double Weld_ConcentricStrength(const std::vector<WeldElement> &lines)
{
    // sqrt(2)/2 is the throat factor of the strength.
    return WeldGroupModel::TranslateAlongLoad(lines, std::sqrt(2.0) / 2).load;
}

WeldIcrResult Weld_LocateIC(const std::vector<WeldElement> &input, double ecc, double angle_deg, double scale,
                            const WeldIcrOptions &options, const WeldHooks &hooks)
{
    WeldIcrResult result;
    const int spu = options.segmentsPerUnit;
    // Refused input returns the default result, whose status is InvalidInput, before started is
    // called.
    if (spu < kMinSegmentsPerUnit || spu > kMaxSegmentsPerUnit || !std::isfinite(ecc) || !std::isfinite(angle_deg)
        || !std::isfinite(scale) || !(scale > 0) || (options.resume && !std::isfinite(options.resumeCentreX)))
        return result;
    for (const WeldElement &l : input)
        if (!std::isfinite(l.X1) || !std::isfinite(l.Y1) || !std::isfinite(l.X2) || !std::isfinite(l.Y2))
            return result;

    if (hooks.started)
        hooks.started();
    Icr::Yielder yield(hooks.yield);
    auto log = [&](double x, double y, bool computed) {
        if (hooks.step)
            hooks.step(x, y, scale, computed);
    };

    const double t = BoltFunctions::DegToRad(angle_deg);
    const double c = std::cos(t);
    const double s = std::sin(t);
    // When the cosine is negative, every x' is negated. e is the eccentricity's component across
    // the load: ecc 10 at 60 degrees gives e = 5, and at 90 degrees e is near 0 and falls to 0
    // under kConcentricEcc.
    const double mirror = c < 0 ? -1 : 1;
    double e = std::fabs(ecc * c);

    WeldSearch::Group g;
    g.lines = input;
    Normalize(g.lines, spu, yield);

    long long segmentCount = 0;
    for (const WeldElement &l : g.lines) {
        const double n = RoundedLength(l) * spu;
        // The count is checked as a double before the cast, so a huge or NaN length is refused
        // rather than converted. The total is checked below.
        if (!(n <= static_cast<double>(kMaxSegments)))
            return result;
        g.segments.push_back(static_cast<long long>(n));
        segmentCount += g.segments.back();
    }
    if (segmentCount == 0 || segmentCount > kMaxSegments)
        return result;
    result.segments = segmentCount;
    // The centroid is taken after normalization, so dropped lines do not move it.
    const double xc = Weld_CentroidX(g.lines);
    const double yc = Weld_CentroidY(g.lines);
    for (WeldElement &l : g.lines) {
        l.X1 -= xc;
        l.X2 -= xc;
        l.Y1 -= yc;
        l.Y2 -= yc;
        yield();
    }
    // Into the load frame: the load points along +y' and its line is x' = e.
    for (WeldElement &l : g.lines) {
        const double x1 = l.X1, y1 = l.Y1, x2 = l.X2, y2 = l.Y2;
        l.X1 = mirror * (x1 * c - y1 * s);
        l.Y1 = x1 * s + y1 * c;
        l.X2 = mirror * (x2 * c - y2 * s);
        l.Y2 = x2 * s + y2 * c;
        l.Angle = Line_Angle(l);
        l.Slope = Line_Slope(l.X1, l.Y1, l.X2, l.Y2);
        // radius is the farthest line end from the centroid. It scales the moment tolerance for
        // the translation test.
        g.radius = std::max({g.radius, std::hypot(l.X1, l.Y1), std::hypot(l.X2, l.Y2)});
        yield();
    }

    if (!(e > kConcentricEcc))
        e = 0;
    // A translation along the load is the answer when it is in equilibrium: a load through the
    // centroid of a group symmetric about the load's line. Any other group turns as well.
    const WeldGroupModel::Translation along = WeldGroupModel::TranslateAlongLoad(g.lines, std::sqrt(2.0) / 2);
    if (e == 0 && std::fabs(along.moment) <= WeldSearch::kTolerance * along.load * g.radius) {
        result.load = along.load;
        result.concentric = true;
        result.status = Icr::Status::Converged;
        log(0, 0, false);
        return result;
    }

    // A centre of the load frame back in the frame of the lines, for the log.
    const double cb = std::cos(-t);
    const double sb = std::sin(-t);
    // Reverses the load-frame mapping: x0 is mirrored back, then the point is rotated by −t.
    auto logCentre = [&](double x0, double y0) { log(mirror * x0 * cb - y0 * sb, mirror * x0 * sb + y0 * cb, true); };
    WeldSearch::Request request;
    request.e = e;
    request.resume = options.resume;
    request.resumeCentreX = options.resumeCentreX;
    const WeldSearch::Outcome out = WeldSearch::Locate(g, request, yield, logCentre);
    // The log ends with the centre found (or the best one) again; (0, 0) when no cycle completed.
    const double x0 = out.centreFound ? out.centreX : 0, y0 = out.centreFound ? out.centreY : 0;
    logCentre(x0, y0);
    result.status = out.status;
    result.load = out.load;
    result.cycles = out.cycles;
    // savedCentreX is the same x0 that was logged, so it is 0 when no centre was found.
    result.savedCentreX = x0;
    return result;
}

} // namespace WeldFunctions
