// How long the engines take for one coefficient: a bolt group as the bolt grid computes a row, and
// a weld group at a fine segment length, both without yielding.
#include "bench_util.h"
#include "connection/bolt_icr.h"
#include "connection/weld_configs.h"

#include <chrono>

int main()
{
    double sink = 0;

    const BoltFunctions::BoltGroup group{4, 2, 3, 3, 6, 0};
    const double bolt = bench::MedianSeconds(2000, [&] { sink += BoltFunctions::Bolt_Coefficients(group).c; });
    bench::Print("bolt_c_4x2_ex6_median", bolt * 1e6, "us");

    WeldFunctions::WeldIcrOptions options;
    options.segmentsPerUnit = 16;
    const double weld = bench::MedianSeconds(
        21, [&] { sink += WeldFunctions::WeldGroup_Coefficient(2, 10, 10, 5, 0, options).c; });
    bench::Print("weld_c_config2_16_per_unit_median", weld * 1e3, "ms");

    // The same with a callback that reads the clock at every yield point, as a window's would.
    auto last = std::chrono::steady_clock::now();
    int yields = 0;
    const WeldFunctions::WeldHooks hooks{[&] {
        const auto now = std::chrono::steady_clock::now();
        if (now - last >= std::chrono::milliseconds(5)) {
            last = now;
            ++yields;
        }
        return false;
    }, {}, {}};
    const double clocked = bench::MedianSeconds(
        21, [&] { sink += WeldFunctions::WeldGroup_Coefficient(2, 10, 10, 5, 0, options, hooks).c; });
    bench::Print("weld_c_config2_16_per_unit_clocked_yield_median", clocked * 1e3, "ms");
    return sink > 0 ? 0 : 1;
}
