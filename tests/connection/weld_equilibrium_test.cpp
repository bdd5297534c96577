// Weld groups in equilibrium: every result, recomputed here segment by segment from the centre the
// iteration logged last, balances its load in all three equations, whether the load passes the
// centroid or not; a load through the centroid of a group symmetric about the load's line is
// carried by pure translation.
#include "connection/weld_configs.h"
#include "connection/weld_icr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace WeldFunctions;
using Icr::Status;

constexpr double kPi = 3.14159265358979;

// AISC 360-05 J2.4(c) for a 1/16 in. E70 fillet, theta in degrees.
double DeltaU(double d) { return 0.0625 * std::min(1.087 * std::pow(d + 6, -0.65), 0.17); }
double DeltaM(double d) { return 0.0625 * 0.209 * std::pow(d + 2, -0.32); }
double Strength(double thetaDeg, double p, double length)
{
    const double t = thetaDeg * kPi / 180;
    return 0.6 * 70 * (1 + 0.5 * std::pow(std::sin(t), 1.5)) * std::pow(p * (1.9 - 0.9 * p), 0.3) * length * 0.707106781
           * 0.0625;
}

struct Residuals {
    double across; // force across the load, over the load
    double along;  // force along the load less the load, over the load
    double moment; // moment about the centroid less the load's, over the load times the group's radius
};

// The group as the configuration builds it (scaled), about its own centroid, in its own frame.
struct Group {
    std::vector<WeldElement> lines;
    double radius = 0;
};

Group Centred(int config, double L, double kL)
{
    const double s = Weld_ScaleFactor(L, config == 1 ? 0 : kL);
    Group g;
    g.lines = WeldGroup_Lines(config, s * L, s * (config == 1 ? 0 : kL));
    const double xc = Weld_CentroidX(g.lines), yc = Weld_CentroidY(g.lines);
    for (WeldElement &l : g.lines) {
        l.X1 -= xc, l.X2 -= xc, l.Y1 -= yc, l.Y2 -= yc;
        g.radius = std::max({g.radius, std::hypot(l.X1, l.Y1), std::hypot(l.X2, l.Y2)});
    }
    return g;
}

// Segment forces for a rotation about (x0, y0), taken in the sense that carries the load, in the
// frame of the lines; the force angle from the dot product of force and weld axis.
struct Forces {
    double across = 0; // across the load
    double along = 0;  // along the load (not below 0)
    double moment = 0; // about the centroid
    double sum = 0;    // of the segment forces' sizes
};

Forces SegmentForces(const Group &g, int perUnit, double x0, double y0, double angleDeg)
{
    struct Segment {
        double x, y, r, theta, length;
    };
    std::vector<Segment> segs;
    double critical = HUGE_VAL;
    for (const WeldElement &l : g.lines) {
        const double length = std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
        const long long n = static_cast<long long>(std::nearbyint(length)) * perUnit;
        for (long long j = 0; j < n; ++j) {
            const double f = (j + 0.5) / static_cast<double>(n);
            Segment s{l.X1 + f * (l.X2 - l.X1), l.Y1 + f * (l.Y2 - l.Y1), 0, 0, std::nearbyint(length) / n};
            s.r = std::hypot(s.x - x0, s.y - y0);
            const double tx = -(s.y - y0) / s.r, ty = (s.x - x0) / s.r;
            const double cosine = std::fabs(tx * (l.X2 - l.X1) + ty * (l.Y2 - l.Y1)) / length;
            s.theta = std::acos(std::min(1.0, cosine)) * 180 / kPi;
            critical = std::min(critical, DeltaU(s.theta) / s.r);
            segs.push_back(s);
        }
    }
    double fx = 0, fy = 0, m = 0, sum = 0;
    for (const Segment &s : segs) {
        const double R = Strength(s.theta, critical * s.r / DeltaM(s.theta), s.length);
        fx += -(s.y - y0) / s.r * R;
        fy += (s.x - x0) / s.r * R;
        m += s.x * (s.x - x0) / s.r * R + s.y * (s.y - y0) / s.r * R;
        sum += R;
    }
    const double t = angleDeg * kPi / 180;
    const double dx = std::sin(t), dy = std::cos(t); // the load's direction
    double along = fx * dx + fy * dy;
    if (along < 0) { // the other sense of rotation
        fx = -fx, fy = -fy, m = -m, along = -along;
    }
    return {fx * dy - fy * dx, along, m, sum};
}

// The load's line crosses the horizontal through the centroid at ecc (0 when it passes within
// 0.001 of the centroid); its moment about the centroid is ecc x load x cos(angle).
double LoadArm(double ecc, double angleDeg)
{
    const double c = std::cos(angleDeg * kPi / 180);
    return std::fabs(ecc * c) > 0.001 ? ecc * c : 0;
}

