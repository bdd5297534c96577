// The statistics data: the Data key's list, the seven figures and the data dialog's texts.
#include "calculator/engine/calc_statistics.h"

#include "../../shapedata/qstring_print.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Calc;
using F = StatFigure;

// Builds a list the way the Data key does: one AddData call per value, starting from an empty
// Value, so each case also exercises the first AddData turning that empty Value into a list.
Value Data(std::initializer_list<double> values)
{
    Value data;
    for (const double v : values)
        AddData(data, Value(v));
    return data;
}

TEST(CalcStatistics, TokensNameTheFigures)
{
    // The tokens are listed in StatFigure order, so index i must map both ways to figure i; "data"
    // names no figure and gives nullopt.
    const char16_t *tokens[] = {u"dtn", u"dts", u"ave", u"sqr1", u"sqr2", u"strd0", u"strd1"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(FigureForToken(tokens[i]), static_cast<F>(i));
        EXPECT_EQ(FigureToken(static_cast<F>(i)), QStringView(tokens[i]));
    }
    EXPECT_EQ(FigureForToken(u"data"), std::nullopt);
}

// Worked figures for 2, 4, 6: Count 3, Sum 12, Mean 4, SumSquared 12² = 144, SumOfSquares 4 + 16 +
// 36 = 56, PopulationSd sqrt((4 + 0 + 4) / 3) = sqrt(8/3), SampleSd sqrt(8 / 2) = 2.
TEST(CalcStatistics, SevenFigures)
{
    struct Case {
        const char *name;
        Value data;
        F figure;
        double value;
    } cases[] = {
        {"2, 4, 6: Cnt", Data({2, 4, 6}), F::Count, 3},
        {"2, 4, 6: Sx", Data({2, 4, 6}), F::Sum, 12},
        {"2, 4, 6: Mean", Data({2, 4, 6}), F::Mean, 4},
        {"2, 4, 6: Sx1", Data({2, 4, 6}), F::SumSquared, 144},
        {"2, 4, 6: Sx2", Data({2, 4, 6}), F::SumOfSquares, 56},
        {"2, 4, 6: Sdx", Data({2, 4, 6}), F::PopulationSd, std::sqrt(8.0 / 3.0)},
        {"2, 4, 6: Sdxn", Data({2, 4, 6}), F::SampleSd, 2},
        {"equal values: Sdx", Data({1.1, 1.1, 1.1}), F::PopulationSd, 0},
        {"equal values: Sdxn", Data({1.1, 1.1, 1.1}), F::SampleSd, 0},
        {"many equal values: Sdx", Data({0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7}), F::PopulationSd, 0},
        {"-2, 2: Sdx", Data({-2, 2}), F::PopulationSd, 2},
        {"one value: Sdx", Data({2}), F::PopulationSd, 0},
        {"a square is read back at 15 digits", Data({1.0 / 3.0}), F::SumOfSquares, 0.111111111111111},
        {"an element is read at 15 digits", Data({1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0}), F::Sum, 0.999999999999999},
        {"a text element that is no number counts 0", Value::List({Value(4.0), Value(u"abc")}), F::Mean, 2},
    };
    for (const Case &c : cases) {
        // Elements are read at 15 significant digits: three thirds sum to 0.999999999999999 rather
        // than 1, and a text element with no number counts as 0, so 4 and "abc" average 2.
        const StatOutcome out = DataStatistic(c.data, c.figure);
        EXPECT_TRUE(out.ok) << c.name;
        EXPECT_DOUBLE_EQ(out.value, c.value) << c.name;
        // EXPECT_DOUBLE_EQ tolerates a few ulps, so the zero cases also need an exact comparison:
        // equal values must not leave a tiny rounding remainder.
        if (c.value == 0) {
            EXPECT_EQ(out.value, 0.0) << c.name << ": exactly 0";
        }
    }
}

