#pragma once
// A weld group as the instantaneous-centre method sees it: its segments in the load frame (the
// load along +y', lines about the centroid), and the forces they resist with when the group moves
// as a rigid body. Each segment deforms along its own motion, in proportion to how far it moves;
// the segment with the smallest rupture deformation per unit of motion reaches its rupture
// deformation (AISC 360-05 J2.4(c)).
//
// A motion is a translation of the centroid (ux, uy) and a rotation omega, counter-clockwise
// positive, per unit of length. Its instantaneous centre is (-uy / omega, ux / omega); a pure
// translation (omega = 0) has none, so a load through the centroid of a symmetric group is one
// motion among the others rather than a special case.

#include "connection/icr_solver.h"
#include "connection/weld_icr.h"

#include <vector>

namespace WeldGroupModel {

struct RigidMotion {
    double ux = 0;
    double uy = 0;
    double omega = 0; // radians per unit of the lines' length
};

// Resultant of the segment forces, in kips and kips x the lines' unit.
struct Response {
    bool valid = false; // false when no segment moves (all at the centre) or a value is not finite
    double fx = 0;      // across the load
    double fy = 0;      // along the load
    double moment = 0;  // about the centroid, counter-clockwise
    double sum = 0;     // of the segment forces' sizes
};

double LineLength(const WeldFunctions::WeldElement &line);
// Whole-number length of a line (halves to the even neighbour): the weld its segments stand for.
double RoundedLineLength(const WeldFunctions::WeldElement &line);

// Translation along the load: every line deforms by the smallest rupture deformation of the group.
struct Translation {
    double load = 0;   // kips
    double moment = 0; // about the centroid, counter-clockwise
};
// Lines in the load frame with their whole length (not cut into segments); `throat` is the throat
// factor of the strength.
Translation TranslateAlongLoad(const std::vector<WeldFunctions::WeldElement> &lines, double throat);

// Centre of segment j of n on a line prepared in the load frame: the centres divide the true line,
// from its end with the smaller x' (the lower end of a vertical line).
void SegmentCentre(const WeldFunctions::WeldElement &line, long long j, long long n, double &x, double &y);

class SegmentModel {
public:
    // `line` in the load frame about the centroid, cut into `segments` segments of `segmentLength`.
    // A coarse model of a finer one names the finer count: the rupture deformation is then also
    // checked at the centres of the finer model's end segments, where the finer model's critical
    // segment nearly always lies, so that both reach it at the same motion.
    void Reserve(long long segments);
    void AddLine(const WeldFunctions::WeldElement &line, long long segments, double segmentLength,
                 long long finerSegments = 0);
    long long Count() const { return static_cast<long long>(x_.size()); }

    // The forces for a motion; `yield` sees every segment of both passes.
    Response Respond(const RigidMotion &motion, Icr::Yielder &yield) const;

private:
    struct Line {
        double ax, ay;     // unit vector along the line
        double capacity;   // nominal stress x throat area of one segment, kips
        size_t begin, end; // its segments
        int probes;        // end segments of the finer model checked for rupture: 0 or 2
        double px[2], py[2];
    };
    std::vector<Line> lines_;
    std::vector<double> x_, y_;
    // Per segment, between the two passes of Respond.
    mutable std::vector<double> inverseMotion_, motionPerDeltaM_, sinTheta_;
};

} // namespace WeldGroupModel
