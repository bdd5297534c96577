// The display of a value in the Normal, Fixed and Scientific modes: as "=" shows a chain result, and
// as a function's result arrives through number entry. Both paths hold the 15-digit limit.

#include "calc_keys_run.h"
#include "calculator/engine/calc_number_text.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char *mode; // "" (Normal), "fix<n>" or "sci<n>"
    double value;
    const char *shown;    // mantissa field when "=" shows the value
    const char *entered;  // mantissa field when a function hands the value to number entry
    const char *exponent; // exponent field (the same for both)
};

CalcTest::Shown ShowAsResult(const char *mode, double v)
{
    CalcTest::Calculator c(QString::fromLatin1(mode));
    c.engine.ShowValue(v);
    return {c.engine.display().DisplayBox, c.engine.display().ExpoBox, c.state.ErrorLock};
}

CalcTest::Shown ShowAsEntry(const char *mode, double v)
{
    CalcTest::Calculator c(QString::fromLatin1(mode));
    c.engine.SetValueInput(v);
    c.engine.ProcessInput();
    return {c.engine.display().DisplayBox, c.engine.display().ExpoBox, c.state.ErrorLock};
}

} // namespace

TEST(CalcDisplayTest, ModesRoundingAndDigitLimits)
{
    const Row rows[] = {
        // Normal: at most 15 significant digits; a value below 1 keeps 14 decimals.
        {"", 5, "5.", "5.", ""},
        {"", 2.0 / 3, "0.66666666666667", "0.66666666666667", ""},
        {"", -2.0 / 3, "-0.66666666666667", "-0.66666666666667", ""},
        {"", 100.0 / 7, "14.2857142857143", "14.2857142857143", ""},
        {"", 123456789012345, "123456789012345.", "123456789012345.", ""},
        {"", 1234567890123456, "1.23456789012346", "1.23456789012346", " 15"},
        {"", 0.1 + 0.2, "0.3", "0.3", ""},
        {"", 0.0001, "0.0001", "0.0001", ""},
        {"", 0.00009, "9.", "9.", "-05"},
        {"", -1.5e-5, "-1.5", "-1.5", "-05"},
        {"", 1e99, "1.", "1.", " 99"},
        {"", 1e-99, "1.", "1.", "-99"},
        // Fixed n: n decimals, half away from zero; more than 15 digits fall back to fewer.
        {"fix2", 2.0 / 3, "0.67", "0.67", ""},
        {"fix0", 0.5, "1.", "1.", ""},
        {"fix0", 2.5, "3.", "3.", ""},
        {"fix0", -2.5, "-3.", "-3.", ""},
        {"fix3", 1.0005, "1.001", "1.001", ""},
        {"fix3", 0, "0.000", "0.000", ""},
        {"fix14", 2.0 / 3, "0.66666666666667", "0.66666666666667", ""},
        {"fix14", 123456.789, "123456.789", "123456.789", ""},
        {"fix5", 12345678901.5, "12345678901.5", "12345678901.5", ""},
        {"fix14", 1e20, "1.", "1.", " 20"},
        {"fix2", 1e-7, "0.00", "0.00", ""},
        // The sign is no digit: a negative value goes over to scientific notation where its
        // positive twin does.
        {"fix2", 343426674922284, "343426674922284.", "343426674922284.", ""},
        {"fix2", -343426674922284, "-343426674922284.", "-343426674922284.", ""},
        {"fix5", -12345678901.5, "-12345678901.5", "-12345678901.5", ""},
        {"fix2", -1234567890123456, "-1.23456789012346", "-1.23456789012346", " 15"},
        // Scientific n: n decimals in the mantissa and a two-digit exponent.
        {"sci3", 1234.56, "1.235", "1.235", " 03"},
        {"sci0", 1234.56, "1.", "1.", " 03"},
        {"sci2", 0.000123, "1.23", "1.23", "-04"},
        {"sci2", 9.995, "1.00", "1.00", " 01"},
        {"sci3", -1234.56, "-1.235", "-1.235", " 03"},
        {"sci14", 2.0 / 3, "6.66666666666667", "6.66666666666667", "-01"},
        {"sci3", 0, "0.000", "0.000", " 00"},
    };
    for (const Row &r : rows) {
        const CalcTest::Shown a = ShowAsResult(r.mode, r.value);
        EXPECT_EQ(a.mantissa.toStdString(), r.shown) << r.mode << ' ' << r.value;
        EXPECT_EQ(a.exponent.toStdString(), r.exponent) << r.mode << ' ' << r.value;
        const CalcTest::Shown b = ShowAsEntry(r.mode, r.value);
        EXPECT_EQ(b.mantissa.toStdString(), r.entered) << r.mode << ' ' << r.value << " entered";
        EXPECT_EQ(b.exponent.toStdString(), r.exponent) << r.mode << ' ' << r.value << " entered";
    }
}

