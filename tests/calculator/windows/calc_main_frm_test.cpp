// The calculator window driven as a user drives it: opened from the main window's menu, keys
// clicked, the display read.
#include "../../common/gui_helpers.h"
#include "../../common/main_window_helpers.h"
#include "../../platform/private_settings.h"
#include "calc_window_driver.h"

#include "calculator/engine/calc_constants.h"
#include "calculator/engine/calc_keys.h"
#include "calculator/engine/calc_number_text.h"
#include "calculator/windows/calc_constant_frm.h"
#include "calculator/windows/calc_main_frm.h"
#include "calculator/windows/calc_memory_frm.h"
#include "shapedata/data_proc.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using CalcTest::ClickKeys;
using CalcTest::Shown;
using GuiTest::TopMost;
using GuiTest::WhenModal;

// Windows built on local states, keys clicked by name, display labels read back.
class CalcMainFrmTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keysAndTabsAsLaidOut();
    void clickedKeysCalculate();
    void anErrorLocksTheKeysUntilAllClear();
    void theClockRunsUntilAKeyOrATabStopsIt();
    void theClockInTheUsersLanguage_data();
    void theClockInTheUsersLanguage();
    void opensModallyFromTheMainWindowMenu();
    void registersStatisticsAndConstants();

private:
    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
    RecordingVoice::Log log_;
};

void CalcMainFrmTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    // The data files the window writes at its close, apart from other test programs running.
    data_ = std::make_unique<PrivateDataFolder>();
    QApplication::setApplicationName(GuiTest::kApp);
    // The shape database the main window is started with in the menu test.
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

void CalcMainFrmTest::keysAndTabsAsLaidOut()
{
    Calc::State state;
    CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Scientific CALCULATOR"));
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("SelectTab"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("1st Function "));
    QCOMPARE(tabs->tabText(1), QStringLiteral(" 2nd Function "));
    QCOMPARE(tabs->tabText(2), QStringLiteral(" 3rd Function "));
    // Every key of the table is a button with its caption and tool tip, on its panel, in its place.
    QWidget *panels[] = {
        w.findChild<QWidget *>(QStringLiteral("KeyPad")), w.findChild<QWidget *>(QStringLiteral("FirstTab")),
        w.findChild<QWidget *>(QStringLiteral("SecondTab")), w.findChild<QWidget *>(QStringLiteral("ThirdTab"))};
    int buttons = 0;
    // The panel index comes from the key's panel value, so that value's order must match the
    // array: KeyPad, FirstTab, SecondTab, ThirdTab.
    for (const Calc::KeyDef &key : Calc::Keys()) {
        auto *b = w.findChild<QPushButton *>(key.Name());
        QVERIFY2(b, key.name);
        ++buttons;
        QCOMPARE(b->parentWidget(), panels[static_cast<int>(key.panel)]);
        QCOMPARE(b->text(), QString::fromUtf16(key.caption));
        QCOMPARE(b->toolTip(), key.toolTip ? QString::fromUtf16(key.toolTip) : QString());
        QCOMPARE(b->focusPolicy(), Qt::TabFocus); // by Tab only: a click leaves the focus on the display
    }
    // The key table has 75 keys, each with its own button; a key added or removed changes this
    // count.
    QCOMPARE(buttons, 75);
    // Row by row and column by column, left to right and top to bottom.
    auto *seven = w.findChild<QPushButton *>(QStringLiteral("key_7"));
    auto *eight = w.findChild<QPushButton *>(QStringLiteral("key_8"));
    auto *four = w.findChild<QPushButton *>(QStringLiteral("key_4"));
    // 7 is left of 8 on the same row, and 4 is below 7 in the same column.
    QVERIFY(seven->x() < eight->x() && seven->y() == eight->y());
    QVERIFY(seven->x() == four->x() && seven->y() < four->y());
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("HyperbolicHeader"))->text(), QStringLiteral("Hyperbolic Functions"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("DeviationHeader"))->text(),
             QStringLiteral("Standard Deviation Functions"));
    // The first opening: 0 with its point, Degree and Normal, no memory, no constant.
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("0."));
    QCOMPARE(Shown(w, "ExpoBox"), QString());
    QCOMPARE(Shown(w, "Mode_Indicator"), QStringLiteral("DEGREE"));
    QCOMPARE(Shown(w, "DispMode_Indicator"), QStringLiteral("NORM"));
    QCOMPARE(Shown(w, "Mem_Indicator"), QString());
    QCOMPARE(Shown(w, "CCalc_Indicator"), QString());
}

