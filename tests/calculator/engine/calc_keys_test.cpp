// The keys beside the calculation: the key table, the keyboard map, the operator indicator, what is
// read out, and the clock of the Time key.

#include "calc_keys_run.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// Heard collects every text the engine's readOut outlet receives, in order, so a test can compare
// the whole sequence spoken after a run of keys.
struct Heard {
    QStringList texts;
    void Attach(Calc::Engine &e)
    {
        // The lambda captures this, so the Heard must stay alive for as long as keys are pressed
        // on the engine it is attached to.
        e.outlets().readOut = [this](const QString &t) { texts << t; };
    }
};

// A fixed moment for the engine's now outlet, so the time and date texts the Time key shows are
// the same on every run.
QDateTime Evening() { return QDateTime(QDate(2010, 12, 13), QTime(21, 5, 7)); }

} // namespace

TEST(CalcKeysTest, SeventyFiveKeysInTheirPlaces)
{
    const auto keys = Calc::Keys();
    // 75 keys: three panels of 20 fill a 4 by 5 grid each, and one panel holds 15.
    ASSERT_EQ(keys.size(), 75u);
    std::set<std::string> names;
    std::set<std::tuple<int, int, int>> places;
    int perPanel[4] = {};
    // For each key the name must be new, its (panel, row, column) cell must be new, and the cell
    // must lie in the 4 by 5 grid; the panel's enum value indexes perPanel, so it must fall in 0
    // to 3.
    for (const Calc::KeyDef &k : keys) {
        EXPECT_TRUE(names.insert(k.name).second) << k.name;
        EXPECT_TRUE(places.insert({static_cast<int>(k.panel), k.row, k.col}).second) << k.name;
        EXPECT_TRUE(k.row >= 1 && k.row <= 4 && k.col >= 1 && k.col <= 5) << k.name;
        ++perPanel[static_cast<int>(k.panel)];
        // Rows 2 to 4 of five columns leave room for at most 15 keys on this panel.
        if (k.panel == Calc::KeyPanel::Third) {
            EXPECT_GE(k.row, 2) << k.name; // the first row holds the two header bars
        }
    }
    EXPECT_EQ(perPanel[0], 20);
    EXPECT_EQ(perPanel[1], 20);
    EXPECT_EQ(perPanel[2], 20);
    EXPECT_EQ(perPanel[3], 15);
    // Captions and tool tips are UTF-16 pointers, so they are turned into QString before
    // comparing; a key without a tool tip has a null pointer, and an unknown name finds no key.
    EXPECT_EQ(QString::fromUtf16(Calc::FindKey(u"key_divide")->caption), QStringLiteral("÷"));
    EXPECT_EQ(QString::fromUtf16(Calc::FindKey(u"key_EngL")->caption), QStringLiteral("«-Eng"));
    EXPECT_EQ(QString::fromUtf16(Calc::FindKey(u"key_Sqrt")->caption), QStringLiteral("x¹/²"));
    EXPECT_EQ(QString::fromUtf16(Calc::FindKey(u"key_exp")->toolTip), QStringLiteral("Exponent  [F8]"));
    EXPECT_EQ(Calc::FindKey(u"key_EngR")->toolTip, nullptr);
    EXPECT_EQ(Calc::FindKey(u"key_nothing"), nullptr);
}

