#pragma once
// A small timer for the benchmarks: runs a body many times and prints its median. And the settings
// store in a folder of the benchmark's own.

#include "platform/settings.h"

#include <QSettings>
#include <QTemporaryDir>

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

// Never the user's own store. What the store still holds is written into this folder before it goes,
// not into a folder already removed.
class PrivateStore {
public:
    PrivateStore() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path()); }
    ~PrivateStore() { Settings::Flush(); }
    PrivateStore(const PrivateStore &) = delete;
    PrivateStore &operator=(const PrivateStore &) = delete;

private:
    QTemporaryDir dir_;
};

} // namespace bench
