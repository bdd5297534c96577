// Every window opens on a small screen, with and without a scale factor, with its title bar, its menus
// and its top-left corner on the screen, and wholly inside the available area where it fits. A window
// larger than the area was centred into negative places: the main window opened at -42,-8 at a scale
// factor of 1.5 on 1024 x 768, its title bar and menus above the screen.
#include "../platform/private_settings.h"

#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "shapedata/data_proc.h"
#include "shell/main_frm.h"

#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Set in the environment of the copy of this test that opens the windows on the screen of a row.
constexpr char kChild[] = "GIRDERIX_PLACEMENT_SCREEN";

QString Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Along one axis: a frame that fits lies inside the area; a larger one starts where the area starts.
bool PlacedAlong(int at, int length, int areaAt, int areaLength)
{
    return length <= areaLength ? at >= areaAt && at + length <= areaAt + areaLength : at == areaAt;
}

// What is wrong with where `window` lies, or nothing.
QString PlacementFault(const QWidget &window)
{
    const QRect area = window.screen()->availableGeometry(), frame = window.frameGeometry();
    const QString where = QStringLiteral("%1: frame %2 on %3").arg(window.objectName(), Text(frame), Text(area));
    if (frame == window.geometry())
        return where + QStringLiteral(", no frame");
    if (!PlacedAlong(frame.x(), frame.width(), area.x(), area.width())
        || !PlacedAlong(frame.y(), frame.height(), area.y(), area.height()))
        return where;
    if (const auto *menus = window.findChild<QMenuBar *>(); menus && !area.contains(menus->mapToGlobal(QPoint())))
        return where + QStringLiteral(", menus off the screen");
    return {};
}

// Opens a modal window by `open` and looks at it once it is active, then closes it.
QString ModalFault(const std::function<void()> &open, QString &name)
{
    QString fault = QStringLiteral("no window opened");
    GuiTest::WhenModal([&](QWidget *modal) {
        name = modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                             : modal->objectName();
        modal->activateWindow();
        fault = GuiTest::WaitUntilActive(modal) ? PlacementFault(*modal) : name + QStringLiteral(" not active");
        modal->close();
    });
    open();
    return fault;
}

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWindowOpensWithItsTitleBarOnTheScreen_data();
    void everyWindowOpensWithItsTitleBarOnTheScreen();

private:
    void OpenEveryWindow(const QSize &area, bool mainWider, bool mainTaller);
};

void WindowPlacementTest::everyWindowOpensWithItsTitleBarOnTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QSize>("area"); // the available area in the program's pixels
    QTest::addColumn<bool>("mainWider");
    QTest::addColumn<bool>("mainTaller");
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QStringLiteral("1") << QSize(1024, 768) << false << false;
    QTest::newRow("1024 x 768 at 1.5") << QSize(1024, 768) << QStringLiteral("1.5") << QSize(683, 512) << true << false;
    QTest::newRow("800 x 600 at 1.25") << QSize(800, 600) << QStringLiteral("1.25") << QSize(640, 480) << true << true;
}

// A copy of this test, started on the row's screen (the offscreen platform set up so, with window
// frames, and the scale factor in its environment), opens the windows.
void WindowPlacementTest::everyWindowOpensWithItsTitleBarOnTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    QFETCH(QSize, area);
    QFETCH(bool, mainWider);
    QFETCH(bool, mainTaller);
    if (qEnvironmentVariableIsSet(kChild)) {
        OpenEveryWindow(area, mainWider, mainTaller);
        return;
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "small", "x": 0, "y": 0, )"
                                R"("width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toUtf8());
    config.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    QProcess copy;
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("everyWindowOpensWithItsTitleBarOnTheScreen:")
                                                         + QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(copy.waitForFinished(120000));
    QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, copy.readAll().constData());
}

void WindowPlacementTest::OpenEveryWindow(const QSize &area, bool mainWider, bool mainTaller)
{
    QCoreApplication::setApplicationName(GuiTest::kApp);
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
    PrivateSettings settings;
    PrivateDataFolder data;
    RecordingVoice::Log log;
    const std::unique_ptr<MainFrm> w = GuiTest::StartMainWindow(log);
    const QRect available = w->screen()->availableGeometry();
    QCOMPARE(available.size(), area);
    // The main window is larger than the area where the row says so: the rule for a larger window is
    // what is tried.
    QCOMPARE(w->frameGeometry().width() > available.width(), mainWider);
    QCOMPARE(w->frameGeometry().height() > available.height(), mainTaller);
    const QString fault = PlacementFault(*w);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    for (const char *item : {"mnuCalc", "mnuWtCalc", "mnuWtCalcA", "mnuAbout", "mnuPrint"}) {
        QString name;
        const QString modalFault = ModalFault([&] { GuiTest::Action(*w, item)->trigger(); }, name);
        QVERIFY2(modalFault.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(item), modalFault)));
    }
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
