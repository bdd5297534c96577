#pragma once
// The nine weld group configurations: each turns its parameters L, kL, aL and the load angle into a
// scaled group of weld lines, then into the coefficient C (referred to L, per 1/16 in. of weld size)
// or into the centroid distances xL and yL. Lengths are in the user's unit throughout.

#include "connection/weld_icr.h"

#include <vector>

namespace WeldFunctions {

constexpr int kWeldConfigCount = 9;

// Segments per unit length of the segment-length list's entries (1/4" to 1/32"), in list order.
constexpr int kSegmentsPerUnitChoices[] = {4, 8, 16, 32};

// The factor that brings the shorter of L and kL (L alone when kL is 0 and L is at most 100) to
// 100; NaN when the group cannot be scaled (L not positive, kL negative, a value not finite).
double Weld_ScaleFactor(double L, double kL);

// The lines of configuration `config` (1 to 9) from the scaled lengths; empty for another number.
std::vector<WeldElement> WeldGroup_Lines(int config, double scaledL, double scaledK);

// How many segments the scaled group of configuration `config` is cut into at `segmentsPerUnit`; NaN
// when the group cannot be scaled.
double WeldGroup_SegmentCount(int config, double L, double kL, int segmentsPerUnit);

struct WeldCentroid {
    bool valid = false;
    double xL = 0; // from the vertical weld (x = 0, or x = kL in configurations 7 and 9)
    double yL = 0; // from the bottom, or from the top in configurations 8 and 9
};

// The sense of an inclined load on the angle shapes (configurations 8 and 9), whose picture draws P
// inclined to either side: with P pointing down as drawn, its head leans toward the weld group or away
// from it. One where the group is symmetric about the horizontal or the two senses are one line (a
// load at 0 or 90 degrees).
enum class LoadSense { One, Toward, Away };

struct WeldGroupResult {
    Icr::Status status = Icr::Status::InvalidInput;
    double c = 0;
    int cycles = 0;          // of both senses where both are computed
    double savedCentreX = 0; // scaled units; where a stopped run resumes from
    bool concentric = false;
    // The sense that governs (the smaller C), or the one a stopped run was taking; mirrored when that
    // is the load at the negated angle.
    LoadSense sense = LoadSense::One;
    bool mirrored = false;
};

// Configuration 1 is analysed with kL = 0 whatever is passed, as both of its callers do. The angle
// shapes take an inclined load in both senses, the angle as given and negated, and give the smaller
// C; their log then ends with the centre of the sense that governs, and `hooks.started` is called once.
WeldCentroid WeldGroup_Centroid(int config, double L, double kL);
WeldGroupResult WeldGroup_Coefficient(int config, double L, double kL, double aL, double angle_deg,
                                      const WeldIcrOptions &options, const WeldHooks &hooks = {});

} // namespace WeldFunctions
