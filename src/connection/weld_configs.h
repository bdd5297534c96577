#pragma once
// The nine weld group configurations: each turns its parameters L, kL, aL and the load angle into a
// scaled group of weld lines, then into the coefficient C (referred to L, per 1/16 in. of weld size)
// or into the centroid distances xL and yL. Lengths are in the user's unit throughout.

#include "connection/weld_icr.h"

#include <vector>

namespace WeldFunctions {

constexpr int kWeldConfigCount = 9;

// The factor that brings the shorter of L and kL (L alone when kL is 0 and L is at most 100) to
// 100; NaN when the group cannot be scaled (L not positive, kL negative, a value not finite).
double Weld_ScaleFactor(double L, double kL);

// The lines of configuration `config` (1 to 9) from the scaled lengths; empty for another number.
std::vector<WeldElement> WeldGroup_Lines(int config, double scaledL, double scaledK);

struct WeldCentroid {
    bool valid = false;
    double xL = 0; // from the vertical weld (x = 0, or x = kL in configurations 7 and 9)
    double yL = 0; // from the bottom, or from the top in configurations 8 and 9
};

struct WeldGroupResult {
    Icr::Status status = Icr::Status::InvalidInput;
    double c = 0;
    int cycles = 0;
    double savedCentreX = 0; // scaled units; where a stopped run resumes from
    bool concentric = false;
};

// Configuration 1 is analysed with kL = 0 whatever is passed, as both of its callers do.
WeldCentroid WeldGroup_Centroid(int config, double L, double kL);
WeldGroupResult WeldGroup_Coefficient(int config, double L, double kL, double aL, double angle_deg,
                                      const WeldIcrOptions &options, const WeldHooks &hooks = {});

} // namespace WeldFunctions
