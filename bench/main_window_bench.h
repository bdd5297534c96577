#pragma once
// What the window benchmarks open their windows from: the main window, shown, with the real shape
// database and the settings and data files in folders of the benchmark's own. The windows are drawn
// offscreen unless QT_QPA_PLATFORM names another platform.

#include "bench_util.h"
#include "bench_window.h"
#include "platform/speech_voice.h"
#include "shapedata/data_proc.h"
#include "shell/main_frm.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>

#include <memory>

namespace bench {

class MainWindowBench {
public:
    MainWindowBench(int &argc, char **argv) : app_(OffscreenUnlessAsked(argc), argv)
    {
        QApplication::setApplicationName(QStringLiteral("Girderix"));
        QStandardPaths::setTestModeEnabled(true); // the data files too stay out of the user's folder
        DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
        main_ = std::make_unique<MainFrm>([] { return std::unique_ptr<SpeechVoice>(); });
        main_->Init_MainForm();
        ShowAndWait(*main_);
    }

    QAction &MenuItem(const char *name) { return *main_->findChild<QAction *>(QString::fromLatin1(name)); }

private:
    // The platform is chosen as the application is made.
    static int &OffscreenUnlessAsked(int &argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication app_;
    PrivateStore settings_;
    std::unique_ptr<MainFrm> main_;
};

} // namespace bench