TEST(CalcDisplayTest, ValuesBeyondTheExponentLimit)
{
    EXPECT_EQ(ShowAsEntry("", 1e100), (CalcTest::Shown{QStringLiteral("*Infinity*"), QString(), true}));
    EXPECT_EQ(ShowAsEntry("", 9.999999999999999e99), (CalcTest::Shown{QStringLiteral("*Infinity*"), QString(), true}));
    EXPECT_EQ(ShowAsEntry("", 1e-100), (CalcTest::Shown{QStringLiteral("0."), QString(), false}));
    // A value below the smallest shown magnitude is 0 as an operand too.
    CalcTest::Calculator c;
    c.engine.SetValueInput(1e-100);
    c.engine.ProcessInput();
    EXPECT_EQ(c.state.X.number(), 0.0);
    c.Run("+ 1 =");
    EXPECT_EQ(c.engine.display().DisplayBox, QStringLiteral("1."));
}

// The Scientific mode's rounding takes a value just below the range over it: 9.6E+99 with no
// decimals is written 1.E+100, whose exponent the two-digit field cut (1. 00).
TEST(CalcDisplayTest, ScientificRoundingOverTheRangeIsInfinity)
{
    const CalcTest::Shown infinity{QStringLiteral("*Infinity*"), QString(), true};
    const struct {
        const char *mode;
        double value;
        CalcTest::Shown shown;
    } rows[] = {
        {"sci0", 9.6e99, infinity},   // showed 1. 00
        {"sci2", 9.996e99, infinity}, // showed 1.00 00
        {"sci2", 9.994e99, {QStringLiteral("9.99"), QStringLiteral(" 99"), false}},
    };
    for (const auto &r : rows) {
        EXPECT_EQ(ShowAsResult(r.mode, r.value), r.shown) << r.mode << ' ' << r.value;
        EXPECT_EQ(ShowAsEntry(r.mode, r.value), r.shown) << r.mode << ' ' << r.value << " entered";
    }
}

// X beyond the display's range (a mixed number's numerator has no length limit) shown again wrote
// its text's three-digit exponent into the two-digit field: 1E+100 showed 1. 00 and 1E-100 showed
// 1. -00. Shown again, it is what SetValueInput makes of it: the error Infinity above, 0 below.
TEST(CalcDisplayTest, AValueBeyondTheRangeShownAgainKeepsItsPowerOfTen)
{
    enum class Again { ModeChange, ClockStopped, Reopened };
    const CalcTest::Shown infinity{QStringLiteral("*Infinity*"), QString(), true};
    const CalcTest::Shown zero{QStringLiteral("0."), QString(), false};
    const struct {
        bool large; // X is 1E+100 (1 1E+100/1 Min), else 1E-100 (1/1E+100 Min)
        const char *mode;
        Again again;
        CalcTest::Shown shown;
    } cases[] = {
        {true, "", Again::ModeChange, infinity},     // showed 1. 00
        {true, "fix2", Again::ModeChange, infinity}, // showed 1. 00
        {true, "sci3", Again::ModeChange, infinity}, // showed 1.000 00
        {true, "", Again::ClockStopped, infinity},   // showed 1. 00
        {true, "", Again::Reopened, infinity},       // showed 1. 00
        {false, "", Again::ModeChange, zero},        // showed 1. -00
        {false, "sci3", Again::ModeChange, zero},    // showed 1.000 -00
        {false, "fix2", Again::ModeChange, {QStringLiteral("0.00"), QString(), false}},
        {false, "", Again::ClockStopped, zero}, // showed 1. -00
        {false, "", Again::Reopened, zero},     // showed 1. -00
    };
    for (const auto &k : cases) {
        CalcTest::Calculator c;
        c.Run(QStringLiteral("1 Frc 1") + QString(100, u'0') + QString::fromLatin1(k.large ? " Frc 1 Min" : " Min"));
        Calc::Engine reopened(c.state);
        Calc::Engine *engine = &c.engine;
        switch (k.again) {
        case Again::ModeChange:
            CalcTest::SetMode(c.state, QString::fromLatin1(k.mode));
            c.engine.RefreshDisplay();
            break;
        case Again::ClockStopped:
            c.Run(QStringLiteral("Time Time"));
            break;
        case Again::Reopened:
            reopened.StartUp();
            engine = &reopened;
            break;
        }
        const CalcTest::Shown shown{engine->display().DisplayBox, engine->display().ExpoBox, c.state.ErrorLock};
        EXPECT_EQ(shown, k.shown) << (k.large ? "1E+100 " : "1E-100 ") << k.mode << ' ' << static_cast<int>(k.again);
        // The 0 shown for an exponent below the range is the operand too, as for a value that arrives
        // there (in fix2, 0.00 is the fixed point's rounding of X, as for any small value).
        if (!k.large && QString::fromLatin1(k.mode) != QStringLiteral("fix2")) {
            EXPECT_EQ(c.state.X.number(), 0.0) << k.mode << ' ' << static_cast<int>(k.again);
        }
    }
}

