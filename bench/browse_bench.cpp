// How long the Browse page takes to show another size of a filled W sheet.
#include "bench_util.h"
#include "browse/browse_page.h"
#include "shapedata/data_proc.h"

#include <QApplication>
#include <QComboBox>

int main(int argc, char **argv)
{
    // The platform is chosen as the application is made, so the variable has to be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings stay in the benchmark's own folder.
    bench::PrivateStore settings;
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));

    BrowsePage::Host host;
    host.setStatusText = [](const QString &) {};
    host.settingsApp = QStringLiteral("GirderixBench");
    BrowsePage page(host);
    page.RestoreOptions(0, 0);
    page.Init_ShapeFlex();
    page.Init_ShapeTypeList();
    page.show();
    page.SelectCategory(0);

    // Steps of 7 wrap around the list, so each run shows another size: with 120 sizes the runs
    // pick 7, 14, …, 119, then 6.
    int next = 0;
    const int count = page.ShapeSizeUS()->count();
    const double t = bench::MedianSeconds(200, [&] {
        next = (next + 7) % count;
        page.ShapeSizeUS()->setCurrentIndex(next);
    });
    bench::Print("browse_size_change_median", t * 1e3, "ms");
    return 0;
}
