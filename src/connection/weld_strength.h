#pragma once
// The load-deformation relation of a fillet weld (AISC 360-05 J2.4(c)) for a 1/16 in. leg of E70
// electrode, shared by the segment routines, the concentric strength and the group model. theta is
// the angle between the weld axis and the force; lengths in inches, forces in kips.

#include <algorithm>
#include <cmath>

namespace WeldStrength {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kHalfPi = kPi / 2;
inline constexpr double kDegreesPerRadian = 180 / kPi;
// AISC 360-05 J2.4: nominal stress 0.60 FEXX with E70 electrode; a 1/16 in. leg.
inline constexpr double kNominalStress = 0.6 * 70;
inline constexpr double kLeg = 0.0625;
// Throat factor of the segment strength; the concentric strength takes sqrt(2)/2 itself.
inline constexpr double kThroat = 0.707106781;

// x^a for x > 0 as exp(a ln x): within a few units of the last place of pow, at about half its cost
// (the group model calls it three times for every segment of every trial centre).
inline double Power(double x, double a) { return std::exp(a * std::log(x)); }

// Deformation at maximum stress and at rupture, theta in degrees.
inline double DeltaM(double thetaDeg) { return 0.209 * kLeg * Power(thetaDeg + 2, -0.32); }
inline double DeltaU(double thetaDeg) { return kLeg * std::min(1.087 * Power(thetaDeg + 6, -0.65), 0.17); }

// Both deformations at once, from tables that agree with the formulas above to about 1e-13 of their
// values: the group model needs them for every segment of every trial centre, where two powers cost
// more than the rest of a segment's work. 1 / delta_m, and delta_u.
struct Deformations {
    double inverseDeltaM;
    double deltaU;
};

// Quintic pieces over x = sqrt(theta + 2) (see weld_strength.cpp).
struct DeformationTables {
    static constexpr int kPieces = 256;
    double xMin = 0;
    double piecesPerX = 0;
    double inverseDeltaM[kPieces][6]; // coefficients of t^0 .. t^5, t from 0 to 1 across a piece
    double deltaUCurve[kPieces][6];   // before the cap at 0.17 w
    DeformationTables();
};
extern const DeformationTables kDeformationTables;

inline Deformations TabulatedDeformations(double thetaDeg)
{
    const DeformationTables &d = kDeformationTables;
    const double u = (std::sqrt(thetaDeg + 2) - d.xMin) * d.piecesPerX;
    const int k = std::clamp(static_cast<int>(u), 0, DeformationTables::kPieces - 1);
    const double t = u - k;
    const double *m = d.inverseDeltaM[k];
    const double *c = d.deltaUCurve[k];
    return {m[0] + t * (m[1] + t * (m[2] + t * (m[3] + t * (m[4] + t * m[5])))),
            std::min(c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * (c[4] + t * c[5])))), 0.17 * kLeg)};
}

// The stress of the deformation curve at p = delta / delta_m, in units of the nominal stress.
inline double CurveFactor(double p) { return Power(p * (1.9 - 0.9 * p), 0.3); }
// 1 + 0.5 sin^1.5(theta), from sin(theta).
inline double DirectionFactor(double sinTheta) { return 1 + 0.5 * sinTheta * std::sqrt(sinTheta); }

// Strength of a length of weld at angle theta (radians) deformed to p.
inline double SegmentStrength(double theta, double p, double length, double throat)
{
    return DirectionFactor(std::sin(theta)) * kNominalStress * CurveFactor(p) * (length * throat * kLeg);
}

// Angle in radians, 0 to pi/2, between a weld axis and a force whose components across and along the
// axis have these sizes (not both 0).
inline double AngleFromComponents(double across, double along) { return std::atan(across / along); }

// The same for a weld axis (ax, ay) and a force along (fx, fy).
inline double ForceAngle(double fx, double fy, double ax, double ay)
{
    return AngleFromComponents(std::fabs(fx * ay - fy * ax), std::fabs(fx * ax + fy * ay));
}

} // namespace WeldStrength