Residuals Equilibrium(const Group &g, int perUnit, double x0, double y0, double load, double ecc, double angleDeg)
{
    const Forces f = SegmentForces(g, perUnit, x0, y0, angleDeg);
    return {f.across / load, (f.along - load) / load, (f.moment - LoadArm(ecc, angleDeg) * load) / (load * g.radius)};
}

struct Solved {
    WeldGroupResult result;
    double x0 = 0, y0 = 0; // the last centre logged, scaled, about the centroid
    double load = 0;       // of the scaled group
    double angle = 0;      // of the load that governs: the angle shapes take it in both senses
};

Solved Solve(int config, double L, double kL, double aL, double angle, int perUnit)
{
    Solved s;
    WeldHooks hooks;
    hooks.step = [&](double x, double y, double, bool) { s.x0 = x, s.y0 = y; };
    WeldIcrOptions options;
    options.segmentsPerUnit = perUnit;
    s.result = WeldGroup_Coefficient(config, L, kL, aL, angle, options, hooks);
    s.load = s.result.c * Weld_ScaleFactor(L, config == 1 ? 0 : kL) * L;
    s.angle = s.result.mirrored ? -angle : angle; // the residuals are those of the sense that governs
    return s;
}

// Through the centroid of the C- and L-shaped groups at angles where they are not symmetric about the
// load's line: translation alone leaves a moment about the centroid, so the groups turn as well.
TEST(WeldEquilibrium, ThroughTheCentroidOfGroupsThatTurn)
{
    const double angles[] = {0, 30, 75, 160, 200, 330};
    for (int config = 6; config <= 9; ++config)
        for (double angle : angles) {
            SCOPED_TRACE(testing::Message() << "configuration " << config << ", angle " << angle);
            const Solved s = Solve(config, 10, 5, 0, angle, 8);
            ASSERT_EQ(s.result.status, Status::Converged);
            EXPECT_FALSE(s.result.concentric);
            EXPECT_GT(s.result.cycles, 0);
            const Residuals r = Equilibrium(Centred(config, 10, 5), 8, s.x0, s.y0, s.load, 0, s.angle);
            EXPECT_LE(std::fabs(r.across), 1e-6);
            EXPECT_LE(std::fabs(r.along), 1e-6);
            EXPECT_LE(std::fabs(r.moment), 1e-6);
        }
    // The angle loaded at its corner: translation alone would carry 2.929 at 0 degrees (its
    // horizontal leg ruptures first while the vertical one is far from its strength) and 3.687 at
    // 75 degrees; turning, the group carries 3.072 and 3.452 (an independent search by bisection on
    // the equilibrium equations, tools/coefficients/ic_reference.py, finds 3.07181 and 3.45197).
    EXPECT_NEAR(Solve(8, 10, 5, 0, 0, 8).result.c, 3.0718, 5e-4);
    EXPECT_NEAR(Solve(8, 10, 5, 0, 75, 8).result.c, 3.4520, 5e-4);
    // mirror images: the same group seen from the other side
    EXPECT_NEAR(Solve(9, 10, 5, 0, 0, 8).result.c, Solve(8, 10, 5, 0, 0, 8).result.c, 1e-6);
    EXPECT_NEAR(Solve(7, 10, 5, 0, 30, 8).result.c, Solve(6, 10, 5, 0, -30, 8).result.c, 1e-6);
}

