#pragma once
// Ultimate load of an eccentrically loaded group of fillet-weld lines by the instantaneous-centre
// method (AISC 360-05 J2.4): each line is cut into segments whose strength depends on the angle of
// their force to the weld axis and on their deformation, proportional to the distance from the
// trial centre. The weld is a 1/16 in. fillet of E70 electrode, so lengths in inches give kips.

#include "connection/icr_solver.h"

#include <functional>
#include <vector>

namespace DataHandling {
double RadToDeg(double radians);
}

namespace WeldFunctions {

// One straight weld line. The caller fills the end points; the iteration fills Angle and Slope.
struct WeldElement {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    double Angle = 0; // radians: pi/2 vertical, 0 horizontal, else the arctangent of the slope
    double Slope = 0; // not used for vertical lines
};

// One segment relative to the trial centre, in the load frame.
struct WeldSegment {
    double Radius = 0;      // from the trial centre to the segment centre; never 0
    double RadiusAngle = 0; // radians
    double DeltaM = 0;      // deformation at maximum stress, in.
    double LineAngle = 0;
    int LineNo = 0;       // from 1
    double Theta = 0;     // angle between the weld axis and the segment force, 0 to pi/2
    double SegLength = 0; // length of weld the segment stands for
    double DeltaU = 0;    // deformation at rupture, in.
    double DeltaUPerRadius = 0;
    double Dx = 0; // segment centre less the trial centre
    double Dy = 0;
};

// Segments per unit of scaled length outside these bounds are refused, and so is a group of more
// segments than kMaxSegments (each cycle visits them all twice).
constexpr int kMinSegmentsPerUnit = 1;
constexpr int kMaxSegmentsPerUnit = 1024;
constexpr long long kMaxSegments = 1000000;

struct WeldIcrOptions {
    int segmentsPerUnit = 8;  // 4, 8, 16 or 32 from the segment-length list
    bool resume = false;      // start from the centre (resumeCentreX, 0)
    double resumeCentreX = 0; // across the load, scaled units
    // For a configuration that takes the load in both senses: the stopped run was taking it at the
    // negated angle, so that is the search that resumes.
    bool resumeMirrored = false;
};

struct WeldHooks {
    Icr::YieldCallback yield;      // every few thousand lines, segments and cycles; true asks to stop
    std::function<void()> started; // the iteration begins (the log clock starts)
    // A trial centre relative to the centroid in the frame of the lines, scaled units; `computed`
    // is false for a concentric load, where no centre is computed.
    std::function<void(double x0, double y0, double scale, bool computed)> step;
};

struct WeldIcrResult {
    Icr::Status status = Icr::Status::InvalidInput;
    double load = 0;         // ultimate load of the scaled group; when stopped, of the best trial so far
    int cycles = 0;          // trial centres, on the group or a coarser model of it (0 for a translation)
    double savedCentreX = 0; // x' of the last trial centre, where a stopped iteration resumes from
    bool concentric = false;
    long long segments = 0; // per cycle
};

double Line_Angle(const WeldElement &line);
double Line_Slope(double x1, double y1, double x2, double y2);
// Orders the end points (lower end of a vertical line first, else the left end) and drops lines
// not longer than one segment.
void Weld_NormalizeElements(std::vector<WeldElement> &lines, int segmentsPerUnit);
// How many segments the lines are cut into at `segmentsPerUnit` (lines not longer than one segment
// left out), as a double so that a count of any size can be told.
double Weld_SegmentCount(std::vector<WeldElement> lines, int segmentsPerUnit);
// The segments of lines already mapped into the load frame (Angle and Slope set).
std::vector<WeldSegment> Weld_Segmentize(const std::vector<WeldElement> &lines, double X0, double Y0,
                                         int segmentsPerUnit);
// A load through the centroid: pure translation along the load, every line deformed by the
// smallest rupture deformation of the group (lines in the load frame).
double Weld_ConcentricStrength(const std::vector<WeldElement> &lines);

// Length-weighted means of the line midpoints (0 for a group of no length), and the distance from
// the group's top down to its centroid.
double Weld_CentroidX(const std::vector<WeldElement> &lines);
double Weld_CentroidY(const std::vector<WeldElement> &lines);
double Weld_CentroidYFromTop(const std::vector<WeldElement> &lines);

// `ecc` and the lines in scaled units; `scale` only turns the logged centres into the user's units. A
// converged result satisfies the three equilibrium equations to 1e-7 of the load (the moment
// measured against the load times the group's radius).
WeldIcrResult Weld_LocateIC(const std::vector<WeldElement> &lines, double ecc, double angle_deg, double scale,
                            const WeldIcrOptions &options, const WeldHooks &hooks = {});

} // namespace WeldFunctions
