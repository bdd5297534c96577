// Weld groups: the instantaneous-centre iteration, its line and segment routines, and the nine
// configurations.
#include "connection/weld_configs.h"
#include "connection/weld_icr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace WeldFunctions;
using Icr::Status;

constexpr double kPi = 3.14159265358979;
const std::vector<WeldElement> kTwoLines{{0, 0, 0, 100}, {100, 0, 100, 100}};
const std::vector<WeldElement> kBox{{0, 0, 100, 0}, {100, 0, 100, 100}, {0, 100, 100, 100}, {0, 0, 0, 100}};

WeldIcrOptions PerUnit(int n)
{
    WeldIcrOptions o;
    o.segmentsPerUnit = n;
    return o;
}

// AISC 360-05 J2.4 strength of one unit of 1/16 in. E70 weld at angle theta (degrees) and p.
double UnitStrength(double thetaDeg, double p)
{
    const double t = thetaDeg * kPi / 180;
    return (1 + 0.5 * std::pow(std::sin(t), 1.5)) * 42 * std::pow(p * (1.9 - 0.9 * p), 0.3) * std::sqrt(2.0) / 2
           * 0.0625;
}
double DeltaU(double d) { return std::min(1.087 * std::pow(d + 6, -0.65), 0.17); }
double DeltaM(double d) { return 0.209 * std::pow(d + 2, -0.32); }

// A concentric load deforms every segment by the smallest rupture deformation of the group; a line
// that alone could go further is held back (AISC 360-05 J2.4, deformation compatibility).
TEST(WeldConcentric, DeformationCompatibility)
{
    // Lines along the load rupture at 0.17 w and take p = 0.17 / 0.16743: a hair above 2 x 42 x 0.7071 x 0.0625 x 100.
    const double along = 200 * UnitStrength(0, DeltaU(0) / DeltaM(0));
    const double across = 200 * UnitStrength(90, DeltaU(90) / DeltaM(90));
    // In a box the cross lines rupture first; the lines along the load stop at the cross lines' deformation.
    const double box = across + 200 * UnitStrength(0, DeltaU(90) / DeltaM(0));
    struct Row {
        const char *source;
        std::vector<WeldElement> lines;
        double ecc;
        double angle;
        double load;
    } rows[] = {
        {"two lines along the load", kTwoLines, 0, 0, along},
        {"two lines across the load", kTwoLines, 0, 90, across},
        {"load at 270 deg: its line passes the centroid", kTwoLines, 50, 270, across},
        {"square box", kBox, 0, 0, box},
    };
    for (const Row &row : rows) {
        const WeldIcrResult r = Weld_LocateIC(row.lines, row.ecc, row.angle, 1, PerUnit(4));
        EXPECT_TRUE(r.concentric) << row.source;
        EXPECT_EQ(r.status, Status::Converged) << row.source;
        EXPECT_EQ(r.cycles, 0) << row.source;
        EXPECT_NEAR(r.load, row.load, 1e-9 * row.load) << row.source;
    }
    EXPECT_NEAR(along, 371.3786, 1e-4);
    EXPECT_NEAR(across, 556.2960, 1e-4);
    EXPECT_LT(box, along + across); // the box is weaker than its lines added up
}

// The Manual's weld table for two vertical lines (configuration 1), a = 0: C = 3.71 at 0 deg, and
// 1.5 times that (5.56) with the load across the welds.
TEST(WeldConcentric, AgreesWithTheManual)
{
    const WeldIcrOptions o = PerUnit(8);
    EXPECT_NEAR(WeldGroup_Coefficient(1, 10, 0, 0, 0, o).c, 3.71, 0.005);
    EXPECT_NEAR(WeldGroup_Coefficient(1, 10, 0, 0, 90, o).c, 5.56, 0.005);
    EXPECT_NEAR(WeldGroup_Coefficient(1, 10, 0, 3, 90, o).c, 5.56, 0.005); // eccentricity along the load's own line
    EXPECT_NEAR(WeldGroup_Coefficient(2, 10, 10, 0.0001, 0, o).c, 3.71, 0.005); // e' = 0.001 counts as 0
}

