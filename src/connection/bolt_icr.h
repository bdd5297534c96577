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
    double c = 0;      // of the best centre found when not converged or stopped
    double cprime = 0; // unit of the spacings
    int cycles = 0;    // passes over the bolts; 0 for a concentric load
    // The instantaneous centre in the load frame (x' across the load, y' along it, from the centroid;
    // the load's line is x' = |ex cos(angle)|), unit of the spacings; 0 for a concentric load.
    double centreX = 0;
    double centreY = 0;
};

// Counts beyond these are refused (InvalidInput) rather than computed.
constexpr int kMaxBoltsPerLine = 32767;
constexpr long long kMaxBolts = 1000000;

bool IsValidGroup(const BoltGroup &group);

// C' (which does not yield), then C: the instantaneous centre by Newton's method on the equilibrium
// equations from the elastic centre, with the cycle update (Icr::Solve) from the centroid should it
// not converge. Every bolt of a cycle and the end of every cycle pass through an Icr::Yielder (which
// asks `yield` at the first and then every few thousand), and the search stops at the top of a cycle
// once `yield` has asked for it.
BoltResult Bolt_Coefficients(const BoltGroup &group, const Icr::YieldCallback &yield = {});

// The cycle update alone, as Bolt_Coefficients runs it when Newton's method fails.
BoltResult Bolt_CoefficientsByCycles(const BoltGroup &group, const Icr::YieldCallback &yield = {});

// C' alone; NaN for an invalid group.
double Bolt_Coefficient_CPrime(int m, int n, double sv, double sh);

} // namespace BoltFunctions
