// The calculator window driven from the keyboard, as the window system delivers keys on a US
// layout: every row of the keyboard map and its modifier edge cases, the operator indicator, the
// read-out of "=", and the clock.
#include "../../platform/private_settings.h"
#include "calc_window_driver.h"

#include "calculator/engine/calc_keys.h"
#include "calculator/windows/calc_main_frm.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using CalcTest::PressKeys;
using CalcTest::Shown;

class CalcKeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void keyboardMap_data();
    void keyboardMap();
    void enterAndSpaceNeverPressAButtonTwice();
    void functionKeysShowTheTabs();
    void operatorIndicator();
    void equalsReadsTheResultOut();
    void clockStopsByEveryEventAndClosesSafely();

private:
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
    // Receives each utterance of the recording voice the window is built with; init clears it so
    // every test reads only its own read-outs.
    RecordingVoice::Log log_;
    // The window takes this state by reference and the tests read and set it directly; declared
    // before w_, so it is destroyed after the window.
    std::unique_ptr<Calc::State> state_;
    // Rebuilt for every test by init and destroyed by cleanup, so no key, register or clock left
    // running in one test reaches the next.
    std::unique_ptr<CalcMainFrm> w_;
};

void CalcKeyboardTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    // The data files the window writes at its close, apart from other test programs running.
    data_ = std::make_unique<PrivateDataFolder>();
}

// Each test gets a new state, an empty log and a new window whose clock reads a fixed time, shown
// as "09:05:07 PM".
void CalcKeyboardTest::init()
{
    log_.clear();
    state_ = std::make_unique<Calc::State>();
    w_ = std::make_unique<CalcMainFrm>(RecordingVoice::Factory(&log_), false, nullptr, *state_);
    w_->Engine().outlets().now = [] { return QDateTime(QDate(2010, 12, 13), QTime(21, 5, 7)); };
    w_->show();
    // Keys are sent to the window's handle, so they are only sent once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
}

// The window goes first; state_ lives on until the next init replaces it, so the window never
// outlives the state it was given.
void CalcKeyboardTest::cleanup() { w_.reset(); }

// Clicks go to the QWindow, not to a widget, so the key takes the path a real key takes: through
// whatever widget has the focus.
void CalcKeyboardTest::Key(Qt::Key key, Qt::KeyboardModifiers mods) { QTest::keyClick(w_->windowHandle(), key, mods); }

