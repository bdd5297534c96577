// The calculator's shared routines: reading texts as numbers, the list routines, the snaps, the
// fraction helpers, and the factorial.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_exact_quotient.h"
#include "calculator/engine/calc_lists.h"
#include "calculator/engine/calc_number_text.h"

#include "shapedata/vb_format.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;
using Calc::Engine;
using Calc::Value;

TEST(CalcRoutinesTest, ReadingTextsAsNumbers)
{
    // ReadNumber gives the value and an overflow flag. Blanks anywhere are skipped, and reading
    // stops at the first character that cannot continue the number, such as a comma or a second
    // point. The exponent takes E or D. &H reads hex and &O reads octal. 16 hex F's overflow,
    // while 1E-400 and a zero mantissa with a huge exponent read as 0 without overflow.
    struct Case {
        const char *text;
        double value;
        bool overflow;
    } cases[] = {
        {" 42 ", 42, false},
        {"3.5 kg", 3.5, false},
        {"1 234", 1234, false}, // blanks are ignored wherever they stand
        {"1\t2\n3", 123, false},
        {"1.5E3", 1500, false},
        {"1.5e-3", 0.0015, false},
        {"1.5D3", 1500, false},
        {"1.5 E+03", 1500, false},
        {"-.5", -0.5, false},
        {"abc", 0, false},
        {"", 0, false},
        {"1,234.5", 1, false}, // a comma ends the number
        {"1.2.3", 1.2, false},
        {"5E", 5, false},
        {"&HFF", 255, false},
        {"&hff", 255, false},
        {"&O17", 15, false},
        {"&H1FFFFFFFFFFFFF", 9007199254740991.0, false},
        {"&HFFFFFFFFFFFFFFFF", 0, true},
        {"1E400", 0, true},
        {"1E-400", 0, false},
        {"0.0000E999999999999", 0, false},
    };
    for (const Case &c : cases) {
        const Calc::TextNumber n = Calc::ReadNumber(QString::fromLatin1(c.text));
        EXPECT_EQ(n.value, c.value) << c.text;
        EXPECT_EQ(n.overflow, c.overflow) << c.text;
    }
    // 400 nines overflow. After "0." the same digits round up to 1.0.
    EXPECT_TRUE(Calc::ReadNumber(QString(400, u'9')).overflow);
    EXPECT_EQ(Calc::Val(QStringLiteral("0.") + QString(400, u'9')), 1.0);
}

TEST(CalcRoutinesTest, WhatReadsAsANumberOnTheDisplay)
{
    // ReadsAsNumber accepts plain decimal texts with an optional sign and surrounding blanks. It
    // rejects error texts, fractions, clock texts, E notation, a lone point or sign, and a second
    // point.
    for (const char *yes : {"5.", "-12.5", " 0.25 ", "7", "+3"})
        EXPECT_TRUE(Calc::ReadsAsNumber(QString::fromLatin1(yes))) << yes;
    for (const char *no : {"*Divide by Zero*", "3/4.", "1 2/3.", "09:05:07 PM", "", ".", "-", "1.5E+07", "1.2.3"})
        EXPECT_FALSE(Calc::ReadsAsNumber(QString::fromLatin1(no))) << no;
    EXPECT_TRUE(Calc::IsNumberText(QStringLiteral("1.5E+05")));
    EXPECT_TRUE(Calc::IsNumberText(QStringLiteral("3.E+00")));
    EXPECT_FALSE(Calc::IsNumberText(QStringLiteral("expt")));
    EXPECT_FALSE(Calc::IsNumberText(QStringLiteral("Error")));
    // Of these texts only "0." is a number text, while E forms such as "1.5E+05" and "3.E+00" pass
    // above.
    for (const char *no : {"", "-", ".", "1E", "1E+", "E5", "1.5.2", "12a", "0.", "1 2"})
        EXPECT_EQ(Calc::IsNumberText(QString::fromLatin1(no)), std::string(no) == "0.") << no;
    // Scientific notation with all digits, as "0." with 100 "#" and "E+00" writes it.
    for (double v : {2.0 / 3, 3.0, -3.0, 0.0, 1.5e20, -1.5e-5, 1e-99, 123456789012345.0, 0.1 + 0.2, 1e99, 9.5})
        EXPECT_EQ(Calc::FullText(v), VbFormat::Format(v, Calc::HashPattern(100) + u"E+00"_s)) << v;
    EXPECT_EQ(Calc::FullText(2.0 / 3), QStringLiteral("6.66666666666667E-01"));
    // The same layout with every digit of the double: read back, the very same value.
    EXPECT_EQ(Calc::ExactText(2.0 / 3), QStringLiteral("6.666666666666666E-01"));
    // ExactText writes only the digits the double needs: 3 gives "3.E+00", and negative zero loses
    // its sign.
    EXPECT_EQ(Calc::ExactText(3), QStringLiteral("3.E+00"));
    EXPECT_EQ(Calc::ExactText(-0.0), QStringLiteral("0.E+00"));
    EXPECT_EQ(Calc::ExactText(-950.5625), QStringLiteral("-9.505625E+02"));
    EXPECT_EQ(Calc::ExactText(1e-99), QStringLiteral("1.E-99"));
    // Each text ExactText writes reads back through Val as the same double, from the largest
    // double down to a subnormal.
    for (double v : {std::sqrt(2.0), 2.0 / 3, -1.0 / 3, 0.1 + 0.2, 1.7976931348623157e308, 4.9e-324, 1e99, -123.456})
        EXPECT_EQ(Calc::Val(Calc::ExactText(v)), v) << v;
    // A number operand is written as its ExactText, and a text operand as the text itself.
    EXPECT_EQ(Calc::OperandText(Value(std::sqrt(2.0))), QStringLiteral("1.4142135623730951E+00"));
    EXPECT_EQ(Calc::OperandText(Value(QStringLiteral("Error"))), QStringLiteral("Error"));
    EXPECT_EQ(Calc::TextExponent(1.5e20), 20);
    // 9.999999999999999e99 rounds to 1E+100 at 15 digits, so its exponent counts as 100, not 99.
    EXPECT_EQ(Calc::TextExponent(9.999999999999999e99), 100); // as its 15-digit text
    EXPECT_EQ(Calc::TextExponent(12.5), 0);
    // Without exponent, as "0." with 100 "#" writes it.
    for (double v : {1.5e-5, -1.5e-5, 1.5e20, 1.23456789012345e15, 12.5, 0.0, -2.0 / 3, 1e-99, 1.5e16})
        EXPECT_EQ(Calc::PlainText(v), VbFormat::Format(v, Calc::HashPattern(100)).remove(QRegularExpression(u"\\.$"_s)))
            << v;
}

