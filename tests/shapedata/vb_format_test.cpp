// The number patterns and the leading-number reader, in the C locale whatever the user's locale.

#include "shapedata/vb_format.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

// One formatting example. The source names where the pattern is met, so a failing row can be found
// by that text, and the output must equal the expected text exactly, trailing blanks included.
struct FormatRow {
    const char *source;
    double value;
    const char16_t *pattern;
    const char16_t *text;
};

// Examples given with the patterns where they are used.
const FormatRow kFormatRows[] = {
    {"common pattern, two decimals kept", 415, u"0.00##  ", u"415.00  "},
    {"common pattern, four decimals at most", 9070.125, u"0.00##  ", u"9070.125  "},
    {"common pattern, rounded at the fourth", 1.234567, u"0.00##  ", u"1.2346  "},
    {"common pattern, below one", 0.7, u"0.00##  ", u"0.70  "},
    {"common pattern, negative", -41500, u"0.00##  ", u"-41500.00  "},
    {"bolt input: 3 gives 3.000", 3, u"0.000##  ", u"3.000  "},
    {"bolt input: 2.5 gives 2.500", 2.5, u"0.000##  ", u"2.500  "},
    {"bolt input: 1.234567 gives 1.23457", 1.234567, u"0.000##  ", u"1.23457  "},
    {"bolt input: a lone point reads 0", 0, u"0.000##  ", u"0.000  "},
    {"bolt coefficient: 4.5", 4.5, u"##,##0.000  ", u"4.500  "},
    {"bolt coefficient: 12345.6789", 12345.6789, u"##,##0.000  ", u"12,345.679  "},
    {"grouping of millions", 1234567.891, u"##,##0.000  ", u"1,234,567.891  "},
    {"weight in pounds", 1234.5, u"##,##0.00     ", u"1,234.50     "},
    {"weight below one", 0.5, u"##,##0.00     ", u"0.50     "},
    {"negative weight", -1234.5, u"##,##0.00     ", u"-1,234.50     "},
    {"metric length 3.5", 3.5, u"0.00     ", u"3.50     "},
    {"metric weight 111.5", 111.5, u"0.00     ", u"111.50     "},
    {"three decimals with margin", 2.0, u"0.000     ", u"2.000     "},
    {"C box, five decimals", 3.5512345, u"0.00000  ", u"3.55123  "},
    {"centre, nine decimals", 0.1234567891, u"0.000000000", u"0.123456789"},
    {"elapsed time: two digits", 5, u"00", u"05"},
    {"elapsed time: 100 hours", 100, u"00", u"100"},
    {"register number", 7, u"000", u"007"},
    {"plain two decimals", 0, u"0.00", u"0.00"},
    {"whole number, no leading zeros", 415000000, u"####################", u"415000000"},
    {"whole number of zero is empty", 0.4, u"####################", u""},
    {"whole number, negative", -41500.4, u"####################", u"-41500"},
    {"point kept with no decimals", 2.4, u"0.", u"2."},
    {"trailing point of a whole number", 5, u"#0.####", u"5."},
    {"optional fourth decimal", 1.5, u"0.000#", u"1.500"},
    {"optional fourth decimal used", 1.2345, u"0.000#", u"1.2345"},
    {"scientific", 1234.5, u"0.00E+00", u"1.23E+03"},
    {"scientific, negative exponent", 0.000123, u"0.0E+00", u"1.2E-04"},
    {"scientific, E- form hides the plus", 1234.5, u"0.00E-00", u"1.23E03"},
    {"scientific, carry raises the exponent", 9.999, u"0.00E+00", u"1.00E+01"},
    {"scientific zero", 0, u"0.00E+00", u"0.00E+00"},
    {"scientific, optional digits", 1500, u"0.##########E+00", u"1.5E+03"},
};

// Every row of kFormatRows is checked without stopping, so one wrong pattern does not hide the
// others.
TEST(VbFormat, PatternExamples)
{
    for (const FormatRow &row : kFormatRows)
        EXPECT_EQ(VbFormat::Format(row.value, row.pattern), QString::fromUtf16(row.text)) << row.source;
}

