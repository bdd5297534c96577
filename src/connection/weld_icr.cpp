#include "connection/weld_icr.h"

#include "connection/bolt_icr.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace DataHandling {
double RadToDeg(double radians) { return radians * 180 / 3.14159265358979; }
} // namespace DataHandling

namespace WeldFunctions {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = kPi / 2;
// AISC 360-05 J2.4: nominal stress 0.60 FEXX with E70 electrode; a 1/16 in. leg.
constexpr double kNominalStress = 0.6 * 70;
constexpr double kLeg = 0.0625;
constexpr double kThroat = 0.707106781;
constexpr double kTolerance = 0.5;       // kips, on both force residuals
constexpr double kConcentricEcc = 0.001; // an eccentricity not above this counts as 0
// The search gives up after this many segment visits in all.
constexpr double kSegmentVisitBudget = 2e8;

// AISC 360-05 J2.4(c): deformation at maximum stress and at rupture, theta in degrees.
double DeltaM(double thetaDeg) { return 0.209 * kLeg * std::pow(thetaDeg + 2, -0.32); }
double DeltaU(double thetaDeg) { return kLeg * std::min(1.087 * std::pow(thetaDeg + 6, -0.65), 0.17); }
// Strength of a length of weld at angle theta (radians) deformed to p = delta / delta_m.
double SegmentStrength(double theta, double p, double length, double throat)
{
    const double f = std::pow(p * (1.9 - 0.9 * p), 0.3);
    return (1 + 0.5 * std::pow(std::sin(theta), 1.5)) * kNominalStress * f * (length * throat * kLeg);
}

double Length(const WeldElement &l) { return std::sqrt((l.X2 - l.X1) * (l.X2 - l.X1) + (l.Y2 - l.Y1) * (l.Y2 - l.Y1)); }

// Whole-number length of a line and its segment count.
double RoundedLength(const WeldElement &l) { return std::nearbyint(Length(l)); }

double SegmentTheta(const WeldElement &line, double dx, double dy, double &phi)
{
    double theta;
    if (line.Angle == 0) {
        phi = dx == 0 ? kHalfPi : std::fabs(std::atan(dy / dx));
        theta = kHalfPi - phi;
    } else if (line.Angle == kHalfPi) {
        phi = dx == 0 ? kHalfPi : std::atan(std::fabs(dy / dx));
        theta = phi;
    } else {
        const double m = line.Slope;
        phi = std::atan(dy / dx);
        if (dy == 0) {
            theta = kHalfPi - std::fabs(std::atan(m)); // the force is along y'
        } else {
            const double mf = -dx / dy; // slope of the force
            const double den = 1 + m * mf;
            theta = den == 0 ? kHalfPi : std::fabs(std::atan((m - mf) / den));
        }
    }
    return std::min(theta, kPi - theta);
}

template <class Yield>
void Segmentize(const std::vector<WeldElement> &lines, double X0, double Y0, int segmentsPerUnit,
                std::vector<WeldSegment> &segs, Yield &&yield)
{
    segs.clear();
    for (size_t li = 0; li < lines.size(); ++li) {
        const WeldElement &line = lines[li];
        const double lr = RoundedLength(line);
        const long long nseg = static_cast<long long>(lr) * segmentsPerUnit;
        if (nseg > 0) {
            const double segLength = lr / static_cast<double>(nseg);
            const double dxs = std::fabs(line.X2 - line.X1) / static_cast<double>(nseg);
            const double dys = std::fabs(line.Y2 - line.Y1) / static_cast<double>(nseg);
            const bool leftFirst = line.X1 <= line.X2;
            const double xl = leftFirst ? line.X1 : line.X2;
            const double yl = leftFirst ? line.Y1 : line.Y2;
            const double rise = line.Slope > 0 ? 1 : (line.Slope < 0 ? -1 : 0);
            for (long long j = 0; j < nseg; ++j) {
                const double along = static_cast<double>(j) + 0.5;
                double x, y;
                if (line.Angle == 0) {
                    x = std::min(line.X1, line.X2) + along * dxs;
                    y = line.Y1;
                } else if (line.Angle == kHalfPi) {
                    x = line.X1;
                    y = std::min(line.Y1, line.Y2) + along * dys;
                } else {
                    x = xl + along * dxs;
                    y = yl + rise * along * dys;
                }
                WeldSegment s;
                s.Dx = x - X0;
                s.Dy = y - Y0;
                s.Radius = std::sqrt(s.Dy * s.Dy + s.Dx * s.Dx);
                if (s.Radius != 0) {
                    s.Theta = SegmentTheta(line, s.Dx, s.Dy, s.RadiusAngle);
                    const double d = DataHandling::RadToDeg(s.Theta);
                    s.DeltaM = DeltaM(d);
                    s.DeltaU = DeltaU(d);
                    s.DeltaUPerRadius = s.DeltaU / s.Radius;
                    s.SegLength = segLength;
                    s.LineNo = static_cast<int>(li) + 1;
                    s.LineAngle = line.Angle;
                    segs.push_back(s);
                }
                yield();
            }
        }
        yield();
    }
}

template <class Yield>
void Normalize(std::vector<WeldElement> &lines, int segmentsPerUnit, Yield &&yield)
{
    std::vector<WeldElement> kept;
    kept.reserve(lines.size());
    for (WeldElement l : lines) {
        const bool swap = Line_Angle(l) == kHalfPi ? l.Y1 > l.Y2 : l.X1 > l.X2;
        if (swap) {
            std::swap(l.X1, l.X2);
            std::swap(l.Y1, l.Y2);
        }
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
    double lo = 0, hi = 0;
    for (const WeldElement &l : lines) {
        lo = std::min({lo, l.Y1, l.Y2});
        hi = std::max({hi, l.Y1, l.Y2});
    }
    return std::fabs(hi - lo) - Weld_CentroidY(lines);
}

double Line_Slope(double x1, double y1, double x2, double y2)
{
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

std::vector<WeldSegment> Weld_Segmentize(const std::vector<WeldElement> &lines, double X0, double Y0,
                                         int segmentsPerUnit)
{
    std::vector<WeldSegment> segs;
    Segmentize(lines, X0, Y0, segmentsPerUnit, segs, [] {});
    return segs;
}

double Weld_ConcentricStrength(const std::vector<WeldElement> &lines)
{
    // Deformation compatibility: the line that ruptures first limits the deformation of all.
    double deltaMin = HUGE_VAL;
    std::vector<double> theta(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const double t = kHalfPi - std::fabs(lines[i].Angle);
        theta[i] = std::min(t, kPi - t);
        deltaMin = std::min(deltaMin, DeltaU(DataHandling::RadToDeg(theta[i])));
    }
    double p = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const double dm = DeltaM(DataHandling::RadToDeg(theta[i]));
        p += SegmentStrength(theta[i], deltaMin / dm, Length(lines[i]), std::sqrt(2.0) / 2);
    }
    return p;
}

WeldIcrResult Weld_LocateIC(const std::vector<WeldElement> &input, double ecc, double angle_deg, double scale,
                            const WeldIcrOptions &options, const WeldHooks &hooks)
{
    WeldIcrResult result;
    const int spu = options.segmentsPerUnit;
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
    const double mirror = c < 0 ? -1 : 1;
    double e = std::fabs(ecc * c);

    std::vector<WeldElement> lines = input;
    Normalize(lines, spu, yield);

    long long segmentCount = 0;
    for (const WeldElement &l : lines) {
        const double n = RoundedLength(l) * spu;
        if (!(n <= static_cast<double>(kMaxSegments)))
            return result;
        segmentCount += static_cast<long long>(n);
    }
    if (segmentCount == 0 || segmentCount > kMaxSegments)
        return result;
    result.segments = segmentCount;
    const double xc = Weld_CentroidX(lines);
    const double yc = Weld_CentroidY(lines);
    for (WeldElement &l : lines) {
        l.X1 -= xc;
        l.X2 -= xc;
        l.Y1 -= yc;
        l.Y2 -= yc;
        yield();
    }
    // Into the load frame: the load points along +y' and its line is x' = e.
    for (WeldElement &l : lines) {
        const double x1 = l.X1, y1 = l.Y1, x2 = l.X2, y2 = l.Y2;
        l.X1 = mirror * (x1 * c - y1 * s);
        l.Y1 = x1 * s + y1 * c;
        l.X2 = mirror * (x2 * c - y2 * s);
        l.Y2 = x2 * s + y2 * c;
        l.Angle = Line_Angle(l);
        l.Slope = Line_Slope(l.X1, l.Y1, l.X2, l.Y2);
        yield();
    }

    if (!(e > kConcentricEcc))
        e = 0;
    if (e == 0) {
        result.load = Weld_ConcentricStrength(lines);
        result.concentric = true;
        result.status = Icr::Status::Converged;
        log(0, 0, false);
        return result;
    }

    // The trial centre back in the frame of the lines, for the log.
    const double cb = std::cos(-t);
    const double sb = std::sin(-t);
    auto logCentre = [&](double x0, double y0) {
        log(mirror * x0 * cb - y0 * sb, mirror * x0 * sb + y0 * cb, true);
    };

    std::vector<WeldSegment> segs;
    segs.reserve(static_cast<size_t>(segmentCount));
    Icr::Limits limits;
    limits.tolerance = kTolerance;
    limits.maxCycles = std::max(1000LL, static_cast<long long>(kSegmentVisitBudget / segmentCount));
    const double start = options.resume ? options.resumeCentreX : 0;
    const Icr::Outcome out = Icr::Solve(start, limits, yield, [&](double x0, double y0) {
        Segmentize(lines, x0, y0, spu, segs, yield);
        double umin = segs.empty() ? 0 : segs.front().DeltaUPerRadius;
        for (const WeldSegment &g : segs) {
            umin = std::min(umin, g.DeltaUPerRadius);
            yield();
        }
        double M = 0, Fy = 0, Fx = 0, J = 0;
        for (const WeldSegment &g : segs) {
            // AISC 360-05 J2.4(c): p = delta_i / delta_mi, each segment with its own delta_m.
            const double R = SegmentStrength(g.Theta, umin * g.Radius / g.DeltaM, g.SegLength, kThroat);
            Fy += g.Dx / g.Radius * R;
            Fx += g.Dy / g.Radius * R;
            J += g.Radius * g.Radius;
            M += R * g.Radius;
            yield();
        }
        const double Pm = M / (e - x0);
        logCentre(x0, y0);
        return Icr::Cycle{Pm - Fy, -Fx, J / (static_cast<double>(segs.size()) * M), (Pm + Fy) / 2};
    });
    if (out.cycles > 0)
        logCentre(out.lastX0, out.lastY0);
    else
        log(0, 0, true);
    result.status = out.status;
    result.load = out.load;
    result.cycles = out.cycles;
    result.savedCentreX = out.x0;
    return result;
}

} // namespace WeldFunctions