TEST(CalcKeysTest, KeyboardMap)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier,
                                keypad = Qt::KeypadModifier, alt = Qt::AltModifier;
    // Each case is a Qt key code with its modifiers, the name of the key it presses, and the tab
    // it selects. The table shows that Ctrl or Shift on 1, !, ) and % press nothing, while 3, 4, 6
    // and 8 press their digit with any modifier. Shift+6 arrives as ^ and presses EXP. F1 gives
    // tab 0, Shift+F4 gives tab 3, and F5 gives nothing.
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        // An empty text means that no key of the table is pressed.
        const char *pressed; // "" for nothing
        // -1 means that no tab is selected.
        int tab;
    } cases[] = {
        {Qt::Key_0, none, "key_0", -1},
        {Qt::Key_1, none, "key_1", -1},
        {Qt::Key_2, none, "key_2", -1},
        {Qt::Key_5, none, "key_5", -1},
        {Qt::Key_7, none, "key_7", -1},
        {Qt::Key_9, none, "key_9", -1},
        {Qt::Key_1, ctrl, "", -1},
        {Qt::Key_Exclam, shift, "", -1}, // Shift+1
        {Qt::Key_ParenRight, shift, "", -1},
        {Qt::Key_Percent, shift, "", -1},
        {Qt::Key_NumberSign, shift, "key_3", -1},
        {Qt::Key_3, ctrl, "key_3", -1}, // 3 and 4 take any
        {Qt::Key_Dollar, shift, "key_4", -1},
        {Qt::Key_4, ctrl | alt, "key_4", -1},
        {Qt::Key_AsciiCircum, shift, "key_exp", -1},
        {Qt::Key_6, none, "key_6", -1}, // Shift+6 is EXP
        {Qt::Key_6, ctrl, "key_6", -1},
        {Qt::Key_Asterisk, shift, "key_multiply", -1}, // Shift+8
        {Qt::Key_8, none, "key_8", -1},
        {Qt::Key_8, ctrl, "key_8", -1},
        {Qt::Key_0, keypad, "key_0", -1},
        {Qt::Key_7, keypad | shift, "key_7", -1},
        {Qt::Key_Period, keypad, "key_dot", -1},
        {Qt::Key_Comma, keypad, "key_dot", -1},
        {Qt::Key_Period, none, "key_dot", -1},
        {Qt::Key_Delete, none, "key_AC", -1},
        {Qt::Key_Backspace, none, "key_Ers", -1},
        {Qt::Key_Escape, none, "key_C", -1},
        {Qt::Key_Return, none, "key_equal", -1},
        {Qt::Key_Enter, keypad, "key_equal", -1},
        {Qt::Key_Equal, none, "key_equal", -1},
        {Qt::Key_Plus, shift, "key_plus", -1}, // Shift+= adds
        {Qt::Key_Plus, keypad, "key_plus", -1},
        {Qt::Key_Plus, none, "key_plus", -1}, // "+" of any layout
        {Qt::Key_Slash, none, "key_divide", -1},
        {Qt::Key_Slash, keypad, "key_divide", -1},
        {Qt::Key_Asterisk, keypad, "key_multiply", -1},
        {Qt::Key_Minus, keypad, "key_minus", -1},
        {Qt::Key_Minus, none, "key_minus", -1},
        {Qt::Key_Underscore, shift, "", -1}, // Shift+- does nothing
        {Qt::Key_Minus, ctrl, "", -1},
        {Qt::Key_F8, none, "key_exp", -1},
        {Qt::Key_F9, ctrl, "key_PI", -1},
        {Qt::Key_Up, none, "key_Xy", -1},
        {Qt::Key_F1, none, "", 0},
        {Qt::Key_F4, shift, "", 3},
        {Qt::Key_F5, none, "", -1},
        {Qt::Key_A, none, "", -1},
        {Qt::Key_Space, none, "", -1},
    };
    for (const Case &c : cases) {
        // The result holds a pointer to the key pressed, or null, together with a tab index.
        const Calc::KeyboardAction a = Calc::KeyboardKey(c.key, c.mods);
        // A null key is compared as an empty name. The message prints the key code and the
        // modifiers in hex so a failing case can be found.
        EXPECT_EQ(a.key ? std::string(a.key->name) : std::string(), c.pressed) << std::hex << c.key << ' ' << c.mods;
        EXPECT_EQ(a.tab, c.tab) << std::hex << c.key;
    }
}

TEST(CalcKeysTest, OperatorIndicator)
{
    CalcTest::Calculator c;
    auto shown = [&c] { return c.engine.display().OperatorIndicator; };
    // Each operator key shows its own symbol, and the next operator replaces it: + then x then ^
    // then ÷.
    c.Run("2 +");
    EXPECT_EQ(shown(), QStringLiteral("+"));
    c.Run("3 x");
    EXPECT_EQ(shown(), QStringLiteral("x"));
    c.Run("4 ^");
    EXPECT_EQ(shown(), QStringLiteral("^"));
    c.Run("2 /");
    // The divide key shows the ÷ sign, as its caption does, not "/".
    EXPECT_EQ(shown(), QStringLiteral("÷"));
    c.Run("1 =");
    EXPECT_EQ(shown(), QString()); // "=" always clears it
    // The "=" just before left the indicator empty, and a minus over a fraction does not set it.
    c.Run("3 Frc 4");
    c.Run("-"); // the display shows a fraction: no number, the indicator stays
    EXPECT_EQ(shown(), QString());
    c.Run("2 +");
    EXPECT_EQ(shown(), QStringLiteral("+"));
    c.Run("AC");
    EXPECT_EQ(shown(), QString());
    // After a divide-by-zero error a following + sets no indicator.
    c.Run("8 / 0 = +");
    EXPECT_EQ(shown(), QString());
}

