#pragma once
// The yield of the long computations: lets the window handle pending events (Stop, tab switches,
// closing) at most every few milliseconds, so that the computation keeps its speed.

#include "connection/icr_solver.h"

#include <functional>

namespace EventYield {

inline constexpr int kIntervalMs = 5;

// A callback for the engines: yields when the interval has passed, then answers `stopRequested`.
Icr::YieldCallback Throttled(std::function<bool()> stopRequested);

} // namespace EventYield
