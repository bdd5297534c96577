// The table of scientific constants: its records, the mended rows and the value texts.
#include "calculator/engine/calc_constants.h"

#include "../../shapedata/qstring_print.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace Calc;

// Every record is checked against the parsed table at the same index, so the raw texts and the
// parsed constants must stay in the same order.
TEST(CalcConstants, HundredAndTwentyEightRecordsInOrder)
{
    const auto &records = ConstantText();
    const auto &constants = ScientificConstants();
    // Fatal, so the loop below never indexes past the end of a short table.
    ASSERT_EQ(records.size(), 128u);
    // Value: sign, one digit, a period, five digits, E, sign, two digits.
    const QRegularExpression value(QStringLiteral("^-?\\d\\.\\d{5}E[+-]\\d{2}$"));
    for (int k = 0; k < kConstantCount; ++k) {
        const QStringView record = records[static_cast<size_t>(k)];
        // A record holds five fields (number, symbol, description, value text, unit), as the
        // parsing test shows; a separator that is missing or doubled changes the count and fails
        // here.
        const QStringList fields = record.toString().split(kFieldSeparator.toString());
        ASSERT_EQ(fields.size(), 5) << k;
        // Numbers run from 1 with no gaps, so record k carries k + 1.
        EXPECT_EQ(fields[0], QString::number(k + 1));
        // Only the value field has a fixed form. For example "1.74533E-02" matches, while
        // "0.0174533" or "1.7453E-02" would not.
        EXPECT_TRUE(value.match(fields[3]).hasMatch()) << record.toString().toStdString();
        const ScientificConstant &c = constants[static_cast<size_t>(k)];
        EXPECT_EQ(c.No, k + 1);
        EXPECT_FALSE(c.Symbol.isEmpty() || c.Description.isEmpty() || c.Unit.isEmpty()) << k;
        // Zero is the one value the parsed table cannot hold, so it shows that a value text failed
        // to parse.
        EXPECT_NE(c.Value, 0.0) << k;
        // No code-page stand-ins for Greek letters are left.
        EXPECT_FALSE(c.Symbol.contains(QRegularExpression(QStringLiteral("[øîæåàçâìí]")))) << k;
    }
}

// Whole records are compared, so symbol, description and unit must match to the character, spacing
// included ("Stefan- Boltzmann", "m -¹").
TEST(CalcConstants, ARowPerBlockAndTheMendedRows)
{
    struct Case {
        int no;
        const char16_t *symbol, *description;
        double value;
        const char16_t *unit;
    } cases[] = {
        {1, u"°", u"degree (angle)", 1.74533E-02, u"rad"},
        {2, u"'", u"minute (angle)", 2.90888E-04, u"rad"},
        {3, u"\"", u"second (angle)", 4.84814E-06, u"rad"},
        {7, u"kn", u"knot", 5.14444E-01, u"m/s"},
        {12, u"acre", u"acre", 4.04686E+03, u"m²"},
        {18, u"cu", u"US cup", 2.36588E-04, u"m³"},
        {24, u"fath", u"fathom", 1.82880E+00, u"m"},
        {26, u"galUK", u"gallon (United Kingdom)", 4.54609E-03, u"m³"},
        {27, u"galUS", u"gallon (United States)", 3.78541E-03, u"m³"},
        {41, u"atm", u"standard atmosphere", 1.01325E+05, u"Pa"},
        {44, u"G", u"gravitational constant", 6.67430E-11, u"Nm²/kg²"},
        {68, u"0°C", u"zero Celcius", 2.73150E+02, u"K"},
        {73, u"0°F", u"Zero Fahrenheit", -1.77778E+01, u"°C"},
        {79, u"ε₀", u"permittivity of vacuum", 8.85419E-12, u"F/m"},
        {80, u"µ₀", u"permeability of vacuum", 1.25664E-06, u"H/m"},
        {89, u"σ", u"Stefan- Boltzmann constant", 5.67037E-08, u"W.m-²/K^4"},
        {97, u"e", u"elementary charge", 1.60218E-19, u"C"},
        {100, u"NA", u"Avogadro constant", 6.02214E+23, u"mol-¹"},
        {103, u"α", u"polarization of molecule µ G. electric", 1.11265E-16, u"C.m²/V"},
        {105, u"α", u"structure constant", 7.29735E-03, u"-"},
        {106, u"γp", u"gyro-magnetic coeff.p", 2.67522E+08, u"A.m²/(J.s)"},
        {108, u"λcn", u"Compton wavelength n", 1.31959E-15, u"m"},
        {110, u"µB", u"Bohr magneton", 9.27401E-24, u"A.m²"},
        {117, u"h", u"Plank constant", 6.62607E-34, u"J.s"},
        {123, u"R∞", u"Rydberg constant", 1.09737E+07, u"m -¹"},
        {126, u"Ci", u"curie", 3.70000E+10, u"Bq"},
        {128, u"Φ₀", u"fluxoid quantum", 2.06783E-15, u"wb"},
    };
    for (const Case &c : cases) {
        // Constant numbers are 1-based, so number 128 is index 127.
        const ScientificConstant &k = ScientificConstants()[static_cast<size_t>(c.no - 1)];
        EXPECT_EQ(k, (ScientificConstant{c.no, QString::fromUtf16(c.symbol), QString::fromUtf16(c.description), c.value,
                                         QString::fromUtf16(c.unit)}))
            << c.no;
    }
}

