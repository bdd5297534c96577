// How long the start-up takes: from creating the main window to its being shown, with every page
// that exists filled from the real shape database and a settings store that holds saved choices.
#include "bench_util.h"
#include "bench_window.h"
#include "platform/settings.h"
#include "platform/speech_voice.h"
#include "shapedata/data_proc.h"
#include "shell/main_frm.h"

#include <QApplication>
#include <QWindow>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Girderix"));
    bench::PrivateStore settings;
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
    // A user who left the Browse page on a wide-flange with many sections.
    SaveSetting(QStringLiteral("Girderix"), QStringLiteral("GirderixSetting"), QStringLiteral("ShapeType"),
                QStringLiteral("0"));
    SaveSetting(QStringLiteral("Girderix"), QStringLiteral("GirderixSetting"), QStringLiteral("ShapeSize0"),
                QStringLiteral("120"));

    auto startUp = [] {
        MainFrm window([] { return CreateSystemVoice(); });
        window.Init_MainForm();
        bench::ShowAndWait(window);
    };
    const double first = bench::MedianSeconds(1, startUp); // fonts, plug-ins and the file cache come in here
    bench::Print("startup_first_window", first * 1e3, "ms");
    const double median = bench::MedianSeconds(15, startUp);
    bench::Print("startup_to_shown_window_median", median * 1e3, "ms");
    return 0;
}
