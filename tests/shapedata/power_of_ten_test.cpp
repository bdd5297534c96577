// Large SI constants as a whole number times a power of ten.

#include "shapedata/power_of_ten.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Row {
    double value;
    const char16_t *text; // trailing blanks included
};

// The table of the power-of-ten writer, then the halfway values.
const Row kRows[] = {
    {415000000, u"415x10^6"},
    {12900000000.0, u"12900x10^6"},
    {144000000000000.0, u"144x10^12"},
    {1000, u"1x10^3"},
    {1050000, u"1050x10^3"}, // inner zero; four trailing zeros: three go to the exponent
    {2040000000, u"2040x10^6"},
    {41500, u"41500.00  "}, // only two trailing zeros
    {415, u"415.00  "},
    {123456789, u"123456789.00  "},
    {9070.125, u"9070.125  "},
    {0, u"0.00"},
    {0.3, u"0.00"},
    {-0.49, u"0.00"},
    {0.7, u"0.70  "},
    {1000000.4, u"1x10^6"},
    {999999.6, u"1x10^6"},
    {-415000000, u"-415x10^6"},
    {-41500, u"-41500.00  "},
    // Only the trailing run of zeros counts.
    {1090000000, u"1090x10^6"},
    {100100, u"100100.00  "},
    {10000, u"10x10^3"},
    {32800000000.0, u"32800x10^6"},
    // Halfway values go away from zero.
    {0.5, u"0.50  "},
    {-0.5, u"-0.50  "},
    {999999.5, u"1x10^6"},
    {-999999.5, u"-1x10^6"},
    {1999.5, u"2x10^3"},
    {1000.5, u"1000.50  "}, // whole number 1001 has no trailing zero: the pattern writes the value itself
};

TEST(Format_PowerOfTen, Table)
{
    for (const Row &row : kRows)
        EXPECT_EQ(Assoc_Property::Format_PowerOfTen(row.value), QString::fromUtf16(row.text)) << row.value;
}

TEST(Format_PowerOfTen, NonFiniteIsEmpty)
{
    EXPECT_EQ(Assoc_Property::Format_PowerOfTen(std::numeric_limits<double>::quiet_NaN()), u"");
    EXPECT_EQ(Assoc_Property::Format_PowerOfTen(-std::numeric_limits<double>::infinity()), u"");
}

} // namespace