// Reference loads: the instantaneous centre located by bracketing and bisection on the equilibrium
// conditions, with each segment's own delta_m and its force angle from a dot product
// (tools/coefficients/ic_reference.py); tolerance 0.5 kips, the iteration's own.
TEST(WeldEccentric, AgreesWithAnIndependentSearch)
{
    struct Row {
        const char *source;
        std::vector<WeldElement> lines;
        double ecc;
        double angle;
        int perUnit;
        double load;
    } rows[] = {
        // 242.68 when every segment took the group's largest delta_m
        {"IC search: two lines 100 apart, ecc 50, 1/4", kTwoLines, 50, 0, 4, 260.455},
        {"IC search: two lines 100 apart, ecc 50, 1/8", kTwoLines, 50, 0, 8, 260.474},
        // 504.3 and 512.1 when every segment took the group's largest delta_m
        {"IC search: square box, ecc 50, 0 deg", kBox, 50, 0, 4, 599.784},
        {"IC search: square box, ecc 50, 15 deg (falling and rising lines)", kBox, 50, 15, 4, 610.340},
        // the undamped update alternates between two centres here for ever
        {"IC search: two lines 100 apart, ecc 100", kTwoLines, 100, 0, 4, 177.388},
    };
    for (const Row &row : rows) {
        const WeldIcrResult r = Weld_LocateIC(row.lines, row.ecc, row.angle, 1, PerUnit(row.perUnit));
        EXPECT_EQ(r.status, Status::Converged) << row.source;
        EXPECT_FALSE(r.concentric) << row.source;
        EXPECT_NEAR(r.load, row.load, 0.5) << row.source;
    }
    EXPECT_EQ(Weld_LocateIC(kTwoLines, 50, 0, 1, PerUnit(4)).segments, 800);
}

TEST(WeldEccentric, NoSixteenBitLimitOnSegments)
{
    // a 500 x 100 box at 32 segments per unit: 38,400 segments
    const WeldGroupResult r = WeldGroup_Coefficient(5, 500, 100, 100, 0, PerUnit(32));
    EXPECT_EQ(r.status, Status::Converged);
    EXPECT_EQ(Weld_LocateIC(WeldGroup_Lines(5, 500, 100), 0, 0, 1, PerUnit(32)).segments, 38400);
    EXPECT_GT(r.c, 0);
}

TEST(WeldIteration, StopAndResume)
{
    std::vector<std::pair<double, double>> log;
    int calls = 0;
    WeldHooks hooks;
    // asked at the first visit, then every kVisitsPerCall visits: the second time within a few cycles
    hooks.yield = [&] { return ++calls >= 2; };
    hooks.step = [&](double x, double y, double, bool computed) {
        EXPECT_TRUE(computed);
        log.emplace_back(x, y);
    };
    const WeldIcrResult stopped = Weld_LocateIC(kTwoLines, 50, 0, 1, PerUnit(16), hooks);
    EXPECT_EQ(stopped.status, Status::Stopped);
    ASSERT_GT(stopped.cycles, 0);                                   // the cycle under way is finished
    ASSERT_EQ(log.size(), static_cast<size_t>(stopped.cycles) + 1); // one entry a cycle, the last one again
    EXPECT_EQ(log[log.size() - 1], log[log.size() - 2]);
    EXPECT_EQ(stopped.savedCentreX, log.back().first); // at angle 0 the load frame is that of the lines

    log.clear();
    hooks.yield = {};
    WeldIcrOptions resume = PerUnit(16);
    resume.resume = true;
    resume.resumeCentreX = stopped.savedCentreX;
    const WeldIcrResult resumed = Weld_LocateIC(kTwoLines, 50, 0, 1, resume, hooks);
    const WeldIcrResult fresh = Weld_LocateIC(kTwoLines, 50, 0, 1, PerUnit(16));
    EXPECT_EQ(resumed.status, Status::Converged);
    // resumes from (SavedCentreX, 0)
    EXPECT_NEAR(log.front().first, stopped.savedCentreX, 1e-12 * std::fabs(stopped.savedCentreX));
    EXPECT_NEAR(log.front().second, 0, 1e-12);
    EXPECT_NEAR(resumed.load, fresh.load, 1e-6 * fresh.load);
}