TEST(CalcRoutinesTest, SplitPositions)
{
    // The count of separators and their 1-based positions: in "12/3/4" the slashes stand at 3 and
    // 5. A text without the separator gives 0, and an empty text gives -1.
    const Calc::SplitResult a = Calc::SplitPositions(QStringLiteral("12/3/4"), u'/');
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(a.positions, (std::vector<int>{3, 5}));
    const Calc::SplitResult b = Calc::SplitPositions(QStringLiteral("3/4"), u'/');
    EXPECT_EQ(b.count, 1);
    EXPECT_EQ(b.positions, (std::vector<int>{2}));
    EXPECT_EQ(Calc::SplitPositions(QStringLiteral("34"), u'/').count, 0);
    EXPECT_EQ(Calc::SplitPositions(QString(), u'/').count, -1);
}

TEST(CalcRoutinesTest, ListRoutines)
{
    Value list;
    // Appending to an empty Value makes it a list with one element.
    CalcProcs::AppendToArray(list, 1.0);
    ASSERT_TRUE(list.isList());
    EXPECT_EQ(list.items().size(), 1u);
    CalcProcs::AppendToArray(list, 2.0);
    CalcProcs::AppendToArray(list, 3.0);
    CalcProcs::AppendToArray(list, 4.0);
    EXPECT_EQ(list, Value::List({1.0, 2.0, 3.0, 4.0}));
    // + sums the list (10), * multiplies it (24), and & joins the elements as text, read back as
    // 1234. An unknown operator, or a Value that is no list, gives 0. Elements are read through
    // their text, so {2, "x", 1/3} sums to 2 + 0 + 0.333333333333333 = 2.333333333333333.
    EXPECT_EQ(Calc::ReduceArray(list, QStringLiteral("+")), 10.0);
    EXPECT_EQ(Calc::ReduceArray(list, QStringLiteral("*")), 24.0);
    EXPECT_EQ(Calc::ReduceArray(list, QStringLiteral("&")), 1234.0);
    EXPECT_EQ(Calc::ReduceArray(list, QStringLiteral("?")), 0.0);
    EXPECT_EQ(Calc::ReduceArray(Value(), QStringLiteral("+")), 0.0);

    Value squares = list;
    // Each element is combined with itself: * squares it, + doubles it, and & repeats a text.
    Calc::SelfApplyElements(squares, QStringLiteral("*"));
    EXPECT_EQ(squares, Value::List({1.0, 4.0, 9.0, 16.0}));
    Value doubled = list;
    Calc::SelfApplyElements(doubled, QStringLiteral("+"));
    EXPECT_EQ(doubled, Value::List({2.0, 4.0, 6.0, 8.0}));
    Value texts = Value::List({u"ab"});
    Calc::SelfApplyElements(texts, QStringLiteral("&"));
    EXPECT_EQ(texts, Value::List({u"abab"}));
    Calc::ReverseArray(list);
    EXPECT_EQ(list, Value::List({4.0, 3.0, 2.0, 1.0}));

    // The match ignores the blanks around a text and its case. A second argument that is no list
    // never matches.
    EXPECT_TRUE(Calc::IsInList(Value(u" expt "), Value::List({u"+", u"EXPT"})));
    EXPECT_FALSE(Calc::IsInList(Value(u"*"), Value::List({u"+"})));
    EXPECT_FALSE(Calc::IsInList(Value(u"+"), Value(u"+"))); // no list
    // An element's value is the number its text reads as: a text that is no number counts 0.
    EXPECT_EQ(Calc::ReduceArray(Value::List({2.0, u"x", 1.0 / 3}), QStringLiteral("+")), 2.333333333333333);
}

