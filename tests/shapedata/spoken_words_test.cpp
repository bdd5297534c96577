// Symbols, units and texts as the speech engine is given them.

#include "shapedata/spoken_words.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

namespace {

using Assoc_Property::SpokenSymbol;
using Assoc_Property::SpokenText;
using Assoc_Property::SpokenUnit;

// One row of the symbol table: the text handed to SpokenSymbol and the exact text it must give
// back. The char16_t literals are passed to QString::fromUtf16 as they are.
struct Pair {
    const char16_t *in;
    const char16_t *out;
};

// clang-format off
const Pair kSymbols[] = {
    {u"[BETA]", u"BETA"},        {u"AISC", u"A I S C"},          {u"A", u"AREA"},
    {u"WT", u"WEIGHT"},          {u"WNO", u"W N O"},             {u"IY", u"I Y"},
    {u"IX", u"I X"},             {u"ZY", u"Z Y"},                {u"SY", u"S Y"},
    {u"RY", u"R Y"},             {u"RO", u"R O"},                {u"QS", u"Q S"},
    {u"YP", u"Y P"},             {u"EO", u"E O"},                {u"H / TW", u"H OVER T W"},
    {u"H/TW", u"H OVER T W"},    {u"BF / 2TF", u"BF OVER 2 TF"}, {u"BF/2TF", u"BF OVER 2 TF"},
    {u"B / T", u"B OVER T"},     {u"B/T", u"B OVER T"},          {u"H / T", u"H OVER T"},
    {u"H/T", u"H OVER T"},       {u"D / T", u"D OVER T"},        {u"D/T", u"D OVER T"},
    {u"KDES", u"K DESIGN"},      {u"KDET", u"K DETAIL"},         {u"TDES", u"T DESIGN"},
    {u"TNOM", u"T NOMINAL"},     {u"TAN ALPHA", u"TANGENT ALPHA"}, {u"ID", u"INSIDE DIAMETER"},
    {u"OD", u"OUTSIDE DIAMETER"},
    // Edge cases.
    {u" h/tw ", u"H OVER T W"},  {u"Wt", u"WEIGHT"},             {u"W", u"W"},
    {u"ZX", u"ZX"},              {u"rx", u"rx"},                 {u"", u""},
    {u"  12900x10^6", u"  12900 :: TIMES 10 TO THE POWER 6"},
    {u"415x10^6  ", u"415 :: TIMES 10 TO THE POWER 6  "},
    {u"415X10^6", u"415X10^6"},  // the replacement is case-sensitive
    {u"5'-6 1/2\"  ", u"Five Feet and Six and One-Half Inches"},
    {u"25'-0\"  ", u"Twenty Five Feet"},
    {u"5'-6", u"*ERROR*"},       // a mark but no length with a mark at its end
};
// clang-format on

TEST(SpokenSymbol, Table)
{
    // EXPECT_EQ does not stop the test, so every row is checked even after one fails, and the
    // streamed input names the row that failed.
    for (const Pair &p : kSymbols)
        EXPECT_EQ(SpokenSymbol(QString::fromUtf16(p.in)), QString::fromUtf16(p.out))
            << QString::fromUtf16(p.in).toStdString();
}

// One row of the unit table. The value decides between singular and plural: 1.00, 0.5, 0, -3 and
// an empty value speak the singular, while 1.01 and 44.6 speak the plural.
struct UnitRow {
    const char16_t *unit;
    const char16_t *value;
    const char16_t *spoken;
};

// The rows show that the unit is trimmed and read in any case (" IN^4 " speaks as inches). A
// feet-inch value, "ksi" and an empty unit all give an empty text, and a divisor such as /10^6 is
// spoken before the unit.
const UnitRow kUnits[] = {
    {u"lb/ft", u"1.00  ", u"POUND PER FOOT"},
    {u"lb/ft", u"1.01", u"POUNDS PER FOOT"},
    {u"lb/ft", u"0.5", u"POUND PER FOOT"},
    {u"lb/ft", u"0", u"POUND PER FOOT"},
    {u"lb/ft", u"-3", u"POUND PER FOOT"},
    {u"lb/ft", u"", u"POUND PER FOOT"},
    {u"kg/m", u"44.6  ", u"KILOGRAMS PER METER"},
    {u"kg/m", u"1", u"KILOGRAM PER METER"},
    {u"in^2", u"26.5  ", u"SQUARE INCHES"},
    {u"in^2", u"0.75", u"SQUARE INCH"},
    {u"in.", u"2.5", u"INCHES"},
    {u"in", u"  2.5  ", u"INCHES"},
    {u"in.", u"1", u"INCH"},
    {u"in.", u"1'-2 1/2\"", u""}, // a feet-inch value speaks its own unit
    {u"in", u"", u""},
    {u"in^3", u"2.5", u"INCHES TO THE POWER 3"},
    {u"in^4", u"999", u"INCHES TO THE POWER 4"},
    {u"in^5", u"1", u"INCH TO THE POWER 5"},
    {u"in^6", u"12900", u"INCHES TO THE POWER 6"},
    {u" IN^4 ", u"2", u"INCHES TO THE POWER 4"},
    {u"mm^2", u"1", u"SQUARE MM"},
    {u"mm", u"2", u"MM"},
    {u"mm^3", u"2", u"MM TO THE POWER 3"},
    {u"mm^4", u"2", u"MM TO THE POWER 4"},
    {u"mm^6", u"2", u"MM TO THE POWER 6"},
    {u"mm^3/10^3", u"2", u"DIVIDED BY 10 TO THE POWER 3 MM TO THE POWER 3"},
    {u"mm^4/10^3", u"2", u"DIVIDED BY 10 TO THE POWER 3 MM TO THE POWER 4"},
    {u"mm^4/10^6", u"1", u"DIVIDED BY 10 TO THE POWER 6 MM TO THE POWER 4"},
    {u"mm^4/10^6", u"415x10^6", u"DIVIDED BY 10 TO THE POWER 6 MM TO THE POWER 4"},
    {u"mm^6/10^9", u"2", u"DIVIDED BY 10 TO THE POWER 9 MM TO THE POWER 6"},
    {u"ksi", u"50", u""},
    {u"", u"50", u""},
};

TEST(SpokenUnit, Table)
{
    // The failure message names both the unit and the value, since the same unit appears on
    // several rows.
    for (const UnitRow &row : kUnits)
        EXPECT_EQ(SpokenUnit(QString::fromUtf16(row.unit), QString::fromUtf16(row.value)),
                  QString::fromUtf16(row.spoken))
            << QString::fromUtf16(row.unit).toStdString() << " / " << QString::fromUtf16(row.value).toStdString();
}

// SpokenText splits the text at blanks and gives each word to the symbol lookup, so only a whole
// word can match a row.
TEST(SpokenText, EveryWordThroughTheSymbolTable)
{
    EXPECT_EQ(SpokenText(QStringLiteral("A B")), u"AREA B");
    // A lowercase "a" still matches the AREA row, so any article "a" in running text is spoken as
    // AREA.
    EXPECT_EQ(SpokenText(QStringLiteral("a")), u"AREA");
    EXPECT_EQ(SpokenText(QStringLiteral("Select a size")), u"Select AREA size");
    // Looked up word by word, "H / TW" finds no row.
    EXPECT_EQ(SpokenText(QStringLiteral("H / TW")), u"H / TW");
    // Given whole, the same text matches its row, so a multi-word symbol is spoken correctly only
    // through SpokenSymbol.
    EXPECT_EQ(SpokenSymbol(QStringLiteral("H / TW")), u"H OVER T W");
    // A null QString gives an empty text rather than failing.
    EXPECT_EQ(SpokenText(QString()), u"");
    // Runs of blanks stay.
    EXPECT_EQ(SpokenText(QStringLiteral("Wt  IX")), u"WEIGHT  I X");
    // Only the first word matches the power-of-ten row; "mm^4" matches no symbol row and stays as
    // typed.
    EXPECT_EQ(SpokenText(QStringLiteral("12900x10^6 mm^4")), u"12900 :: TIMES 10 TO THE POWER 6 mm^4");
}

TEST(SpokenText, ApostropheSplitsWhileAnInchMarkStillSpeaksALength)
{
    // The foot mark becomes a blank, so 5' is the word 5 and an empty word.
    EXPECT_EQ(SpokenText(QStringLiteral("span 5'")), u"span 5 ");
    // The trailing blank is what the empty word after the replaced foot mark leaves behind.
    EXPECT_EQ(SpokenText(QStringLiteral("5'")), u"5 ");
    // A word holding an inch mark still goes through the length reader and comes out as spoken
    // inches.
    EXPECT_EQ(SpokenText(QStringLiteral("bolt 6\"")), u"bolt Six Inches");
    // 5'-6" splits into 5 and -6": the second word still holds an inch mark.
    EXPECT_EQ(SpokenText(QStringLiteral("5'-6\"")), u"5 (Six Inches)");
}

} // namespace