void CalcMainFrmTest::clickedKeysCalculate()
{
    Calc::State state;
    CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The powers come first and the products next: 4 to the power 2 is 16, 3 × 16 is 48, plus 2 is
    // 50.
    ClickKeys(w, {"key_2", "key_plus", "key_3", "key_multiply", "key_4", "key_Xy", "key_2", "key_equal"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("50."));
    // The display panel keeps the focus: Enter or Space never press a button again.
    QCOMPARE(QApplication::focusWidget(), w.findChild<QWidget *>(QStringLiteral("Frame1")));
    // 1 × 10 to the power 20, times 3: the mantissa "3." with the exponent " 20".
    ClickKeys(w, {"key_1", "key_exp", "key_2", "key_0", "key_multiply", "key_3", "key_equal"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("3."));
    QCOMPARE(Shown(w, "ExpoBox"), QStringLiteral(" 20"));
    // In the opening Degree mode, the sine of 90 is 1.
    ClickKeys(w, {"key_AC", "key_9", "key_0", "key_Sin"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("1."));
    // A second + keeps 5 + as a constant calculation: "K" is lit and the operator stays "+".
    ClickKeys(w, {"key_5", "key_plus", "key_plus"});
    QCOMPARE(Shown(w, "CCalc_Indicator"), QStringLiteral("K"));
    QCOMPARE(Shown(w, "OperatorIndicator"), QStringLiteral("+"));
    ClickKeys(w, {"key_3", "key_equal"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("8."));
    QCOMPARE(Shown(w, "OperatorIndicator"), QString());
    // The fraction key shows 3/4 as "3/4.", and its square stays a fraction, "9/16.".
    ClickKeys(w, {"key_AC", "key_3", "key_Frc", "key_4"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("3/4."));
    ClickKeys(w, {"key_Sqr", "key_Dc"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("9/16."));
    ClickKeys(w, {"key_2", "key_Min"});
    QCOMPARE(Shown(w, "Mem_Indicator"), QStringLiteral("MEM"));
    // The 2 stored by Min is recalled, and asinh(2) gives the value shown.
    ClickKeys(w, {"key_Ers", "key_Mr", "key_ArcSinh"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("1.44363547517881"));
}

void CalcMainFrmTest::anErrorLocksTheKeysUntilAllClear()
{
    Calc::State state;
    CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
    w.show();
    ClickKeys(w, {"key_8", "key_divide", "key_0", "key_equal"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("*Divide by Zero*"));
    // While the error is shown, digits, operators and functions change nothing; only All clear
    // unlocks the keys.
    ClickKeys(w, {"key_7", "key_plus", "key_Sqrt", "key_equal"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("*Divide by Zero*"));
    ClickKeys(w, {"key_AC", "key_7"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("7."));
}

void CalcMainFrmTest::theClockRunsUntilAKeyOrATabStopsIt()
{
    Calc::State state;
    CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
    // The clock source is set before show, so the first Time already reads the fixed time.
    w.Engine().outlets().now = [] { return QDateTime(QDate(2010, 12, 13), QTime(21, 5, 7)); };
    w.show();
    ClickKeys(w, {"key_1", "key_2", "key_Time"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("09:05:07 PM"));
    QVERIFY(!Shown(w, "DateBox").isEmpty());
    auto *timer = w.findChild<QTimer *>();
    QVERIFY(timer && timer->isActive());
    // Each tick shows the time it is then.
    const QDateTime midnight(QDate(2010, 12, 14), QTime(0, 0, 1));
    w.Engine().outlets().now = [midnight] { return midnight; };
    CalcTest::Tick(w);
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("12:00:01 AM"));
    QCOMPARE(Shown(w, "DateBox"), Calc::ClockDateText(midnight));
    QVERIFY(timer->isActive());
    ClickKeys(w, {"key_7"}); // only stops the clock
    // The 12 entered before Time comes back, and the date box empties.
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("12."));
    QCOMPARE(Shown(w, "DateBox"), QString());
    QVERIFY(!timer->isActive());
    // A change of tab stops a running clock just as a key does.
    ClickKeys(w, {"key_Time"});
    w.findChild<QTabWidget *>(QStringLiteral("SelectTab"))->setCurrentIndex(0);
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("12."));
    QVERIFY(!timer->isActive());
}

void CalcMainFrmTest::theClockInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::newRow("English") << "en_US"
                             << "MONDAY DEC 13, 2010";
    QTest::newRow("German") << "de_DE"
                            << "MONTAG DEZ. 13, 2010";
    QTest::newRow("Arabic") << "ar_EG"
                            << QStringLiteral(u"\u0627\u0644\u0627\u062B\u0646\u064A\u0646 "
                                              u"\u062F\u064A\u0633\u0645\u0628\u0631 13, 2010");
}

// The clock's date names the day and the month in the user's language; its digits are ASCII, as
// those of the time beside it. Under Arabic the date was written in the locale's own digits.
void CalcMainFrmTest::theClockInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, date);
    // Sets the default locale for this row and restores the old one on destruction, even when a
    // failed comparison returns from the test early.
    struct UsersLanguage {
        explicit UsersLanguage(const QString &name) { QLocale::setDefault(QLocale(name)); }
        ~UsersLanguage() { QLocale::setDefault(before); }
        const QLocale before;
    } users(language);
    Calc::State state;
    CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
    w.Engine().outlets().now = [] { return QDateTime(QDate(2010, 12, 13), QTime(21, 5, 7)); };
    w.show();
    ClickKeys(w, {"key_Time"});
    QCOMPARE(Shown(w, "DateBox"), date);
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("09:05:07 PM"));
}

void CalcMainFrmTest::opensModallyFromTheMainWindowMenu()
{
    // The main window starts with its AlwaysOnTop setting on, so it is topmost before the menu
    // opens the calculator.
    auto main = GuiTest::StartMainWindow(log_, {{QStringLiteral("AlwaysOnTop"), QStringLiteral("1")}});
    QVERIFY(TopMost(*main));
    QString modalName, shown;
    bool mainTopmostWhileOpen = true, calculatorTopmost = false;
    // Runs while the calculator is modal: records its name and both topmost states, computes 6 ×
    // 7, then closes it so the menu action returns.
    WhenModal([&](QWidget *modal) {
        modalName = modal->objectName();
        mainTopmostWhileOpen = TopMost(*main);
        calculatorTopmost = TopMost(*modal);
        ClickKeys(*modal, {"key_6", "key_multiply", "key_7", "key_equal"});
        shown = Shown(*modal, "DisplayBox");
        modal->close();
    });
    GuiTest::Action(*main, "mnuCalc")->trigger();
    QCOMPARE(modalName, QStringLiteral("CalcMainFrm"));
    QVERIFY(!mainTopmostWhileOpen);
    QVERIFY(calculatorTopmost); // the calculator follows the main window's switch
    QCOMPARE(shown, QStringLiteral("42."));
    // Once the calculator has closed, the main window is topmost again.
    QVERIFY(TopMost(*main));

    // Opened again in the same run, it shows where it stopped.
    WhenModal([&](QWidget *modal) {
        shown = Shown(*modal, "DisplayBox");
        modal->close();
    });
    GuiTest::Action(*main, "mnuCalc")->trigger();
    QCOMPARE(shown, QStringLiteral("42."));
}

void CalcMainFrmTest::registersStatisticsAndConstants()
{
    Calc::State state;
    CalcMainFrm w(RecordingVoice::Factory(&log_), false, nullptr, state);
    w.show();
    // Cleared after the opening, which has already read the files.
    state.Registers = {}; // whatever an earlier run left in the test's data folder
    state.StatisticsData = Calc::Value();

    // Kin stores X into the register chosen; Kout recalls it as the next input.
    auto chooseRegister = [](int row) {
        WhenModal([row](QWidget *modal) {
            auto *dialog = qobject_cast<CalcMemoryFrm *>(modal);
            QVERIFY(dialog);
            dialog->ItemBox_ItemClick(row);
            dialog->OKButton_Click();
        });
    };
    ClickKeys(w, {"key_1", "key_2", "key_dot", "key_5"});
    chooseRegister(3);
    ClickKeys(w, {"key_Kin"});
    QCOMPARE(state.Registers[2].Value, 12.5);
    ClickKeys(w, {"key_AC"});
    chooseRegister(3);
    ClickKeys(w, {"key_Kout"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("12.5"));
    // The recalled 12.5 is the next input: 12.5 × 2 = 25.
    ClickKeys(w, {"key_multiply", "key_2", "key_equal"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("25."));

    // Data, then the figures over it.
    ClickKeys(w, {"key_AC", "key_2", "key_Data", "key_4", "key_Data", "key_6", "key_Data", "key_Dtn"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("3."));
    ClickKeys(w, {"key_Ave"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("4."));
    ClickKeys(w, {"key_Strd1"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("2."));
    // Emptied on the state directly, so Dts finds no data.
    state.StatisticsData = Calc::Value();
    ClickKeys(w, {"key_Dts"});
    QCOMPARE(Shown(w, "DisplayBox"), QStringLiteral("*Empty Data*"));
    ClickKeys(w, {"key_AC"});

    // Cnst enters the constant applied.
    WhenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<CalcConstantFrm *>(modal);
        QVERIFY(dialog);
        dialog->ItemBox_ItemClick(0);
        dialog->OKButton_Click();
    });
    ClickKeys(w, {"key_Cnst"});
    // Both sides go through the same text conversion, so X must equal the first constant as its
    // text reads back, not the raw double.
    QCOMPARE(state.X.number(), Calc::Val(Calc::NumberText(Calc::ScientificConstants()[0].Value)));
}

QTEST_MAIN(CalcMainFrmTest)
#include "calc_main_frm_test.moc"
