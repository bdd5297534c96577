/*
 * Computes the forces a cut-up weld group resists with under a rigid motion, and the whole-line
 * translation used for a load through the centroid. Reserve and AddLine fill SegmentModel with
 * segment centres from SegmentCentre and per-line data. Respond then makes two passes over every
 * segment: the first finds the smallest motion scale at which any segment or probe point ruptures,
 * and the second turns that scale into each segment's force along its motion and sums the results.
 * Three mutable vectors carry per-segment values from the first pass to the second.
 */
#include "connection/weld_group_model.h"

#include "connection/weld_strength.h"

#include <cmath>
#include <limits>

namespace WeldGroupModel {

using namespace WeldStrength;
using WeldFunctions::WeldElement;

double LineLength(const WeldElement &l) { return std::hypot(l.X2 - l.X1, l.Y2 - l.Y1); }
double RoundedLineLength(const WeldElement &l) { return std::nearbyint(LineLength(l)); }

Translation TranslateAlongLoad(const std::vector<WeldElement> &lines, double throat)
{
    // The line that ruptures first limits the deformation of all (deformation compatibility).
    double deltaMin = HUGE_VAL;
    std::vector<double> theta(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // The angle of a line that is vertical to the last place (atan of a huge slope) may exceed
        // pi/2 written to 15 digits.
        theta[i] = std::max(0.0, kHalfPi - std::fabs(lines[i].Angle));
        deltaMin = std::min(deltaMin, DeltaU(theta[i] * kDegreesPerRadian));
    }
    Translation out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const WeldElement &l = lines[i];
        // Every line deforms by deltaMin, so p is that deformation over the line's deformation at
        // maximum stress. For the critical line p is DeltaU/DeltaM.
        const double p = deltaMin / DeltaM(theta[i] * kDegreesPerRadian);
        const double force = SegmentStrength(theta[i], p, LineLength(l), throat);
        out.load += force;
        out.moment += force * (l.X1 + l.X2) / 2; // along +y' at the line's middle
    }
    return out;
}

void SegmentCentre(const WeldElement &line, long long j, long long n, double &x, double &y)
{
    // The +0.5 puts each centre mid-segment: for n = 4, segment 0 lies one eighth of the way along
    // and segment 3 seven eighths.
    const double along = static_cast<double>(j) + 0.5;
    const double dxs = std::fabs(line.X2 - line.X1) / static_cast<double>(n);
    const double dys = std::fabs(line.Y2 - line.Y1) / static_cast<double>(n);
    if (line.Angle == 0) {
        x = std::min(line.X1, line.X2) + along * dxs;
        y = line.Y1;
    } else if (line.Angle == kHalfPi) {
        x = line.X1;
        y = std::min(line.Y1, line.Y2) + along * dys;
    } else {
        // A slanted line is walked from its left end. dys is a size, so the sign of the slope
        // decides whether y rises or falls.
        const bool leftFirst = line.X1 <= line.X2;
        const double rise = line.Slope > 0 ? 1 : (line.Slope < 0 ? -1 : 0);
        x = (leftFirst ? line.X1 : line.X2) + along * dxs;
        y = (leftFirst ? line.Y1 : line.Y2) + rise * along * dys;
    }
}

void SegmentModel::Reserve(long long segments)
{
    const size_t n = static_cast<size_t>(segments);
    x_.reserve(n);
    y_.reserve(n);
    inverseMotion_.reserve(n);
    motionPerDeltaM_.reserve(n);
    sinTheta_.reserve(n);
}