// A run stopped while it takes the load of an angle shape in the other sense resumes that sense;
// the sense taken first is found again from the start.
TEST(WeldIteration, StopAndResumeInTheOtherSense)
{
    // The yield callback is asked at the first visit of each search: as often as the search of the
    // load as given asks it, then once more as the other sense begins, then again.
    const double s = Weld_ScaleFactor(10, 10);
    int asked = 0;
    WeldHooks counting;
    counting.yield = [&] { return ++asked < 0; };
    const WeldIcrResult given = Weld_LocateIC(WeldGroup_Lines(8, 100, 100), s * 5, 60, s, PerUnit(8), counting);
    ASSERT_EQ(given.status, Status::Converged);
    const int stopAt = asked + 2;

    asked = 0;
    WeldHooks hooks;
    hooks.yield = [&] { return ++asked >= stopAt; };
    const WeldGroupResult stopped = WeldGroup_Coefficient(8, 10, 10, 5, 60, PerUnit(8), hooks);
    EXPECT_EQ(stopped.status, Status::Stopped);
    EXPECT_TRUE(stopped.mirrored);
    EXPECT_EQ(stopped.sense, LoadSense::Away);
    EXPECT_GT(stopped.cycles, given.cycles); // the other sense had begun

    WeldIcrOptions resume = PerUnit(8);
    resume.resume = true;
    resume.resumeCentreX = stopped.savedCentreX;
    resume.resumeMirrored = stopped.mirrored;
    const WeldGroupResult resumed = WeldGroup_Coefficient(8, 10, 10, 5, 60, resume);
    const WeldGroupResult fresh = WeldGroup_Coefficient(8, 10, 10, 5, 60, PerUnit(8));
    EXPECT_EQ(resumed.status, Status::Converged);
    EXPECT_NEAR(resumed.c, fresh.c, 1e-6 * fresh.c);
    EXPECT_EQ(resumed.sense, fresh.sense);
}

TEST(WeldIteration, StopBeforeTheFirstCycle)
{
    WeldHooks hooks;
    hooks.yield = [] { return true; };
    int entries = 0;
    hooks.step = [&](double x, double y, double, bool) {
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        ++entries;
    };
    const WeldIcrResult r = Weld_LocateIC(kTwoLines, 50, 0, 1, PerUnit(4), hooks);
    EXPECT_EQ(r.status, Status::Stopped); // asked while the lines were prepared
    EXPECT_EQ(r.cycles, 0);
    EXPECT_EQ(r.load, 0);
    EXPECT_EQ(entries, 1);
}

TEST(WeldIteration, LogEntriesInTheUsersUnits)
{
    int started = 0;
    std::vector<double> xs;
    WeldHooks hooks;
    hooks.started = [&] { ++started; };
    hooks.step = [&](double x, double, double scale, bool) { xs.push_back(x / scale); };
    const WeldGroupResult r = WeldGroup_Coefficient(2, 10, 10, 5, 0, PerUnit(4), hooks);
    EXPECT_EQ(started, 1);
    ASSERT_EQ(xs.size(), static_cast<size_t>(r.cycles) + 1);
    EXPECT_LT(xs.back(), -1); // the centre lies on the far side of the centroid from the load, in inches
    EXPECT_GT(xs.back(), -10);

    bool computed = true;
    hooks.step = [&](double, double, double, bool c) { computed = c; };
    WeldGroup_Coefficient(2, 10, 10, 0, 0, PerUnit(4), hooks);
    EXPECT_FALSE(computed);
}

TEST(WeldIteration, RefusesWhatItCannotCompute)
{
    EXPECT_EQ(Weld_LocateIC(kTwoLines, 50, 0, 1, PerUnit(0)).status, Status::InvalidInput);
    EXPECT_EQ(Weld_LocateIC({}, 50, 0, 1, PerUnit(4)).status, Status::InvalidInput);
    EXPECT_EQ(Weld_LocateIC({{0, 0, 0, 0.25}}, 50, 0, 1, PerUnit(4)).status, Status::InvalidInput); // one segment long
    EXPECT_EQ(Weld_LocateIC({{0, 0, 0, 0.4}}, 50, 0, 1, PerUnit(4)).status, Status::InvalidInput);  // no whole unit
    EXPECT_EQ(Weld_LocateIC({{0, 0, 0, NAN}}, 50, 0, 1, PerUnit(4)).status, Status::InvalidInput);
    EXPECT_EQ(Weld_LocateIC({{0, 0, 0, 1e7}}, 50, 0, 1, PerUnit(32)).status, Status::InvalidInput); // too many segments
    EXPECT_EQ(WeldGroup_Coefficient(2, 0, 10, 5, 0, PerUnit(4)).status, Status::InvalidInput);
    EXPECT_EQ(WeldGroup_Coefficient(10, 10, 10, 5, 0, PerUnit(4)).status, Status::InvalidInput);
}

