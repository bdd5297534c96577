// The calculator window's modes, menus, settings, clipboard and dialogs, driven as a user drives
// them, over a private settings folder.
#include "../../common/gui_helpers.h"
#include "../../platform/private_settings.h"
#include "calc_dialog_driver.h"
#include "calc_window_driver.h"

#include "calculator/engine/calc_keys.h"
#include "calculator/windows/calc_main_frm.h"
#include "calculator/windows/calc_mode_page.h"
#include "platform/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <memory>

using CalcTest::PressKeys;
using CalcTest::Shown;
using GuiTest::TopMost;
using GuiTest::WhenModal;

namespace {

// The settings are stored under this application name, and SaveSetting and GetSetting take it as
// their first argument.
const QString kApp = QStringLiteral("Girderix");

// Opens the menu, as the user does, so that its check marks are refreshed, and closes it again.
void OpenMenu(QWidget &w, const char *menu)
{
    // Only aboutToShow is emitted; the window's handler refreshes the check marks, and no popup is
    // shown.
    auto *m = w.findChild<QMenu *>(QString::fromLatin1(menu));
    Q_EMIT m->aboutToShow();
}

} // namespace

// Each test opens windows on a fresh State. The settings store and the data folder are made once
// in initTestCase, so anything saved there carries over between test functions. The window writes
// its state into them at close, and the restart tests rely on that.
class CalcWindowModesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void displayModesAndPrecisionList();
    void angleModesChangeOnlyTheIndicator();
    void modeMenusAndTheirCheckMarks();
    void readOutSwitchIsKeptAndSpeaks();
    void settingsKeptAcrossARestart();
    void closedDuringExponentEntryGoesOnWithIt();
    void reopenedChainShowsItsOperator();
    void aModeChangeKeepsTheErrorShown();
    void koutRecallsTheRowChosenWithTheArrowsAndEnter();
    void copyAndPaste();
    void aFailedPasteThenKeysThatBypassTheDispatcher();
    void dialogsDropTheTopmostState();
    void aboutBox();

private:
    // The flag gives the window the always-on-top state that dialogsDropTheTopmostState checks.
    std::unique_ptr<CalcMainFrm> Open(bool alwaysOnTop = false);

    // These live for the whole run so that the settings and data files the windows write stay
    // private to this program.
    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
    // It records every utterance of the voice that RecordingVoice::Factory hands to each window.
    RecordingVoice::Log log_;
    // Each window takes the state by reference. Replacing it stands for a new run of the program,
    // with only the stored settings and files carried over.
    std::unique_ptr<Calc::State> state_;
};

void CalcWindowModesTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    // The data files the window writes at its close, apart from other test programs running.
    data_ = std::make_unique<PrivateDataFolder>();
    QApplication::setApplicationName(kApp);
}

void CalcWindowModesTest::init()
{
    // Every test function starts with an empty voice log and a default state.
    log_.clear();
    state_ = std::make_unique<Calc::State>();
}

std::unique_ptr<CalcMainFrm> CalcWindowModesTest::Open(bool alwaysOnTop)
{
    // The window takes *state_ by reference, so state_ must outlive it. It has no parent widget.
    auto w = std::make_unique<CalcMainFrm>(RecordingVoice::Factory(&log_), alwaysOnTop, nullptr, *state_);
    w->show();
    // A timeout only warns, and the test goes on with the window as it is.
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("calculator not shown");
    return w;
}

