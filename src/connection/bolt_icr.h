#pragma once
// Coefficients of an eccentrically loaded rectangular bolt group by the instantaneous-centre method
// of the AISC Manual (load-deformation R = Rult (1 - e^(-10 delta))^0.55, delta_max = 0.34 in.).
// C is the load the group carries in units of the ultimate strength of one bolt, as the Manual's
// eccentric-load tables give it; C' is the moment about the centroid in the same units times a length.

#include "connection/icr_solver.h"

namespace BoltFunctions {

// Angles turn with pi taken to 15 digits, as the weld routines do.
double DegToRad(double degrees);

struct BoltGroup {
    int m = 0;            // bolts per vertical line
    int n = 0;            // bolts per horizontal line
    double sv = 0;        // vertical spacing (any length unit; the same for all four)
    double sh = 0;        // horizontal spacing
    double ex = 0;        // horizontal eccentricity of the load from the centroid
    double angle_deg = 0; // inclination of the load from the vertical, degrees
};

struct BoltResult {
    Icr::Status status = Icr::Status::InvalidInput;
    double c = 0;      // of the last completed cycle when not converged or stopped
    double cprime = 0; // unit of the spacings
    int cycles = 0;    // 0 for a concentric load
};

// Counts beyond these are refused (InvalidInput) rather than computed.
constexpr int kMaxBoltsPerLine = 32767;
constexpr long long kMaxBolts = 1000000;

bool IsValidGroup(const BoltGroup &group);

// C' (which does not yield), then C, which passes every bolt of each pass and the end of every cycle
// through an Icr::Yielder (which asks `yield` at the first and then every few thousand), and stops
// at the top of a cycle once `yield` has asked for it.
BoltResult Bolt_Coefficients(const BoltGroup &group, const Icr::YieldCallback &yield = {});

// C' alone; NaN for an invalid group.
double Bolt_Coefficient_CPrime(int m, int n, double sv, double sh);

} // namespace BoltFunctions
