// How long the calculator window takes to open: from the main window's menu item to the first
// paint of the calculator, as the user sees it, with its settings and data files in a folder of
// the benchmark's own.
#include "main_window_bench.h"

#include <QTimer>

#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Notes the first paint of the calculator window and closes it once that paint is done.
class FirstPaint : public QObject {
public:
    Clock::time_point painted;
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && w && w->isWindow() && w->objectName() == u"CalcMainFrm" && !seen) {
            seen = true;
            QTimer::singleShot(0, w, [this, w] {
                painted = Clock::now(); // the paint event has been handled
                w->close();
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    bench::MainWindowBench main(argc, argv);
    QAction *menuItem = &main.MenuItem("mnuCalc");

    auto open = [&]() -> double {
        FirstPaint watcher;
        qApp->installEventFilter(&watcher);
        const Clock::time_point start = Clock::now();
        menuItem->trigger(); // modal: returns when the window has closed again
        qApp->removeEventFilter(&watcher);
        return std::chrono::duration<double>(watcher.painted - start).count();
    };
    bench::Print("calc_window_first_open", open() * 1e3, "ms"); // fonts and pictures come in here
    std::vector<double> times;
    for (int i = 0; i < 21; ++i)
        times.push_back(open());
    std::nth_element(times.begin(), times.begin() + 10, times.end());
    bench::Print("calc_window_open_to_first_paint_median", times[10] * 1e3, "ms");
    return 0;
}
