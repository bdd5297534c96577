// English words for numbers, fractions and typed lengths.

#include "shapedata/length_text.h"
#include "shapedata/number_words.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One expected reading: the value and the words it gives once the blanks at both ends are trimmed.
// An empty string means the call gives only blanks, as 0 does.
struct WordsRow {
    double value;
    const char16_t *words;
};

const WordsRow kNumberWords[] = {
    {0, u""},
    {5, u"Five"},
    {12, u"Twelve"},
    {21, u"Twenty One"},
    {100, u"One Hundred"},
    {101, u"One Hundred One"},
    {110, u"One Hundred Ten"},
    {1234, u"One Thousand Two Hundred Thirty Four"},
    {1000000, u"One Million"},
    {1002003, u"One Million Two Thousand Three"},
    {5.25, u"Five Point Twenty Five"},
    {12.5, u"Twelve Point Fifty"},
    {0.5, u"Point Fifty"},
    {0.05, u"Point Five"},
    {3.999, u"Three"}, // the decimals round to 4.00 and read as nothing; the integer part stays 3
    // Further cases.
    {20, u"Twenty"},
    {40, u"Forty"},
    {19, u"Nineteen"},
    {100000, u"One Hundred Thousand"},
    {999999, u"Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine"},
    {1000000000, u"One Billion"},
    {2000000000000.0, u"Two Trillion"},
    {3e15, u"Three Quadrillion"},
    {4e18, u"Four Quintillion"},
    {5e21, u"Five Infinitillion"},
    {1.005, u"One Point One"}, // hundredths rounded half away from zero
    {-5.25, u"Minus Five Point Twenty Five"},
};

// Each result is trimmed because the words come back with blanks at their ends, as the next test
// pins; the value is printed with any failure.
TEST(NumberToWords, ExampleTable)
{
    for (const WordsRow &row : kNumberWords)
        EXPECT_EQ(ImperialProc::NumberToWords(row.value).trimmed(), QString::fromUtf16(row.words)) << row.value;
}

// Pins the untrimmed form: a whole part ends with one blank, a fraction starts with one, zero
// gives a single blank and NaN gives an empty string.
TEST(NumberToWords, BlanksAtTheEndsAreLeftToTheCaller)
{
    EXPECT_EQ(ImperialProc::NumberToWords(5), u"Five ");
    EXPECT_EQ(ImperialProc::NumberToWords(0.5), u" Point Fifty");
    EXPECT_EQ(ImperialProc::NumberToWords(0), u" ");
    EXPECT_EQ(ImperialProc::NumberToWords(std::numeric_limits<double>::quiet_NaN()), u"");
}

// Checks the helpers one by one. PadDigitGroups adds leading zeros, so 5 becomes 005 and a full
// group of three still gets a group of zeros in front. TensToWords takes the tens and ones digits,
// reads a tens digit of 1 as a teen, and gives an empty string for a tens digit of 10. TeenToWords
// is indexed by the ones digit, so 0 gives Ten. DigitGroupToWords reads a padded group with its
// place: place 2 adds Thousand, and an all-zero group adds no words.
TEST(NumberToWords, Pieces)
{
    EXPECT_EQ(ImperialProc::PadDigitGroups(u"5"), u"005");
    EXPECT_EQ(ImperialProc::PadDigitGroups(u"12"), u"012");
    EXPECT_EQ(ImperialProc::PadDigitGroups(u"123"), u"000123");
    EXPECT_EQ(ImperialProc::HundredsToWords(5), u"Five Hundred");
    EXPECT_EQ(ImperialProc::HundredsToWords(0), u"");
    EXPECT_EQ(ImperialProc::TensToWords(2, 0), u"Twenty ");
    EXPECT_EQ(ImperialProc::TensToWords(2, 1), u"Twenty One");
    EXPECT_EQ(ImperialProc::TensToWords(1, 3), u"Thirteen");
    EXPECT_EQ(ImperialProc::TensToWords(0, 7), u"Seven");
    EXPECT_EQ(ImperialProc::TensToWords(10, 7), u"");
    EXPECT_EQ(ImperialProc::TeenToWords(0), u"Ten");
    EXPECT_EQ(ImperialProc::TeenToWords(10), u"");
    EXPECT_EQ(ImperialProc::DigitToWord(-1), u"");
    EXPECT_EQ(ImperialProc::DigitGroupToWords(u"000", 3).trimmed(), u"");
    EXPECT_EQ(ImperialProc::DigitGroupToWords(u"021", 2).simplified(), u"Twenty One Thousand");
}

// One denominator with its expected word for numerator 1 and for numerator 3; the word for 3 is
// the plural.
struct FractionRow {
    int denominator;
    const char16_t *one;   // numerator 1
    const char16_t *three; // numerator 3
};

// Halves is the only plural here not made by adding s. A denominator above twenty reads its
// leading part as a cardinal and only its last word as an ordinal, so 21 gives Twenty First.
const FractionRow kFractionWords[] = {
    {2, u"Half", u"Halves"},
    {8, u"Eighth", u"Eighths"},
    {10, u"Tenth", u"Tenths"},
    {12, u"Twelfth", u"Twelfths"},
    {16, u"Sixteenth", u"Sixteenths"},
    {20, u"Twentieth", u"Twentieths"},
    {21, u"Twenty First", u"Twenty Firsts"},
    {22, u"Twenty Second", u"Twenty Seconds"},
    {23, u"Twenty Third", u"Twenty Thirds"},
    {25, u"Twenty Fifth", u"Twenty Fifths"},
    {28, u"Twenty Eighth", u"Twenty Eighths"},
    {29, u"Twenty Ninth", u"Twenty Ninths"},
    {32, u"Thirty Second", u"Thirty Seconds"},
    {64, u"Sixty Fourth", u"Sixty Fourths"},
    {100, u"One Hundredth", u"One Hundredths"},
    {1, u"First", u"Firsts"},
    {3, u"Third", u"Thirds"},
    {4, u"Fourth", u"Fourths"},
    {5, u"Fifth", u"Fifths"},
    {9, u"Ninth", u"Ninths"},
    {15, u"Fifteenth", u"Fifteenths"},
};