// Halves are rounded away from zero on the decimal value, not on the nearest binary double.
TEST(VbFormat, HalfAwayFromZeroOnTheDecimalValue)
{
    // The stored double lies just below 2.675, so rounding the double itself would give 2.67. The
    // expected 2.68 shows the value is rounded as its decimal text.
    EXPECT_EQ(VbFormat::Format(2.675, u"0.00"), u"2.68"); // binary 2.67499999...
    EXPECT_EQ(VbFormat::Format(1.005, u"0.00"), u"1.01");
    EXPECT_EQ(VbFormat::Format(-2.5, u"0"), u"-3");
    EXPECT_EQ(VbFormat::Format(2.5, u"0"), u"3");
    EXPECT_EQ(VbFormat::Format(0.125, u"0.00"), u"0.13");
    // At the fourth decimal, 1.00005 rounds to 1.0001. The "##" keep that fourth digit, while "00"
    // alone would keep two.
    EXPECT_EQ(VbFormat::Format(1.00005, u"0.00##  "), u"1.0001  ");
    // The carry runs through every digit: 999.99996 at four decimals is 1000.0000, the optional
    // "##" drop their zeros, and 1000.00 remains.
    EXPECT_EQ(VbFormat::Format(999.99996, u"0.00##  "), u"1000.00  ");
    // The carry also adds a digit and a group: 999999.5 rounds to 1000000 and is written with two
    // separators.
    EXPECT_EQ(VbFormat::Format(999999.5, u"##,##0"), u"1,000,000");
    // 0.1 + 0.2 is 0.30000000000000004: cut to 15 digits it is 0.3.
    EXPECT_EQ(VbFormat::Format(0.1 + 0.2, u"0.0#################"), u"0.3");
}

TEST(VbFormat, ZeroNeverCarriesAMinusSign)
{
    // -0.001 at two decimals rounds to zero, and the sign goes with it.
    EXPECT_EQ(VbFormat::Format(-0.001, u"0.00"), u"0.00");
    EXPECT_EQ(VbFormat::Format(-0.0, u"0.00##  "), u"0.00  ");
    // The all-# pattern writes nothing for a value that rounds to zero, and no minus sign is left
    // either.
    EXPECT_EQ(VbFormat::Format(-0.4, u"####################"), u"");
}

// NaN and infinity give an empty text from both Format and NumberText, not a word such as "inf".
TEST(VbFormat, NonFiniteGivesAnEmptyText)
{
    EXPECT_EQ(VbFormat::Format(std::numeric_limits<double>::quiet_NaN(), u"0.00"), u"");
    EXPECT_EQ(VbFormat::Format(std::numeric_limits<double>::infinity(), u"0.00"), u"");
    EXPECT_EQ(VbFormat::NumberText(std::numeric_limits<double>::infinity()), u"");
}

TEST(VbFormat, LargeAndTinyValues)
{
    // A plain "0" pattern writes 1e20 in full and never switches to exponent form.
    EXPECT_EQ(VbFormat::Format(1e20, u"0"), u"100000000000000000000");
    EXPECT_EQ(VbFormat::Format(32800000000.0, u"0"), u"32800000000");
    EXPECT_EQ(VbFormat::Format(1e-20, u"0.00##  "), u"0.00  ");
    // The largest double has 309 integer digits, so this length shows every digit is written out.
    EXPECT_EQ(VbFormat::Format(std::numeric_limits<double>::max(), u"0").size(), 309);
}

// NumberText picks its own form. Plain digits are used from 0.0001 up to 15 integer digits; beyond
// that it switches to E notation with a signed two-digit exponent, as 1E-05 and 1E+15 show.
TEST(VbFormat, NumberText)
{
    EXPECT_EQ(VbFormat::NumberText(12.5), u"12.5");
    EXPECT_EQ(VbFormat::NumberText(0), u"0");
    EXPECT_EQ(VbFormat::NumberText(-3), u"-3");
    EXPECT_EQ(VbFormat::NumberText(0.0001), u"0.0001");
    EXPECT_EQ(VbFormat::NumberText(0.00001), u"1E-05");
    EXPECT_EQ(VbFormat::NumberText(123456789012345.0), u"123456789012345");
    EXPECT_EQ(VbFormat::NumberText(1e15), u"1E+15");
    EXPECT_EQ(VbFormat::NumberText(1.5e20), u"1.5E+20");
    // 0.30000000000000004 cut to 15 significant digits is 0.3, so binary noise does not show.
    EXPECT_EQ(VbFormat::NumberText(0.1 + 0.2), u"0.3");
    EXPECT_EQ(VbFormat::NumberText(1000), u"1000");
}