void CalcWindowModesTest::displayModesAndPrecisionList()
{
    auto w = Open();
    CalcModePage &m = *w->ModePage();
    // In Normal mode the precision list is disabled with nothing selected. Its 15 entries run from
    // 0 to 14.
    QVERIFY(m.StdButton->isChecked());
    QVERIFY(!m.PrecBox->isEnabled());
    QVERIFY(!m.PrecLab->isEnabled());
    QCOMPARE(m.PrecBox->currentIndex(), -1);
    QCOMPARE(m.PrecBox->count(), 15);
    QCOMPARE(m.PrecBox->itemText(14), QStringLiteral("14"));
    // 2/3 shows with 14 decimals in Normal mode.
    PressKeys(*w, {"key_2", "key_divide", "key_3", "key_equal"});
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("0.66666666666667"));

    // Switching to Fixed selects 0 decimals, so 0.666… is rounded to "1.". Index 3 then gives
    // "0.667".
    QTest::mouseClick(m.FxnButton, Qt::LeftButton);
    QCOMPARE(m.PrecBox->currentIndex(), 0); // the first Fixed of a run: 0 decimals
    QVERIFY(m.PrecBox->isEnabled() && m.PrecLab->isEnabled());
    QCOMPARE(Shown(*w, "DispMode_Indicator"), QStringLiteral("FIX"));
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("1."));
    m.PrecBox->setCurrentIndex(3);
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("0.667"));

    // Scientific also starts at 0. Index 7 gives the mantissa 6.6666667 with seven decimals and
    // the exponent -01.
    QTest::mouseClick(m.ScnButton, Qt::LeftButton);
    QCOMPARE(m.PrecBox->currentIndex(), 0);
    QCOMPARE(Shown(*w, "DispMode_Indicator"), QStringLiteral("SCI"));
    m.PrecBox->setCurrentIndex(7);
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("6.6666667"));
    QCOMPARE(Shown(*w, "ExpoBox"), QStringLiteral("-01"));

    // Each mode comes back with its own last precision.
    QTest::mouseClick(m.FxnButton, Qt::LeftButton);
    QCOMPARE(m.PrecBox->currentIndex(), 3);
    QTest::mouseClick(m.ScnButton, Qt::LeftButton);
    QCOMPARE(m.PrecBox->currentIndex(), 7);

    // Normal clears the selection to −1 and blanks both stored precisions.
    QTest::mouseClick(m.StdButton, Qt::LeftButton);
    QCOMPARE(m.PrecBox->currentIndex(), -1);
    QVERIFY(!m.PrecBox->isEnabled() && !m.PrecLab->isEnabled());
    QVERIFY(state_->FixPrecision.isBlank() && state_->SciPrecision.isBlank());
    QCOMPARE(Shown(*w, "DispMode_Indicator"), QStringLiteral("NORM"));
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("0.66666666666667"));

    // A fraction being typed shows again as itself after a mode change.
    PressKeys(*w, {"key_3", "key_Frc", "key_4"});
    QTest::mouseClick(m.FxnButton, Qt::LeftButton);
    // The fraction 3 Frc 4 keeps its typed form "3/4." rather than 0.75.
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("3/4."));
}

void CalcWindowModesTest::angleModesChangeOnlyTheIndicator()
{
    auto w = Open();
    CalcModePage &m = *w->ModePage();
    QVERIFY(m.DegButton->isChecked());
    PressKeys(*w, {"key_9", "key_0"});
    // Radian leaves 90 as typed; it converts nothing.
    QTest::mouseClick(m.RadButton, Qt::LeftButton);
    QCOMPARE(Shown(*w, "Mode_Indicator"), QStringLiteral("RADIAN"));
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("90."));
    QVERIFY(state_->RadianMode && !state_->DegreeMode && !state_->GradianMode);
    // sin(π) in radians shows "0.".
    PressKeys(*w, {"key_AC", "key_PI", "key_Sin"});
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("0."));
    QTest::mouseClick(m.GradButton, Qt::LeftButton);
    QCOMPARE(Shown(*w, "Mode_Indicator"), QStringLiteral("GRADIAN"));
    // In gradians asin(1) is 100.
    PressKeys(*w, {"key_1", "key_iSin"});
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("100."));
    QTest::mouseClick(m.DegButton, Qt::LeftButton);
    QCOMPARE(Shown(*w, "Mode_Indicator"), QStringLiteral("DEGREE"));
    QVERIFY(state_->DegreeMode && !state_->RadianMode && !state_->GradianMode);
}

