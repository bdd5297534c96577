// Reading and writing lengths in feet-inch notation.

#include "shapedata/length_text.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using DataProc::Distance;

// NaN never compares equal to anything, so rows are tested with std::isnan rather than ==.
constexpr double kError = std::numeric_limits<double>::quiet_NaN(); // marks an expected "*ERROR*"

struct ReadRow {
    const char16_t *text;
    // Expected value in feet for the unit FT.
    double feet; // kError: the text is no length
    // Printed with a failure to say which rule the row covers.
    const char *note;
};

// The example table of the length reader, then its edge cases.
const ReadRow kReadRows[] = {
    {u"6", 0.5, "a bare number is inches"},
    {u"6\"", 0.5, ""},
    {u"5'", 5, ""},
    {u"5.5'", 5.5, ""},
    {u"5'-6\"", 5.5, ""},
    {u"5'-6", 5.5, ""},
    {u"5'-6 1/2\"", 5 + 6.5 / 12, ""},
    {u"5'-1/2\"", 5 + 0.5 / 12, ""},
    {u"1/2\"", 0.5 / 12, ""},
    {u"6 1/2", 6.5 / 12, ""},
    {u"12.5", 12.5 / 12, ""},
    {u"-5'-6\"", -5.5, ""},
    {u"5' - 6\"", 5.5, "blanks round the dash removed"},
    {u"10'-13\"", 10 + 13.0 / 12, "inches are not limited to 11"},
    // A text is read whole or refused: 5'6 once read as 5 feet, 6 7 as 6 inches, 5'6" was refused.
    {u"5'6", 5.5, "the inches may follow the foot mark without the dash"},
    {u"5'6\"", 5.5, "with the inch mark too"},
    {u"5' 6\"", 5.5, "and a blank between"},
    {u"11'5", 11 + 5.0 / 12, "11'-5\", not 11'-0\""},
    {u"5'6 1/2\"", 5 + 6.5 / 12, "whole inches and a fraction"},
    {u"5' 1/2", 5 + 0.5 / 12, "a fraction alone"},
    {u"6 7", kError, "the 7 would be left unread"},
    {u"11 5", kError, "the 5 would be left unread"},
    {u"1'2'", kError, "a second foot mark"},
    {u"5'6-7", kError, "the 6 between the foot mark and the dash would be left unread"},
    {u"5'6\"7", kError, "text after the inch mark"},
    {u"5\"6'", kError, "the inch mark before the foot mark"},
    {u"5'\"", kError, "an inch mark without inches"},
    {u"6 \"", 0.5, "a blank before the inch mark"},
    {u"5-6", kError, "code 2"},
    {u"5'-", kError, "no inches"},
    {u"5'-6\"-", kError, "a second dash"},
    {u"5'--6\"", kError, "a second dash"},
    {u"'5", kError, "a mark first"},
    {u"\"6", kError, "a mark first"},
    {u"abc", kError, ""},
    {u"", kError, "the empty text"},
    {u"1/2/4\"", kError, "malformed fraction"},
    {u"/2\"", kError, "malformed fraction"},
    {u"1 /2\"", kError, "malformed fraction"},
    {u"1/ 2\"", kError, "malformed fraction"},
    {u"6\"\"", kError, ""},
    {u"5'-1/0\"", kError, "division by zero"},
    // Edge cases.
    {u"12", 1, "12 inches are one foot"},
    {u" 6\"", 0.5, "leading blanks"},
    {u"1/2\"  ", 0.5 / 12, "trailing blanks"},
    {u"- 5'", -5, "blank after a leading minus"},
    {u"--5", 5.0 / 12, "a doubled leading minus cancels"},
    // Malformed texts of every kind give the failure result, never a crash.
    {u"   ", kError, "blanks only"},
    {u"-", kError, "a lone minus"},
    {u"5'-6\"\"", kError, "two inch marks"},
    {u"5\"-6'", kError, "marks in the wrong order"},
    {u"5'-6\" 1/2", kError, "fraction after the inch mark"},
    {u"x'", kError, "letters for feet"},
    {u"5'-x\"", kError, "letters for inches"},
    {u"1/0", kError, "division by zero without a mark"},
    {u"0/0", kError, "zero over zero"},
    {u"---5", kError, "a third minus"},
    {u"--5'-6\"", 5.5, "a doubled minus cancels in the feet-inch form too"},
    {u"1 1/2 \"", 1.5 / 12, "a blank before the inch mark is trimmed with the denominator"},
};

