#pragma once
// Lengths in the feet-inch notation of the steel trade (5'-6 1/2"): reading a typed text into feet
// and writing feet back as notation, total inches or words. Pure functions; nothing is kept.

#include <QString>
#include <QStringView>

#include <optional>

namespace DataProc {

// The text that stands for "no length" wherever a length text is read.
inline constexpr QStringView kDistanceError = u"*ERROR*";

// What ParseDistance answers: a number, "*ERROR*", or nothing at all for a unit other than FT / IN.
struct Distance {
    enum class Kind { Number, Error, NoValue };
    Kind kind = Kind::Error;
    double value = 0.0; // feet or inches; only meaningful for Kind::Number

    bool isNumber() const { return kind == Kind::Number; }
    bool isError() const { return kind == Kind::Error; }
    static Distance Number(double v) { return {Kind::Number, v}; }
    static Distance Error() { return {}; }
};

// Form codes of a length text: 1 foot mark, + 2 dash, + 4 inch mark; 100 malformed. Lengths are
// 0, 1, 3, 4, 5 and 7; a dash needs the foot mark before it.
inline constexpr int kMalformedDistance = 100;

// Reads a length text ("5'-6 1/2\"", "6", "-5'") in the unit "FT" or "IN" (any letter case).
// Blanks around a dash are ignored; a bare number is inches; the inches may follow the foot mark
// without the dash (5'6, 5'6", 5' 6" are all 5'-6"). A text is read whole or not at all: one that
// would leave characters unread (6 7, 1'2', 5'6-7), a fraction over zero or a number too large
// gives Kind::Error. Never fails otherwise.
Distance ParseDistance(const QString &text, const QString &unit);
// The feet of a text whose blanks around dashes are already removed: Number or Error.
Distance ParseFeetInch(QStringView text);

// Drops the leading minus of a trimmed length text and answers the sign: -1, or 1 when there is
// none. A doubled minus cancels (--5 is 5 inches); a third one gives 0, no length.
int TakeLengthSign(QStringView &text);

int ClassifyDistanceText(QStringView text);
bool IsKnownDistanceForm(int code);
// `footMark` is the 1-based position of the foot mark in `text`.
void CheckFeetPart(int &code, QStringView text, qsizetype footMark);
void CheckInchPart(int &code, QStringView inchText);

// Writes a length in feet to the nearest 1/denominator inch:
//  inchesOnly == 1: total inches (66 1/2"); otherwise feet and inches (5'-6 1/2");
//  inWords != 0: the words instead of the notation (Five Feet and Six and One-Half Inches).
// 12 inches are always carried into the feet. A length that cannot be written (a NaN, a
// denominator below 1, feet beyond 32767 in words) gives an empty text.
QString FeetInchText(double value_ft, int denominator = 16, int inchesOnly = 0, int inWords = 0);
// The notation of a split length; every number a whole one, divisor the fraction's reduction.
QString FeetInchSymbolText(int inchesOnly, double feet, double inches, double numerator, int divisor, int denominator);
// The words of a split length; empty when a number does not fit 16 bits.
QString FeetInchWordText(int inchesOnly, int feet, int inches, int numerator, int divisor, int denominator);

// Greatest common divisor by repeated RealMod: 0 when b is 0, b when a is 0.
int FractionGcd(double a, double b);
// a less b times the integer part of a / b (the sign of a): RealMod(-7, 3) = -1.
// No value for b = 0 or for an infinite or NaN argument.
std::optional<double> RealMod(double a, double b);

} // namespace DataProc

namespace ImperialProc {

// The converters behind ParseFeetInch; no value where a part cannot be read
// (a missing number, a zero denominator, a number too large).
std::optional<double> FeetTextToFeet(QStringView text);
std::optional<double> InchTextToFeet(QStringView inchText);
std::optional<double> FeetInchTextToFeet(QStringView text);

} // namespace ImperialProc

namespace InputFunction {

// True when the text reads as a length in feet.
bool IsValidDistance(const QString &text);

// A length typed into a box or a grid cell that takes one (a member length, a span): above zero and
// below kLengthLimit of its unit, and not so short that the box's standard form of it (to the
// sixteenth of an inch, to the hundredth of a metre) is zero. The narrowest length cell (the type 2 weight grid's, 1700 twips)
// shows 99999'-11 15/16" whole, and the weight cells the weight of such a length of the heaviest
// section (925 lb/ft, 1380 kg/m); a longer length is none a user means, and it is refused as a
// malformed one is.
inline constexpr double kLengthLimit = 100000;

struct LengthEntry {
    enum class Kind {
        Valid,
        Malformed, // no length, or none above zero
        TooLarge,  // kLengthLimit or more, or a number too large for a double
    };
    Kind kind = Kind::Malformed;
    double value = 0; // the length when Valid
    bool isValid() const { return kind == Kind::Valid; }
};
// A feet-inch text (as ParseDistance reads it), in feet.
LengthEntry CheckFeetInchLength(const QString &text);
// A decimal number typed in the length's unit (blanks ignored, as ReadTypedNumber reads it).
LengthEntry CheckDecimalLength(const QString &text);

} // namespace InputFunction