void CalcWindowModesTest::modeMenusAndTheirCheckMarks()
{
    auto w = Open();
    auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("SelectTab"));
    OpenMenu(*w, "mnuFile");
    // mnuFunction1 is checked while the first tab is shown.
    QVERIFY(GuiTest::Action(*w, "mnuFunction1")->isChecked());
    QVERIFY(!GuiTest::Action(*w, "mnuOnTop")->isEnabled());
    QTest::keyClick(w->windowHandle(), Qt::Key_R, Qt::ControlModifier); // Radian Mode
    QCOMPARE(Shown(*w, "Mode_Indicator"), QStringLiteral("RADIAN"));
    // Ctrl+R changes the angle mode without moving the tab.
    QCOMPARE(tabs->currentIndex(), 0); // the tab stays
    OpenMenu(*w, "mnuAngularMode");
    QVERIFY(GuiTest::Action(*w, "mnuRadian")->isChecked());
    QVERIFY(!GuiTest::Action(*w, "mnuDegree")->isChecked());
    QTest::keyClick(w->windowHandle(), Qt::Key_F, Qt::ControlModifier); // Fixed Mode
    // Ctrl+F brings the mode tab (index 3) forward, while Ctrl+N below leaves tab 1 shown.
    QCOMPARE(tabs->currentIndex(), 3);                                  // shows the Calc Mode tab first
    QVERIFY(w->ModePage()->FxnButton->isChecked());
    OpenMenu(*w, "mnuDisplayMode");
    QVERIFY(GuiTest::Action(*w, "mnuFixed")->isChecked());
    tabs->setCurrentIndex(1);
    QTest::keyClick(w->windowHandle(), Qt::Key_N, Qt::ControlModifier); // Normal Mode
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(w->ModePage()->StdButton->isChecked());
    OpenMenu(*w, "mnuModes");
    QVERIFY(GuiTest::Action(*w, "mnuNormal")->isChecked() && !GuiTest::Action(*w, "mnuFixed")->isChecked());
    QTest::keyClick(w->windowHandle(), Qt::Key_S, Qt::ControlModifier); // Scientific Mode
    QCOMPARE(Shown(*w, "DispMode_Indicator"), QStringLiteral("SCI"));
    // Ctrl+G and then Ctrl+D end in Degree, the last one pressed.
    QTest::keyClick(w->windowHandle(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(w->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(Shown(*w, "Mode_Indicator"), QStringLiteral("DEGREE"));
    OpenMenu(*w, "mnuFile");
    // mnuFunction4 is checked and mnuFunction2 is not, so the tab in front has changed from 1
    // since Ctrl+S.
    QVERIFY(GuiTest::Action(*w, "mnuFunction4")->isChecked() && !GuiTest::Action(*w, "mnuFunction2")->isChecked());
    QTest::keyClick(w->windowHandle(), Qt::Key_X, Qt::ControlModifier); // Close
    QVERIFY(!w->isVisible());
}

void CalcWindowModesTest::readOutSwitchIsKeptAndSpeaks()
{
    // A stored "yes" is not a number, so read-out starts off and pressing 7 says nothing.
    SaveSetting(kApp, QStringLiteral("SciCalcSetting"), QStringLiteral("CalcReadOutLoud"), QStringLiteral("yes"));
    auto w = Open();
    QVERIFY(!state_->CalcReadOut); // a text that is no number is off
    PressKeys(*w, {"key_7"});
    QVERIFY(log_.empty());
    // Ctrl+A turns read-out on, stores "1" and is announced at once.
    QTest::keyClick(w->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(state_->CalcReadOut);
    QVERIFY(GuiTest::Action(*w, "mnuReadOut")->isChecked());
    QCOMPARE(GetSetting(kApp, QStringLiteral("SciCalcSetting"), QStringLiteral("CalcReadOutLoud")),
             QStringLiteral("1"));
    QCOMPARE(log_.back(), (RecordingVoice::Utterance{QStringLiteral("voice 1"), QString(), 2}));
    PressKeys(*w, {"key_plus", "key_2", "key_equal"});
    // 7 + 2 = is spoken as "= 9".
    QCOMPARE(log_.back().text, QStringLiteral("= 9"));
    // A second Ctrl+A stores "0", and later keys add nothing to the log.
    QTest::keyClick(w->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(GetSetting(kApp, QStringLiteral("SciCalcSetting"), QStringLiteral("CalcReadOutLoud")),
             QStringLiteral("0"));
    const size_t said = log_.size();
    PressKeys(*w, {"key_3"});
    QCOMPARE(log_.size(), said);
}

void CalcWindowModesTest::settingsKeptAcrossARestart()
{
    // A stored memory of 2.5 lights the MEM indicator at opening.
    SaveSetting(kApp, QStringLiteral("Setting"), QStringLiteral("MemoryIn"), QStringLiteral("2.5"));
    {
        auto w = Open();
        QCOMPARE(Shown(*w, "Mem_Indicator"), QStringLiteral("MEM"));
        QTest::keyClick(w->windowHandle(), Qt::Key_A, Qt::ControlModifier); // read-out on
        // Mr × 4 = gives 2.5 × 4 = 10, and Min stores it. Closing writes "10".
        PressKeys(*w, {"key_Mr", "key_multiply", "key_4", "key_equal", "key_Min"});
        QCOMPARE(state_->Memory, 10.0);
        w->close();
    }
    QCOMPARE(GetSetting(kApp, QStringLiteral("Setting"), QStringLiteral("MemoryIn")), QStringLiteral("10"));
    // A new run: a fresh state, the settings from the store.
    state_ = std::make_unique<Calc::State>();
    {
        auto w = Open();
        // Read-out turned on in the first run comes back from the store.
        QVERIFY(state_->CalcReadOut);
        QVERIFY(GuiTest::Action(*w, "mnuReadOut")->isChecked());
        PressKeys(*w, {"key_Mr"});
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("10."));
        // Storing 0 writes "0" at close.
        PressKeys(*w, {"key_AC", "key_0", "key_Min"});
        w->close();
    }
    QCOMPARE(GetSetting(kApp, QStringLiteral("Setting"), QStringLiteral("MemoryIn")), QStringLiteral("0"));
    // A stored memory that is no number leaves the memory as it was.
    SaveSetting(kApp, QStringLiteral("Setting"), QStringLiteral("MemoryIn"), QStringLiteral("lots"));
    state_ = std::make_unique<Calc::State>();
    // The memory is set before opening so that the check shows the unreadable "lots" is skipped
    // rather than loaded as zero.
    state_->Memory = 4;
    auto w = Open();
    QCOMPARE(state_->Memory, 4.0);
}

// Closed while an exponent was typed, the window opened again on the value written out in the
// Normal mode with an empty exponent field, while the next digit still went into the exponent.
void CalcWindowModesTest::closedDuringExponentEntryGoesOnWithIt()
{
    // The keys go to the window handle and so pass through the window's own key handling.
    auto type = [](CalcMainFrm &w, std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys)
            QTest::keyClick(w.windowHandle(), key);
    };
    {
        auto w = Open();
        type(*w, {Qt::Key_1, Qt::Key_Period, Qt::Key_5, Qt::Key_F8, Qt::Key_7}); // F8 is EXP
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("1.5"));
        QCOMPARE(Shown(*w, "ExpoBox"), QStringLiteral(" 07"));
        w->close();
    }
    {
        // Reopening restores both the mantissa and the exponent field, and 3 is appended to the
        // exponent: 07 becomes 73.
        auto w = Open();
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("1.5"));
        QCOMPARE(Shown(*w, "ExpoBox"), QStringLiteral(" 07"));
        type(*w, {Qt::Key_3});
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("1.5"));
        QCOMPARE(Shown(*w, "ExpoBox"), QStringLiteral(" 73"));
        // 1.5E+73 − 1 keeps the exponent 73.
        type(*w, {Qt::Key_Minus, Qt::Key_1, Qt::Key_Enter});
        QCOMPARE(Shown(*w, "ExpoBox"), QStringLiteral(" 73")); // 1.5E+73 - 1
        // In Fixed mode too the exponent being typed shows as typed, at the opening as after
        // a change of mode.
        QTest::mouseClick(w->ModePage()->FxnButton, Qt::LeftButton);
        w->ModePage()->PrecBox->setCurrentIndex(3);
        // Delete clears the entry before 2.5 EXP 4 is typed.
        type(*w, {Qt::Key_Delete, Qt::Key_2, Qt::Key_Period, Qt::Key_5, Qt::Key_F8, Qt::Key_4});
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("2.5"));
        QCOMPARE(Shown(*w, "ExpoBox"), QStringLiteral(" 04"));
        QTest::mouseClick(w->ModePage()->ScnButton, Qt::LeftButton);
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("2.5"));
        QCOMPARE(Shown(*w, "ExpoBox"), QStringLiteral(" 04"));
        // Going back to Fixed before closing makes the next window open in Fixed mode.
        QTest::mouseClick(w->ModePage()->FxnButton, Qt::LeftButton);
        w->close();
    }
    auto w = Open();
    QVERIFY(w->ModePage()->FxnButton->isChecked());
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("2.5"));
    QCOMPARE(Shown(*w, "ExpoBox"), QStringLiteral(" 04"));
    type(*w, {Qt::Key_1, Qt::Key_Enter});
    // The typed 1 extends the exponent to 41, giving 2.5 × 10^41.
    QCOMPARE(state_->X.number(), 2.5e41);
    QCOMPARE(Shown(*w, "ExpoBox"), QStringLiteral(" 41")); // too long for Fixed: scientific
}

