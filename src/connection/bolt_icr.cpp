#include "connection/bolt_icr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace BoltFunctions {

namespace {

constexpr double kPi = 3.14159265358979;
// AISC Manual, eccentrically loaded bolt groups: R = Rult (1 - e^(-mu delta))^lambda with delta in
// inches, delta_max = 0.34 in. for the most strained bolt. Forces are fractions of Rult (74 kips).
constexpr double kMu = 10;
constexpr double kLambda = 0.55;
constexpr double kDeltaMax = 0.34;
// The search runs in units of the force of the most strained bolt, R(delta_max); C is then turned
// into units of Rult, as the Manual's tables give it.
constexpr double kTolerance = 0.00001; // on both residuals
// A load at 90 or 270 degrees lies on the horizontal line through the centroid; pi taken to 15 digits
// leaves its cosine near 1.6e-15 instead of 0.
constexpr double kThroughCentroidCosine = 1e-9;
// The search gives up after this many bolt visits in all, whatever the group's size.
constexpr double kBoltVisitBudget = 2e8;

struct Point {
    double x;
    double y;
};

// Relative to the centroid, row by row: for each vertical place i, the horizontal places j.
std::vector<Point> BoltPositions(int m, int n, double sv, double sh)
{
    std::vector<Point> p;
    p.reserve(static_cast<size_t>(m) * static_cast<size_t>(n));
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            p.push_back({j * sh - (n - 1) * sh / 2, i * sv - (m - 1) * sv / 2});
    return p;
}

// Force of one bolt at deformation delta, as a fraction of Rult.
double BoltForce(double delta) { return std::pow(1 - std::exp(-kMu * delta), kLambda); }
const double kMaxBoltForce = BoltForce(kDeltaMax);

} // namespace

double DegToRad(double degrees) { return degrees * kPi / 180; }

bool IsValidGroup(const BoltGroup &g)
{
    if (g.m < 1 || g.n < 1 || g.m > kMaxBoltsPerLine || g.n > kMaxBoltsPerLine
        || static_cast<long long>(g.m) * g.n > kMaxBolts || !std::isfinite(g.ex) || !std::isfinite(g.angle_deg))
        return false;
    // Distances between bolts, and their squares, must be numbers.
    const double height = g.sv * g.m, width = g.sh * g.n;
    return std::isfinite(height * height + width * width);
}

double Bolt_Coefficient_CPrime(int m, int n, double sv, double sh)
{
    if (!IsValidGroup({m, n, sv, sh, 0, 0}))
        return std::numeric_limits<double>::quiet_NaN();
    const std::vector<Point> bolts = BoltPositions(m, n, sv, sh);
    double rmax = 0;
    for (const Point &b : bolts)
        rmax = std::max(rmax, std::sqrt(b.x * b.x + b.y * b.y));
    if (rmax == 0)
        return 0;
    double sum = 0;
    for (const Point &b : bolts) {
        const double r = std::sqrt(b.x * b.x + b.y * b.y);
        sum += r * BoltForce(r * kDeltaMax / rmax);
    }
    return sum;
}

BoltResult Bolt_Coefficients(const BoltGroup &g, const Icr::YieldCallback &yieldCallback)
{
    BoltResult result;
    if (!IsValidGroup(g))
        return result;
    result.cprime = Bolt_Coefficient_CPrime(g.m, g.n, g.sv, g.sh);

    const double t = DegToRad(g.angle_deg);
    const double c = std::cos(t);
    const double s = std::sin(t);
    const double mirror = c < 0 ? -1 : 1;
    const double e = std::fabs(c) <= kThroughCentroidCosine ? 0 : std::fabs(g.ex * c);
    const int count = g.m * g.n;
    if (e == 0) {
        // Every bolt of a concentrically loaded group reaches Rult.
        result.status = Icr::Status::Converged;
        result.c = count;
        return result;
    }

    // Load frame: the load points along +y' and its line is x' = e.
    std::vector<Point> bolts = BoltPositions(g.m, g.n, g.sv, g.sh);
    for (Point &b : bolts)
        b = {mirror * (b.x * c - b.y * s), b.x * s + b.y * c};
    std::vector<double> radius(bolts.size());

    Icr::Yielder yield(yieldCallback);
    Icr::Limits limits;
    limits.tolerance = kTolerance;
    limits.maxCycles = std::max(1000LL, static_cast<long long>(kBoltVisitBudget / count));
    const Icr::Outcome out = Icr::Solve(0, limits, yield, [&](double x0, double y0) {
        double rmax = 0;
        for (size_t i = 0; i < bolts.size(); ++i) {
            const double dx = bolts[i].x - x0;
            const double dy = bolts[i].y - y0;
            radius[i] = std::sqrt(dy * dy + dx * dx);
            rmax = std::max(rmax, radius[i]);
            yield();
        }
        double M = 0, Fy = 0, Fx = 0, J = 0;
        for (size_t i = 0; i < bolts.size(); ++i) {
            const double r = radius[i];
            yield();
            if (r == 0) // a bolt at the centre takes no force
                continue;
            const double rho = BoltForce(r * kDeltaMax / rmax) / kMaxBoltForce;
            M += r * rho;
            Fy += (bolts[i].x - x0) / r * rho;
            Fx += (bolts[i].y - y0) / r * rho;
            J += r * r;
        }
        const double Pm = M / (e - x0);
        return Icr::Cycle{Pm - Fy, -Fx, J / (count * M), (Fy + Pm) / 2};
    });
    result.status = out.status;
    result.c = out.load * kMaxBoltForce;
    result.cycles = out.cycles;
    return result;
}

} // namespace BoltFunctions
