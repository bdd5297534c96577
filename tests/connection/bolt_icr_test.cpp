// Bolt group coefficients C and C' by the instantaneous-centre method.
#include "connection/bolt_icr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using BoltFunctions::Bolt_Coefficients;
using BoltFunctions::BoltGroup;
using Icr::Status;

// C is referred to the ultimate strength of one bolt, as the Manual's tables are; an iteration
// counted in units of the most strained bolt's force, R(0.34) = 0.981504 Rult, gives C / 0.981504.
constexpr double kMostStrainedBolt = 0.981504;

struct Row {
    const char *source;
    BoltGroup group;
    double c;
    double tolerance;
};

TEST(BoltCoefficient, WorkedExamples)
{
    const Row rows[] = {
        // 3.7562 in units of the most strained bolt, 6 cycles
        {"worked example 4x2, s = b = 3, ex = 6, 0 deg", {4, 2, 3, 3, 6, 0}, 3.7562 * kMostStrainedBolt, 1e-4},
        {"worked example 4x2, s = b = 3, ex = 6, 45 deg", {4, 2, 3, 3, 6, 45}, 4.4083 * kMostStrainedBolt, 1e-4},
        {"worked example 3x1, s = 3, ex = 3, 0 deg", {3, 1, 3, 3, 3, 0}, 1.7875 * kMostStrainedBolt, 1e-4},
        // A load at 90 degrees lies on the horizontal line through the centroid: concentric.
        {"worked example 4x2, ex = 6, 90 deg", {4, 2, 3, 3, 6, 90}, 8, 0},
        {"concentric 4x2, ex = 0, 0 deg", {4, 2, 3, 3, 0, 0}, 8, 0},
        {"concentric 4x2, ex = 0, 37 deg", {4, 2, 3, 3, 0, 37}, 8, 0},
        {"concentric 4x2, ex = 6, 270 deg", {4, 2, 3, 3, 6, 270}, 8, 0},
        {"one bolt, ex = 3", {1, 1, 3, 3, 3, 0}, 0, 0},
        {"one bolt, ex = 0", {1, 1, 3, 3, 0, 0}, 1, 0},
        {"four bolts at one point, ex = 3", {2, 2, 0, 0, 3, 0}, 0, 0},
    };
    for (const Row &row : rows) {
        const auto r = Bolt_Coefficients(row.group);
        EXPECT_EQ(r.status, Status::Converged) << row.source;
        EXPECT_NEAR(r.c, row.c, row.tolerance) << row.source;
    }
    // Newton's method from the elastic centre takes 4 cycles; the cycle update from the centroid 6
    EXPECT_EQ(Bolt_Coefficients({4, 2, 3, 3, 6, 0}).cycles, 4);
    EXPECT_EQ(BoltFunctions::Bolt_CoefficientsByCycles({4, 2, 3, 3, 6, 0}).cycles, 6);
    EXPECT_EQ(Bolt_Coefficients({4, 2, 3, 3, 0, 0}).cycles, 0);
}

TEST(BoltCoefficient, CPrime)
{
    EXPECT_NEAR(BoltFunctions::Bolt_Coefficient_CPrime(4, 2, 3, 3), 26.0315, 1e-4);
    EXPECT_NEAR(BoltFunctions::Bolt_Coefficient_CPrime(3, 1, 3, 3), 5.8890, 1e-4);
    EXPECT_EQ(BoltFunctions::Bolt_Coefficient_CPrime(1, 1, 3, 3), 0);
    EXPECT_EQ(BoltFunctions::Bolt_Coefficient_CPrime(2, 2, 0, 0), 0);
    EXPECT_TRUE(std::isnan(BoltFunctions::Bolt_Coefficient_CPrime(0, 2, 3, 3)));
    EXPECT_NEAR(Bolt_Coefficients({4, 2, 3, 3, 6, 45}).cprime, 26.0315, 1e-4);
}

