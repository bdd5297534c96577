#include "event_yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace EventYield {

Icr::YieldCallback Throttled(std::function<bool()> stopRequested)
{
    // Not started until the first yield, which comes at once: even a computation shorter than the
    // interval lets the window handle what happened as it began (a Stop already on its way).
    auto timer = std::make_shared<QElapsedTimer>();
    return [timer, stop = std::move(stopRequested)] {
        if (!timer->isValid() || timer->elapsed() >= kIntervalMs) {
            QCoreApplication::processEvents();
            timer->start();
        }
        return stop ? stop() : false;
    };
}

} // namespace EventYield