TEST(CalcRoutinesTest, AFullListKeepsItsValues)
{
    // At kMaxListSize a list counts as dimensioned. A further append returns false and leaves the
    // size as it was, and a plain number is not dimensioned.
    Value list = Value::List(Calc::ValueList(CalcProcs::kMaxListSize, Value(1.0)));
    EXPECT_TRUE(CalcProcs::IsArrayDimensioned(list));
    EXPECT_FALSE(CalcProcs::AppendToArray(list, 2.0));
    EXPECT_EQ(list.items().size(), static_cast<size_t>(CalcProcs::kMaxListSize));
    EXPECT_FALSE(CalcProcs::IsArrayDimensioned(Value(3.0)));
}

TEST(CalcRoutinesTest, Snaps)
{
    // With 13, a value 1e-14 from 1 or from 0 snaps to it, while 0.5 stays.
    EXPECT_EQ(Calc::SnapToUnitOrZero(0.99999999999999, 13), 1.0);
    EXPECT_EQ(Calc::SnapToUnitOrZero(0.00000000000001, 13), 0.0);
    EXPECT_EQ(Calc::SnapToUnitOrZero(0.5, 13), 0.5);
    // A value that runs into enough nines rounds up, and the sign is kept (-1). 2.99999999999998
    // stays as it is.
    EXPECT_EQ(Engine::RoundUpNines(2.999999999999995), 3.0);
    EXPECT_EQ(Engine::RoundUpNines(-0.999999999999995), -1.0);
    EXPECT_EQ(Engine::RoundUpNines(2.99999999999998), 2.99999999999998);
    // 4.9999999999995 (5e-13 below 5) snaps to 5, while 4.999999999995 (5e-12 below) stays.
    EXPECT_EQ(Engine::RoundNearInteger(4.9999999999995), 5.0);
    EXPECT_EQ(Engine::RoundNearInteger(4.999999999995), 4.999999999995);
    // Angles close to a whole number snap to it, from above (90) or from below (60, -1);
    // 60.00000001 is too far away.
    EXPECT_EQ(Engine::SnapWholeAngle(90.00000000000017), 90.0);
    EXPECT_EQ(Engine::SnapWholeAngle(59.9999999999999), 60.0);
    EXPECT_EQ(Engine::SnapWholeAngle(60.00000001), 60.00000001);
    // Never onto 0: a tiny angle is an angle.
    EXPECT_EQ(Engine::SnapWholeAngle(5.7e-13), 5.7e-13);
    EXPECT_EQ(Engine::SnapWholeAngle(-1e-12), -1e-12);
    EXPECT_EQ(Engine::SnapWholeAngle(-0.9999999999999997), -1.0);
}