// Every equilibrium that a grid of trial centres leads to, as C: at each centre the load is the
// resultant of the segment forces along the load (the load multiplier), and in each cell of the grid
// in which the other two equations both change sign Newton's method looks for a centre that
// satisfies them. The grid is even in the logarithm of the centre's distance, out to some 1,500
// group radii on every side.
std::vector<double> EquilibriaOnAGrid(int config, double L, double kL, double aL, double angle, int perUnit)
{
    const double scale = Weld_ScaleFactor(L, kL);
    const Group g = Centred(config, L, kL);
    const double ecc = scale * aL;
    auto centre = [&](double a, double b, double &x0, double &y0) {
        const double r = std::hypot(a, b);
        const double k = r == 0 ? g.radius : g.radius * std::sinh(r) / r;
        x0 = k * a, y0 = k * b;
    };
    struct Point {
        double r1, r2, along;
    };
    auto at = [&](double a, double b) {
        double x0, y0;
        centre(a, b, x0, y0);
        const Forces f = SegmentForces(g, perUnit, x0, y0, angle);
        return Point{f.across / f.sum, (f.moment - LoadArm(ecc, angle) * f.along) / (f.sum * g.radius), f.along};
    };
    constexpr int n = 17;
    constexpr double step = 0.5;
    std::vector<Point> grid;
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j)
            grid.push_back(at(i * step, j * step));
    std::vector<double> found;
    for (int i = 0; i < 2 * n; ++i)
        for (int j = 0; j < 2 * n; ++j) {
            const Point c[4] = {grid[i * (2 * n + 1) + j], grid[i * (2 * n + 1) + j + 1],
                                grid[(i + 1) * (2 * n + 1) + j], grid[(i + 1) * (2 * n + 1) + j + 1]};
            bool neg1 = false, pos1 = false, neg2 = false, pos2 = false;
            for (const Point &p : c) {
                (p.r1 < 0 ? neg1 : pos1) = true;
                (p.r2 < 0 ? neg2 : pos2) = true;
            }
            if (!(neg1 && pos1 && neg2 && pos2))
                continue;
            // Newton's method with a Jacobian of differences, steps halved until the residual falls.
            double a = (i - n + 0.5) * step, b = (j - n + 0.5) * step;
            Point p = at(a, b);
            for (int k = 0; k < 40 && std::hypot(p.r1, p.r2) > 1e-12; ++k) {
                const double h = 1e-7;
                const Point pa = at(a + h, b), pb = at(a, b + h);
                const double j11 = (pa.r1 - p.r1) / h, j12 = (pb.r1 - p.r1) / h;
                const double j21 = (pa.r2 - p.r2) / h, j22 = (pb.r2 - p.r2) / h;
                const double det = j11 * j22 - j12 * j21;
                double da = (-p.r1 * j22 + p.r2 * j12) / det, db = (-p.r2 * j11 + p.r1 * j21) / det;
                const double length = std::hypot(da, db);
                if (!(length > 0) || !std::isfinite(length))
                    break;
                if (length > step)
                    da *= step / length, db *= step / length;
                bool moved = false;
                for (int halving = 0; halving < 20 && !moved; ++halving, da /= 2, db /= 2) {
                    const Point q = at(a + da, b + db);
                    if (std::hypot(q.r1, q.r2) < std::hypot(p.r1, p.r2)) {
                        a += da, b += db, p = q;
                        moved = true;
                    }
                }
                if (!moved)
                    break;
            }
            if (std::hypot(p.r1, p.r2) <= 1e-9 && p.along > 0)
                found.push_back(p.along / (scale * L));
        }
    return found;
}

// Two horizontal welds loaded at a steep angle: a load through the centroid is carried by pure
// translation, C = 3.272; as the load moves off the centroid the group turns about a centre that
// comes in from infinitely far away on the side of the load, and C grows smoothly. The group has
// further equilibria (0.5: C = 3.788 and 3.803, centres some 2.5 and 3.4 group radii away); the
// result once was the 3.788 one, 12 % above what the weld carries. Near aL = 1.21 the smooth series
// ends where it meets a higher one; beyond, the equilibria left are higher still (1.4: 3.743). Just
// short of that, cut into 1/4 in. segments, the two equilibria about to meet are so close that a
// coarse model of the group has neither. With the welds 30 apart at 70 degrees, the equilibrium
// reached continuously from the translation (3.844) is not the lowest: turning the other way the
// group carries 3.757.
TEST(WeldEquilibrium, TheLowestOfSeveralEquilibria)
{
    struct Row {
        double kL, aL, angle;
        int perUnit;
        double c;
        bool grid; // also a search over trial centres
    } rows[] = {
        {20, 0, 75, 8, 3.2717, false},  {20, 0.5, 75, 8, 3.3808, true},  {20, 1, 75, 8, 3.5300, false},
        {20, 1.2, 75, 8, 3.6460, true}, {20, 1.4, 75, 8, 3.7434, false}, {20, 1.2, 75, 4, 3.6445, true},
        {30, 1.4, 70, 8, 3.7571, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "kL " << row.kL << ", aL " << row.aL << ", angle " << row.angle << ", "
                                        << row.perUnit << " segments per unit");
        const Solved s = Solve(3, 10, row.kL, row.aL, row.angle, row.perUnit);
        ASSERT_EQ(s.result.status, Status::Converged);
        EXPECT_NEAR(s.result.c, row.c, 5e-4);
        EXPECT_EQ(s.result.concentric, row.aL == 0);
        if (row.aL != 0) {
            const Residuals r = Equilibrium(Centred(3, 10, row.kL), row.perUnit, s.x0, s.y0, s.load,
                                            Weld_ScaleFactor(10, row.kL) * row.aL, row.angle);
            EXPECT_LE(std::fabs(r.across), 1e-6);
            EXPECT_LE(std::fabs(r.along), 1e-6);
            EXPECT_LE(std::fabs(r.moment), 1e-6);
        }
        if (!row.grid)
            continue;
        const std::vector<double> found = EquilibriaOnAGrid(3, 10, row.kL, row.aL, row.angle, row.perUnit);
        ASSERT_FALSE(found.empty());
        EXPECT_GE(*std::min_element(found.begin(), found.end()), s.result.c * (1 - 1e-6)); // none lower
        EXPECT_TRUE(
            std::any_of(found.begin(), found.end(), [&](double c) { return std::fabs(c - s.result.c) < 1e-4; }));
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](double c) { return c > s.result.c + 0.05; }));
    }
}