// Each row gives the keys clicked before, the key typed with its modifiers, the keys clicked
// after, and the display and exponent box expected.
void CalcKeyboardTest::keyboardMap_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("exponent");
    // The modifiers are kept as int, the column type, and cast back to Qt::KeyboardModifiers in
    // keyboardMap.
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, pad = Qt::KeypadModifier;
    const QStringList nothing;
    // The exponent defaults to an empty string, so every row that does not enter an exponent also
    // checks that the exponent box stays empty.
    auto row = [](const char *name, QStringList before, int key, int mods, QStringList after, const char *shown,
                  const char *exponent = "") {
        QTest::newRow(name) << before << key << mods << after << QString::fromUtf8(shown)
                            << QString::fromLatin1(exponent);
    };
    // Typed 0 followed by a clicked 5 shows "5.", not "05.": a leading zero is not kept.
    row("0", nothing, Qt::Key_0, none, {"key_5"}, "5.");
    row("1", nothing, Qt::Key_1, none, nothing, "1.");
    row("2", nothing, Qt::Key_2, none, nothing, "2.");
    row("5", nothing, Qt::Key_5, none, nothing, "5.");
    row("7", nothing, Qt::Key_7, none, nothing, "7.");
    row("9", nothing, Qt::Key_9, none, nothing, "9.");
    // A shifted or Ctrl digit either types nothing and leaves "0.", or types its digit: Shift+3,
    // Shift+4, and Ctrl with 3, 4, 6 or 8 still enter the digit.
    row("Ctrl+1 nothing", nothing, Qt::Key_1, ctrl, nothing, "0.");
    row("Shift+1 nothing", nothing, Qt::Key_Exclam, shift, nothing, "0.");
    row("Shift+0 nothing", nothing, Qt::Key_ParenRight, shift, nothing, "0.");
    row("Shift+3 is 3", nothing, Qt::Key_NumberSign, shift, nothing, "3.");
    row("Ctrl+3 is 3", nothing, Qt::Key_3, ctrl, nothing, "3.");
    row("Ctrl+4 is 4", nothing, Qt::Key_4, ctrl, nothing, "4.");
    row("Shift+4 is 4", nothing, Qt::Key_Dollar, shift, nothing, "4.");
    row("6", nothing, Qt::Key_6, none, nothing, "6.");
    row("Ctrl+6 is 6", nothing, Qt::Key_6, ctrl, nothing, "6.");
    // 2, then Shift+6, then 3: the mantissa stays "2." and the exponent box shows " 03".
    row("Shift+6 is EXP", {"key_2"}, Qt::Key_AsciiCircum, shift, {"key_3"}, "2.", " 03");
    row("8", nothing, Qt::Key_8, none, nothing, "8.");
    row("Ctrl+8 is 8", nothing, Qt::Key_8, ctrl, nothing, "8.");
    // Shift+8 arrives as an asterisk: 2 × 3 = gives 6.
    row("Shift+8 multiplies", {"key_2"}, Qt::Key_Asterisk, shift, {"key_3", "key_equal"}, "6.");
    row("pad digit", nothing, Qt::Key_7, pad, nothing, "7.");
    row("pad digit with Shift", nothing, Qt::Key_4, pad | shift, nothing, "4.");
    row("pad point", {"key_1"}, Qt::Key_Period, pad, {"key_5"}, "1.5");
    row("point", {"key_1"}, Qt::Key_Period, none, {"key_5"}, "1.5");
    // Delete clears even the divide-by-zero error that 8 ÷ 0 = leaves, back to "0.".
    row("Delete is AC", {"key_8", "key_divide", "key_0", "key_equal"}, Qt::Key_Delete, none, nothing, "0.");
    row("Backspace is Back", {"key_1", "key_2"}, Qt::Key_Backspace, none, nothing, "1.");
    // Escape clears only the entry: 2 + 5, Escape, = gives 2 + 0, shown as "2.".
    row("Escape is C", {"key_2", "key_plus", "key_5"}, Qt::Key_Escape, none, {"key_equal"}, "2.");
    row("Enter is =", {"key_2", "key_plus", "key_3"}, Qt::Key_Return, none, nothing, "5.");
    row("pad Enter is =", {"key_2", "key_plus", "key_3"}, Qt::Key_Enter, pad, nothing, "5.");
    row("= is =", {"key_2", "key_plus", "key_3"}, Qt::Key_Equal, none, nothing, "5.");
    row("Shift+= adds", {"key_2"}, Qt::Key_Plus, shift, {"key_3", "key_equal"}, "5.");
    row("pad + adds", {"key_2"}, Qt::Key_Plus, pad, {"key_3", "key_equal"}, "5.");
    row("/ divides", {"key_8"}, Qt::Key_Slash, none, {"key_2", "key_equal"}, "4.");
    row("pad / divides", {"key_8"}, Qt::Key_Slash, pad, {"key_2", "key_equal"}, "4.");
    // 8 × 2 = gives 16 from the keypad asterisk.
    row("pad * multiplies", {"key_8"}, Qt::Key_Asterisk, pad, {"key_2", "key_equal"}, "16.");
    row("pad - subtracts", {"key_8"}, Qt::Key_Minus, pad, {"key_2", "key_equal"}, "6.");
    row("- subtracts", {"key_8"}, Qt::Key_Minus, none, {"key_2", "key_equal"}, "6.");
    // The unmapped key leaves no operator, so the 2 that follows joins the 8 as "82." and = leaves
    // it unchanged.
    row("Shift+- nothing", {"key_8"}, Qt::Key_Underscore, shift, {"key_2", "key_equal"}, "82.");
    row("Ctrl+- nothing", {"key_8"}, Qt::Key_Minus, ctrl, {"key_2", "key_equal"}, "82.");
    row("F8 is EXP", {"key_4"}, Qt::Key_F8, none, {"key_5"}, "4.", " 05");
    // Pi is shown with 15 significant digits.
    row("F9 is PI", nothing, Qt::Key_F9, none, nothing, "3.14159265358979");
    // 2, Up, 3, = gives 2 to the power 3, which is 8.
    row("Up is x^y", {"key_2"}, Qt::Key_Up, none, {"key_3", "key_equal"}, "8.");
    row("a letter nothing", {"key_2"}, Qt::Key_A, none, nothing, "2.");
}