// The result expected from ReadLeadingNumber: the value read, the index just past the last
// character used, and whether any number was found.
struct LeadingRow {
    const char16_t *text;
    double value;
    // The end index counts from the start of the text, so leading blanks count too: in "  42  " it
    // is 4.
    qsizetype end;
    bool found;
};

// Reading stops at a second point, a comma, an x, an inner blank, or an e with no digits after it
// ("12e" and "12e+" both end at 2 with 12). A sign or a point on its own finds nothing and gives
// 0.
const LeadingRow kLeadingRows[] = {
    {u"12.5abc", 12.5, 4, true},
    {u".", 0, 0, false},
    {u"", 0, 0, false},
    {u"   ", 0, 0, false},
    {u"abc", 0, 0, false},
    {u"-", 0, 0, false},
    {u"-.", 0, 0, false},
    {u"  42  ", 42, 4, true},
    {u"5'-6\"", 5, 1, true},
    {u"-5.25'", -5.25, 5, true},
    {u"+3", 3, 2, true},
    {u".5", 0.5, 2, true},
    {u"5.", 5, 2, true},
    {u"1.2.3", 1.2, 3, true},
    {u"1.5E3 kg", 1500, 5, true},
    {u"2e-2", 0.02, 4, true},
    {u"12e", 12, 2, true},
    {u"12e+", 12, 2, true},
    {u"1,234.5", 1, 1, true},
    {u"415x10^6", 415, 3, true},
    {u"1 234", 1, 1, true},
    {u"- 5", 0, 0, false},
    {u"\u0661\u0662", 0, 0, false}, // digits of another script are no number
};

TEST(VbFormat, LeadingNumber)
{
    for (const LeadingRow &row : kLeadingRows) {
        const VbFormat::LeadingNumber n = VbFormat::ReadLeadingNumber(row.text);
        const QString text = QString::fromUtf16(row.text);
        EXPECT_DOUBLE_EQ(n.value, row.value) << text.toStdString();
        EXPECT_EQ(n.end, row.end) << text.toStdString();
        EXPECT_EQ(n.found, row.found) << text.toStdString();
        // None of these rows overflows a double, so inRange holds for each one.
        EXPECT_TRUE(n.inRange) << text.toStdString();
        // On every row LeadingValue must agree with the value from ReadLeadingNumber, including 0
        // where nothing is found.
        EXPECT_DOUBLE_EQ(VbFormat::LeadingValue(row.text), row.value) << text.toStdString();
    }
}

TEST(VbFormat, LeadingNumberOutOfRange)
{
    // 400 nines are past the largest double. The number counts as found but not in range, and its
    // value is then 0.
    const QString huge = QString(400, u'9');
    const VbFormat::LeadingNumber big = VbFormat::ReadLeadingNumber(huge);
    EXPECT_TRUE(big.found);
    EXPECT_FALSE(big.inRange);
    EXPECT_EQ(big.value, 0.0);
    EXPECT_FALSE(VbFormat::ReadLeadingNumber(u"1e400").inRange);
    EXPECT_FALSE(VbFormat::ReadLeadingNumber(u"-1e99999999999999999999").inRange);
    // So small that it is zero: still in range.
    const VbFormat::LeadingNumber tiny = VbFormat::ReadLeadingNumber(u"1e-400");
    EXPECT_TRUE(tiny.inRange);
    EXPECT_EQ(tiny.value, 0.0);
    EXPECT_TRUE(VbFormat::ReadLeadingNumber(QStringLiteral("0.") + QString(400, u'0') + u'1').inRange);
    // Leading zeros do not affect the value: 300 zeros followed by 7 still read 7.
    EXPECT_DOUBLE_EQ(VbFormat::ReadLeadingNumber(QString(300, u'0') + u'7').value, 7.0);
}