TEST(CalcRoutinesTest, PowerRules)
{
    // A negative base with the exponent 1/3 gives a real root: (-8)^(1/3) = -2. (-8)^(-1/3),
    // (-4)^0.5, 0^-1 and 10^400 are invalid. Whole exponents keep the sign rules: (-2)^-3 =
    // -0.125.
    struct Case {
        double a, b, value;
        bool invalid;
    } cases[] = {
        {2, 3, 8, false},        {-2, 3, -8, false},      {-2, 2, 4, false}, {-8, 1.0 / 3, -2, false},
        {-8, -1.0 / 3, 0, true}, {-4, 0.5, 0, true},      {-2, 0, 1, false}, // any number to the power 0
        {-2, -2, 0.25, false},   {-2, -3, -0.125, false}, {0, -1, 0, true},  // no value
        {10, 400, 0, true},                                                  // beyond the range
    };
    for (const Case &c : cases) {
        const Calc::PowerResult p = Engine::SafePower(c.a, c.b);
        EXPECT_EQ(p.invalid, c.invalid) << c.a << " ^ " << c.b;
        if (!c.invalid) {
            // The value is compared only when valid, and within 1e-14, because a root may not come
            // out exact.
            EXPECT_NEAR(p.value, c.value, 1e-14) << c.a << " ^ " << c.b;
        }
    }
    // As the cases trace: -2.5 gives 2.5, -3 stays -3, and 2.99999999999999 gives 3.
    EXPECT_EQ(Engine::TrimFraction(-2.5), 2.5);
    EXPECT_EQ(Engine::TrimFraction(-3), -3.0);
    EXPECT_EQ(Engine::TrimFraction(2.99999999999999), 3.0);
    // 3.00000000000001 still counts as whole.
    EXPECT_TRUE(Engine::IsWholeNumber(3.00000000000001));
    EXPECT_FALSE(Engine::IsWholeNumber(0.5));
}

TEST(CalcRoutinesTest, FractionHelpers)
{
    // The result is optional: 142857 divides 999999, and gcd(75, 100) is 25. A zero operand gives
    // 0, and 1e15 lies beyond the 32-bit range, so there is no result.
    EXPECT_EQ(Engine::GreatestCommonDivisor(142857, 999999), 142857L);
    EXPECT_EQ(Engine::GreatestCommonDivisor(75, 100), 25L);
    EXPECT_EQ(Engine::GreatestCommonDivisor(7, 0), 0L);
    EXPECT_EQ(Engine::GreatestCommonDivisor(1e15, 3), std::nullopt); // beyond the 32-bit range
    // The period and block of a repeating decimal: 1/3 gives "3", 1.142857142857143 gives "142857"
    // with period 6, and 1/11 gives "09". 1/6 and 2.5 find none and report period -1.
    const Calc::RepeatingDigits third = Engine::FindRepeatingDigits(1.0 / 3);
    EXPECT_EQ(third.period, 1);
    EXPECT_EQ(third.block, QStringLiteral("3"));
    const Calc::RepeatingDigits seventh = Engine::FindRepeatingDigits(1.142857142857143);
    EXPECT_EQ(seventh.period, 6);
    EXPECT_EQ(seventh.block, QStringLiteral("142857"));
    EXPECT_EQ(Engine::FindRepeatingDigits(1.0 / 11).block, QStringLiteral("09"));
    EXPECT_EQ(Engine::FindRepeatingDigits(1.0 / 6).period, -1);
    EXPECT_EQ(Engine::FindRepeatingDigits(2.5).period, -1);

    Calc::State s;
    // EvaluateFraction reads "whole/numerator/denominator" or "numerator/denominator", and
    // ImproperFractionText writes the last fraction read as improper. 1/2/3 gives 5/3, and -2/1/2
    // gives -5/2, so the sign covers the whole part too.
    Engine e(s);
    // 5/3 exactly: 1 + 2/3 in doubles is one unit of the last place less (1.6666666666666665).
    EXPECT_EQ(e.EvaluateFraction(QStringLiteral("1/2/3")).number(), 5.0 / 3);
    EXPECT_EQ(e.ImproperFractionText(), QStringLiteral("5/3"));
    EXPECT_EQ(e.EvaluateFraction(QStringLiteral("-2/1/2")).number(), -2.5);
    EXPECT_EQ(e.ImproperFractionText(), QStringLiteral("-5/2"));
    EXPECT_EQ(e.EvaluateFraction(QStringLiteral("-3/4")).number(), -0.75);
    // A missing or zero denominator gives the text "Error", and a text without a slash comes back
    // unchanged.
    EXPECT_EQ(e.EvaluateFraction(QStringLiteral("3/")), Value(u"Error"));
    EXPECT_EQ(e.EvaluateFraction(QStringLiteral("1/2/0")), Value(u"Error"));
    EXPECT_EQ(e.EvaluateFraction(QStringLiteral("12")), Value(u"12"));
    EXPECT_EQ(e.EvaluateFraction(QStringLiteral("3/00")), Value(u"Error"));
    // A numerator of 1 followed by 309 zeros lies beyond the double range, so the value is
    // infinity.
    EXPECT_EQ(e.EvaluateFraction(QStringLiteral("1/1") + QString(309, u'0') + QStringLiteral("/1")).number(),
              std::numeric_limits<double>::infinity());
}