// Every row is read as feet. Rows expected to fail must also be refused by IsValidDistance, and
// rows with a value accepted by it, so the box's check and the reader agree. Example: "5'-6 1/2\""
// is 5 + 6.5/12 = 5.5417 ft, and a bare "6" is inches, 0.5 ft.
TEST(ParseDistance, ExampleTableAndEdgeCases)
{
    for (const ReadRow &row : kReadRows) {
        const QString text = QString::fromUtf16(row.text);
        const Distance d = DataProc::ParseDistance(text, QStringLiteral("FT"));
        if (std::isnan(row.feet)) {
            EXPECT_TRUE(d.isError()) << text.toStdString() << " (" << row.note << ") gave " << d.value;
            EXPECT_FALSE(InputFunction::IsValidDistance(text)) << text.toStdString();
        } else {
            // ASSERT stops the test at once, since d.value means nothing when the result is no
            // number.
            ASSERT_TRUE(d.isNumber()) << text.toStdString() << " (" << row.note << ")";
            // The tolerance absorbs the rounding of fractions such as 6.5/12.
            EXPECT_NEAR(d.value, row.feet, 1e-12) << text.toStdString() << " (" << row.note << ")";
            EXPECT_TRUE(InputFunction::IsValidDistance(text)) << text.toStdString();
        }
    }
}

// Each text holds a valid start, 5', followed by something that cannot be read; the whole text
// must still be refused.
TEST(ParseDistance, NothingAfterTheFootMarkIsLeftUnread)
{
    // 5'' was read as 5 feet, whatever followed the first foot mark.
    for (const char16_t *text : {u"5''", u"5'x", u"5' 6 7", u"5'6 '", u"5' 6/"})
        EXPECT_TRUE(DataProc::ParseDistance(QString::fromUtf16(text), QStringLiteral("FT")).isError())
            << QString::fromUtf16(text).toStdString();
}

// The same rows read with the unit IN give twelve times the feet: "5'-6\"" gives 66. The tolerance
// is ten times wider because the values are larger.
TEST(ParseDistance, InchesAreTwelveTimesLarger)
{
    for (const ReadRow &row : kReadRows) {
        if (std::isnan(row.feet))
            continue;
        const Distance d = DataProc::ParseDistance(QString::fromUtf16(row.text), QStringLiteral("IN"));
        ASSERT_TRUE(d.isNumber());
        EXPECT_NEAR(d.value, 12 * row.feet, 1e-11);
    }
    EXPECT_TRUE(DataProc::ParseDistance(QStringLiteral("abc"), QStringLiteral("IN")).isError());
}

// The unit is matched without regard to case. Any other unit, including an empty one or one with a
// blank, gives the NoValue kind, distinct from an error.
TEST(ParseDistance, UnitInAnyCaseOrNone)
{
    EXPECT_TRUE(DataProc::ParseDistance(QStringLiteral("5'"), QStringLiteral("ft")).isNumber());
    EXPECT_TRUE(DataProc::ParseDistance(QStringLiteral("5'"), QStringLiteral("In")).isNumber());
    // Any other unit gives no value at all, not "*ERROR*".
    for (const char16_t *unit : {u"M", u"", u"feet", u" FT"}) {
        const Distance d = DataProc::ParseDistance(QStringLiteral("5'"), QString::fromUtf16(unit));
        EXPECT_EQ(d.kind, Distance::Kind::NoValue);
    }
    // Even unreadable text gives NoValue under an unknown unit, so the unit decides the result
    // before the text matters.
    EXPECT_EQ(DataProc::ParseDistance(QStringLiteral("abc"), QStringLiteral("M")).kind, Distance::Kind::NoValue);
}

// 400 nines are about 1e400, beyond the largest double (about 1.8e308), so each form holding them
// is an error rather than infinity.
TEST(ParseDistance, HugeNumbersAreNoLength)
{
    const QString nines(400, u'9');
    EXPECT_TRUE(DataProc::ParseDistance(nines, QStringLiteral("FT")).isError());
    EXPECT_TRUE(DataProc::ParseDistance(nines + u'\'', QStringLiteral("FT")).isError());
    EXPECT_TRUE(DataProc::ParseDistance(QStringLiteral("5'-") + nines + u'"', QStringLiteral("FT")).isError());
    EXPECT_TRUE(DataProc::ParseDistance(QStringLiteral("1/") + nines + u'"', QStringLiteral("FT")).isError());
    // Within range in feet, beyond it in inches.
    const QString big = QStringLiteral("1") + QString(308, u'0') + u'\'';
    EXPECT_TRUE(DataProc::ParseDistance(big, QStringLiteral("FT")).isNumber());
    EXPECT_TRUE(DataProc::ParseDistance(big, QStringLiteral("IN")).isError());
}

