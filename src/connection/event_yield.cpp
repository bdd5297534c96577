#include "event_yield.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace EventYield {

Icr::YieldCallback Throttled(std::function<bool()> stopRequested)
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer, stop = std::move(stopRequested)] {
        if (timer->elapsed() >= kIntervalMs) {
            QCoreApplication::processEvents();
            timer->restart();
        }
        return stop ? stop() : false;
    };
}

} // namespace EventYield