// Closed after 2 + 3, the window opened again without its "+", although = still gave 5.
void CalcWindowModesTest::reopenedChainShowsItsOperator()
{
    {
        auto w = Open();
        // ClickKeys clicks the buttons on their tabs, unlike PressKeys.
        CalcTest::ClickKeys(*w, {"key_2", "key_plus", "key_3"});
        QCOMPARE(Shown(*w, "OperatorIndicator"), QStringLiteral("+"));
        w->close();
    }
    {
        auto w = Open();
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("3."));
        QCOMPARE(Shown(*w, "OperatorIndicator"), QStringLiteral("+"));
        CalcTest::ClickKeys(*w, {"key_equal"});
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("5."));
        QCOMPARE(Shown(*w, "OperatorIndicator"), QString());
        // An error's chain does not outlive the window, nor does its indicator.
        CalcTest::ClickKeys(*w, {"key_multiply", "key_0", "key_Log"});
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("*Out of Range*"));
        QCOMPARE(Shown(*w, "OperatorIndicator"), QStringLiteral("x"));
        w->close();
    }
    auto w = Open();
    // The reopened window starts at "0." with no operator.
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("0."));
    QCOMPARE(Shown(*w, "OperatorIndicator"), QString());
}

// A change of display mode wrote X over the error text, while every key but AC stayed locked.
void CalcWindowModesTest::aModeChangeKeepsTheErrorShown()
{
    auto w = Open();
    // This key sequence ends in the Divide by Zero error.
    CalcTest::ClickKeys(*w, {"key_2", "key_Sqrt", "key_3", "key_Frc", "key_EngL"});
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("*Divide by Zero*"));
    CalcModePage &m = *w->ModePage();
    QTest::mouseClick(m.FxnButton, Qt::LeftButton);
    m.PrecBox->setCurrentIndex(4);
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("*Divide by Zero*"));
    QTest::mouseClick(m.ScnButton, Qt::LeftButton);
    QTest::mouseClick(m.StdButton, Qt::LeftButton);
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("*Divide by Zero*"));
    // In Normal mode the error leaves the exponent field empty.
    QCOMPARE(Shown(*w, "ExpoBox"), QString());
    // AC clears the error, and √2 then shows normally.
    CalcTest::ClickKeys(*w, {"key_AC", "key_2", "key_Sqrt"});
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("1.4142135623731"));
}