// A length that a box writes back as zero is none: 0.00001 was taken, written as 0" and refused
// at the next commit, so that the row kept 0" with a warning about a text never typed.
TEST(LengthEntry, WrittenBackAsZeroIsNoLength)
{
    using Kind = InputFunction::LengthEntry::Kind;
    // For each text, the kind the feet-inch box and the metre box must give. A value that rounds
    // to zero when written back is Malformed.
    const struct {
        const char16_t *text;
        Kind feetInch;
        Kind metres;
    } rows[] = {
        {u"0.00001", Kind::Malformed, Kind::Malformed},
        {u"0.03125", Kind::Malformed, Kind::Valid},   // 1/32": a tie, to the even sixteenth, 0"
        {u"0.04", Kind::Valid, Kind::Valid},          // 0.64 of a sixteenth: 1/16"
        {u"0.004", Kind::Malformed, Kind::Malformed}, // 0.00 m
        {u"0.005", Kind::Malformed, Kind::Valid},     // 0.01 m, half away from zero
        {u"0", Kind::Malformed, Kind::Malformed},
    };
    // Each text goes through both checks, so one row pins both rounding rules.
    for (const auto &row : rows) {
        const QString text = QString::fromUtf16(row.text);
        EXPECT_EQ(InputFunction::CheckFeetInchLength(text).kind, row.feetInch) << text.toStdString();
        EXPECT_EQ(InputFunction::CheckDecimalLength(text).kind, row.metres) << text.toStdString();
    }
    // The value is in feet: 1/16 inch is 1/(16×12) = 1/192 foot. It is compared exactly, not
    // within a tolerance.
    EXPECT_EQ(InputFunction::CheckFeetInchLength(QStringLiteral("1/16\"")).value, 1.0 / 192);
}

// The codes add up as bits: 1 for a foot mark, 2 for a dash, 4 for an inch mark. So 5'-6" is 1+2+4
// = 7, and 6" is 4.
TEST(ClassifyDistanceText, FormCodes)
{
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"6"), 0);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"5'"), 1);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"5-6"), 2);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"5'-6"), 3);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"6\""), 4);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"5'6\""), 5);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"5-6\""), 6);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"5'-6\""), 7);
    // A leading minus does not change the code.
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"-5'-6\""), 7);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"'5"), DataProc::kMalformedDistance);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"5-'6"), DataProc::kMalformedDistance);
    // Inches after the foot mark without a dash add no bit, so 5'6 has the same code as 5'.
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"5'6"), 1);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"5'6-7"), DataProc::kMalformedDistance);
    EXPECT_EQ(DataProc::ClassifyDistanceText(u"6 7"), DataProc::kMalformedDistance);
    // Forms with a dash but no foot mark (2 and 6) are not accepted, nor is any code outside 0 to
    // 7.
    for (int code : {0, 1, 3, 4, 5, 7})
        EXPECT_TRUE(DataProc::IsKnownDistanceForm(code));
    for (int code : {2, 6, 100, -1, 8})
        EXPECT_FALSE(DataProc::IsKnownDistanceForm(code));
}

// The value in feet and the three texts expected for it: notation, total inches, and words.
struct WriteRow {
    double feet;
    const char16_t *notation;
    const char16_t *totalInches;
    const char16_t *words;
};