TEST(WeldLines, NormalizeOrdersEndsAndDropsShortLines)
{
    std::vector<WeldElement> lines{{0, 10, 0, 0}, {10, 5, 0, 0}, {0, 0, 0.25, 0}, {3, 3, 3, 3}, {0, 0, 0.26, 0}};
    Weld_NormalizeElements(lines, 4);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Y1, 0); // the lower end of a vertical line first
    EXPECT_EQ(lines[0].Y2, 10);
    EXPECT_EQ(lines[1].X1, 0); // the left end of any other line first
    EXPECT_EQ(lines[1].Y1, 0);
    EXPECT_EQ(lines[2].X2, 0.26);
}

TEST(WeldLines, AnglesAndSlopes)
{
    EXPECT_EQ(Line_Angle({0, 0, 0, 5}), kPi / 2);
    EXPECT_EQ(Line_Angle({0, 2, 5, 2}), 0);
    EXPECT_NEAR(Line_Angle({5, 5, 0, 0}), kPi / 4, 1e-15);
    EXPECT_EQ(Line_Slope(4, 0, 0, 2), -0.5);
    EXPECT_EQ(Line_Slope(0, 2, 4, 0), -0.5);
}

// A line prepared as Weld_LocateIC prepares it: Angle and Slope set.
WeldElement Prepared(WeldElement l)
{
    l.Angle = Line_Angle(l);
    l.Slope = Line_Slope(l.X1, l.Y1, l.X2, l.Y2);
    return l;
}

TEST(WeldSegments, WholeNumberLengthsSpreadOverTheTrueLine)
{
    struct Row {
        double length;
        size_t segments;
    } rows[] = {{100.4, 400}, {100.5, 400}, {101.5, 408}, {0.49, 0}};
    for (const Row &row : rows) {
        const auto segs = Weld_Segmentize({Prepared({0, 0, 0, row.length})}, 50, -1, 4);
        ASSERT_EQ(segs.size(), row.segments) << row.length;
        if (segs.empty())
            continue;
        EXPECT_DOUBLE_EQ(segs.front().Dy, 1 + row.length / row.segments / 2) << row.length;
        EXPECT_DOUBLE_EQ(segs.back().Dy, 1 + row.length - row.length / row.segments / 2) << row.length;
        EXPECT_EQ(segs.front().SegLength, 0.25) << row.length;
        EXPECT_EQ(segs.front().LineNo, 1);
    }
}

TEST(WeldSegments, FallingLineFromItsUpperLeftEnd)
{
    const auto segs = Weld_Segmentize({Prepared({0, 10, 10, 0})}, -50, 0, 1);
    ASSERT_EQ(segs.size(), 14u); // 14.14 units long
    for (const WeldSegment &s : segs)
        EXPECT_NEAR((s.Dx - 50) + s.Dy, 10, 1e-12); // on the line x + y = 10
    EXPECT_LT(segs.front().Dx, segs.back().Dx);
    EXPECT_GT(segs.front().Dy, segs.back().Dy);
}

TEST(WeldSegments, ForceAngles)
{
    // level with a segment of a 45 degree line: the force is along y', 45 degrees from the axis
    const auto level = Weld_Segmentize({Prepared({0, 0, 10, 10})}, -20, 0.5 * (10.0 / 14), 1); // 14 segments
    ASSERT_FALSE(level.empty());
    EXPECT_EQ(level.front().Dy, 0);
    EXPECT_NEAR(level.front().Theta, kPi / 4, 1e-12);
    // on the line's extension the force is across the line
    const auto beyond = Weld_Segmentize({Prepared({0, 0, 10, 10})}, -5, -5, 1);
    for (const WeldSegment &s : beyond)
        EXPECT_NEAR(s.Theta, kPi / 2, 1e-12);
    // a segment at the trial centre is left out
    EXPECT_EQ(Weld_Segmentize({Prepared({0, 0, 0, 2})}, 0, 0.5, 1).size(), 1u);
    // horizontal line seen from straight below: force along the axis
    const auto below = Weld_Segmentize({Prepared({0, 0, 1, 0})}, 0.5, -10, 1);
    EXPECT_NEAR(below.front().Theta, 0, 1e-12);
    EXPECT_NEAR(below.front().DeltaU, 0.0625 * 0.17, 1e-15);
}