// Enter in the register dialog did nothing; with a row chosen by the arrow keys it recalls it.
void CalcWindowModesTest::koutRecallsTheRowChosenWithTheArrowsAndEnter()
{
    auto w = Open();
    state_->Registers[1] = {42.5, QStringLiteral("span")}; // after the opening has read the file
    QString title;
    // The handler has to be registered before the key that opens the dialog, because the dialog
    // runs modally while the click is handled.
    WhenModal([&title](QWidget *modal) {
        title = modal->windowTitle();
        CalcTest::ChooseSecondRowAndEnter(modal->findChild<QTreeWidget *>(QStringLiteral("ItemBox")));
    });
    CalcTest::ClickKeys(*w, {"key_Kout"});
    QCOMPARE(title, QStringLiteral("Memory RECALL"));
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("42.5"));
    CalcTest::ClickKeys(*w, {"key_plus", "key_1", "key_equal"});
    // The recalled 42.5 takes part in arithmetic: 42.5 + 1 = 43.5.
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("43.5"));
}

void CalcWindowModesTest::copyAndPaste()
{
    auto w = Open();
    QClipboard *clipboard = QGuiApplication::clipboard();
    PressKeys(*w, {"key_1", "key_divide", "key_3", "key_equal"});
    QTest::keyClick(w->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies X as text.
    QCOMPARE(clipboard->text(), QStringLiteral("0.333333333333333"));

    // The leading number is taken and the blanks and trailing unit are ignored. A text with no
    // number gives 0.
    clipboard->setText(QStringLiteral("  3.5 kg "));
    QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("3.5"));
    PressKeys(*w, {"key_multiply", "key_2", "key_equal"});
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("7."));
    clipboard->setText(QStringLiteral("abc"));
    QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("0."));

    // Empty, only blanks, a picture, or a number too large: the paste message.
    auto pasteRefused = [&](const std::function<void()> &fill) {
        fill();
        QString text, title;
        WhenModal([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                text = box->text();
                title = box->windowTitle();
            }
            static_cast<QDialog *>(modal)->accept();
        });
        QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text, QStringLiteral("Nothing to paste. Clipboard is EMPTY !"));
        QCOMPARE(title, QStringLiteral("Warning"));
        // The window system gives the calculator the keyboard back once the box has gone.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    };
    pasteRefused([&] { clipboard->clear(); });
    pasteRefused([&] { clipboard->setText(QStringLiteral("   ")); });
    pasteRefused([&] {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard->setImage(picture);
    });
    // 400 nines and a sixteen-digit &H literal are both refused as too large.
    pasteRefused([&] { clipboard->setText(QString(400, u'9')); });
    pasteRefused([&] { clipboard->setText(QStringLiteral("&HFFFFFFFFFFFFFFFF")); });
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("0."));

    // While the clock runs Copy is off; Paste stops the clock and pastes.
    clipboard->setText(QStringLiteral("12"));
    // The Time key is on tab 1, so that tab is shown before pressing it.
    w->findChild<QTabWidget *>(QStringLiteral("SelectTab"))->setCurrentIndex(1);
    PressKeys(*w, {"key_Time"});
    QVERIFY(!GuiTest::Action(*w, "mnuCopy")->isEnabled());
    QTest::keyClick(w->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    // With Copy disabled, Ctrl+C leaves the clipboard holding "12".
    QCOMPARE(clipboard->text(), QStringLiteral("12"));
    QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!w->Engine().ClockRunning());
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("12."));
    QVERIFY(GuiTest::Action(*w, "mnuCopy")->isEnabled());
    QTest::keyClick(w->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("12"));
}