// The worked examples of the length writer (denominator 16).
const WriteRow kWriteRows[] = {
    {0, u"0\"", u"0\"", u"0 Inch"},
    {0.5, u"6\"", u"6\"", u"Six Inches"},
    {1.0 / 24, u"1/2\"", u"1/2\"", u"One-Half Inch"},
    {1, u"1'-0\"", u"12\"", u"One Foot"},
    {5.5, u"5'-6\"", u"66\"", u"Five Feet and Six Inches"},
    {5 + 6.5 / 12, u"5'-6 1/2\"", u"66 1/2\"", u"Five Feet and Six and One-Half Inches"},
    {5 + 0.375 / 12, u"5'-3/8\"", u"60 3/8\"", u"Five Feet and Three-Eighths Inch"},
    {2.25, u"2'-3\"", u"27\"", u"Two Feet and Three Inches"},
    {25, u"25'-0\"", u"300\"", u"Twenty Five Feet"},
    {-5.5, u"-5'-6\"", u"-66\"", u"(Five Feet and Six Inches)"},
    {1.0 / 128, u"1/8\"", u"1/8\"", u"One-Eighth Inch"}, // 1.5 sixteenths, a tie, to 2
    {3.0 / 128, u"1/4\"", u"1/4\"", u"One-Fourth Inch"}, // 4.5 sixteenths, a tie, to 4
    {1.999, u"2'-0\"", u"24\"", u"Two Feet"},
    // Edge cases.
    {-0.0001, u"-0\"", u"-0\"", u"(0 Inch)"},      // rounds to nothing, keeps its sign
    {0.99 / 12, u"1\"", u"1\"", u"One Inch"},      // 0.99 inch carried to 1"
    {11.99 / 12, u"1'-0\"", u"12\"", u"One Foot"}, // 11.99 inches carried to 1'-0"
    {23.99 / 12, u"2'-0\"", u"24\"", u"Two Feet"}, // never 1'-12"
    {6.5 / 12, u"6 1/2\"", u"6 1/2\"", u"Six and One-Half Inch"},
    {1 + 0.5 / 12, u"1'-1/2\"", u"12 1/2\"", u"One Foot and One-Half Inch"},
    {1 + 1.0 / 12, u"1'-1\"", u"13\"", u"One Foot and One Inch"},
    {5 + 1.5 / 12, u"5'-1 1/2\"", u"61 1/2\"", u"Five Feet and One and One-Half Inches"},
    {1.0 / 12, u"1\"", u"1\"", u"One Inch"},
    {1.0 / 192, u"1/16\"", u"1/16\"", u"One-Sixteenth Inch"},
    {3.0 / 192, u"3/16\"", u"3/16\"", u"Three-Sixteenths Inch"},
};

// The arguments are feet, the fraction denominator, the total-inches flag and the words flag.
// Example: 5 + 0.375/12 ft leaves 0.375 inch, which is 6 sixteenths, reduced by their gcd of 2 to
// 3/8".
TEST(FeetInchText, WorkedExamples)
{
    for (const WriteRow &row : kWriteRows) {
        EXPECT_EQ(DataProc::FeetInchText(row.feet, 16, 0, 0), QString::fromUtf16(row.notation)) << row.feet;
        EXPECT_EQ(DataProc::FeetInchText(row.feet, 16, 1, 0), QString::fromUtf16(row.totalInches)) << row.feet;
        EXPECT_EQ(DataProc::FeetInchText(row.feet, 16, 0, 1), QString::fromUtf16(row.words)) << row.feet;
    }
}

// Total inches in words: 5.5 ft is 66 inches and 25 ft is 300 inches.
TEST(FeetInchText, TotalInchesInWords)
{
    EXPECT_EQ(DataProc::FeetInchText(5.5, 16, 1, 1), u"Sixty Six Inches");
    EXPECT_EQ(DataProc::FeetInchText(5 + 6.5 / 12, 16, 1, 1), u"Sixty Six and One-Half Inches");
    EXPECT_EQ(DataProc::FeetInchText(5 + 0.375 / 12, 16, 1, 1), u"Sixty and Three-Eighths Inch");
    EXPECT_EQ(DataProc::FeetInchText(25, 16, 1, 1), u"Three Hundred Inches");
    // 2731 feet are 32772 inches: beyond 16 bits, so the total-inches words are not built.
    EXPECT_EQ(DataProc::FeetInchText(2731, 16, 1, 1), u"");
    EXPECT_EQ(DataProc::FeetInchText(2731, 16, 0, 1), u"Two Thousand Seven Hundred Thirty One Feet");
}