TEST(WeldConfigs, ScaleFactor)
{
    EXPECT_EQ(Weld_ScaleFactor(40, 10), 10);
    EXPECT_EQ(Weld_ScaleFactor(250, 500), 0.4);
    EXPECT_EQ(Weld_ScaleFactor(250, 0), 1);
    EXPECT_EQ(Weld_ScaleFactor(50, 0), 2);
    EXPECT_EQ(Weld_ScaleFactor(100, 0), 1);
    EXPECT_TRUE(std::isnan(Weld_ScaleFactor(0, 10)));
    EXPECT_TRUE(std::isnan(Weld_ScaleFactor(0, 0)));
    EXPECT_TRUE(std::isnan(Weld_ScaleFactor(10, -1)));
}

TEST(WeldConfigs, CentroidClosedForms)
{
    struct Dims {
        double L, k;
    } dims[] = {{10, 5}, {40, 10}, {250, 500}, {7, 3}};
    for (const Dims &d : dims) {
        const double L = d.L, k = d.k;
        const struct {
            int config;
            double xL, yL;
        } rows[] = {
            {1, 0, L / 2},
            {2, k / 2, L / 2},
            {3, L / 2, k / 2},
            {4, k / 2, L / 2},
            {5, L / 2, k / 2},
            {6, k * k / (2 * k + L), L / 2},
            {7, k * k / (2 * k + L), L / 2},
            {8, k * k / (2 * (L + k)), L * L / (2 * (L + k))},
            {9, k * k / (2 * (L + k)), L * L / (2 * (L + k))},
        };
        for (const auto &row : rows) {
            const WeldCentroid c = WeldGroup_Centroid(row.config, L, k);
            ASSERT_TRUE(c.valid);
            EXPECT_NEAR(c.xL, row.xL, 1e-12 * L) << "configuration " << row.config << ", L " << L << ", kL " << k;
            EXPECT_NEAR(c.yL, row.yL, 1e-12 * L) << "configuration " << row.config << ", L " << L << ", kL " << k;
        }
    }
    const WeldCentroid single = WeldGroup_Centroid(8, 10, 0);
    EXPECT_EQ(single.xL, 0);
    EXPECT_EQ(single.yL, 5);
    EXPECT_FALSE(WeldGroup_Centroid(6, 0, 5).valid);
    EXPECT_FALSE(WeldGroup_Centroid(0, 10, 5).valid);
}

TEST(WeldConfigs, LinesOfTheScaledGroup)
{
    const auto lines = WeldGroup_Lines(4, 400, 100);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].X1, 100);
    EXPECT_EQ(lines[1].Y2, 400);
    EXPECT_EQ(WeldGroup_Lines(6, 100, 0).size(), 1u);
    EXPECT_EQ(WeldGroup_Lines(9, 100, 50)[1].X1, 50); // the vertical weld of the mirrored angle at x = kL
}

TEST(WeldConfigs, Coefficients)
{
    const WeldIcrOptions o = PerUnit(4);
    // configuration 1 is two coincident lines, whatever kL says
    EXPECT_EQ(WeldGroup_Coefficient(1, 10, 7, 2, 0, o).c, WeldGroup_Coefficient(2, 10, 0, 2, 0, o).c);
    // a negative eccentricity acts as its size
    EXPECT_EQ(WeldGroup_Coefficient(6, 10, 5, -3, 0, o).c, WeldGroup_Coefficient(6, 10, 5, 3, 0, o).c);
    // C is the load of the scaled group per unit of L': two lines 100 long, ecc 50 (see the search above)
    EXPECT_NEAR(WeldGroup_Coefficient(2, 10, 10, 5, 0, o).c, 2.60455, 0.005);
    // concentric: the strength of the group over L'
    const double along = 2 * UnitStrength(0, DeltaU(0) / DeltaM(0));
    EXPECT_NEAR(WeldGroup_Coefficient(2, 250, 500, 0, 0, o).c, along, 1e-12);
    // the load on the side of the vertical weld (7, 9) is resisted differently from the open side (6, 8)
    EXPECT_NE(WeldGroup_Coefficient(6, 10, 5, 3, 0, o).c, WeldGroup_Coefficient(7, 10, 5, 3, 0, o).c);
}