// A failed paste only ends the entry, for the register keys and the mode options after it too: the
// operator after M+ took the number typed back and completed the P>R (3 P>R 4, Paste with nothing
// to paste, M+, + 2 = showed 4.99269215077947, without the paste 6).
void CalcWindowModesTest::aFailedPasteThenKeysThatBypassTheDispatcher()
{
    auto w = Open();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The window is activated first so that Ctrl+V reaches it after an earlier dialog has closed.
    auto failedPaste = [&](const QString &text) {
        clipboard->setText(text);
        // The window system gives the calculator the keyboard back once a dialog has gone.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QString message;
        WhenModal([&message](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                message = box->text();
            static_cast<QDialog *>(modal)->accept();
        });
        QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(message, QStringLiteral("Nothing to paste. Clipboard is EMPTY !"));
    };
    // The register dialog answers Reg-001, a second time with Yes to its overwrite question.
    auto registerKey = [&](const char *key, bool overwrite) {
        GuiTest::BoxAnswer yes;
        WhenModal([&](QWidget *modal) {
            auto &d = *static_cast<QDialog *>(modal);
            CalcTest::ClickRow(CalcTest::Child<QTreeWidget>(d, "ItemBox"), 0);
            if (overwrite)
                yes.Expect(QMessageBox::Yes);
            CalcTest::Press(d, "OKButton");
        });
        CalcTest::ClickKeys(*w, {QString::fromLatin1(key)});
        QCOMPARE(yes.shown, overwrite ? 1 : 0);
    };

    // The typed 4 survives the failed paste: M+ adds it to the free register 0, which then holds
    // 4, and + 2 = gives 4 + 2 = 6.
    CalcTest::ClickKeys(*w, {"key_3", "key_PtoR", "key_4"});
    failedPaste(QString());
    registerKey("key_Mplus", false);
    CalcTest::ClickKeys(*w, {"key_plus", "key_2", "key_equal"});
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("6.")); // showed 4.99269215077947
    QCOMPARE(state_->Registers[0].Value, 4.0);

    CalcTest::ClickKeys(*w, {"key_AC", "key_1", "key_2", "key_plus", "key_3", "key_Min"});
    failedPaste(QStringLiteral("  "));
    // Register 0 already holds 4, so M+ asks, and adding the typed 3 gives 7.
    registerKey("key_Mplus", true);
    CalcTest::ClickKeys(*w, {"key_plus", "key_plus"});
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("15.")); // showed 18
    QCOMPARE(Shown(*w, "CCalc_Indicator"), QStringLiteral("K"));
    QCOMPARE(state_->Registers[0].Value, 7.0);

    // The dialog left with Esc and the Fixed mode chosen: the typed 4 still completes the R>P.
    CalcTest::ClickKeys(*w, {"key_AC", "key_3", "key_RtoP", "key_4"});
    failedPaste(QString());
    WhenModal([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    CalcTest::ClickKeys(*w, {"key_Mminus"});
    QTest::mouseClick(w->ModePage()->FxnButton, Qt::LeftButton);
    w->ModePage()->PrecBox->setCurrentIndex(2);
    CalcTest::ClickKeys(*w, {"key_plus", "key_2", "key_equal"});
    QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("7.00"));
    QCOMPARE(state_->Registers[0].Value, 7.0);
}

