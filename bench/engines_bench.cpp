// How long the engines take for one coefficient: a bolt group as the bolt grid computes a row, a
// weld group at a fine segment length, and both again through the callback a page passes (which
// lets the window handle its events every few milliseconds).
#include "bench_util.h"
#include "connection/bolt_icr.h"
#include "connection/event_yield.h"
#include "connection/weld_configs.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A bolt group's time with what it came to, so that a figure of a group that did not converge is
// never taken for one that did.
void PrintBolt(const char *name, double value, const char *unit, const BoltFunctions::BoltResult &r)
{
    const char *status = r.status == Icr::Status::Converged ? "converged" : "NOT converged";
    std::printf("%s %.4g %s (%s, C = %.7g, %d cycles)\n", name, value, unit, status, r.c, r.cycles);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    double sink = 0;
    const auto pageCallback = [] { return EventYield::Throttled([] { return false; }); };

    const BoltFunctions::BoltGroup group{4, 2, 3, 3, 6, 0};
    const double bolt = bench::MedianSeconds(2000, [&] { sink += BoltFunctions::Bolt_Coefficients(group).c; });
    PrintBolt("bolt_c_4x2_ex6_median", bolt * 1e6, "us", BoltFunctions::Bolt_Coefficients(group));
    // A small eccentricity puts the centre far from the group.
    const BoltFunctions::BoltGroup near{12, 4, 3, 3, 0.1, 0};
    const double nearTime = bench::MedianSeconds(21, [&] { sink += BoltFunctions::Bolt_Coefficients(near).c; });
    PrintBolt("bolt_c_12x4_ex0.1_median", nearTime * 1e3, "ms", BoltFunctions::Bolt_Coefficients(near));

    WeldFunctions::WeldIcrOptions options;
    options.segmentsPerUnit = 16;
    const double weld = bench::MedianSeconds(
        101, [&] { sink += WeldFunctions::WeldGroup_Coefficient(2, 10, 10, 5, 0, options).c; });
    bench::Print("weld_c_config2_16_per_unit_median", weld * 1e3, "ms");
    const double yielding = bench::MedianSeconds(101, [&] {
        const WeldFunctions::WeldHooks hooks{pageCallback(), {}, {}};
        sink += WeldFunctions::WeldGroup_Coefficient(2, 10, 10, 5, 0, options, hooks).c;
    });
    bench::Print("weld_c_config2_16_per_unit_page_yield_median", yielding * 1e3, "ms");

    // Large bolt groups: the cost should grow with the bolt count. Runs of the kinds compared take
    // turns, and the fastest of each kind counts, so that other work on the machine weighs on all alike.
    const BoltFunctions::BoltGroup hundred{100, 100, 3, 3, 6, 0};
    const BoltFunctions::BoltGroup million{1000, 1000, 3, 3, 6, 0};
    BoltFunctions::BoltResult hundredResult, millionResult;
    double hundredTime = HUGE_VAL, millionTime = HUGE_VAL;
    for (int round = 0; round < 3; ++round) {
        hundredTime = std::min(
            hundredTime, bench::MedianSeconds(11, [&] { hundredResult = BoltFunctions::Bolt_Coefficients(hundred); }));
        millionTime = std::min(
            millionTime, bench::MedianSeconds(1, [&] { millionResult = BoltFunctions::Bolt_Coefficients(million); }));
    }
    PrintBolt("bolt_c_100x100_ex6", hundredTime, "s", hundredResult);
    PrintBolt("bolt_c_1000x1000_ex6", millionTime, "s", millionResult);
    bench::Print("bolt_c_1000x1000_over_100x100", millionTime / hundredTime, "");

    const BoltFunctions::BoltGroup large{300, 300, 3, 3, 6, 0};
    BoltFunctions::BoltResult largeResult;
    double plain = HUGE_VAL, paged = HUGE_VAL;
    for (int round = 0; round < 2; ++round) {
        plain = std::min(plain,
                         bench::MedianSeconds(1, [&] { largeResult = BoltFunctions::Bolt_Coefficients(large); }));
        paged = std::min(
            paged, bench::MedianSeconds(1, [&] { sink += BoltFunctions::Bolt_Coefficients(large, pageCallback()).c; }));
    }
    PrintBolt("bolt_c_300x300_ex6", plain, "s", largeResult);
    bench::Print("bolt_c_300x300_ex6_page_yield", paged, "s");
    bench::Print("bolt_c_300x300_page_yield_over_plain", paged / plain, "");
    sink += hundredResult.c + largeResult.c + millionResult.c;
    return sink > 0 ? 0 : 1;
}
