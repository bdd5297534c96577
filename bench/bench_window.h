#pragma once
// Window benchmarks: showing a window and letting the events run until it is on screen.

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace bench {

inline void ShowAndWait(QWidget &window)
{
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

} // namespace bench