// Reference values: the instantaneous centre located by bracketing and bisection on the two
// equilibrium conditions (tools/coefficients/ic_reference.py), the method of the Manual's
// eccentric-load tables for bolt groups, C referred to Rult.
TEST(BoltCoefficient, AgreesWithTheManualMethodWithinHalfAPercent)
{
    const Row rows[] = {
        {"AISC Table 7-6: 1x6, s = 3, ex = 6, 0 deg (Manual 3.55)", {6, 1, 3, 3, 6, 0}, 3.55, 0.005},
        {"IC search: 1x6, s = 3, ex = 6, 0 deg", {6, 1, 3, 3, 6, 0}, 3.54529, 0.005},
        {"IC search: 2x4, s = b = 3, ex = 6, 0 deg", {4, 2, 3, 3, 6, 0}, 3.68672, 0.005},
        {"IC search: 1x3, s = 3, ex = 3, 0 deg", {3, 1, 3, 3, 3, 0}, 1.75440, 0.005},
        {"IC search: 2x2, s = b = 3, ex = 2, 0 deg", {2, 2, 3, 3, 2, 0}, 2.54174, 0.005},
        {"IC search: 2x4, s = b = 3, ex = 6, 45 deg", {4, 2, 3, 3, 6, 45}, 4.32677, 0.005},
        {"IC search: 2x6, s = 3, b = 5.5, ex = 12, 15 deg", {6, 2, 3, 5.5, 12, 15}, 4.58181, 0.005},
        {"IC search: 3x8, s = b = 3, ex = 8, 30 deg", {8, 3, 3, 3, 8, 30}, 14.74772, 0.005},
        {"IC search: 4x10, s = b = 3, ex = 16, 60 deg", {10, 4, 3, 3, 16, 60}, 23.96187, 0.005},
        {"IC search: 1x12, s = 6, ex = 24, 75 deg", {12, 1, 6, 3, 24, 75}, 9.44535, 0.005},
        {"IC search: 2x5, s = 3, b = 8, ex = 10, 75 deg", {5, 2, 3, 8, 10, 75}, 8.05872, 0.005},
    };
    for (const Row &row : rows) {
        const auto r = Bolt_Coefficients(row.group);
        EXPECT_EQ(r.status, Status::Converged) << row.source;
        EXPECT_NEAR(r.c / row.c, 1, row.tolerance) << row.source << ": C = " << r.c;
    }
}

// The cycle update, which Newton's method falls back on: groups whose undamped update alternates
// between two trial centres for ever.
TEST(BoltCoefficient, CyclingGroupsConvergeWithADampedStep)
{
    const Row rows[] = {
        {"IC search: 2x3, s = b = 3, ex = 6, 0 deg", {3, 2, 3, 3, 6, 0}, 2.24964, 0.005},
        {"IC search: 2x1, b = 5.5, ex = 3, 0 deg", {1, 2, 3, 5.5, 3, 0}, 0.93883, 0.005},
        {"IC search: 4x2, s = 3, b = 8, ex = 32, 45 deg", {2, 4, 3, 8, 32, 45}, 2.39377, 0.005},
    };
    for (const Row &row : rows) {
        const auto r = BoltFunctions::Bolt_CoefficientsByCycles(row.group);
        EXPECT_EQ(r.status, Status::Converged) << row.source;
        EXPECT_GT(r.cycles, 300) << row.source; // it went through at least one damped restart
        EXPECT_NEAR(r.c / row.c, 1, row.tolerance) << row.source << ": C = " << r.c;
        // Newton's method needs no restart
        const auto n = Bolt_Coefficients(row.group);
        EXPECT_EQ(n.status, Status::Converged) << row.source;
        EXPECT_LE(n.cycles, 12) << row.source;
        EXPECT_NEAR(n.c / r.c, 1, 1e-5) << row.source;
    }
}

// A small eccentricity makes the cycle update's trial centre creep for thousands of cycles; that is
// progress, not cycling, and the result is the undamped one.
TEST(BoltCoefficient, CreepingIterationIsNotDamped)
{
    const auto r = BoltFunctions::Bolt_CoefficientsByCycles({4, 2, 3, 3, 0.1, 0});
    EXPECT_EQ(r.status, Status::Converged);
    EXPECT_EQ(r.cycles, 5746);
    EXPECT_NEAR(r.c, 7.989368 * kMostStrainedBolt, 1e-5); // undamped iteration, 5746 cycles
}

// The instantaneous centre by bisection on both equilibrium conditions, its distance from the load's
// line scanned from 1E-12 to 1E12 group sizes (tools/coefficients/ic_reference.py), C to 10 digits.
TEST(BoltCoefficient, AgreesWithTheEquilibriumFoundByBisection)
{
    const Row rows[] = {
        {"IC search: 2x4, s = b = 3, ex = 6, 0 deg", {4, 2, 3, 3, 6, 0}, 3.686724765, 2e-10},
        {"IC search: 2x4, s = b = 3, ex = 0.1, 0 deg", {4, 2, 3, 3, 0.1, 0}, 7.8415858, 1e-9},
        {"IC search: 4x12, s = b = 3, ex = 0.1, 0 deg", {12, 4, 3, 3, 0.1, 0}, 47.09707555, 2e-10},
        {"IC search: 2x4, s = 3, b = 8, ex = 32, 45 deg", {2, 4, 3, 8, 32, 45}, 2.393769978, 2e-10},
        {"IC search: 1x5, s = 6, ex = 0.05, 75 deg", {5, 1, 6, 3, 0.05, 75}, 4.902278617, 2e-10},
        {"IC search: 1x3, s = 6, ex = 0.5, 89 deg", {3, 1, 6, 3, 0.5, 89}, 2.938241497, 2e-10},
        {"IC search: 2x1, b = 8, ex = 2, 0 deg", {1, 2, 3, 8, 2, 0}, 1.308672803, 2e-10},
        // the centre 3E-5 from a bolt, where a bolt's force has no finite derivative
        {"IC search: 4x1, b = 3, ex = 10, 0 deg", {1, 4, 3, 3, 10, 0}, 0.9790373713, 2e-10},
    };
    for (const Row &row : rows) {
        const auto r = Bolt_Coefficients(row.group);
        EXPECT_EQ(r.status, Status::Converged) << row.source;
        EXPECT_NEAR(r.c / row.c, 1, row.tolerance) << row.source << ": C = " << r.c;
    }
}