void SegmentModel::AddLine(const WeldElement &line, long long segments, double segmentLength, long long finerSegments)
{
    const double length = LineLength(line);
    // A line with no segments, or of zero or non-finite length, adds nothing, and the division by
    // length below only runs for a positive length.
    if (segments <= 0 || !(length > 0))
        return;
    Line l;
    l.ax = (line.X2 - line.X1) / length;
    l.ay = (line.Y2 - line.Y1) / length;
    l.capacity = kNominalStress * segmentLength * kThroat * kLeg;
    // Probes are taken only when a larger finer count is named; they hold the centres of that
    // model's first and last segments.
    l.probes = finerSegments > segments ? 2 : 0;
    for (int k = 0; k < l.probes; ++k)
        SegmentCentre(line, k == 0 ? 0 : finerSegments - 1, finerSegments, l.px[k], l.py[k]);
    l.begin = x_.size();
    for (long long j = 0; j < segments; ++j) {
        double x, y;
        SegmentCentre(line, j, segments, x, y);
        x_.push_back(x);
        y_.push_back(y);
    }
    l.end = x_.size();
    lines_.push_back(l);
    inverseMotion_.resize(x_.size());
    motionPerDeltaM_.resize(x_.size());
    sinTheta_.resize(x_.size());
}

Response SegmentModel::Respond(const RigidMotion &u, Icr::Yielder &yield) const
{
    // First pass: how far each segment moves, its force angle and the critical deformation per unit
    // of motion.
    double critical = HUGE_VAL;
    for (const Line &l : lines_) {
        for (int k = 0; k < l.probes; ++k) {
            const double mx = u.ux - u.omega * l.py[k];
            const double my = u.uy + u.omega * l.px[k];
            const double m = std::sqrt(mx * mx + my * my);
            if (m != 0) {
                const double thetaDeg = AngleFromComponents(std::fabs(mx * l.ay - my * l.ax),
                                                            std::fabs(mx * l.ax + my * l.ay))
                                        * kDegreesPerRadian;
                critical = std::min(critical, TabulatedDeformations(thetaDeg).deltaU / m);
            }
        }
        for (size_t i = l.begin; i < l.end; ++i) {
            const double mx = u.ux - u.omega * y_[i];
            const double my = u.uy + u.omega * x_[i];
            const double m = std::sqrt(mx * mx + my * my);
            // At the instantaneous centre m is 0 and inverse becomes infinite. That value tells
            // the second pass to skip the segment.
            const double inverse = 1 / m;
            inverseMotion_[i] = inverse;
            if (m != 0) { // a segment at the instantaneous centre takes no force
                const double across = std::fabs(mx * l.ay - my * l.ax);
                const double along = std::fabs(mx * l.ax + my * l.ay);
                const Deformations d = TabulatedDeformations(AngleFromComponents(across, along) * kDegreesPerRadian);
                motionPerDeltaM_[i] = m * d.inverseDeltaM;
                sinTheta_[i] = across * inverse;
                // deltaU/m is the motion scale at which this segment ruptures. The smallest such
                // scale over the group is the one every segment is given.
                critical = std::min(critical, d.deltaU * inverse);
            }
            yield();
        }
    }
    Response out;
    // No segment or probe moved, so the default invalid Response is returned.
    if (!(critical < HUGE_VAL))
        return out;
    // Second pass: every segment deforms by `critical` per unit of its motion, along its motion.
    for (const Line &l : lines_) {
        for (size_t i = l.begin; i < l.end; ++i) {
            const double inverse = inverseMotion_[i];
            if (std::isfinite(inverse)) {
                // Deformation is critical times m, divided by deltaM: the fraction of the
                // deformation at maximum stress.
                const double p = critical * motionPerDeltaM_[i];
                const double force = DirectionFactor(sinTheta_[i]) * CurveFactor(p) * l.capacity;
                // k turns the force into a vector along the segment's motion (mx, my); its moment
                // about the centroid is x·fy − y·fx.
                const double k = force * inverse;
                out.sum += force;
                const double mx = u.ux - u.omega * y_[i];
                const double my = u.uy + u.omega * x_[i];
                out.fx += k * mx;
                out.fy += k * my;
                out.moment += k * (x_[i] * my - y_[i] * mx);
            }
            yield();
        }
    }
    out.valid = std::isfinite(out.fx) && std::isfinite(out.fy) && std::isfinite(out.moment) && out.sum > 0
                && std::isfinite(out.sum);
    return out;
}

} // namespace WeldGroupModel