TEST(CalcConstants, ParsingARecord)
{
    EXPECT_EQ(ParseConstantRecord(u"7<+>kn<+>knot<+>5.14444E-01<+>m/s"),
              (ScientificConstant{7, "kn", "knot", 0.514444, "m/s"}));
    // Spaces around any field are trimmed, and the value text is read as a number: "1.85200E+03"
    // becomes 1852.
    EXPECT_EQ(ParseConstantRecord(u"9<+> n.mile <+> nautical mile <+>1.85200E+03<+> m "),
              (ScientificConstant{9, "n.mile", "nautical mile", 1852, "m"}));
}

// The list form and the box form of each sampled value. The box form always ends in two spaces,
// like the picked text that the data-keys test enters.
TEST(CalcConstants, ValueTexts)
{
    struct Case {
        int no;
        const char *list, *box;
    } cases[] = {
        {1, "0.0174533", "0.0174533  "},
        {2, "0.000290888", "0.000290888  "},
        {3, "0.00000484814", "4.84814E-06  "},
        {4, "149,598,000,000.00", "149598000000  "},
        {5, "9.80665", "9.80665  "},
        {8, "9,460,530,000,000,000.00", "9.46053E+15  "},
        {9, "1,852.00", "1852  "},
        {73, "-17.7778", "-17.7778  "},
        {97, "0.0000000000000000001602", "1.60218E-19  "},
        {100, "602,214,000,000,000,000,000,000.00", "6.02214E+23  "},
        {117, "0.00", "6.62607E-34  "},
    };
    for (const Case &c : cases) {
        // Values come from the table, so the expected texts also pin the table's values.
        const double v = ScientificConstants()[static_cast<size_t>(c.no - 1)].Value;
        EXPECT_EQ(ConstantListValue(v), QString::fromLatin1(c.list)) << c.no;
        EXPECT_EQ(ConstantValueText(v), QString::fromLatin1(c.box)) << c.no;
    }
    // The twelve smallest show as 0.00 in the list and keep their value in the box.
    int zeros = 0;
    // Counts every constant whose list text rounds away to "0.00". Each one must be below 5e-23,
    // and there must be exactly twelve.
    for (const ScientificConstant &c : ScientificConstants())
        if (ConstantListValue(c.Value) == QStringLiteral("0.00")) {
            ++zeros;
            EXPECT_LT(c.Value, 5e-23) << c.No;
        }
    EXPECT_EQ(zeros, 12);
}

} // namespace
