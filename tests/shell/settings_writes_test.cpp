// What the main window's choices cost the disk and what survives a restart, driven as a user drives
// the window: a burst of keys is written once, where the program hands its state over; each edition
// and method of the Allowable Beam Load page keeps its own span and factor across a real close and a
// new main window over the same settings.
#include "../platform/private_settings.h"

#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "beamload/beam_load_page.h"
#include "beamload/beam_load_tab.h"
#include "platform/edit_controls.h"
#include "platform/settings.h"
#include "shapedata/data_proc.h"
#include "shell/main_frm.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <chrono>
#include <memory>

using GuiTest::kApp;
using GuiTest::Stored;
using GuiTest::WhenModal;

namespace {

enum class FlushPoint { PageChange, MainWindowClose, WeightWindowClose, CalculatorClose };

BeamLoadPage *Beam(MainFrm &w) { return static_cast<BeamLoadTab *>(w.Page(MainFrm::TabBeamLoad))->Page(); }

void ClickTabButton(MainFrm &w, int tab)
{
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton%1").arg(tab)), Qt::LeftButton);
    QCOMPARE(w.ActiveTab(), tab);
}

// The settings file as it lies on the disk, not as this process holds it.
QByteArray OnDisk()
{
    QFile f(Settings::FileFor(kApp));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A click into the box and all of its text selected (the boxes' key filters take no Ctrl+A).
void ClickAndSelectAll(QLineEdit *box)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(box->selectedText(), box->text());
}

// The text typed over the box's, then Enter.
void Enter(QLineEdit *box, const QString &text)
{
    ClickAndSelectAll(box);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

struct EditionInputs {
    int tab;    // 0: 9th edition, 1: 13th edition
    int method; // 0: ASD, 1: LRFD
    const char *span;
    const char *factor;
    const char *spanShown;
    const char *factorShown;
};

// Each edition and method with inputs of its own.
constexpr EditionInputs kEditions[] = {
    {0, 0, "12'", "5", "12'-0\"", "5.00"},
    {1, 0, "20'", "10", "20'-0\"", "10.00"},
    {1, 1, "30'", "15", "30'-0\"", "15.00"},
};

void ShowEdition(BeamLoadPage &page, int tab, int method)
{
    QTabBar *bar = page.AppliedCode();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(bar->currentIndex(), tab);
    if (tab == 1)
        QTest::mouseClick(page.CodeOpt(method), Qt::LeftButton);
    QVERIFY(page.CodeOpt(method)->isChecked());
}

// Closes the main window as the user does and lets it go.
void Close(std::unique_ptr<MainFrm> &window)
{
    window->close();
    QVERIFY(!window->isVisible());
    window.reset();
}

} // namespace

class SettingsWritesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void aBurstOfKeysIsWrittenOnceAtTheFlushPoint_data();
    void aBurstOfKeysIsWrittenOnceAtTheFlushPoint();
    void eachEditionKeepsItsSpanAndFactorAcrossARestart_data();
    void eachEditionKeepsItsSpanAndFactorAcrossARestart();

private:
    std::chrono::milliseconds writeDelay_{};
};

void SettingsWritesTest::initTestCase()
{
    QCoreApplication::setApplicationName(kApp);
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
    // Only the flush points that a test drives write: the timed write never falls due meanwhile.
    writeDelay_ = Settings::WriteDelay();
    Settings::SetWriteDelay(std::chrono::hours(1));
}

void SettingsWritesTest::cleanupTestCase() { Settings::SetWriteDelay(writeDelay_); }

void SettingsWritesTest::aBurstOfKeysIsWrittenOnceAtTheFlushPoint_data()
{
    QTest::addColumn<FlushPoint>("point");
    QTest::newRow("page change") << FlushPoint::PageChange;
    QTest::newRow("main window closed") << FlushPoint::MainWindowClose;
    QTest::newRow("weight calculator closed") << FlushPoint::WeightWindowClose;
    QTest::newRow("scientific calculator closed") << FlushPoint::CalculatorClose;
}

// 40 keys into the reaction factor box, each a change that is saved: reads see every one at once,
// the disk none of them until the program hands its state over, and then all in one write.
void SettingsWritesTest::aBurstOfKeysIsWrittenOnceAtTheFlushPoint()
{
    QFETCH(FlushPoint, point);
    const PrivateSettings settings;
    RecordingVoice::Log log;
    auto window = GuiTest::StartMainWindow(log);
    MainFrm &w = *window;
    ClickTabButton(w, MainFrm::TabBeamLoad); // a page change: the start-up's choices are written
    QVERIFY(!Settings::WritePending());
    const int before = Settings::FileWrites();

    TextBox *factor = Beam(w)->CFactor();
    ClickAndSelectAll(factor);
    int keys = 0;
    for (; keys < 36; keys += 2) {
        QTest::keyClick(factor, Qt::Key_9);
        QTest::keyClick(factor, Qt::Key_Backspace);
    }
    for (const char c : {'1', '2', '.', '5'}) {
        QTest::keyClick(factor, c);
        ++keys;
    }
    QCOMPARE(keys, 40);
    QCOMPARE(factor->text(), QStringLiteral("12.5"));
    QCOMPARE(Stored("CFactor10"), QStringLiteral("12.5"));
    QCOMPARE(Settings::FileWrites(), before);
    QVERIFY(!OnDisk().contains("CFactor10="));

    switch (point) {
    case FlushPoint::PageChange:
        ClickTabButton(w, MainFrm::TabBrowse);
        break;
    case FlushPoint::MainWindowClose:
        Close(window);
        break;
    case FlushPoint::WeightWindowClose:
        WhenModal([](QWidget *modal) { modal->close(); });
        QTest::keyClick(factor, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(OnDisk().contains("CalcWtShapeType=0")); // what the window saved as it closed
        break;
    case FlushPoint::CalculatorClose:
        WhenModal([](QWidget *modal) { modal->close(); });
        QTest::keyClick(factor, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(OnDisk().contains("MemoryIn=0"));
        break;
    }
    QCOMPARE(Settings::FileWrites() - before, 1);
    QVERIFY(!Settings::WritePending());
    QVERIFY(OnDisk().contains("CFactor10=12.5"));
}

void SettingsWritesTest::eachEditionKeepsItsSpanAndFactorAcrossARestart_data()
{
    QTest::addColumn<int>("shownAtClose");
    QTest::newRow("closed on the 13th edition, LRFD") << 2;
    QTest::newRow("closed on the 13th edition, ASD") << 1;
    QTest::newRow("closed on the 9th edition") << 0;
}

// The start-up shows the span the window closed with; it is the span of the edition shown then,
// never saved as the span of the edition current during the start-up.
void SettingsWritesTest::eachEditionKeepsItsSpanAndFactorAcrossARestart()
{
    QFETCH(int, shownAtClose);
    const PrivateSettings settings;
    RecordingVoice::Log log;
    auto window = GuiTest::StartMainWindow(log);
    ClickTabButton(*window, MainFrm::TabBeamLoad);
    BeamLoadPage *page = Beam(*window);
    for (const EditionInputs &e : kEditions) {
        ShowEdition(*page, e.tab, e.method);
        Enter(page->BeamSpanBox(), QString::fromLatin1(e.span));
        Enter(page->CFactor(), QString::fromLatin1(e.factor));
        QCOMPARE(page->BeamSpanBox()->text(), QString::fromLatin1(e.spanShown));
    }
    const EditionInputs &last = kEditions[shownAtClose];
    ShowEdition(*page, last.tab, last.method);
    Close(window);
    QVERIFY(!Settings::WritePending()); // the new window reads the file

    for (int restart = 1; restart <= 2; ++restart) {
        window = GuiTest::StartMainWindow(log);
        ClickTabButton(*window, MainFrm::TabBeamLoad);
        page = Beam(*window);
        // The page opens on the edition and method it was closed on, with their inputs.
        QCOMPARE(page->AppliedCode()->currentIndex(), last.tab);
        QVERIFY(page->CodeOpt(last.method)->isChecked());
        QCOMPARE(page->BeamSpanBox()->text(), QString::fromLatin1(last.spanShown));
        QCOMPARE(page->CFactor()->text(), QString::fromLatin1(last.factorShown));
        for (const EditionInputs &e : kEditions) {
            ShowEdition(*page, e.tab, e.method);
            QVERIFY2(page->BeamSpanBox()->text() == QString::fromLatin1(e.spanShown),
                     qPrintable(QStringLiteral("restart %1, edition %2 method %3: %4")
                                    .arg(restart)
                                    .arg(e.tab)
                                    .arg(e.method)
                                    .arg(page->BeamSpanBox()->text())));
            QCOMPARE(page->CFactor()->text(), QString::fromLatin1(e.factorShown));
        }
        ShowEdition(*page, last.tab, last.method);
        Close(window);
    }
}

QTEST_MAIN(SettingsWritesTest)
#include "settings_writes_test.moc"
