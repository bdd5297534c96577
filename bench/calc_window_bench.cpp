// How long the calculator window takes to open: from the main window's menu item to the first
// paint of the calculator, as the user sees it, with its settings and data files in a folder of
// the benchmark's own.
#include "bench_util.h"
#include "bench_window.h"
#include "platform/speech_voice.h"
#include "shapedata/data_proc.h"
#include "shell/main_frm.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Girderix"));
    QStandardPaths::setTestModeEnabled(true); // the data files too stay out of the user's folder
    bench::PrivateStore settings;
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));

    MainFrm main([] { return std::unique_ptr<SpeechVoice>(); });
    main.Init_MainForm();
    bench::ShowAndWait(main);
    QAction *menuItem = main.findChild<QAction *>(QStringLiteral("mnuCalc"));

    auto open = [&]() -> double {
        FirstPaint watcher;
        app.installEventFilter(&watcher);
        const Clock::time_point start = Clock::now();
        menuItem->trigger(); // modal: returns when the window has closed again
        app.removeEventFilter(&watcher);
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