// A typed number: blanks inside it are ignored, and one too large for a double is told apart (it
// used to be read as 0 by the Find value, the bolt grid and the metric weight length).
TEST(VbFormat, TypedNumber)
{
    const struct {
        const char16_t *text;
        double value;
        bool found;
        bool inRange;
    } rows[] = {
        {u"1 00", 100, true, true}, {u" 12 .5 ", 12.5, true, true}, {u"- 5", -5, true, true},
        {u"1 2a3", 12, true, true}, {u"", 0, false, true},          {u" . ", 0, false, true},
        {u"abc", 0, false, true},   {u"1e400", 0, true, false},     {u"1 e 400", 0, true, false},
    };
    for (const auto &row : rows) {
        const QString text = QString::fromUtf16(row.text);
        // ReadTypedNumber skips blanks inside the text, so "1 00" reads 100 and "- 5" reads -5,
        // where ReadLeadingNumber finds nothing. It still stops at the first other character, so
        // "1 2a3" gives 12.
        const VbFormat::LeadingNumber n = VbFormat::ReadTypedNumber(text);
        EXPECT_DOUBLE_EQ(n.value, row.value) << text.toStdString();
        EXPECT_EQ(n.found, row.found) << text.toStdString();
        EXPECT_EQ(n.inRange, row.inRange) << text.toStdString();
    }
    // A 1 followed by 310 zeros is 1e310, which is past the largest double.
    const VbFormat::LeadingNumber huge = VbFormat::ReadTypedNumber(u'1' + QString(310, u'0'));
    EXPECT_TRUE(huge.found);
    EXPECT_FALSE(huge.inRange);
}

// A text is numeric only when, blanks around it aside, it is a single in-range number from end to
// end. A trailing foot mark, a second point, an inner blank, a comma or an exponent without digits
// all reject it.
TEST(VbFormat, IsNumeric)
{
    for (const char16_t *yes : {u"5", u" 5 ", u"-5", u"+5", u"5.", u".5", u"1.5e3", u"0"})
        EXPECT_TRUE(VbFormat::IsNumeric(yes)) << QString::fromUtf16(yes).toStdString();
    for (const char16_t *no : {u"", u"  ", u".", u"-", u"5'", u"1.2.3", u"5 6", u"abc", u"1,5", u"1e"})
        EXPECT_FALSE(VbFormat::IsNumeric(no)) << QString::fromUtf16(no).toStdString();
    // Text that overflows a double is not numeric even though every character is a digit.
    EXPECT_FALSE(VbFormat::IsNumeric(QString(400, u'9')));
}

// Ties go to the even neighbour for either sign, unlike Format, which rounds halves away from
// zero.
TEST(VbFormat, RoundHalfEven)
{
    EXPECT_EQ(VbFormat::RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(VbFormat::RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(VbFormat::RoundHalfEven(4.5), 4.0);
    EXPECT_EQ(VbFormat::RoundHalfEven(-2.5), -2.0);
    EXPECT_EQ(VbFormat::RoundHalfEven(-3.5), -4.0);
    EXPECT_EQ(VbFormat::RoundHalfEven(2.4999), 2.0);
    EXPECT_EQ(VbFormat::RoundHalfEven(2.5001), 3.0);
}

TEST(VbFormat, IndependentOfTheUserLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The pointer returned by setlocale may be overwritten by the next call, so the locale name is
    // copied before it changes; a null return falls back to "C".
    const char *savedC = std::setlocale(LC_ALL, nullptr);
    const std::string savedCopy = savedC ? savedC : "C";
    // If this locale is missing, the call fails and the C locale stays. The changed Qt default is
    // then the only locale under test.
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // may be missing on the machine; Qt's default still changes
    // German uses a comma for decimals and a point for grouping, yet the output still groups with
    // commas and uses a point for decimals.
    EXPECT_EQ(VbFormat::Format(12345.6789, u"##,##0.000  "), u"12,345.679  ");
    EXPECT_EQ(VbFormat::LeadingValue(u"12.5"), 12.5);
    // The comma is not a decimal separator here, so reading stops at it and gives 12.
    EXPECT_EQ(VbFormat::LeadingValue(u"12,5"), 12.0);
    EXPECT_EQ(VbFormat::NumberText(12.5), u"12.5");
    // Both locales are restored, so later tests in this binary run under the locales they started
    // with.
    std::setlocale(LC_ALL, savedCopy.c_str());
    QLocale::setDefault(saved);
}

} // namespace