// The cycle update's residuals vanish also far away, where a rotation becomes a translation: it once
// took a centre there for a solution after 2 cycles and showed C = 2.944 for 2.938 (1x3, s = 6,
// ex = 0.5, 89 deg), and stopped creeping centres short of the solution (1x5, s = 6, ex = 0.05,
// 75 deg: 4.90295 for 4.90228 after 576,454 cycles). Those cases are in the table above.

TEST(BoltCoefficient, SymmetricAnglesAndEccentricitySign)
{
    for (double base : {15.0, 30.0, 45.0, 75.0}) {
        const double c = Bolt_Coefficients({4, 2, 3, 3, 6, base}).c;
        for (double angle : {180 - base, 180 + base, 360 - base})
            EXPECT_NEAR(Bolt_Coefficients({4, 2, 3, 3, 6, angle}).c, c, 1e-5) << base << " and " << angle;
        EXPECT_NEAR(Bolt_Coefficients({4, 2, 3, 3, -6, base}).c, c, 1e-9) << base;
    }
}

TEST(BoltCoefficient, ScalingAllLengths)
{
    const BoltGroup g{5, 3, 3, 5.5, 9, 30};
    const auto r = Bolt_Coefficients(g);
    for (double k : {25.4, 0.0625, 4.0}) {
        const auto s = Bolt_Coefficients({g.m, g.n, g.sv * k, g.sh * k, g.ex * k, g.angle_deg});
        EXPECT_NEAR(s.c, r.c, 1e-6 * r.c) << k;
        EXPECT_NEAR(s.cprime, r.cprime * k, 1e-9 * r.cprime * k) << k;
    }
}

TEST(BoltCoefficient, RefusesWhatItCannotCompute)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const BoltGroup bad[] = {
        {0, 2, 3, 3, 6, 0},         {2, 0, 3, 3, 6, 0},        {-1, 2, 3, 3, 6, 0},
        {32768, 1, 3, 3, 6, 0},     {2000, 2000, 3, 3, 6, 0}, // more than a million bolts
        {2, 2, nan, 3, 6, 0},       {2, 2, 3, 3, HUGE_VAL, 0}, {2, 2, 3, 3, 6, nan},
        {12, 12, 32, -1e308, 6, 0}, {2, 2, 1e160, 3, 6, 0}, // distances that overflow
    };
    for (const BoltGroup &g : bad)
        EXPECT_EQ(Bolt_Coefficients(g).status, Status::InvalidInput) << g.m << " " << g.n;
}

TEST(BoltCoefficient, StopRequestEndsTheRunAtTheTopOfACycle)
{
    // 10,000 bolts and the end of a cycle make 10,001 visits a cycle; the callback is asked at the first
    // visit and then every kVisitsPerCall: the third time at visit 8193, in the first cycle, which is
    // finished (6 cycles when left alone)
    static_assert(Icr::Yielder::kVisitsPerCall == 4096);
    int calls = 0;
    const auto r = Bolt_Coefficients({100, 100, 3, 3, 6, 0}, [&] { return ++calls >= 3; });
    EXPECT_EQ(r.status, Status::Stopped);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(r.cycles, 1);
    EXPECT_GT(r.c, 9000); // of the elastic centre

    // A stop asked at the first call ends the run after its first cycle.
    calls = 0;
    const auto first = Bolt_Coefficients({4, 2, 3, 3, 6, 0}, [&] { return ++calls >= 1; });
    EXPECT_EQ(first.status, Status::Stopped);
    EXPECT_EQ(first.cycles, 1);

    // The cycle update (16,612 cycles when left alone): 8 bolts, the end of a cycle and the move make
    // 10 visits a cycle; the third call comes at visit 8193, in the 820th cycle, which is finished.
    calls = 0;
    const auto cycles = BoltFunctions::Bolt_CoefficientsByCycles({4, 2, 3, 3, 0.05, 0}, [&] { return ++calls >= 3; });
    EXPECT_EQ(cycles.status, Status::Stopped);
    EXPECT_EQ(cycles.cycles, 820);
    EXPECT_GT(cycles.c, 7);

    int yields = 0;
    const auto full = Bolt_Coefficients({4, 2, 3, 3, 6, 0}, [&] {
        ++yields;
        return false;
    });
    EXPECT_EQ(full.status, Status::Converged);
    EXPECT_EQ(yields, 1); // 4 cycles are 36 visits: asked at the first only
}