// 32767 is the largest signed 16-bit value. One foot more and the words are empty. A negative
// value still gets its parentheses, around nothing.
TEST(FeetInchText, WordsBeyondSixteenBitsAreEmpty)
{
    EXPECT_EQ(DataProc::FeetInchText(32767, 16, 0, 1), u"Thirty Two Thousand Seven Hundred Sixty Seven Feet");
    EXPECT_EQ(DataProc::FeetInchText(32768, 16, 0, 1), u"");
    EXPECT_EQ(DataProc::FeetInchText(-32768, 16, 0, 1), u"()");
    // The notation holds feet as a real and has no such limit.
    EXPECT_EQ(DataProc::FeetInchText(100000, 16, 0, 0), u"100000'-0\"");
    EXPECT_EQ(DataProc::FeetInchText(1e20, 16, 0, 0), u"100000000000000000000'-0\"");
}

// With quarters, 0.3 inch is 1.2 quarters, rounded to 1, so 1/4". 6.9 inches are 27.6 quarters,
// rounded to 28, so 7". With halves, 6.6 inches are 13.2 halves, so 13, which is 6 1/2".
TEST(FeetInchText, OtherDenominators)
{
    EXPECT_EQ(DataProc::FeetInchText(0.3 / 12, 4, 0, 0), u"1/4\"");
    EXPECT_EQ(DataProc::FeetInchText(5.5 + 0.9 / 12, 4, 0, 0), u"5'-7\"");
    EXPECT_EQ(DataProc::FeetInchText(5.5 + 0.6 / 12, 2, 0, 0), u"5'-6 1/2\"");
    EXPECT_EQ(DataProc::FeetInchText(5.5, 1, 0, 0), u"5'-6\"");
    EXPECT_EQ(DataProc::FeetInchText(1.0 / 64 / 12, 64, 0, 1), u"One-Sixty Fourth Inch");
    // No fraction step at all: nothing can be written.
    EXPECT_EQ(DataProc::FeetInchText(5.5, 0, 0, 0), u"");
    EXPECT_EQ(DataProc::FeetInchText(5.5, -16, 0, 0), u"");
}

// With the denominator and flags left out, NaN and infinity still give an empty text.
TEST(FeetInchText, NotANumber)
{
    EXPECT_EQ(DataProc::FeetInchText(std::numeric_limits<double>::quiet_NaN()), u"");
    EXPECT_EQ(DataProc::FeetInchText(std::numeric_limits<double>::infinity()), u"");
}

// Every seventh sixteenth from -2000 to 2000: n/192 ft is n/16 inch. For n = 7 that is 7/16 inch.
// Writing and reading back with FT must return the same value, so the writer's default output is
// exact for sixteenths and stays readable.
TEST(FeetInchText, ReadsBackWhatItWrites)
{
    for (int sixteenths = -2000; sixteenths <= 2000; sixteenths += 7) {
        const double feet = sixteenths / 192.0;
        const QString text = DataProc::FeetInchText(feet);
        const Distance d = DataProc::ParseDistance(text, QStringLiteral("FT"));
        ASSERT_TRUE(d.isNumber()) << text.toStdString();
        EXPECT_NEAR(d.value, feet, 1e-12) << text.toStdString();
    }
}

// Used to reduce a fraction: 6/16 divided by 2 is 3/8. A zero numerator gives the denominator. A
// zero denominator or an infinite input gives 0.
TEST(FractionGcd, ReducesTheFraction)
{
    EXPECT_EQ(DataProc::FractionGcd(8, 16), 8);
    EXPECT_EQ(DataProc::FractionGcd(6, 16), 2);
    EXPECT_EQ(DataProc::FractionGcd(3, 16), 1);
    EXPECT_EQ(DataProc::FractionGcd(0, 16), 16);
    EXPECT_EQ(DataProc::FractionGcd(16, 0), 0);
    EXPECT_EQ(DataProc::FractionGcd(std::numeric_limits<double>::infinity(), 16), 0);
}

// Like fmod, the result takes the sign of the dividend, and the divisor's sign is ignored: 7 mod
// -3 is 1. A zero divisor or an infinite dividend gives an empty optional rather than NaN.
TEST(RealMod, TakesTheSignOfTheDividend)
{
    EXPECT_EQ(DataProc::RealMod(7, 3), 1.0);
    EXPECT_EQ(DataProc::RealMod(-7, 3), -1.0);
    EXPECT_EQ(DataProc::RealMod(7.5, 2), 1.5);
    EXPECT_EQ(DataProc::RealMod(7, -3), 1.0);
    EXPECT_FALSE(DataProc::RealMod(7, 0).has_value());
    EXPECT_FALSE(DataProc::RealMod(std::numeric_limits<double>::infinity(), 3).has_value());
}

} // namespace
