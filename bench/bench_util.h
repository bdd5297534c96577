#pragma once
// A small timer for the benchmarks: runs a body many times and prints its median.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

template <class Body>
double MedianSeconds(int runs, Body &&body)
{
    std::vector<double> t;
    t.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(t.begin(), t.begin() + runs / 2, t.end());
    return t[runs / 2];
}

inline void Print(const char *name, double value, const char *unit)
{
    std::printf("%s %.4g %s\n", name, value, unit);
    std::fflush(stdout);
}

} // namespace bench