void CalcKeyboardTest::keyboardMap()
{
    QFETCH(QStringList, before);
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QStringList, after);
    QFETCH(QString, shown);
    QFETCH(QString, exponent);
    // The clicks around the key go through PressKeys; only the key under test is typed through
    // Key.
    PressKeys(*w_, before);
    Key(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(mods));
    PressKeys(*w_, after);
    QCOMPARE(Shown(*w_, "DisplayBox"), shown);
    QCOMPARE(Shown(*w_, "ExpoBox"), exponent);
}

// With 5 + + 3 a second + keeps the operator for repeated use, so each extra press of = would add
// 3 again.
void CalcKeyboardTest::enterAndSpaceNeverPressAButtonTwice()
{
    PressKeys(*w_, {"key_5", "key_plus", "key_plus", "key_3"});
    Key(Qt::Key_Return);
    QCOMPARE(Shown(*w_, "DisplayBox"), QStringLiteral("8.")); // once: a second = would give 11
    // Space must not press a focused button, or the display would change.
    Key(Qt::Key_Space);
    QCOMPARE(Shown(*w_, "DisplayBox"), QStringLiteral("8."));
    QVERIFY(w_->isVisible()); // Escape is C, not the close of the window
    Key(Qt::Key_Escape);
    QVERIFY(w_->isVisible());
    // The focus stays on the display panel "Frame1", which is why Enter and Space reach the key
    // map and not a button.
    QCOMPARE(QApplication::focusWidget(), w_->findChild<QWidget *>(QStringLiteral("Frame1")));
}

// F1 to F4 select tab indices 0 to 3; no index in this order equals the one before it, so every
// press must change the tab for its check to pass.
void CalcKeyboardTest::functionKeysShowTheTabs()
{
    auto *tabs = w_->findChild<QTabWidget *>(QStringLiteral("SelectTab"));
    for (int i : {3, 1, 2, 0}) {
        Key(static_cast<Qt::Key>(Qt::Key_F1 + i));
        QCOMPARE(tabs->currentIndex(), i);
    }
}

// Each operator clicked after a number replaces the indicator: 2 ÷ shows "÷", then 3 × shows "x",
// and so on.
void CalcKeyboardTest::operatorIndicator()
{
    auto shown = [this] { return Shown(*w_, "OperatorIndicator"); };
    PressKeys(*w_, {"key_2"});
    Key(Qt::Key_Slash);
    QCOMPARE(shown(), QStringLiteral("÷"));
    PressKeys(*w_, {"key_3", "key_multiply"});
    QCOMPARE(shown(), QStringLiteral("x"));
    PressKeys(*w_, {"key_4", "key_minus"});
    QCOMPARE(shown(), QStringLiteral("-"));
    PressKeys(*w_, {"key_1", "key_Xy"});
    QCOMPARE(shown(), QStringLiteral("^"));
    PressKeys(*w_, {"key_2", "key_plus"});
    QCOMPARE(shown(), QStringLiteral("+"));
    PressKeys(*w_, {"key_1", "key_equal"});
    QCOMPARE(shown(), QString()); // "=" always clears it
    PressKeys(*w_, {"key_3", "key_Frc", "key_4", "key_plus"});
    QCOMPARE(shown(), QString()); // a fraction on the display is no number: the indicator stays
    PressKeys(*w_, {"key_2", "key_multiply"});
    QCOMPARE(shown(), QStringLiteral("x"));
    // All clear empties the indicator as = does.
    PressKeys(*w_, {"key_AC"});
    QCOMPARE(shown(), QString());
}