TEST(CalcKeysTest, ReadOutOfWordsAndResults)
{
    CalcTest::Calculator c;
    Heard heard;
    heard.Attach(c.engine);
    c.Run("7");
    // CalcReadOut starts false, so the 7 speaks nothing.
    EXPECT_TRUE(heard.texts.isEmpty()); // read-out off
    c.state.CalcReadOut = true;
    // Trace: AC speaks an empty text, 5 speaks "5", +/- speaks "negative", and = speaks "=
    // negative 5".
    c.Run("AC 5 +/- =");
    EXPECT_EQ(heard.texts, (QStringList{u""_s, u"5"_s, u"negative"_s, u"= negative 5"_s}));
    heard.texts.clear();
    c.Run("+/-");
    EXPECT_TRUE(heard.texts.isEmpty()); // +/- says "negative" only when the number became negative
    c.Run("AC");
    heard.texts.clear();
    c.Run("1.5 EXP 7 +/- x 1 =");
    // The spoken exponent form has no blank between the mantissa and "times", or after "power",
    // and the sign is spoken as "negative".
    EXPECT_EQ(heard.texts.back(), QStringLiteral("= 1.5times 10 to the power negative7"));
    c.Run("AC 1 EXP 20 =");
    EXPECT_EQ(heard.texts.back(), QStringLiteral("= 1times 10 to the power20"));
    c.Run("AC 2 x 3 =");
    EXPECT_EQ(heard.texts.back(), QStringLiteral("= 6"));
    heard.texts.clear();
    c.Run("8 / 0 =");
    // The error is announced while the last number still shows; the result is not read out.
    EXPECT_EQ(heard.texts, (QStringList{u"8"_s, u"divided by"_s, u"0"_s, u"Error :::: Divide by Zero"_s}));
    heard.texts.clear();
    c.Run("AC 3 Frc 4");
    // AC speaks an empty text and 3 speaks "3"; Frc and 4 speak nothing.
    EXPECT_EQ(heard.texts, (QStringList{u""_s, u"3"_s})); // nothing while a fraction shows
}

TEST(CalcKeysTest, TheClock)
{
    // US English makes the AM/PM mark and the day and month names predictable; the default goes
    // back to C at the end so later tests are not affected.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CalcTest::Calculator c;
    // Replacing the now outlet makes the clock read Evening instead of the real time.
    c.engine.outlets().now = Evening;
    // Time starts the clock over the number shown. DisplayBox gets a 12-hour time, and DateBox
    // gets the weekday and the month in upper case.
    c.Run("12.5 Time");
    EXPECT_TRUE(c.engine.ClockRunning());
    EXPECT_EQ(c.engine.display().DisplayBox, QStringLiteral("09:05:07 PM"));
    EXPECT_EQ(c.engine.display().DateBox, QStringLiteral("MONDAY DEC 13, 2010"));
    c.Run("Time");
    EXPECT_FALSE(c.engine.ClockRunning());
    // Stopping the clock puts back the number shown before, 12.5, and empties the date box.
    EXPECT_EQ(c.engine.display().DisplayBox, QStringLiteral("12.5"));
    EXPECT_EQ(c.engine.display().DateBox, QString());

    // A key while the clock runs only stops it; its word is still read out.
    Heard heard;
    heard.Attach(c.engine);
    c.state.CalcReadOut = true;
    // The 7 only stops the clock and is not typed, so the display stays 12.5. Time itself speaks
    // nothing here, so "7" is the only text heard.
    c.Run("Time 7");
    EXPECT_FALSE(c.engine.ClockRunning());
    EXPECT_EQ(c.engine.display().DisplayBox, QStringLiteral("12.5"));
    EXPECT_EQ(heard.texts, QStringList{u"7"_s});

    // Leaving the tab of the Time key stops it; the other tabs do not matter.
    c.Run("Time");
    // Changing to tab 1 keeps the clock running, and changing to tab 2 stops it and shows 12.5
    // again.
    c.engine.TabChanged(1);
    EXPECT_TRUE(c.engine.ClockRunning());
    c.engine.TabChanged(2);
    EXPECT_FALSE(c.engine.ClockRunning());
    EXPECT_EQ(c.engine.display().DisplayBox, QStringLiteral("12.5"));

    // Min stops it and stores; Kin only stops it; a second Kin reaches the registers.
    int stored = 0;
    // The hook counts how often Kin reaches the registers.
    c.engine.hooks().RegisterStore = [&stored](Calc::Engine &) { ++stored; };
    // Min stops the clock and stores the number under it, 12.5, in Memory.
    c.Run("Time Min");
    EXPECT_FALSE(c.engine.ClockRunning());
    EXPECT_EQ(c.state.Memory, 12.5);
    c.Run("Time Kin");
    EXPECT_FALSE(c.engine.ClockRunning());
    // The first Kin only stops the clock, so the hook is not called.
    EXPECT_EQ(stored, 0);
    c.Run("Kin");
    EXPECT_EQ(stored, 1);

    // No clock and no Kin while an error is shown.
    c.Run("8 / 0 = Time Kin");
    // While the error shows, Time does not start the clock and Kin does not call the hook, so the
    // count stays at 1.
    EXPECT_FALSE(c.engine.ClockRunning());
    EXPECT_EQ(stored, 1);
    QLocale::setDefault(QLocale::c());
}
