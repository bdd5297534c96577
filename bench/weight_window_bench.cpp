// How much work opening each weight calculator takes: the CPU time from the main window's menu item
// to the first paint of the calculator, with its pictures and, for comparison, without them. The
// two kinds of opening take turns, so that a change in the machine's load falls on both.
//
// CPU time is this process's own, so other work on the machine counts for little. For figures that
// do not move at all, count instructions instead:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredOpen*' bench/bench_weight_window 5
//   callgrind_annotate --inclusive=yes callgrind.out.* | grep MeasuredOpen
// gives the instructions of each kind of opening (the argument is the number of openings of each).
#include "main_window_bench.h"
#include "weight/weight_window.h"

#include <QTimer>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Notes the CPU time when the first paint of the window named `name` is done, then closes it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QString &name) : name_(name) {}
    double painted = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && w && w->isWindow() && w->objectName() == name_ && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, w, [this, w] {
                painted = CpuSeconds(); // the paint event has been handled
                w->close();
            });
        }
        return false;
    }

private:
    QString name_;
    bool seen_ = false;
};

// One opening by the menu item, in CPU seconds.
double OpenOnce(QAction &menuItem, const QString &window)
{
    FirstPaint watcher(window);
    qApp->installEventFilter(&watcher);
    const double start = CpuSeconds();
    menuItem.trigger(); // modal: returns when the window has closed again
    qApp->removeEventFilter(&watcher);
    return watcher.painted - start;
}

// The menu item and the window of a weight calculator.
template <int Type>
struct Calculator {
    static constexpr const char *kAction = Type == 1 ? "mnuWtCalc" : "mnuWtCalcA";
    static constexpr const char *kWindow = Type == 1 ? "WtCalcsFrm" : "WtCalcsFrmA";
};

template <int Type>
double OpenCalculator(bench::MainWindowBench &main)
{
    return OpenOnce(main.MenuItem(Calculator<Type>::kAction), QString::fromLatin1(Calculator<Type>::kWindow));
}

// The openings that are measured, each kind a function of its own for callgrind to tell apart.
template <int Type, bool Pictures>
[[gnu::noinline]] double MeasuredOpen(bench::MainWindowBench &main)
{
    WeightWindow::LeavePicturesOut(!Pictures);
    const double seconds = OpenCalculator<Type>(main);
    WeightWindow::LeavePicturesOut(false);
    return seconds;
}

double Median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

template <int Type>
void Measure(bench::MainWindowBench &main, int runs)
{
    const QByteArray prefix = "weight" + QByteArray::number(Type) + "_open_";
    const auto print = [&prefix](const char *figure, double value, const char *unit) {
        bench::Print((prefix + figure).constData(), value, unit);
    };
    // Fonts, plug-ins, the database file and any picture kept for later come in here.
    print("first_cpu", OpenCalculator<Type>(main) * 1e3, "ms");
    std::vector<double> pictured, bare;
    for (int i = 0; i < runs; ++i) {
        pictured.push_back(MeasuredOpen<Type, true>(main));
        bare.push_back(MeasuredOpen<Type, false>(main));
    }
    const double withPictures = Median(pictured), without = Median(bare);
    print("cpu_median", withPictures * 1e3, "ms");
    print("no_pictures_cpu_median", without * 1e3, "ms");
    print("pictures_ratio", withPictures / without, "x");
}

} // namespace

int main(int argc, char **argv)
{
    bench::MainWindowBench main(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 21;
    Measure<1>(main, runs);
    Measure<2>(main, runs);
    return 0;
}