void CalcKeyboardTest::equalsReadsTheResultOut()
{
    // Read-out is switched on through the shared state, which the window reads.
    state_->CalcReadOut = true;
    PressKeys(*w_, {"key_5", "key_PM"});
    Key(Qt::Key_Return);
    // 5 with the sign key read out as "= negative 5"; the whole utterance is compared, including
    // the voice and the numeric field.
    QCOMPARE(log_.back(), (RecordingVoice::Utterance{QStringLiteral("voice 1"), QStringLiteral("= negative 5"), 2}));
    // 1.5 EXP 7, sign, × 1: the read-out spells the exponent and keeps the spacing the engine
    // gives it.
    PressKeys(*w_, {"key_1", "key_dot", "key_5", "key_exp", "key_7", "key_PM", "key_multiply", "key_1"});
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(log_.back().text, QStringLiteral("= 1.5times 10 to the power negative7"));
    // The count before the error is kept, since the log is cleared just below.
    const size_t before = log_.size();
    PressKeys(*w_, {"key_8", "key_divide", "key_0"});
    // Cleared after 8 ÷ 0 is entered, so the log holds only what the = produces.
    log_.clear();
    Key(Qt::Key_Return);
    QCOMPARE(Shown(*w_, "DisplayBox"), QStringLiteral("*Divide by Zero*"));
    // The error is announced; its display reads as no number, so "=" reads nothing out.
    QCOMPARE(log_.size(), size_t(1));
    QCOMPARE(log_.front().text, QStringLiteral("Error :::: Divide by Zero"));
    // Only confirms that the earlier read-outs did reach the log.
    QVERIFY(before > 0);
}

void CalcKeyboardTest::clockStopsByEveryEventAndClosesSafely()
{
    auto *timer = w_->findChild<QTimer *>(QStringLiteral("ClockTimer"));
    auto *tabs = w_->findChild<QTabWidget *>(QStringLiteral("SelectTab"));
    // Both must hold: the engine's flag and the window's timer, so a stop that reaches only one of
    // them fails the check.
    auto running = [&] { return w_->Engine().ClockRunning() && timer->isActive(); };
    // Each start goes to tab 1 first, so that a later move to tab 2 is a real change of tab.
    auto start = [&] {
        tabs->setCurrentIndex(1);
        PressKeys(*w_, {"key_Time"});
        QVERIFY(running());
        QCOMPARE(Shown(*w_, "DisplayBox"), QStringLiteral("09:05:07 PM"));
    };
    // 42 is entered first, so every stop can be seen bringing 42 back to the display.
    PressKeys(*w_, {"key_4", "key_2"});
    start();
    PressKeys(*w_, {"key_Time"}); // Time again
    QVERIFY(!running());
    QCOMPARE(Shown(*w_, "DisplayBox"), QStringLiteral("42."));
    QCOMPARE(Shown(*w_, "DateBox"), QString());
    start();
    Key(Qt::Key_7); // any key that sends a token only stops it
    QVERIFY(!running());
    QCOMPARE(Shown(*w_, "DisplayBox"), QStringLiteral("42."));
    start();
    // Min stores the number under the clock, 42, not the time shown.
    PressKeys(*w_, {"key_Min"}); // stops it and stores 42
    QVERIFY(!running());
    QCOMPARE(state_->Memory, 42.0);
    start();
    PressKeys(*w_, {"key_Kin"}); // only stops it
    QVERIFY(!running());
    // Kin would open the register dialog; with the clock running it only stops it, and no modal
    // dialog is open.
    QVERIFY(!QApplication::activeModalWidget());
    start();
    tabs->setCurrentIndex(2); // another tab
    QVERIFY(!running());
    start();
    // A value shown through the engine stops the clock without any key or tab.
    w_->Engine().ShowValue(7.0); // any value shown
    QVERIFY(!w_->Engine().ClockRunning());
    // The timer is an idle calculator's only work: it ticks while the clock runs, and the
    // window may close while it does. Its ticks are given here, not waited for.
    start();
    // The clock now reads one second later, so the tick must redraw the display to "09:05:08 PM".
    w_->Engine().outlets().now = [] { return QDateTime(QDate(2010, 12, 13), QTime(21, 5, 8)); };
    CalcTest::Tick(*w_);
    QCOMPARE(Shown(*w_, "DisplayBox"), QStringLiteral("09:05:08 PM"));
    QVERIFY(running());
    CalcTest::Tick(*w_);
    QVERIFY(running());
    // Closing while the clock runs must stop both the engine's clock and the timer before the
    // window is destroyed.
    w_->close();
    QVERIFY(!w_->Engine().ClockRunning());
    QVERIFY(!timer->isActive());
    w_.reset();
}

QTEST_MAIN(CalcKeyboardTest)
#include "calc_keyboard_test.moc"
