#include "connection/weld_configs.h"

#include "connection/bolt_icr.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace WeldFunctions {

namespace {

double EffectiveK(int config, double kL) { return config == 1 ? 0 : kL; }

// The angle shapes with both legs: a load at a multiple of 90 degrees is its own mirror image.
bool BothSenses(int config, double kL, double angle_deg)
{
    return (config == 8 || config == 9) && kL != 0 && std::fmod(angle_deg, 90) != 0;
}

// The load's line crosses the horizontal through the centroid on the side of positive x of the lines
// as built (configuration 9 is built mirrored from its picture, which keeps toward and away): P
// pointing down leans toward the group when it points to the left.
LoadSense SenseOf(double angle_deg)
{
    const double t = BoltFunctions::DegToRad(angle_deg);
    return std::sin(t) * std::cos(t) > 0 ? LoadSense::Toward : LoadSense::Away;
}

} // namespace

double Weld_ScaleFactor(double L, double kL)
{
    if (!std::isfinite(L) || !std::isfinite(kL) || !(L > 0) || kL < 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double s = kL != 0 ? 100 / std::min(L, kL) : (L > 100 ? 1 : 100 / L);
    return std::isfinite(s) ? s : std::numeric_limits<double>::quiet_NaN();
}

std::vector<WeldElement> WeldGroup_Lines(int config, double L, double K)
{
    auto line = [](double x1, double y1, double x2, double y2) { return WeldElement{x1, y1, x2, y2}; };
    const bool noK = K == 0;
    switch (config) {
    case 1:
    case 2:
        return {line(0, 0, 0, L), line(K, 0, K, L)};
    case 3:
        return {line(0, 0, L, 0), line(0, K, L, K)};
    case 4:
        return {line(0, 0, K, 0), line(K, 0, K, L), line(0, L, K, L), line(0, 0, 0, L)};
    case 5:
        return {line(0, 0, L, 0), line(L, 0, L, K), line(0, K, L, K), line(0, 0, 0, K)};
    case 6:
        if (noK)
            return {line(0, 0, 0, L)};
        return {line(0, 0, K, 0), line(0, 0, 0, L), line(0, L, K, L)};
    case 7:
        if (noK)
            return {line(0, 0, 0, L)};
        return {line(0, 0, K, 0), line(K, 0, K, L), line(0, L, K, L)};
    case 8:
        if (noK)
            return {line(0, 0, 0, L)};
        return {line(0, 0, 0, L), line(0, L, K, L)};
    case 9:
        if (noK)
            return {line(0, 0, 0, L)};
        return {line(0, L, K, L), line(K, 0, K, L)};
    default:
        return {};
    }
}

double WeldGroup_SegmentCount(int config, double L, double kL, int segmentsPerUnit)
{
    kL = EffectiveK(config, kL);
    const double s = Weld_ScaleFactor(L, kL);
    if (config < 1 || config > kWeldConfigCount || std::isnan(s))
        return std::numeric_limits<double>::quiet_NaN();
    return Weld_SegmentCount(WeldGroup_Lines(config, s * L, s * kL), segmentsPerUnit);
}

WeldCentroid WeldGroup_Centroid(int config, double L, double kL)
{
    WeldCentroid out;
    kL = EffectiveK(config, kL);
    const double s = Weld_ScaleFactor(L, kL);
    if (config < 1 || config > kWeldConfigCount || std::isnan(s))
        return out;
    const double K = s * kL;
    const std::vector<WeldElement> lines = WeldGroup_Lines(config, s * L, K);
    const double x = Weld_CentroidX(lines);
    out.xL = (config == 7 || config == 9 ? K - x : x) / s;
    out.yL = (config == 8 || config == 9 ? Weld_CentroidYFromTop(lines) : Weld_CentroidY(lines)) / s;
    out.valid = true;
    return out;
}

WeldGroupResult WeldGroup_Coefficient(int config, double L, double kL, double aL, double angle_deg,
                                      const WeldIcrOptions &options, const WeldHooks &hooks)
{
    WeldGroupResult out;
    kL = EffectiveK(config, kL);
    const double s = Weld_ScaleFactor(L, kL);
    if (config < 1 || config > kWeldConfigCount || std::isnan(s) || !std::isfinite(aL))
        return out;
    const double scaledL = s * L;
    const std::vector<WeldElement> lines = WeldGroup_Lines(config, scaledL, s * kL);
    auto result = [&](const WeldIcrResult &r, bool mirrored) {
        out.status = r.status;
        out.savedCentreX = r.savedCentreX;
        out.concentric = r.concentric;
        out.mirrored = mirrored;
        // C per sixteenth of weld size, referred to L: 16 sixteenths of 0.0625 make one.
        out.c = r.load / scaledL / 16 / 0.0625;
        return out;
    };
    if (!BothSenses(config, kL, angle_deg)) {
        const WeldIcrResult r = Weld_LocateIC(lines, s * std::fabs(aL), angle_deg, s, options, hooks);
        out.cycles = r.cycles;
        return result(r, false);
    }

    // The load as given, then mirrored; each search logs its centres, and the log ends with the
    // centre of the sense that governs.
    struct Entry {
        double x0 = 0, y0 = 0, scale = 0;
        bool computed = false;
    } last;
    WeldHooks each = hooks;
    each.step = [&](double x0, double y0, double scale, bool computed) {
        last = {x0, y0, scale, computed};
        if (hooks.step)
            hooks.step(x0, y0, scale, computed);
    };
    WeldIcrOptions given = options, mirrored = options;
    given.resume = options.resume && !options.resumeMirrored;
    mirrored.resume = options.resume && options.resumeMirrored;
    const WeldIcrResult a = Weld_LocateIC(lines, s * std::fabs(aL), angle_deg, s, given, each);
    out.cycles = a.cycles;
    out.sense = SenseOf(angle_deg);
    if (a.status != Icr::Status::Converged)
        return result(a, false);
    const Entry lastOfGiven = last;
    each.started = nullptr; // one clock for the run
    const WeldIcrResult b = Weld_LocateIC(lines, s * std::fabs(aL), -angle_deg, s, mirrored, each);
    out.cycles += b.cycles;
    if (b.status != Icr::Status::Converged || b.load < a.load) {
        out.sense = SenseOf(-angle_deg);
        return result(b, true);
    }
    if (hooks.step)
        hooks.step(lastOfGiven.x0, lastOfGiven.y0, lastOfGiven.scale, lastOfGiven.computed);
    return result(a, false);
}

} // namespace WeldFunctions
