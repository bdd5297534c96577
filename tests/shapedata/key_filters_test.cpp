// The keys each kind of number box lets through.

#include "shapedata/key_filters.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using namespace InputFunction;

// Lets the table below read as Yes and No per filter.
enum Accepts { No = 0, Yes = 1 };

// One key code and the answer each filter must give for it. A filter returns the key when it lets
// it through and 0 when it refuses it.
struct KeyRow {
    int key;
    const char *name;
    // decimalNoPoint is DecimalKeyFilter's answer when the text holds no point yet.
    Accepts digit, decimalNoPoint, numeric, distance;
};

// Only ASCII keys pass: digits, Backspace, Tab and Enter everywhere, and the point everywhere but
// the digit box. The distance box adds blank, quote marks, hyphen and slash. Line feed, Esc, zero,
// negative codes and codes above 127 are refused. So is 0x1002E, whose low 16 bits are the full
// stop.
const KeyRow kKeys[] = {
    {'0', "0", Yes, Yes, Yes, Yes},
    {'5', "5", Yes, Yes, Yes, Yes},
    {'9', "9", Yes, Yes, Yes, Yes},
    {8, "Backspace", Yes, Yes, Yes, Yes},
    {9, "Tab", Yes, Yes, Yes, Yes},
    {13, "Enter", Yes, Yes, Yes, Yes},
    {'.', "full stop", No, Yes, Yes, Yes},
    {' ', "blank", No, No, No, Yes},
    {'"', "double quote", No, No, No, Yes},
    {'\'', "apostrophe", No, No, No, Yes},
    {'-', "hyphen-minus", No, No, No, Yes},
    {'/', "slash", No, No, No, Yes},
    {',', "comma", No, No, No, No},
    {'+', "plus", No, No, No, No},
    {'e', "e", No, No, No, No},
    {'E', "E", No, No, No, No},
    {'a', "a", No, No, No, No},
    {10, "line feed", No, No, No, No},
    {27, "Esc", No, No, No, No},
    {0, "nothing", No, No, No, No},
    {-1, "negative", No, No, No, No},
    {-46, "negative full stop", No, No, No, No},
    {128, "above 127", No, No, No, No},
    {0x0661, "Arabic-Indic one", No, No, No, No},
    {0xFF10, "full-width zero", No, No, No, No},
    {0x1002E, "full stop plus 65536", No, No, No, No},
};

TEST(KeyFilters, AcceptedKeys)
{
    for (const KeyRow &row : kKeys) {
        const auto expect = [&](Accepts a) { return a == Yes ? row.key : 0; };
        EXPECT_EQ(DigitKeyFilter(row.key), expect(row.digit)) << row.name;
        // "12" has no point, so the point is accepted here.
        EXPECT_EQ(DecimalKeyFilter(row.key, u"12"), expect(row.decimalNoPoint)) << row.name;
        EXPECT_EQ(NumericKeyFilter(row.key), expect(row.numeric)) << row.name;
        // DistanceKeyFilter must answer the same with or without the text, which the two calls
        // check together.
        EXPECT_EQ(DistanceKeyFilter(row.key, u"5'-6"), expect(row.distance)) << row.name;
        EXPECT_EQ(DistanceKeyFilter(row.key), expect(row.distance)) << row.name;
    }
}

// The point is refused once the text holds one, whatever the selection, because the filter sees
// the whole text and not the caret.
TEST(KeyFilters, DecimalPointOnlyOnce)
{
    EXPECT_EQ(DecimalKeyFilter('.', u"12"), '.');
    EXPECT_EQ(DecimalKeyFilter('.', u""), '.');
    // Also when all of 12.5 is selected and the point would replace it: the whole text counts.
    EXPECT_EQ(DecimalKeyFilter('.', u"12.5"), 0);
    EXPECT_EQ(DecimalKeyFilter('.', u"."), 0);
    EXPECT_EQ(DecimalKeyFilter('7', u"12.5"), '7');
    EXPECT_EQ(DecimalKeyFilter(8, u"12.5"), 8);
    // The decimal point is the full stop whatever the locale: a comma is no point.
    EXPECT_EQ(DecimalKeyFilter('.', u"12,5"), '.');
}

// Only DecimalKeyFilter looks at the text; a second or third point passes the others.
TEST(KeyFilters, OtherFiltersIgnoreTheText)
{
    EXPECT_EQ(NumericKeyFilter('.'), '.');
    EXPECT_EQ(DistanceKeyFilter('.', u"1.5"), '.');
    EXPECT_EQ(DistanceKeyFilter('.', u"1.5.5"), '.');
}

// Any full stop anywhere counts, even after letters or alone; a comma never does.
TEST(KeyFilters, TextHasDecimalPoint)
{
    EXPECT_TRUE(TextHasDecimalPoint(u"12.5"));
    EXPECT_TRUE(TextHasDecimalPoint(u"."));
    EXPECT_TRUE(TextHasDecimalPoint(u"abc."));
    EXPECT_FALSE(TextHasDecimalPoint(u"125"));
    EXPECT_FALSE(TextHasDecimalPoint(u""));
    EXPECT_FALSE(TextHasDecimalPoint(u"12,5"));
    // Accepts a QString as well as a UTF-16 literal.
    const QString text = QStringLiteral("3.25");
    EXPECT_TRUE(TextHasDecimalPoint(text));
}

} // namespace