// The picture of the angle shapes draws the load inclined by the angle to either side; the sense
// that carries less governs. The load of configuration 8 at 60 degrees, inclined toward the group as
// the lines are built, gives 4.221; inclined away from it, 3.508 (17 % less).
TEST(WeldConfigs, AngleShapesTakeTheLoadInBothSenses)
{
    const WeldIcrOptions o = PerUnit(8);
    const double s = Weld_ScaleFactor(10, 10);
    auto oneSense = [&](int config, double angle) {
        return Weld_LocateIC(WeldGroup_Lines(config, 100, 100), s * 5, angle, s, o).load / 100;
    };
    EXPECT_NEAR(oneSense(8, 60), 4.2212, 5e-4);
    EXPECT_NEAR(oneSense(8, -60), 3.5074, 5e-4);
    struct Row {
        int config;
        double kL, aL, angle;
        double c;
        LoadSense sense;
        bool mirrored;
    } rows[] = {
        {8, 10, 5, 60, 3.5074, LoadSense::Away, true},
        {8, 10, 5, -60, 3.5074, LoadSense::Away, false},
        {8, 10, 5, 240, 3.5074, LoadSense::Away, true}, // the same line as 60 degrees
        {8, 10, 5, 30, 2.9436, LoadSense::Away, true},
        {9, 10, 5, 60, 3.5504, LoadSense::Away, true},
        {9, 10, 5, 120, 3.5504, LoadSense::Away, false},
        {8, 5, 0, 75, 3.4520, LoadSense::Toward, false}, // 3.5154 away from the group
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "configuration " << row.config << ", angle " << row.angle);
        const WeldGroupResult r = WeldGroup_Coefficient(row.config, 10, row.kL, row.aL, row.angle, o);
        ASSERT_EQ(r.status, Status::Converged);
        const double sk = Weld_ScaleFactor(10, row.kL);
        auto alone = [&](double angle) {
            return Weld_LocateIC(WeldGroup_Lines(row.config, 10 * sk, row.kL * sk), sk * row.aL, angle, sk, o).load
                   / (10 * sk);
        };
        EXPECT_NEAR(r.c, std::min(alone(row.angle), alone(-row.angle)), 1e-9);
        EXPECT_NEAR(r.c, row.c, 5e-4);
        EXPECT_EQ(r.sense, row.sense);
        EXPECT_EQ(r.mirrored, row.mirrored);
    }

    // One sense where the two are one line (0 and 90 degrees) and for a single line (kL of 0): the
    // group is computed once.
    for (double angle : {0.0, 90.0, -180.0}) {
        const WeldGroupResult r = WeldGroup_Coefficient(8, 10, 10, 5, angle, o);
        EXPECT_EQ(r.sense, LoadSense::One) << angle;
        EXPECT_EQ(r.cycles, Weld_LocateIC(WeldGroup_Lines(8, 100, 100), s * 5, angle, s, o).cycles) << angle;
    }
    EXPECT_EQ(WeldGroup_Coefficient(9, 10, 0, 5, 60, o).sense, LoadSense::One);

    // The log ends with the centre of the sense that governs, and the clock starts once.
    for (double angle : {60.0, -60.0}) {
        int started = 0;
        std::pair<double, double> last;
        WeldHooks hooks;
        hooks.started = [&] { ++started; };
        hooks.step = [&](double x, double y, double, bool) { last = {x, y}; };
        WeldGroup_Coefficient(8, 10, 10, 5, angle, o, hooks);
        EXPECT_EQ(started, 1);
        std::pair<double, double> governing;
        hooks.step = [&](double x, double y, double, bool) { governing = {x, y}; };
        Weld_LocateIC(WeldGroup_Lines(8, 100, 100), s * 5, -60, s, o, hooks);
        EXPECT_EQ(last, governing) << angle;
    }
}

// The other groups are symmetric about the horizontal through their centroid: a load inclined to
// the other side is their mirror image and carries as much; they are computed in one sense.
TEST(WeldConfigs, SymmetricGroupsCarryBothSensesAlike)
{
    const WeldIcrOptions o = PerUnit(4);
    for (int config = 1; config <= 7; ++config)
        for (double aL : {0.0, 2.5})
            for (double angle : {30.0, 75.0, 120.0}) {
                SCOPED_TRACE(testing::Message() << "configuration " << config << ", aL " << aL << ", angle " << angle);
                const WeldGroupResult a = WeldGroup_Coefficient(config, 10, 5, aL, angle, o);
                const WeldGroupResult b = WeldGroup_Coefficient(config, 10, 5, aL, -angle, o);
                ASSERT_EQ(a.status, Status::Converged);
                ASSERT_EQ(b.status, Status::Converged);
                EXPECT_NEAR(a.c, b.c, 1e-6 * a.c);
                EXPECT_EQ(a.sense, LoadSense::One);
            }
}

} // namespace