// Checks both numerators for each denominator and names the denominator on failure.
TEST(FractionWord, ExampleTable)
{
    for (const FractionRow &row : kFractionWords) {
        EXPECT_EQ(DataProc::FractionWord(row.denominator, 1), QString::fromUtf16(row.one)) << row.denominator;
        EXPECT_EQ(DataProc::FractionWord(row.denominator, 3), QString::fromUtf16(row.three)) << row.denominator;
    }
}

struct PhraseRow {
    const char16_t *text;
    const char16_t *phrase;
};

// For typed whole and fraction parts, the unit is singular when the spoken number is One or only a
// fraction, as in One and One-Sixteenth Inch and Three-Eighths Inch. Feet and inches are joined by
// and. A fraction joins its whole number with and and its own parts with a hyphen. A leading minus
// wraps the phrase in parentheses, trailing blanks are ignored, and a zero inch part is dropped.
const PhraseRow kPhrases[] = {
    {u"5'", u"Five Feet"},
    {u"1'", u"One Foot"},
    {u"6\"", u"Six Inches"},
    {u"1\"", u"One Inch"},
    {u"6 1/2\"", u"Six and One-Half Inches"},
    {u"1 1/16\"", u"One and One-Sixteenth Inch"},
    {u"2 5/12\"", u"Two and Five-Twelfths Inches"},
    {u"1/2\"", u"One-Half Inch"},
    {u"3/8\"", u"Three-Eighths Inch"},
    {u"5'-6\"", u"Five Feet and Six Inches"},
    {u"5'-1\"", u"Five Feet and One Inch"},
    {u"5'-6 1/2\"", u"Five Feet and Six and One-Half Inches"},
    {u"5'-1/2\"", u"Five Feet and One-Half Inch"},
    {u"5'-6 3/64\"", u"Five Feet and Six and Three-Sixty Fourths Inches"},
    {u"-5'-6\"", u"(Five Feet and Six Inches)"},
    {u"6\"  ", u"Six Inches"},
    // A decimal or zero part: the length the text holds, as the length writer words it.
    {u"5.5'", u"Five Feet and Six Inches"},
    {u"2.25'", u"Two Feet and Three Inches"},
    {u"6.5\"", u"Six and One-Half Inch"},
    {u"25'-0\"", u"Twenty Five Feet"},
    {u"0\"", u"0 Inch"},
    {u"-0.5'", u"(Six Inches)"},
    {u"5'-0 1/2\"", u"Five Feet and One-Half Inch"},
    // Texts the length writer produces are spoken as they read.
    {u"1'-0\"", u"One Foot"},
    {u"10'-13\"", u"Ten Feet and Thirteen Inches"},
    {u"--5'", u"Five Feet"},
};

// Prints the input text with any failure.
TEST(DistanceTextToWords, ExampleTable)
{
    for (const PhraseRow &row : kPhrases)
        EXPECT_EQ(ImperialProc::DistanceTextToWords(QString::fromUtf16(row.text)), QString::fromUtf16(row.phrase))
            << QString::fromUtf16(row.text).toStdString();
}

// Every rejected form gives the whole string *ERROR*, never part of a phrase. The rejected forms
// are a number with no unit mark, inches after a dash with no inch mark, feet and inches with no
// dash between them, a zero denominator, three leading minus signs where two are read, a second
// slash, a doubled inch mark, and numbers too large to read.
TEST(DistanceTextToWords, MalformedTextsAreErrors)
{
    // Four hundred nines, too many digits to read as a number; the run is used both as feet and as
    // inches.
    const QString nines(400, u'9');
    for (const QString &text :
         {QStringLiteral("6"), QStringLiteral("5'-6"), QStringLiteral("5'abc"), QStringLiteral(""),
          QStringLiteral("   "), QStringLiteral("-"), QStringLiteral("'"), QStringLiteral("\""),
          QStringLiteral("5'6\""), QStringLiteral("5-6\""), QStringLiteral("abc\""), QStringLiteral("6 7\""),
          QStringLiteral("5'-1/0\""), QStringLiteral("---5'"), QStringLiteral("32768'"), nines + u'\'',
          QStringLiteral("5'-") + nines + u'"', QStringLiteral("1/2/4\""), QStringLiteral("5'-6\"\"")})
        EXPECT_EQ(ImperialProc::DistanceTextToWords(text), u"*ERROR*") << text.toStdString();
}

// Every length the writer produces in notation is spoken as the writer words it.
TEST(DistanceTextToWords, AgreesWithTheWriterOnLengthsWithoutFractions)
{
    // Steps by five inches from 1 to 596, so every length is a whole number of inches and the
    // notation the writer produces carries no fraction.
    for (int inches = 1; inches < 600; inches += 5) {
        // Feet are passed as a floating-point quotient, so 11 inches gives 0.9166…, and the writer
        // must turn it back into 11 inches for both calls to agree.
        const double feet = inches / 12.0;
        // The second call, with its extra arguments, asks the same writer for the words of that
        // length, and the spoken notation must match them exactly.
        EXPECT_EQ(ImperialProc::DistanceTextToWords(DataProc::FeetInchText(feet)),
                  DataProc::FeetInchText(feet, 16, 0, 1))
            << inches;
    }
}

} // namespace