TEST(CalcDisplayTest, XKeepsItsDigitsWhateverIsShown)
{
    CalcTest::Calculator c(QStringLiteral("fix2"));
    c.Run("2 / 3 =");
    EXPECT_EQ(c.engine.display().DisplayBox, QStringLiteral("0.67"));
    EXPECT_DOUBLE_EQ(c.state.X.number(), 2.0 / 3);
    c.state.FixPrecision = Calc::Value();
    c.engine.RefreshDisplay(); // the mode changed: the same X shown again
    EXPECT_EQ(c.engine.display().DisplayBox, QStringLiteral("0.66666666666667"));
}

TEST(CalcDisplayTest, RandomNumbersShowThreeDecimals)
{
    for (const char *mode : {"", "fix7", "sci2"}) {
        CalcTest::Calculator c(QString::fromLatin1(mode));
        c.engine.outlets().now = [] { return QDateTime(QDate(2010, 12, 13), QTime(21, 5, 7)); };
        c.Run("Rnd");
        const QString shown = c.engine.display().DisplayBox;
        EXPECT_TRUE(shown.startsWith(u"0.") && shown.size() == 5) << shown.toStdString() << ' ' << mode;
        EXPECT_EQ(c.engine.display().ExpoBox, QString());
    }
}

TEST(CalcDisplayTest, DigitLimitRoutines)
{
    using Calc::Engine;
    EXPECT_EQ(Engine::FormatSignificant(QStringLiteral("5")), QStringLiteral("5."));
    EXPECT_EQ(Engine::FormatSignificant(QStringLiteral("1.5E+20")), QStringLiteral("1.5E+20"));
    EXPECT_EQ(Engine::FormatSignificant(QStringLiteral("-0.666666666666667")), QStringLiteral("-0.66666666666667"));
    EXPECT_EQ(Engine::LimitDigits(QStringLiteral("123456789012345")), QStringLiteral("123456789012345"));
    EXPECT_EQ(Engine::LimitDigits(QStringLiteral("-1.23456789012345")), QStringLiteral("-1.23456789012345"));
    EXPECT_EQ(Engine::FitDigits(QStringLiteral("100000000000000000000.00")), QStringLiteral("1.E+20"));
    EXPECT_EQ(Engine::FitDigits(QStringLiteral("123456.78900000000000")), QStringLiteral("123456.789"));
    EXPECT_EQ(Engine::FitDigits(QStringLiteral("12.5")), QStringLiteral("12.5"));
    EXPECT_EQ(Engine::FitDigits(QStringLiteral("-343426674922284.00")), QStringLiteral("-343426674922284."));
    EXPECT_EQ(Engine::FitDigits(QStringLiteral("-1234567890123456.00")), QStringLiteral("-1.23456789012346E+15"));
}