// A fraction's value is the quotient of its digits rounded once; reading each part as a double and
// dividing rounds up to three times. The expected values are Python's float(Fraction(n, d)).
TEST(CalcRoutinesTest, ExactQuotient)
{
    // Each case is a whole part, a numerator and a denominator as digit texts, with the double
    // expected. An empty whole part or numerator counts as 0.
    struct Case {
        const char *whole, *numerator, *denominator;
        double value;
    } cases[] = {
        {"", "4", "3", 4.0 / 3},
        {"1", "2", "3", 5.0 / 3},
        {"", "0", "7", 0},
        {"", "", "7", 0},
        {"5", "", "8", 5},
        {"", "2387935755679651552843", "138667", 1.7220649149975492e+16}, // dividing doubles: ...549e+16
        {"", "1222451580298161731684", "347977", 3513024080034490.0},     // a tie rounded to even
        {"", "1073259998407073673810", "268629", 3995324400593657.5},
        {"", "12345678901234567890123456789", "98765432109876543210", 124999998.8609375},
        {"0", "1", "3", 1.0 / 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Calc::ExactQuotient(QString::fromLatin1(c.whole), QString::fromLatin1(c.numerator),
                                      QString::fromLatin1(c.denominator)),
                  c.value)
            << c.whole << ' ' << c.numerator << '/' << c.denominator;
    // An empty denominator and an all-zero denominator give no value.
    EXPECT_EQ(Calc::ExactQuotient(u"", u"3", u""), std::nullopt);
    EXPECT_EQ(Calc::ExactQuotient(u"2", u"3", u"000"), std::nullopt);
    // A numerator beyond the double range gives infinity.
    EXPECT_EQ(Calc::ExactQuotient(u"", QString(400, u'9'), u"1"), std::numeric_limits<double>::infinity());
    // The quotient 1/(10^93 + 1) still rounds to the double nearest 1e-93.
    EXPECT_EQ(Calc::ExactQuotient(u"", u"1", u'1' + QString(92, u'0') + u'1'), 1e-93); // 1/(10^93 + 1)

    // Whole numbers that doubles hold exactly divide as doubles do: one correctly rounded division.
    std::mt19937_64 random(26);
    for (int i = 0; i < 20000; ++i) {
        // n takes the top 1 to 53 bits of a random word, so it is below 2^53 and is held exactly
        // by a double.
        const std::uint64_t bits = 1 + random() % 53;
        // d is built the same way plus 1, so it is never 0 and at most 2^53. Both convert exactly,
        // and a single IEEE division is correctly rounded, so the two results must agree.
        const std::uint64_t n = random() >> (64 - bits), d = 1 + (random() >> (64 - (1 + random() % 53)));
        ASSERT_EQ(Calc::ExactQuotient(u"", QString::number(n), QString::number(d)),
                  static_cast<double>(n) / static_cast<double>(d))
            << n << '/' << d;
    }
}

TEST(CalcRoutinesTest, Factorial)
{
    // 0! is 1 and 5! is 120. 170! is still finite, while 171! overflows and gives no value, as do
    // a huge argument and 2.5.
    EXPECT_EQ(Engine::Factorial(0), 1.0);
    EXPECT_EQ(Engine::Factorial(5), 120.0);
    EXPECT_TRUE(Engine::Factorial(170).has_value());
    EXPECT_TRUE(std::isfinite(*Engine::Factorial(170)));
    EXPECT_FALSE(Engine::Factorial(171).has_value());
    EXPECT_FALSE(Engine::Factorial(1e300).has_value());
    EXPECT_FALSE(Engine::Factorial(2.5).has_value());
}

TEST(CalcRoutinesTest, AnglesInEveryUnit)
{
    Calc::State s;
    Engine e(s);
    // In degrees a turn is cut off and the sign kept: 370 gives 10, and -90 stays -90.
    EXPECT_EQ(e.FromDegrees(-90), -90.0); // the sign stays
    EXPECT_EQ(e.FromDegrees(370), 10.0);
    s.GradianMode = true;
    // 90 degrees are 100 gradians, and 500 gradians wrap to 100, which gives 90 degrees.
    EXPECT_EQ(e.FromDegrees(90), 100.0);
    EXPECT_EQ(e.ToDegrees(100), 90.0);
    EXPECT_EQ(e.ToDegrees(500), 90.0);
    s.GradianMode = false;
    s.RadianMode = true;
    // 180 degrees give kPi exactly. The way back is compared within 1e-12.
    EXPECT_EQ(e.FromDegrees(180), Calc::kPi);
    EXPECT_NEAR(e.ToDegrees(Calc::kPi / 2), 90.0, 1e-12);
}