// Each failure here reports "Empty Data", whether the data is missing, an emptied text, an empty
// list, a non-list number, a sum squared past the double range (1e200 + 1e200) or a single square
// past it (1e200²). The one exception is SampleSd of a single value, which fails with an empty
// message.
TEST(CalcStatistics, Errors)
{
    struct Case {
        const char *name;
        Value data;
        F figure;
        const char *message;
    } cases[] = {
        {"no data yet", Value(), F::Count, "Empty Data"},
        {"after deleting every value", Value(u""), F::Mean, "Empty Data"},
        {"an empty list", Value::List(), F::Sum, "Empty Data"},
        {"a number that is no list", Value(3.0), F::Count, "Empty Data"},
        {"Sdxn of one value: the plain error", Data({2}), F::SampleSd, ""},
        {"an overflow", Data({1e200, 1e200}), F::SumSquared, "Empty Data"},
        {"an overflowing square", Data({1e200}), F::SumOfSquares, "Empty Data"},
    };
    for (const Case &c : cases) {
        const StatOutcome out = DataStatistic(c.data, c.figure);
        EXPECT_FALSE(out.ok) << c.name;
        EXPECT_EQ(out.errorMessage, QString::fromLatin1(c.message)) << c.name;
    }
}

// 100000 values exceed a 16-bit count of 65535, so the list size, Count and the last element
// (99999 % 7 = 4) all show that nothing wraps or truncates.
TEST(CalcStatistics, NoSixteenBitLimit)
{
    Value data;
    for (int i = 0; i < 100000; ++i)
        AddData(data, Value(double(i % 7)));
    ASSERT_TRUE(data.isList());
    EXPECT_EQ(data.items().size(), 100000u);
    EXPECT_EQ(DataStatistic(data, F::Count).value, 100000);
    EXPECT_EQ(data.items().back(), Value(double(99999 % 7)));
}

TEST(CalcStatistics, DataKeyKeepsTheValueAsEntered)
{
    Value data;
    AddData(data, Value(1.5));
    // A partial entry like "3/" is kept as text, not converted to a number.
    AddData(data, Value(u"3/"));
    ASSERT_EQ(data.items().size(), 2u);
    EXPECT_TRUE(data.items()[1].isText());
    // The empty text left by deleting everything starts a new list.
    Value emptied(u"");
    AddData(emptied, Value(8.0));
    EXPECT_EQ(emptied, Value::List({Value(8.0)}));
}

TEST(CalcStatistics, DialogTexts)
{
    // Rows are named from index 0 with at least two digits: 0 gives Data-01, 98 gives Data-99, 99
    // gives Data-100.
    EXPECT_EQ(DataRowName(0), QStringLiteral("Data-01"));
    EXPECT_EQ(DataRowName(98), QStringLiteral("Data-99"));
    EXPECT_EQ(DataRowName(99), QStringLiteral("Data-100"));
    struct Case {
        Value value;
        const char *text;
    } cases[] = {
        {Value(2.0), "   2"},
        {Value(1.5), "   1.5"},
        {Value(1.0 / 3.0), "   0.333333333333333"},
        {Value(-2.5e20), "   -2.5E+20"},
        {Value(1.23456789012345E+14), "   123456789012345"},
        {Value(u"7.5"), "   7.5"},
    };
    // Values are indented by three spaces and written at up to 15 significant digits. Larger
    // values switch to E notation (-2.5E+20), but 123456789012345 still fits plainly, and a text
    // value appears as written.
    for (const Case &c : cases)
        EXPECT_EQ(DataValueText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(CalcStatistics, DeletingCheckedValues)
{
    const Value data = Data({1, 2, 3, 4});
    EXPECT_EQ(WithoutChecked(data, {false, true, false, true}), Data({1, 3}));
    EXPECT_EQ(WithoutChecked(data, {false, false, false, false}), data);
    // Checking every element leaves an empty text, not an empty list; that empty text is what
    // AddData later starts a fresh list from.
    const Value all = WithoutChecked(data, {true, true, true, true});
    EXPECT_TRUE(all.isText());
    EXPECT_EQ(all.text(), QString());
}

} // namespace
