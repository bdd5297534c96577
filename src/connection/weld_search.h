#pragma once
// The search for the instantaneous centre of an eccentrically loaded weld group: a Newton solve of
// the two equilibrium equations that remain once the load is taken as the segments' resultant along
// it (no force across the load; the resultant on the load's line), first on coarse models of the
// group and then on the group itself. A group may have several equilibria: they are found on the
// curves of centres that come in from infinitely far away (a translation), and the result is the
// lowest (a higher one overstates what the weld carries).

#include "connection/icr_solver.h"
#include "connection/weld_icr.h"

#include <functional>
#include <vector>

namespace WeldSearch {

// The group in the load frame (load along +y', lines about the centroid, Angle and Slope set).
struct Group {
    std::vector<WeldFunctions::WeldElement> lines;
    std::vector<long long> segments; // of each line
    double radius = 0;               // largest distance of a line end from the centroid
};

struct Request {
    double e = 0;        // the load's line x' = e
    bool resume = false; // start from the centre (resumeCentreX, 0)
    double resumeCentreX = 0;
};

struct Outcome {
    Icr::Status status = Icr::Status::NotConverged;
    double load = 0;    // of the solution, or of the best trial when stopped or not converged
    int cycles = 0;     // evaluations of the group or of a coarse model of it
    double centreX = 0; // the centre found (load frame), 0 when no trial was made
    double centreY = 0;
    bool centreFound = false;
};

// Called with every trial centre (load frame) as it is evaluated.
using TrialLog = std::function<void(double x0, double y0)>;

// Every result satisfies the equations to this fraction of the load (the moment measured against
// the load times the group's radius).
inline constexpr double kTolerance = 1e-7;

Outcome Locate(const Group &group, const Request &request, Icr::Yielder &yield, const TrialLog &log);

} // namespace WeldSearch