void CalcWindowModesTest::dialogsDropTheTopmostState()
{
    // The window opens always on top.
    auto w = Open(true);
    QVERIFY(TopMost(*w));
    PressKeys(*w, {"key_7"});
    struct Case {
        const char *key;    // a key name, or a menu action
        const char *dialog; // the modal window's name
    } cases[] = {
        {"key_Kin", "CalcMemoryFrm"},    {"key_Kout", "CalcMemoryFrm"},   {"key_XtoK", "CalcMemoryFrm"},
        {"key_Mplus", "CalcMemoryFrm"},  {"key_Mminus", "CalcMemoryFrm"}, {"key_KAC", "CalcMemoryFrm"},
        {"key_Cnst", "CalcConstantFrm"}, {"key_Del", "CalcDataFrm"},      {"mnuHelpTopics", "CalcHelpFrm"},
        {"mnuAbout", "CalcAboutFrm"},
    };
    for (const Case &c : cases) {
        QString name;
        // It starts true so that a handler which never runs fails the check.
        bool topmostWhileOpen = true;
        WhenModal([&](QWidget *modal) {
            name = modal->objectName();
            topmostWhileOpen = TopMost(*w);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // Names found by FindKey are pressed as keys; the others are menu action names.
        if (const Calc::KeyDef *key = Calc::FindKey(QString::fromLatin1(c.key)))
            w->PressKey(*key);
        else
            GuiTest::Action(*w, c.key)->trigger();
        QCOMPARE(name, QString::fromLatin1(c.dialog));
        QVERIFY2(!topmostWhileOpen, c.key);
        // Once the dialog is closed the window is topmost again.
        QVERIFY2(TopMost(*w), c.key);
        QCOMPARE(Shown(*w, "DisplayBox"), QStringLiteral("7.")); // left without a choice: nothing changed
    }
}

void CalcWindowModesTest::aboutBox()
{
    // Read-out is on for the about box.
    SaveSetting(kApp, QStringLiteral("SciCalcSetting"), QStringLiteral("CalcReadOutLoud"), QStringLiteral("1"));
    auto w = Open();
    QString caption, title, version, legal, disclaimer, mail;
    WhenModal([&](QWidget *modal) {
        caption = modal->windowTitle();
        title = modal->findChild<QLabel *>(QStringLiteral("lblTitle"))->text();
        version = modal->findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
        legal = modal->findChild<QLabel *>(QStringLiteral("lblDescription"))->text();
        disclaimer = modal->findChild<QLabel *>(QStringLiteral("lblDisclaimer"))->text();
        mail = modal->findChild<QLabel *>(QStringLiteral("MyEmailAdd"))->text();
        QTest::mouseClick(modal->findChild<QWidget *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    GuiTest::Action(*w, "mnuAbout")->trigger();
    // The caption carries two trailing blanks, and the comparison is exact.
    QCOMPARE(caption, QStringLiteral("About  "));
    QCOMPARE(title, QStringLiteral("Scientific CALCULATOR"));
    QVERIFY(version.startsWith(QStringLiteral("Version ")));
    QVERIFY(!legal.isEmpty() && !disclaimer.isEmpty());
    QVERIFY(mail.contains(u'@'));
    // It speaks nothing, even with read-out on: all that was said is the calculator's empty text
    // when it became active.
    for (const RecordingVoice::Utterance &u : log_)
        QCOMPARE(u.text, QString());
}

QTEST_MAIN(CalcWindowModesTest)
#include "calc_window_modes_test.moc"