// Groups symmetric about the load's line through their centroid (both of their own axes, a single
// line, the channel along its flanges), and groups whose lines all lie at 45 degrees to the load (each
// line then carries the same force per unit of length, whose resultant passes the centroid): every
// segment deforms as much as the first to rupture allows, with no rotation.
TEST(WeldEquilibrium, ThroughTheCentroidOfSymmetricGroupsByTranslation)
{
    struct Row {
        int config;
        double kL, angle;
    } rows[] = {{1, 0, 0},  {2, 5, 0},  {2, 5, 30}, {3, 5, 90},  {4, 5, 0},  {4, 5, 60},  {5, 20, 45}, {6, 0, 0},
                {8, 0, 30}, {9, 0, 90}, {6, 5, 90}, {7, 5, 270}, {6, 5, 45}, {8, 5, 135}, {9, 5, 315}};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "configuration " << row.config << ", angle " << row.angle);
        const Solved s = Solve(row.config, 10, row.kL, 0, row.angle, 8);
        ASSERT_EQ(s.result.status, Status::Converged);
        EXPECT_TRUE(s.result.concentric);
        EXPECT_EQ(s.result.cycles, 0);
        // Translation along the load: each line at its own angle to the load, all deformed by the
        // smallest rupture deformation among them.
        const Group g = Centred(row.config, 10, row.kL);
        const double t = row.angle * kPi / 180;
        double deformation = HUGE_VAL;
        std::vector<double> theta;
        for (const WeldElement &l : g.lines) {
            const double length = std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
            if (length == 0) {
                theta.push_back(0);
                continue;
            }
            const double cosine = std::fabs(std::sin(t) * (l.X2 - l.X1) + std::cos(t) * (l.Y2 - l.Y1)) / length;
            theta.push_back(std::acos(std::min(1.0, cosine)) * 180 / kPi);
            deformation = std::min(deformation, DeltaU(theta.back()));
        }
        double load = 0;
        for (size_t i = 0; i < g.lines.size(); ++i) {
            const WeldElement &l = g.lines[i];
            load += Strength(theta[i], deformation / DeltaM(theta[i]), std::hypot(l.X2 - l.X1, l.Y2 - l.Y1));
        }
        EXPECT_NEAR(s.load, load, 1e-7 * load);
    }
}

// Eccentric loads, at angles where the lines rise and fall in the load frame, and at eccentricities
// from a hair above the centroid to ten times the group's size.
TEST(WeldEquilibrium, EccentricLoads)
{
    struct Row {
        int config;
        double L, kL, aL, angle;
        int perUnit;
    } rows[] = {
        {2, 10, 10, 5, 0, 16},      {2, 10, 5, 0.0004, 15, 4}, {3, 10, 50, 100, 30, 4}, {4, 10, 5, 3, 30, 8},
        {5, 8, 12, 2, 75, 4},       {6, 10, 5, 2.5, 0, 8},     {7, 10, 5, 2.5, 45, 8},  {7, 10, 5, 100, 0, 4},
        {8, 10, 3, 0.0004, 135, 4}, {8, 10, 5, 1, 200, 8},     {9, 10, 5, 4, 330, 8},   {1, 12, 0, 6, 60, 32},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "configuration " << row.config << ", L " << row.L << ", kL " << row.kL
                                        << ", aL " << row.aL << ", angle " << row.angle);
        const Solved s = Solve(row.config, row.L, row.kL, row.aL, row.angle, row.perUnit);
        ASSERT_EQ(s.result.status, Status::Converged);
        const double scale = Weld_ScaleFactor(row.L, row.config == 1 ? 0 : row.kL);
        const Residuals r = Equilibrium(Centred(row.config, row.L, row.kL), row.perUnit, s.x0, s.y0, s.load,
                                        scale * row.aL, s.angle);
        EXPECT_LE(std::fabs(r.across), 1e-6);
        EXPECT_LE(std::fabs(r.along), 1e-6);
        EXPECT_LE(std::fabs(r.moment), 1e-6);
    }
}

} // namespace
