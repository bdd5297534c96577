// Key sequences through the engine, as the user presses them, and what the two display fields and
// the error lock show afterwards.

#include "calc_keys_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

using CalcTest::Run;

namespace {

struct Row {
    std::string keys;
    const char *mantissa;
    const char *exponent;
    bool locked;
};

void Check(const Row &r)
{
    const CalcTest::Shown s = Run(QString::fromStdString(r.keys));
    EXPECT_EQ(s.mantissa.toStdString(), r.mantissa) << r.keys;
    EXPECT_EQ(s.exponent.toStdString(), r.exponent) << r.keys;
    EXPECT_EQ(s.locked, r.locked) << r.keys;
}

} // namespace

TEST(CalcEngineTest, NumberEntry)
{
    const Row rows[] = {
        {"", "0.", "", false},
        {"1234567890123456", "123456789012345.", "", false},      // the 16th digit is dropped
        {"1.23456789012345 +/-", "-1.23456789012345", "", false}, // sign and point are no digits
        {"0 0 7", "7.", "", false},
        {"0 . 0 7", "0.07", "", false},
        {".", "0.", "", false},
        {"5 . . 2", "5.2", "", false},
        {"1.5 EXP 3", "1.5", " 03", false},
        {"1.5 EXP 3 4", "1.5", " 34", false},
        {"1.5 EXP 3 4 5", "1.5", " 45", false}, // the last two digits remain
        {"1.5 EXP 3 4 5 +/-", "1.5", "-45", false},
        {"1.5 EXP 7 + 2 EXP 3 =", "15002000.", "", false},
        {"1.5 +/- EXP 7", "-1.5", " 07", false},
        {"1 +/- 5 EXP 2", "-15.", " 02", false}, // the sign typed before the last digit is kept once
        {"1.5 +/- 2 +/- EXP 2", "1.52", " 02", false},
        {"EXP", "0.", "", false},
        {"2 + 3 = EXP", "5.", "", false},
        {"+ 5 =", "5.", "", false},       // + after AC takes its 0
        {"2 + 5 C 3 =", "5.", "", false}, // C drops only the number being typed
        {"2 + 5 C =", "2.", "", false},
        {"PI", "3.14159265358979", "", false},
        {"PI 2", "2.", "", false},
        {"8 / 0 = 5 + Sin", "*Divide by Zero*", "", true}, // locked until AC
        {"8 / 0 = AC", "0.", "", false},
        {"8 / 0 = AC 2 + 3 =", "5.", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

TEST(CalcEngineTest, OperatorChainWithPriority)
{
    const Row rows[] = {
        {"2 + 3 x 4 =", "14.", "", false},
        {"2 x 3 + 4 =", "10.", "", false},
        {"10 - 2 - 3 =", "5.", "", false},
        {"2 + 3 x 4 ^ 2 =", "50.", "", false},
        {"2 ^ 3 ^ 2 =", "64.", "", false}, // left to right
        {"2 x 3 x 4 =", "24.", "", false},
        {"8 / 2 / 2 =", "2.", "", false},
        {"2 + 3 +", "5.", "", false},
        {"2 + 3 -", "3.", "", false}, // an operator of another level leaves the typed number shown
        {"2 x 3 x", "6.", "", false},
        {"2 + x 3 =", "6.", "", false}, // x replaces +
        {"2 + 3 x + 4 =", "7.", "", false},
        {"2 + 3 = x 4 =", "20.", "", false},
        {"2 + 3 = =", "5.", "", false},
        {"2 x 9 Root 2 =", "6.", "", false},
        {"8 / 9 Root 2 =", "2.66666666666667", "", false},
        {"8 +/- Root 3 =", "-2.", "", false},
        {"4 +/- Root 2 =", "*Invalid Power*", "", true},
        {"2 +/- ^ 3 =", "-8.", "", false},
        {"2 +/- ^ 2 =", "4.", "", false},
        {"8 +/- ^ 3 Rcp =", "-2.", "", false}, // the exponent 0.333333333333333
        {"8 +/- ^ 3 Rcp +/- =", "*Invalid Power*", "", true},
        {"8 +/- ^ 0.33333333333333 =", "-1.99999999999999", "", false}, // 14 threes are all one can type
        {"2 +/- ^ 0.5 =", "*Invalid Power*", "", true},
        {"5 Root 0 =", "*Invalid Power*", "", true},
        {"8 / 0 =", "*Divide by Zero*", "", true},
        {"0 ^ 0 =", "*Divide by Zero*", "", true},
        {"1 EXP 99 x 10 =", "*Infinity*", "", true},
        {"1 EXP 99 +/- / 10 =", "0.", "", false}, // below the smallest shown magnitude
        {"1 EXP 60 ^ 2 =", "*Infinity*", "", true},
        {"10 ^ 400 =", "*Invalid Power*", "", true},
        {"0 ^ 2 +/- =", "*Invalid Power*", "", true},
        {"+ =", "0.", "", false},
        {"5 + 3 x", "3.", "", false},
        {"2 + 3 x 4 x", "14.", "", false}, // the same level again shows the chain so far
    };
    for (const Row &r : rows)
        Check(r);
}

// Chain powers keep the base of their own power; operands are kept exactly, not taken back.
TEST(CalcEngineTest, ChainDecisions)
{
    // clang-format off
    const Row rows[] = {
        {"5 - 5 ^ 0 =", "4.", "", false},
        {"2 + 0 ^ 0 =", "*Divide by Zero*", "", true},
        {"2 +/- ^ 0 =", "1.", "", false},
        {"2 +/- ^ 3 x 2 ^ 2 =", "-32.", "", false},
        {"0 ^ 3 x 2 ^ 2 =", "0.", "", false},
        {"1 + 1 EXP 16 x 0 =", "1.", "", false},
        {"2 ^ 2 x 3 ^ 2 =", "36.", "", false},
        {"1 + 2 ^ 2 x 3 ^ 2 =", "37.", "", false},
        {"10 - 2 x 3 ^ 2 / 6 =", "7.", "", false},
        {"1 / 0.5 ^ 5000 =", "*Invalid Power*", "", true},
    };
    // clang-format on
    for (const Row &r : rows)
        Check(r);
}

TEST(CalcEngineTest, ConstantCalculation)
{
    const Row rows[] = {
        {"5 + + 3 =", "8.", "", false},
        {"5 + + 3 = 10 =", "15.", "", false},
        {"5 + + 3 = 10 = =", "20.", "", false},
        {"5 + + + 3 =", "8.", "", false},
        {"2 x x 3 =", "6.", "", false},
        {"2 x x 3 = 4 =", "8.", "", false},
        {"5 - - 8 =", "3.", "", false},
        {"2 / / 10 =", "5.", "", false},
        {"3 ^ ^ 2 =", "8.", "", false},
        {"0 / / 5 =", "*Divide by Zero*", "", true},
        {"0 Root Root 5 =", "*Divide by Zero*", "", true},
        {"0 ^ ^ 0 =", "*Divide by Zero*", "", true},
        {"2 Root Root 4 +/- =", "*Invalid Power*", "", true},
        {"200 ^ ^ 10 =", "*Infinity*", "", true},
    };
    for (const Row &r : rows)
        Check(r);

    CalcTest::Calculator c;
    c.Run("5 + +");
    EXPECT_EQ(c.engine.display().CCalc_Indicator, QStringLiteral("K"));
    c.Run("+");
    EXPECT_EQ(c.engine.display().CCalc_Indicator, QString()); // the third press turns K off
    c.Run("+");
    EXPECT_EQ(c.engine.display().CCalc_Indicator, QStringLiteral("K"));
    c.Run("AC");
    EXPECT_EQ(c.engine.display().CCalc_Indicator, QString());
}

TEST(CalcEngineTest, DisplayModes)
{
    const Row rows[] = {
        {"2 / 3 =", "0.66666666666667", "", false},
        {"5", "5.", "", false},
        {"1 EXP 20 x 1 =", "1.", " 20", false},
        {"2 EXP 5 +/- x 1 =", "2.", "-05", false},
        {"fix2 2 / 3 =", "0.67", "", false},
        {"fix2 2 / 3 = x 3 =", "2.00", "", false}, // X kept all its digits
        {"fix0 0.6 =", "1.", "", false},
        {"fix14 123456.789 =", "123456.789", "", false},
        {"fix14 1 EXP 20 =", "1.", " 20", false},
        {"sci3 1234.56 =", "1.235", " 03", false},
        {"sci0 1234.56 =", "1.", " 03", false},
        {"1.5 EXP 7", "1.5", " 07", false},
        {"1 EXP 15 =", "1.", " 15", false},
        {"123456789012345 x 10 =", "1.23456789012345", " 15", false},
        {"0.0001 =", "0.0001", "", false},
        {"0.00009 =", "9.", "-05", false},
        {"1 / 7 =", "0.14285714285714", "", false}, // the leading 0 counts as a digit
        {"100 / 7 =", "14.2857142857143", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

TEST(CalcEngineTest, Functions)
{
    const Row rows[] = {
        {"4 +/- Sqrt", "*Undefined*", "", true},
        {"16 Sqrt", "4.", "", false},
        {"8 +/- Cubt", "-2.", "", false},
        {"3 Sqr", "9.", "", false},
        {"1 EXP 60 Sqr", "*Infinity*", "", true},
        {"1 EXP 99 Sqr", "*Infinity*", "", true},
        {"2 +/- Cube", "-8.", "", false},
        {"0 Log", "*Out of Range*", "", true},
        {"1 +/- Log", "*Out of Range*", "", true},
        {"1000 Log", "3.", "", false},
        {"800 aLn", "*Undefined*", "", true},
        {"300 aLn", "*Infinity*", "", true},
        {"500 aLog", "*Undefined*", "", true},
        {"2 aLog", "100.", "", false},
        {"1 aLn Ln", "1.", "", false},
        {"0 Rcp", "*Divide by Zero*", "", true},
        {"4 Rcp", "0.25", "", false},
        {"0 Fact", "1.", "", false},
        {"5 Fact", "120.", "", false},
        {"2.5 Fact", "*Error*", "", true},
        {"3 +/- Fact", "*Out of Range*", "", true},
        {"20 Fact", "2.43290200817664", " 18", false},
        {"69 Fact", "1.71122452428141", " 98", false},
        {"70 Fact", "*Infinity*", "", true},
        {"171 Fact", "*Infinity*", "", true},
        {"180 Sin", "0.", "", false},
        {"90 Cos", "0.", "", false},
        {"270 Cos", "0.", "", false},
        {"180 Tan", "0.", "", false},
        {"0 Sin", "0.", "", false},
        {"30 Sin", "0.5", "", false},
        {"45 Tan", "1.", "", false},
        {"90 Tan", "*Out of Range*", "", true},
        {"270 Tan", "*Out of Range*", "", true},
        {"rad PI Sin", "0.", "", false},
        {"rad PI / 2 = Tan", "*Out of Range*", "", true},
        {"grad 400 Sin", "0.", "", false},
        {"grad 1 iSin", "100.", "", false},
        {"rad 1 +/- iCos", "3.14159265358979", "", false},
        {"2 iSin", "*Undefined*", "", true},
        {"1 iTanh", "*Undefined*", "", true},
        {"1 +/- iTanh", "*Undefined*", "", true},
        {"0.5 iTanh", "0.54930614433406", "", false},
        {"1000 Tanh", "1.", "", false},
        {"1000 +/- Tanh", "-1.", "", false},
        {"800 Sinh", "*Undefined*", "", true},
        {"800 +/- Cosh", "*Undefined*", "", true},
        {"1 Sinh", "1.1752011936438", "", false},
        {"0.5 iCosh", "*Undefined*", "", true},
        {"1 iCosh", "0.", "", false},
        {"12 +/-", "-12.", "", false},
        {"12 +/- +/-", "12.", "", false},
        {"0 . +/-", "0.", "", false},
        {"5 = +/-", "-5.", "", false},
        {"5 + 3 C", "0.", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

TEST(CalcEngineTest, FunctionDecisions)
{
    const Row rows[] = {
        {"450 Tan", "*Out of Range*", "", true}, // the angle is reduced to one turn first
        {"540 Sin", "0.", "", false},
        {"450 Cos", "0.", "", false},
        {"180 +/- Sin", "0.", "", false},
        {"90 +/- Tan", "*Out of Range*", "", true},
        {"0 iCos", "90.", "", false}, // the inverse functions snap to whole degrees
        {"0.5 iCos", "60.", "", false},
        {"0.5 iSin", "30.", "", false},
        {"1 iTan", "45.", "", false},
        {"rad 0 iCos", "1.5707963267949", "", false},
        {"100000000 +/- iSinh", "-19.1138279245123", "", false},
        {"2 iSinh", "1.44363547517881", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

// A negative angle was turned into a positive one by adding a full turn, so the error of the 15-digit
// pi showed in its last digit; an angle just below 0 became one just below a full turn and was
// snapped to 0.
TEST(CalcEngineTest, NegativeAnglesGiveTheValuesOfTheirTwins)
{
    const Row rows[] = {
        {"30 +/- Sin", "-0.5", "", false},
        {"45 +/- Tan", "-1.", "", false},
        {"10 +/- Sin", "-0.17364817766693", "", false},
        {"10 Sin", "0.17364817766693", "", false},
        {"45 +/- Cos", "0.70710678118655", "", false},
        {"45 Cos", "0.70710678118655", "", false},
        {"rad 1 +/- EXP 9 +/- Sin", "-1.", "-09", false},
        {"rad 6.2 +/- EXP 12 +/- Sin", "-6.2", "-12", false},
        {"rad 6.2 EXP 12 +/- Sin", "6.2", "-12", false},
        {"0.00000000001 +/- Sin", "-1.74532925199433", "-13", false},
        {"359.99999999999 +/- Sin", "0.", "", false}, // as 359.99999999999 Sin: a whole turn
        {"359.99999999999 Sin", "0.", "", false},
        {"270 +/- Tan", "*Out of Range*", "", true},
        {"270 +/- Cos", "0.", "", false},
        {"grad 380 Sin", "-0.30901699437495", "", false}, // -Sin 20
        {"grad 20 Sin", "0.30901699437495", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

// Sin and Tan of -x are those of x negated, Cos the same, to the last bit, in every angle mode.
TEST(CalcEngineTest, CircularFunctionsAreOddOrEven)
{
    std::vector<double> angles;
    for (int k = 1; k <= 4000; ++k)
        angles.push_back(k * 0.173);
    for (int quarter = 0; quarter <= 16; ++quarter)
        for (const double off : {0.0, 1e-14, 1e-11, 1e-9, 1e-6})
            for (const double unit : {90.0, 100.0, Calc::kPi / 2})
                angles.push_back(quarter * unit + off);
    for (const double v : {1e-300, 1e-20, 1e-12, 6.2e-12, 1e10, 123456789012345.0, 1e20})
        angles.push_back(v);
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> any(0, 2000);
    for (int i = 0; i < 4000; ++i)
        angles.push_back(any(random));

    struct Function {
        const char *name;
        void (Calc::Engine::*run)();
        double parity; // -1 odd, 1 even
    };
    const Function functions[] = {
        {"Sin", &Calc::Engine::FnSin, -1}, {"Cos", &Calc::Engine::FnCos, 1}, {"Tan", &Calc::Engine::FnTan, -1}};
    for (const char *mode : {"", "rad", "grad"}) {
        CalcTest::Calculator c(QString::fromLatin1(mode));
        // The value a function hands to number entry, or nothing when it fails.
        auto value = [&c](void (Calc::Engine::*run)(), double x) -> std::optional<double> {
            c.state.X = x;
            c.state.KeyToken.clear();
            (c.engine.*run)();
            if (c.state.KeyToken == u"Error")
                return std::nullopt;
            return c.state.PendingValue;
        };
        for (const Function &f : functions) {
            for (const double x : angles) {
                const std::optional<double> plus = value(f.run, x);
                const std::optional<double> minus = value(f.run, -x);
                ASSERT_EQ(plus.has_value(), minus.has_value()) << mode << ' ' << f.name << ' ' << x;
                if (plus) {
                    ASSERT_EQ(*minus, f.parity * *plus) << mode << ' ' << f.name << ' ' << x;
                }
            }
        }
    }
}

// A computed value taken by the next operator or = was cut to the 15 digits shown.
TEST(CalcEngineTest, ComputedOperandsKeepEveryDigit)
{
    const Row rows[] = {
        {"2 Sqrt x 2 Sqrt =", "2.", "", false},
        {"2 Sqrt Sqr", "2.", "", false},
        {"908 / 832 = +/- x 871 =", "-950.5625", "", false},
        {"2 Sqrt +/- x 2 Sqrt =", "-2.", "", false},
        {"2 Sqrt Min AC Mr x 2 Sqrt =", "2.", "", false},
        {"2 Sqrt Min x 2 Sqrt =", "2.", "", false},
        {"2 Sqrt = XtoY x 2 Sqrt =", "2.", "", false},
        {"2 Sqrt Sexa x 2 Sqrt =", "2.", "", false},
        {"2 Sqrt x x 1 = =", "2.", "", false}, // K applied again to the last result
        {"fix2 2 Sqrt x 2 Sqrt =", "2.00", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

// Results near 0 were lost: the inverse functions snapped them to the whole angle 0, the
// hyperbolic functions computed them as the difference of two exponentials.
TEST(CalcEngineTest, TinyValuesStayWhatTheyAre)
{
    const Row rows[] = {
        {"1 EXP 14 +/- iTan", "5.72957795130824", "-13", false},
        {"rad 1 EXP 12 +/- iTan", "1.", "-12", false},
        {"rad 1 EXP 12 +/- iSin", "1.", "-12", false},
        {"1 EXP 12 +/- iSin", "5.72957795130824", "-11", false},
        {"1 EXP 12 +/- Sinh", "1.", "-12", false},
        {"1 EXP 13 +/- Tanh", "1.", "-13", false},
        {"1 EXP 8 +/- iSinh", "1.", "-08", false},
        {"1 EXP 8 +/- iTanh", "1.", "-08", false},
        {"1 +/- EXP 8 +/- iTanh", "-1.", "-08", false},
        {"0 iTan", "0.", "", false},
        {"0.99999999999999 iTan", "45.", "", false}, // a whole angle other than 0 still snaps
        {"709.9 Sinh", "*Undefined*", "", true},     // e^709.9 overflows: no value, as before
        {"710 +/- Sinh", "*Undefined*", "", true},
        {"230 Sinh", "3.86100924999192", " 99", false},
    };
    for (const Row &r : rows)
        Check(r);
}

// A key that cannot apply at that point of the entry left a text that was no number (4E+00/.,
// 1/3.14159265358979., an exponent field of " .4"); P>R and R>P took a fraction's first part and
// let the angle's digits go into the exponent or the fraction.
TEST(CalcEngineTest, KeysThatCannotApplyAreIgnored)
{
    const Row rows[] = {
        {"4 EXP Frc", "4.", " 00", false},
        {"4 EXP Frc 5", "4.", " 05", false},
        {"4 EXP 2 Back Back Frc 3", "4/3.", "", false}, // the exponent erased: a whole number again
        {"1 Frc PI", "1/.", "", false},
        {"1 Frc PI 2 =", "0.5", "", false},
        {"8 EXP Asex 7 7 . 4", "8.", " 74", false},
        {"8 EXP Asex =", "8.", "", false},
        {"12.51 Asex", "12°30'36\".", "", false},
        {"3 Frc 4 PtoR 30 =", "0.64951905283833", "", false},
        {"3 Frc 4 RtoP 1 =", "1.25", "", false},
        {"1.5 EXP 7 PtoR 30 =", "12990381.0567666", "", false},
        {"1.5 EXP 7 PtoR 30", "30.", "", false},
        {"3 Frc = PtoR", "*Divide by Zero*", "", true},
    };
    for (const Row &r : rows)
        Check(r);
}

// A fraction ended by a key that keeps the entry (Min) became the number typed in all its
// digits: an exponent went onto the whole number typed before ab/c (3/4 Min EXP 2 = gave 300), Back
// and EXP on 3/471 showed 16 and 17 digits (0.0063694267515923) in a field of 15, and a value in
// its exponent form (4/499999999999999999 is 8E-18) took a typed point as "8." and "-8.".
TEST(CalcEngineTest, AFractionsValueTypedOnStaysANumber)
{
    const Row rows[] = {
        {"3 Frc 4 Min EXP 2 =", "75.", "", false},
        {"3 Frc 4 Min 5", "0.755", "", false},
        {"3 Frc 471 Min EXP", "3/471.", "", false}, // a value no typing gives: nothing to go on with
        {"3 Frc 471 Min Back", "3/471.", "", false},
        {"3 Frc 471 Min 5", "5.", "", false},
        {"3 Frc 471 +/- +/- EngR +/- EXP", "-0.00636942675159", "", false}, // the sign typed no number
        {"3 Frc 471 Min x 471 =", "3.", "", false},                         // the value itself keeps every digit
        {"4 Frc 499999999999999999 Asex .", "0.", "", false},
        {"4 Frc 499999999999999999 Min 2 =", "2.", "", false},
        {"4 Frc 499999999999999999 Min x 5 =", "4.", "-17", false},
    };
    for (const Row &r : rows)
        Check(r);
}

// A fraction's value became the next operand in the 15 digits of its text (4 ab/c 3 x 3 = gave
// 3.99999999999999), and a mixed number was 1 + 2/3 in doubles rather than 5/3.
TEST(CalcEngineTest, AFractionsValueIsTheQuotientTyped)
{
    const Row rows[] = {
        {"4 Frc 3 x 3 =", "4.", "", false},
        {"8 Frc 79 x 79 =", "8.", "", false},
        {"4 Frc 3 Min x 3 =", "4.", "", false},
        {"4 Frc 3 Min AC Mr x 3 =", "4.", "", false},
        {"1 Frc 2 Frc 3 x 3 =", "5.", "", false},
        {"1 Frc 2 Frc 3 - 1 =", "0.66666666666667", "", false},
        {"4 Frc 3 +/- x 3 =", "-4.", "", false},
        {"4 Frc 3 Sqr x 9 =", "16.", "", false},
        {"3 Frc 4 x 4 =", "3.", "", false},
        // A value too large for a double is no division by zero.
        {"1 Frc 1" + std::string(309, '0') + " Frc 1 =", "*Infinity*", "", true},
        {"1 Frc 1" + std::string(400, '0') + " =", "0.", "", false},
    };
    for (const Row &r : rows)
        Check(r);

    // Whatever the fraction, its denominator times its value shows the numerator again.
    std::mt19937_64 random(26);
    for (int i = 0; i < 3000; ++i) {
        const unsigned long long n = 1 + random() % 999999999, d = 1 + random() % 999999999;
        const std::string keys = std::to_string(n) + " Frc " + std::to_string(d);
        CalcTest::Calculator c;
        c.Run(QString::fromStdString(keys + " ="));
        ASSERT_EQ(c.state.X.number(), static_cast<double>(n) / static_cast<double>(d)) << keys;
        ASSERT_EQ(c.Run(QString::fromStdString("x " + std::to_string(d) + " =")).mantissa, QString::number(n) + u'.')
            << keys;
    }
}

// A fraction without a denominator sets the error lock as it ends; the shifts and Asex then wrote
// a number or an angle over the error (3/ EngL showed 3. 00) and a function its own error.
TEST(CalcEngineTest, TheErrorLockAlwaysShowsTheError)
{
    const Row rows[] = {
        {"3 Frc EngL", "*Divide by Zero*", "", true},
        {"3 Frc EngR", "*Divide by Zero*", "", true},
        {"3 Frc Asex", "*Divide by Zero*", "", true},
        {"3 Frc EngL C", "*Divide by Zero*", "", true},
        {"3 Frc EngL EngR Asex Dc 5 . +/- Back =", "*Divide by Zero*", "", true},
        {"3 Frc Log", "*Divide by Zero*", "", true}, // not Out of Range: the log of no number
        {"3 Frc Fact", "*Divide by Zero*", "", true},
        {"3 Frc 4 Frc EngL", "*Divide by Zero*", "", true},
        {"3 Frc Sexa", "*Divide by Zero*", "", true},
        {"3 Frc =", "*Divide by Zero*", "", true},
        {"3 Frc Sqrt", "*Divide by Zero*", "", true},
        {"3 Frc EngL AC 2 EngL", "2.", " 00", false},
    };
    for (const Row &r : rows)
        Check(r);

    // Nor does a mode change show X over the error.
    CalcTest::Calculator c;
    c.Run("2 Sqrt 8 / 0 =");
    c.state.FixPrecision = 2;
    c.engine.RefreshDisplay();
    EXPECT_EQ(c.engine.display().DisplayBox, QStringLiteral("*Divide by Zero*"));

    // An error ends a running clock, which would show its time over it: M+ ends a fraction while
    // the clock runs.
    CalcTest::Calculator clock;
    clock.engine.hooks().RegisterAdd = [](Calc::Engine &e) { e.CommitFraction(); };
    clock.Run("3 Frc");
    clock.engine.TimeKey();
    ASSERT_TRUE(clock.engine.ClockRunning());
    clock.Run("Mplus");
    EXPECT_FALSE(clock.engine.ClockRunning());
    clock.engine.ShowClock(QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    EXPECT_EQ(clock.engine.display().DisplayBox, QStringLiteral("*Divide by Zero*"));
    EXPECT_EQ(clock.engine.display().DateBox, QString());
}

// Back that erased a fraction's mark showed the number left (-3.), which + took, while X kept the
// number typed before ab/c (3) for every other key.
TEST(CalcEngineTest, BackPastAFractionMarkLeavesXAsShown)
{
    const Row rows[] = {
        {"3 Frc +/- Back", "-3.", "", false},
        {"3 Frc +/- Back + 1 =", "-2.", "", false},
        {"3 Frc +/- Back Min AC Mr", "-3.", "", false},
        {"3 Frc +/- Back Sexa", "-3.", "", false},
        {"3 Frc +/- Back Rcp", "-0.33333333333333", "", false},
        {"3 Frc +/- Back EngL", "-3.", " 00", false},
        {"3 Frc +/- Back Dc", "-3.", "", false},
        {"3 Frc +/- Back x x 2 =", "-6.", "", false}, // K is the value shown
        {"3 Frc +/- Back EXP 2 =", "-300.", "", false},
        {"12 Frc 3 Back Back Sqr", "144.", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

// A mixed number ended by Min was typed on in its 15 digits: a digit after it was dropped
// (1 2/3 Min 5 showed 1 2/3.), Back and EXP changed its hidden digits. It is a computed value, as
// is every fraction whose value its digits do not give exactly.
TEST(CalcEngineTest, AMixedNumberEndedByMinIsAComputedValue)
{
    const Row rows[] = {
        {"1 Frc 2 Frc 3 Min 5", "5.", "", false},
        {"1 Frc 2 Frc 3 Min Back", "1 2/3.", "", false},
        {"1 Frc 2 Frc 3 Min EXP", "1 2/3.", "", false},
        {"1 Frc 2 Frc 3 Min EXP 2 =", "2.", "", false},
        {"1 Frc 2 Frc 3 Min .", "0.", "", false},
        {"1 Frc 2 Frc 3 Min x 3 =", "5.", "", false},
        {"1 Frc 1 Frc 2 Min 5", "5.", "", false},
        {"1 Frc 2 Frc 3 Mr 5", "5.", "", false},
        {"4 Frc 3 Min 5", "5.", "", false},
        {"2 Frc 3 Min 5", "5.", "", false},
        {"3 Frc 4 Min 5", "0.755", "", false}, // 0.75 is what its digits give: typed on
    };
    for (const Row &r : rows)
        Check(r);
}

// d/c of a value whose fraction lies beyond the display's digits showed 0/1. (and 0. on the next
// press) for 5.7E-13: the leading zeros of its decimals looked like a repeating block. Nothing
// converts it, so the display keeps showing the value; a run of nines is no repeating block either.
TEST(CalcEngineTest, ConvertingAValueBelowTheFractionsReachShowsTheValue)
{
    const Row rows[] = {
        {"1 EXP 14 +/- iTan Dc", "5.72957795130824", "-13", false},
        {"1 EXP 14 +/- iTan Dc Dc", "5.72957795130824", "-13", false},
        {"1 EXP 14 +/- iTan +/- Dc", "-5.72957795130824", "-13", false},
        {"1 EXP 14 +/- iTan Dc 2.5 = Dc", "2 1/2.", "", false}, // the d/c state did not move
        {"2.000000000001 = Dc", "2.000000000001", "", false},   // was 2 0/1.
        {"0.00000000001 = Dc", "1.", "-11", false},
        {"0.99999999999 = Dc", "0.99999999999", "", false}, // was 1/1.
        {"1.99999999999 = Dc", "1.99999999999", "", false}, // was 1 1/1.
        {"1 EXP 9 +/- = Dc", "1/1000000000.", "", false},   // within reach: converted
        {"2.000000001 = Dc", "2 1/1000000000.", "", false},
        {"0.9999 = Dc", "9999/10000.", "", false},
        {"0.999999999999 = Dc", "1.", "", false}, // twelve nines are 1, as d/c always rounded them
    };
    for (const Row &r : rows)
        Check(r);
}

// A mixed number's numerator has no length limit, so X reaches 1E+100 and more; d/c wrote the
// value's text into the two-digit exponent field (1. 00). Such a value is the error Infinity, as
// = shows it; a value just below the range is converted as before.
TEST(CalcEngineTest, ConvertingAValueBeyondTheDisplaysRangeShowsInfinity)
{
    const std::string googol = "1 Frc 1" + std::string(100, '0') + " Frc 1 "; // 1E+100
    const std::string belowIt = "4 Frc 9" + std::string(99, '0') + " Frc 1 "; // 9E+99
    const Row rows[] = {
        {googol + "Min Dc", "*Infinity*", "", true},           // showed 1. 00
        {googol + "Data Dc", "*Infinity*", "", true},          // showed 1. 00
        {googol + "EngL Dc", "*Infinity*", "", true},          // showed 1. 00
        {googol + "EngR Dc", "*Infinity*", "", true},          // showed 1. 00
        {googol + "=", "*Infinity*", "", true},                // what Dc now agrees with
        {"999999999999999 EXP 99 Dc", "*Infinity*", "", true}, // showed 9.99999999999999 13
        {belowIt + "Min Dc", "9.", " 99", false},
        {belowIt + "Data Dc", "9.", " 99", false},
        {belowIt + "EngL Dc", "9.", " 99", false},
        {belowIt + "EngR Dc", "9.", " 99", false},
        {"5 EXP 99 Dc", "5.", " 99", false},
    };
    for (const Row &r : rows)
        Check(r);
}

// Fixed 2 counted the minus sign as a digit: -343426674922284 went over to scientific notation.
TEST(CalcEngineTest, FixedModeCountsDigitsAlone)
{
    const Row rows[] = {
        {"fix2 343426674922284 =", "343426674922284.", "", false},
        {"fix2 343426674922284 +/- =", "-343426674922284.", "", false},
        {"fix5 12345678901.5 +/- =", "-12345678901.5", "", false},
        {"fix2 123456789012345 x 10 =", "1.23456789012345", " 15", false},
        {"fix2 123456789012345 x 10 +/- =", "-1.23456789012345", " 15", false},
    };
    for (const Row &r : rows)
        Check(r);
}

TEST(CalcEngineTest, Fractions)
{
    const Row rows[] = {
        {"3 Frc 4", "3/4.", "", false},
        {"3 Frc 4 =", "0.75", "", false},
        {"1 Frc 2 Frc 3", "1 2/3.", "", false},
        {"1 Frc 2 Frc 3 =", "1.66666666666667", "", false},
        {"1 Frc 2 Frc 3 Frc", "1 2/3.", "", false}, // a third part is refused
        {"Frc", "0.", "", false},
        {"0 Frc", "0.", "", false},
        {"2.5 Frc", "2.5", "", false},
        {"3 Frc Frc", "3/.", "", false},
        {"3 Frc 4 +/-", "-3/4.", "", false},
        {"3 Frc 4 +/- +/-", "3/4.", "", false},
        {"3 Frc 4 +/- =", "-0.75", "", false},
        {"3 Frc 4 . 5", "3/45.", "", false}, // no point in a fraction
        {"1 + 1 Frc 2 =", "1.5", "", false},
        {"3 Frc 4 Sqr", "0.5625", "", false},
        {"3 Frc =", "*Divide by Zero*", "", true},
        {"3 Frc 0 =", "*Divide by Zero*", "", true},
        {"1 Frc 2 Frc 0 =", "*Divide by Zero*", "", true},
        {"3 Frc 4 C", "0.", "", false},
        {"12 Frc 3 Back", "12/.", "", false},
        {"12 Frc 3 Back Back", "12.", "", false},
        {"12 Frc 3 Back Back 5 =", "125.", "", false}, // continues as a typed number
        {"2.5 = Dc", "2 1/2.", "", false},
        {"2.5 = Dc Dc", "5/2.", "", false},
        {"2.5 = Dc Dc Dc", "2 1/2.", "", false},
        {"2.5 = Dc 0.75 = Dc", "3/4.", "", false},
        {"0.333333333333333 = Dc", "1/3.", "", false},
        {"1.14285714285714 = Dc", "1 1/7.", "", false},
        {"1 / 11 = Dc", "1/11.", "", false},
        {"0.5 +/- = Dc", "-1/2.", "", false},
        {"1 / 6 = Dc", "0.16666666666667", "", false}, // no period from the first decimal: unchanged
        {"2.9999999999999 = Dc", "3.", "", false},
        {"5 Dc", "5.", "", false},
        {"6 Frc 8 Dc", "3/4.", "", false},
        {"2 Frc 3 Frc 3 Dc", "3.", "", false},
        {"99 +/- Frc 4 Frc 4 Dc", "-100.", "", false},
        // The whole number 1000000000000000 was shown in its text form, 1E+15. (no number).
        {"999999999999999 Frc 4 Frc 4 Dc", "999999999999999 4/4.", "", false},
        {"1.5 +/- = Dc Dc", "-3/2.", "", false},
        // d/c once wrote X over the error text while every key stayed locked.
        {"8 / 0 = Dc", "*Divide by Zero*", "", true},
    };
    for (const Row &r : rows)
        Check(r);
}

TEST(CalcEngineTest, SexagesimalAngles)
{
    const Row rows[] = {
        {"12 Sexa", "12.", "", false},
        {"12 Sexa 30 Sexa", "12.5", "", false},
        {"12 Sexa 30 Sexa 36 Sexa", "12.51", "", false},
        {"12 Sexa 30 Sexa 36 Sexa 45 Sexa", "45.", "", false},
        {"30 Sexa Sexa", "30.5", "", false},
        {"12.51 Asex", "12°30'36\".", "", false},
        {"12.3456789 Asex", "12°20'44.444\"", "", false},
        {"12.5 Asex", "12°30'0\".", "", false},
        {"370.5 Asex", "10°30'0\".", "", false},
        {"9.5 +/- Asex", "-9°30'0\".", "", false},
        {"0.99999999 Asex", "1°0'0\".", "", false}, // 60 seconds carry into the minutes
        {"0.5 +/- Asex", "-0°30'0\".", "", false},  // the sign stays when the degrees are 0
        {"1234.5678901 Asex", "154°34'4.4044\"", "", false},
        {"123.4567891 +/- Asex", "-123.4567891", "", false},
        {"12.51 Asex + 1 =", "13.51", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

TEST(CalcEngineTest, EngineeringShiftsAndBack)
{
    const Row rows[] = {
        {"1500 = EngL", "1500.", " 00", false},
        {"1500 = EngL EngL", "1.5", " 03", false},
        {"1500 = EngL EngL EngL", "0.0015", " 06", false},
        {"1500 = EngL EngL EngL EngR", "1.5", " 03", false},
        {"1500 = EngL EngL EngR", "1500.", " 00", false},
        {"1.5 EXP 5 +/- = EngL", "0.0015", "-02", false},
        {"1.5 EXP 5 +/- = EngR", "1500.", "-08", false},
        {"1500 +/- = EngL", "-1500.", " 00", false},
        {"1500 +/- = EngL EngL", "-1.5", " 03", false},
        {"1.5 EXP 98 = EngL", "1.5", " 98", false},
        // The first press once showed all 18 digits of 0.000123456790123457, more than the display holds.
        {"1 / 8100 = EngR", "0.00012345679012", " 00", false},
        {"1 / 8100 = EngR EngR", "0.12345679012", "-03", false},
        {"1 / 3 = EngL", "0.33333333333333", " 00", false},
        // The shifts once wrote X over the error text while every key stayed locked.
        {"2 Log = 0.5 ArcCosh EngR", "*Undefined*", "", true},
        {"2 Log = 0.5 ArcCosh EngL EngL", "*Undefined*", "", true},
        {"0 EngL", "0.", "", false},
        // An angle text is read for its leading digits.
        {"2 Sqrt Asex EngL", "1.", " 00", false},
        {"1500 = EngL EngL + 1 =", "1501.", "", false},
        {"12.5 Back", "12.", "", false},
        {"12 Back", "1.", "", false},
        {"1 Back", "0.", "", false},
        {". 4 +/- Back Back", "0.", "", false}, // "-0" lost its 0 and left a lone minus, "-."
        {"5 +/- Back", "0.", "", false},
        {"1 Back + 2 =", "2.", "", false},
        {"1.5 EXP 12 Back", "1.5", " 01", false},
        {"1.5 EXP 12 Back Back", "1.5", " 00", false},
        {"1.5 EXP 12 Back Back Back", "1.5", "", false},
        {"1.5 EXP 12 Back Back Back 2", "1.52", "", false},
        {"1.5 EXP 12 +/- Back", "1.5", "-01", false},
        {"1.5 +/- EXP 12 Back Back Back", "-1.5", "", false},
        {"Back", "0.", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

// The first press wrote the value's standard text and appended E+00; where that text had an
// exponent of its own the display read it up to its first "E" and showed another number than X
// (0.00004 as 4. 00, a Fixed 1E+20 as 1. 00). It now shows the plain decimal where that fits the
// display's 15 digits, else the value's exponent form, and the next press goes on from there.
TEST(CalcEngineTest, TheFirstEngineeringShiftShowsTheValue)
{
    const Row rows[] = {
        {"0.00004 EngL", "0.00004", " 00", false}, // showed 4. 00
        {"0.00004 EngR", "0.00004", " 00", false},
        {"0.00004 EngL EngR", "0.04", "-03", false},
        {"0.00004 EngR EngR", "0.04", "-03", false},
        {"0.00004 +/- EngL", "-0.00004", " 00", false},
        {"0.00004 EngL + 1 =", "1.00004", "", false},
        {"fix2 1 EXP 10 Sqr EngL", "1.", " 20", false}, // showed 1. 00 while X was 1E+20
        {"fix2 1 EXP 10 Sqr EngL EngL", "0.001", " 23", false},
        {"fix2 1 EXP 10 Sqr EngR EngR", "1000.", " 17", false},
        {"fix2 1 EXP 20 Min AC Mr EngL", "1.", " 20", false},
        {"fix2 123456789012345 x 1000 = EngL", "1.23456789012345", " 17", false},
        {"fix2 123456789012345 x 1000 = +/- EngL", "-1.23456789012345", " 17", false},
        // A value handed to number entry (MR here; paste, Kout, the functions and statistics go the
        // same way) leaves the mode's text to the shifts; = leaves the value itself.
        {"fix0 9.99999999999999 EXP 99 Min AC Mr EngL", "9.99999999999999", " 99", false},      // was 10. 00
        {"fix0 9.99999999999999 EXP 99 Min AC Mr EngL EngL", "9.99999999999999", " 99", false}, // 18 digits
        {"fix0 9.99999999999999 EXP 99 Min AC Mr EngL EngR", "9999.99999999999", " 96", false},
        {"fix14 1.5 EXP 5 +/- Min AC Mr EngL", "0.000015", " 00", false},
        {"fix14 1.5 EXP 5 +/- Min AC Mr EngL EngL", "0.000000015", " 03", false},
        {"fix14 1.5 EXP 5 +/- x 1 = EngL", "0.0015", "-02", false},
        {"fix2 2 / 3 = Min AC Mr EngL", "0.67", " 00", false}, // the value shown, as the display rounds it
        {"fix2 2 / 3 = EngL", "0.66666666666667", " 00", false},
        {"fix2 1234567890123.45 Min AC Mr EngL", "1234567890123.45", " 00", false},
        {"sci2 1 EXP 20 x 1 = EngL", "0.001", " 23", false},
        {"sci3 1234.56 Min AC Mr EngR", "1235.", " 00", false},
        {"sci3 1234.56 Min AC Mr EngL", "0.001235", " 06", false},
    };
    for (const Row &r : rows)
        Check(r);
}

TEST(CalcEngineTest, PolarAndRectangular)
{
    const Row rows[] = {
        {"2 PtoR 30 =", "1.73205080756888", "", false},
        {"2 PtoR 30 = XtoY", "1.", "", false}, // y = 0.9999999999999991, shown with 14 decimals
        {"2 PtoR 30 = XtoY XtoY", "1.73205080756888", "", false},
        {"3 RtoP 4 =", "5.", "", false},
        {"3 RtoP 4 = XtoY", "53.130102354156", "", false},
        {"rad 3 RtoP 4 = XtoY", "0.92729521800161", "", false},
        {"XtoY", "0.", "", false},
        {"2 PtoR 30 + 1 =", "2.73205080756888", "", false},
        {"3 +/- RtoP 4 = XtoY", "126.869897645844", "", false}, // the full circle
        {"0 RtoP 4 = XtoY", "90.", "", false},
        {"8 / 0 = PtoR 3 =", "*Divide by Zero*", "", true}, // no conversion starts under an error
        {"8 / 0 = RtoP AC 2 + 3 =", "5.", "", false},
        {"0 RtoP 4 =", "4.", "", false},
        {"5 + 2 PtoR 30 = XtoY", "1.", "", false},    // the second result is kept
        {"2 PtoR 30 = 4 PtoR 60 =", "2.", "", false}, // a second conversion starts afresh
        {"2 PtoR 30 = 4 PtoR 60 = XtoY", "3.46410161513775", "", false},
        {"2 + 3 = XtoY", "5.", "", false},
    };
    for (const Row &r : rows)
        Check(r);
}

TEST(CalcEngineTest, ConversionKeyStates)
{
    CalcTest::Calculator c;
    c.Run("2 PtoR PtoR");
    EXPECT_TRUE(c.state.PolarToRectPending);
    EXPECT_EQ(c.state.PolarFirstValue.toText(), QStringLiteral("2")); // the second press did nothing
    c.Run("+");
    EXPECT_FALSE(c.state.PolarToRectPending); // an operator with nothing typed drops the conversion
    EXPECT_FALSE(c.state.ConversionKeyPressed);
    EXPECT_EQ(c.state.SecondResult, Calc::Value()); // no second result stored

    CalcTest::Calculator d;
    d.Run("3 RtoP 4 =");
    EXPECT_FALSE(d.state.RectToPolarPending);
    EXPECT_EQ(d.state.SecondResult.toText(), QStringLiteral("53.130102354156"));

    // X keeps y with all its digits while the display shows 14 decimals.
    CalcTest::Calculator e;
    e.Run("2 PtoR 30 = XtoY");
    EXPECT_EQ(e.state.X.toText(), QStringLiteral("0.999999999999999"));
    EXPECT_LT(e.state.X.number(), 1.0);
    CalcTest::Calculator f(QStringLiteral("rad"));
    f.Run("3 RtoP 4 = XtoY");
    EXPECT_EQ(f.state.X.toText(), QStringLiteral("0.927295218001612"));
}

// A failed paste (here: no text on the clipboard) acts as a key that only ends the entry: the number
// typed is X and the operand of what is pending, a fraction being typed is committed first, and the
// next digit starts a new number. It dropped the number: 12 + 3, Paste, = gave 3, and during
// 3 + 1 2/3 it gave 1 while the display kept 1 2/3.
TEST(CalcEngineTest, AFailedPasteOnlyEndsTheEntry)
{
    const Row rows[] = {
        {"12 + 3 Paste =", "15.", "", false}, // gave 3
        {"12 + 3 Paste", "3.", "", false},
        {"3 + 1 Frc 2 Frc 3 Paste =", "4.66666666666667", "", false}, // gave 1
        {"3 + 1 Frc 2 Frc 3 Paste", "1 2/3.", "", false},
        {"3 + 1 Frc 2 Frc 3 Paste x 3 =", "8.", "", false},
        {"2 + + 5 Paste =", "7.", "", false}, // the constant stays
        {"2 x x 5 Paste = 3 =", "6.", "", false},
        {"1.5 EXP 7 Paste 3 EXP 5 =", "300000.", "", false}, // kept from the last round
        {"1 EXP 12 Paste .", "0.", "", false},
        {"12 + 3 Paste 4 =", "16.", "", false},                   // the next digit starts a new number
        {"2 PtoR 30 Paste + 1 =", "2.73205080756888", "", false}, // the typed angle completes P>R
        {"2 PtoR 30 Paste =", "1.73205080756888", "", false},
        {"2 PtoR 30 Paste = + 1 =", "2.73205080756888", "", false},
        {"3 Frc Paste", "*Divide by Zero*", "", true}, // the fraction's error ends the key
        // A pasted value drops a fraction being typed unevaluated, an unfinished one too.
        {"3 Frc Paste=5 =", "5.", "", false},
        {"3 + 1 Frc 2 Frc 3 Paste=2 =", "5.", "", false},
        {"12 + 3 Paste=%20%20 =", "15.", "", false}, // blanks only
        {"12 + 3 Paste=1E400 =", "15.", "", false},  // a number beyond reach
        // Min leaves the 3 typed also waiting as its operand, and the second + takes that one: the
        // paste lost it, and showed 3 with the constant K on.
        {"3 Min Paste + +", "6.", "", false},
        {"3 Min Paste + + 1 =", "7.", "", false}, // gave 4 (1 + K)
        {"3 Min Paste Paste=%20 + + 1 =", "7.", "", false},
    };
    for (const Row &r : rows)
        Check(r);

    CalcTest::Calculator c;
    c.Run("3 + 1 Frc 2 Frc 3 Paste");
    EXPECT_EQ(c.state.X.number(), 5.0 / 3); // X was 1
    EXPECT_FALSE(c.state.FractionEntry);
}