// A window's callback reads a clock; a large group must not ask it at every bolt.
TEST(BoltCoefficient, AsksTheCallbackEveryFewThousandBolts)
{
    int yields = 0;
    const auto r = Bolt_Coefficients({60, 60, 3, 3, 6, 0}, [&] {
        ++yields;
        return false;
    });
    ASSERT_EQ(r.status, Status::Converged);
    const long long visits = static_cast<long long>(r.cycles) * (60 * 60 + 1);
    ASSERT_GT(visits, 4 * Icr::Yielder::kVisitsPerCall);
    EXPECT_EQ(yields, 1 + (visits - 1) / Icr::Yielder::kVisitsPerCall);
}

// The equilibrium recomputed bolt by bolt, in long double, at the centre the search found: no force
// across the load, the force along it is C, and the bolt forces have no moment about the load's line.
void ExpectBalanced(const BoltGroup &g)
{
    const auto r = Bolt_Coefficients(g);
    ASSERT_EQ(r.status, Status::Converged) << g.m << "x" << g.n << " ex " << g.ex << " angle " << g.angle_deg;
    const long double t = BoltFunctions::DegToRad(g.angle_deg);
    const long double c = std::cos(t), s = std::sin(t), mirror = c < 0 ? -1 : 1;
    const long double e = std::fabs(g.ex * c);
    auto at = [&](int i, int j, long double &x, long double &y) {
        const long double px = j * g.sh - (g.n - 1) * g.sh / 2.0L, py = i * g.sv - (g.m - 1) * g.sv / 2.0L;
        x = mirror * (px * c - py * s);
        y = px * s + py * c;
    };
    long double rmax = 0;
    for (int i = 0; i < g.m; ++i)
        for (int j = 0; j < g.n; ++j) {
            long double x, y;
            at(i, j, x, y);
            rmax = std::max(rmax, std::hypot(x - r.centreX, y - r.centreY));
        }
    long double along = 0, across = 0, moment = 0;
    for (int i = 0; i < g.m; ++i)
        for (int j = 0; j < g.n; ++j) {
            long double x, y;
            at(i, j, x, y);
            const long double u = x - r.centreX, v = y - r.centreY, d = std::hypot(u, v);
            if (d == 0)
                continue;
            // perpendicular to the radius, in units of Rult
            const long double force = std::pow(1 - std::exp(-10 * 0.34L * d / rmax), 0.55L);
            along += u / d * force;
            across += -v / d * force;
            moment += ((x - e) * u + v * v) / d * force; // about (e, centreY)
        }
    const long double size = std::hypot(g.m * g.sv, g.n * g.sh);
    EXPECT_NEAR(static_cast<double>(along), r.c, 1e-9 * r.c) << g.m << "x" << g.n;
    EXPECT_NEAR(static_cast<double>(across), 0, 1e-9 * r.c) << g.m << "x" << g.n;
    EXPECT_NEAR(static_cast<double>(moment), 0, 1e-9 * r.c * (size + e)) << g.m << "x" << g.n;
}

TEST(BoltCoefficient, LargeGroupsBalance)
{
    const BoltGroup groups[] = {
        {100, 100, 3, 3, 6, 0},    {200, 200, 3, 3, 6, 0},   {300, 300, 3, 3, 6, 0},   {300, 300, 3, 5.5, 0.1, 30},
        {150, 600, 3, 3, 600, 60}, {2, 30000, 3, 3, 24, 45}, {1000, 1000, 3, 3, 6, 0},
    };
    for (const BoltGroup &g : groups)
        ExpectBalanced(g);
}

TEST(BoltCoefficient, SmallGroupsBalance)
{
    for (int m : {1, 2, 3, 5, 12})
        for (int n : {1, 2, 4})
            for (double ex : {0.05, 1.0, 6.0, 36.0})
                for (double angle : {0.0, 30.0, 75.0, 89.0, 135.0})
                    if (m * n > 1)
                        ExpectBalanced({m, n, 3, 5.5, ex, angle});
}

} // namespace
