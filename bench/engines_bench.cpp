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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    double sink = 0;
    const auto pageCallback = [] { return EventYield::Throttled([] { return false; }); };

    const BoltFunctions::BoltGroup group{4, 2, 3, 3, 6, 0};
    const double bolt = bench::MedianSeconds(2000, [&] { sink += BoltFunctions::Bolt_Coefficients(group).c; });
    bench::Print("bolt_c_4x2_ex6_median", bolt * 1e6, "us");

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

    // A large bolt group: 90,000 bolts, each visited twice a cycle, for some 2,200 cycles. Runs of the
    // two kinds take turns, and the faster of each kind counts, so that other work on the machine
    // weighs on both alike.
    const BoltFunctions::BoltGroup large{300, 300, 3, 3, 6, 0};
    double plain = HUGE_VAL, paged = HUGE_VAL;
    for (int round = 0; round < 2; ++round) {
        plain = std::min(plain, bench::MedianSeconds(1, [&] { sink += BoltFunctions::Bolt_Coefficients(large).c; }));
        paged = std::min(
            paged, bench::MedianSeconds(1, [&] { sink += BoltFunctions::Bolt_Coefficients(large, pageCallback()).c; }));
    }
    bench::Print("bolt_c_300x300_ex6", plain, "s");
    bench::Print("bolt_c_300x300_ex6_page_yield", paged, "s");
    bench::Print("bolt_c_300x300_page_yield_over_plain", paged / plain, "");
    return sink > 0 ? 0 : 1;
}
