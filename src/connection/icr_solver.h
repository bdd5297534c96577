#pragma once
// What the instantaneous-centre searches share (status, the yield to the window), and the cycle
// update that a bolt group falls back on when Newton's method does not converge: the trial
// centre starts on the load frame's x' axis and moves by the force residuals times a step factor
// until both residuals are within the tolerance. Some groups make the undamped update alternate between two centres for ever;
// when an attempt cycles (no smaller residual for a while, and the centre going back and forth rather
// than creeping one way), the search starts again from the centroid with the step halved. A search
// that creeps (small eccentricities take thousands of cycles) is left to go on.

#include <cmath>
#include <functional>

namespace Icr {

enum class Status { Converged, NotConverged, Stopped, InvalidInput };

// Asked while a long computation runs, so that a window can handle its events; returns true once the
// caller wants the computation to stop. The request is honoured at the top of the next cycle.
using YieldCallback = std::function<bool()>;

// The engines pass every element they visit (a bolt, a segment, a line, the end of a cycle) through
// a Yielder, which asks the callback only every kVisitsPerCall visits: a callback that reads a clock
// at every bolt would cost more than the bolt itself.
class Yielder {
public:
    // A visit takes well under a microsecond, so the callback is still asked every millisecond or so;
    // it is also asked at the first visit, so that a stop asked before the start is honoured at once.
    static constexpr int kVisitsPerCall = 4096;

    explicit Yielder(const YieldCallback &callback) : callback_(callback) {}
    void operator()()
    {
        if (--countdown_ <= 0)
            Ask();
    }
    bool StopRequested() const { return stop_; }

private:
    void Ask()
    {
        countdown_ = kVisitsPerCall;
        if (callback_ && callback_())
            stop_ = true;
    }

    const YieldCallback &callback_;
    int countdown_ = 1;
    bool stop_ = false;
};

// What one cycle found at the trial centre (x0, y0).
struct Cycle {
    double eps1 = 0;       // moment load less force along the load
    double eps2 = 0;       // force across the load, negated
    double stepFactor = 0; // J / (count * M)
    double load = 0;       // (Pm + Fy) / 2
};

struct Limits {
    double tolerance = 0;
    int stallCycles = 300;   // cycles without a smaller residual before the search is checked for cycling
    int maxRestarts = 8;     // halvings before the group is given up
    long long maxCycles = 0; // all attempts together
};

struct Outcome {
    Status status = Status::NotConverged;
    double load = 0; // of the last completed cycle; 0 when none completed
    int cycles = 0;  // completed cycles, all attempts
    int restarts = 0;
    double x0 = 0;     // trial centre after the last move (the centre a stopped search resumes from)
    double lastX0 = 0; // centre of the last completed cycle
    double lastY0 = 0;
};

// `cycle(x0, y0)` computes one cycle; it may call `yield` as it goes.
template <class CycleFn>
Outcome Solve(double startX0, const Limits &limits, Yielder &yield, CycleFn &&cycle)
{
    Outcome out;
    double damping = 1;
    double x0 = startX0;
    double y0 = 0;
    for (int attempt = 0; attempt <= limits.maxRestarts; ++attempt) {
        double best = HUGE_VAL;
        int sinceBest = 0;
        double anchorX = x0, anchorY = y0; // where the current window without progress began
        double path = 0;                   // distance the centre has moved since
        for (;;) {
            if (yield.StopRequested()) {
                out.status = Status::Stopped;
                out.x0 = std::isfinite(x0) ? x0 : 0;
                return out;
            }
            if (out.cycles >= limits.maxCycles) {
                out.x0 = std::isfinite(x0) ? x0 : 0;
                return out;
            }
            const Cycle c = cycle(x0, y0);
            ++out.cycles;
            const double residual = std::fmax(std::fabs(c.eps1), std::fabs(c.eps2));
            if (!std::isfinite(residual) || !std::isfinite(c.load))
                break;
            out.load = c.load;
            out.lastX0 = x0;
            out.lastY0 = y0;
            const bool converged = std::fabs(c.eps1) <= limits.tolerance && std::fabs(c.eps2) <= limits.tolerance;
            if (converged) {
                out.status = Status::Converged;
                out.x0 = x0;
                return out;
            }
            const double k = c.stepFactor * damping;
            const double dx = c.eps1 * k;
            const double dy = c.eps2 * k;
            if (!std::isfinite(dx) || !std::isfinite(dy))
                break;
            x0 -= dx;
            y0 -= dy;
            path += std::hypot(dx, dy);
            if (residual < best) {
                best = residual;
                sinceBest = 0;
                anchorX = x0;
                anchorY = y0;
                path = 0;
            } else if (++sinceBest >= limits.stallCycles) {
                if (std::hypot(x0 - anchorX, y0 - anchorY) < 0.5 * path)
                    break; // cycling
                sinceBest = 0;
                anchorX = x0;
                anchorY = y0;
                path = 0;
            }
            yield();
        }
        if (attempt == limits.maxRestarts)
            break;
        ++out.restarts;
        damping *= 0.5;
        x0 = 0;
        y0 = 0;
    }
    out.x0 = std::isfinite(x0) ? x0 : 0;
    return out;
}

} // namespace Icr
