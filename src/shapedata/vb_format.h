#pragma once
// The program's own number texts: format patterns in the style "0.00##  " and the reading of the
// number at the start of a text. Both work in the C locale, whatever the user's locale is.

#include <QString>
#include <QStringView>

namespace VbFormat {

// The patterns the grids and boxes use, trailing blanks included.
inline constexpr QStringView kCommon = u"0.00##  ";       // most grid values
inline constexpr QStringView kInput3 = u"0.000##  ";      // bolt grid inputs
inline constexpr QStringView kGrouped3 = u"##,##0.000  "; // bolt coefficients
inline constexpr QStringView kWeight = u"##,##0.00     "; // weights in the weight calculators
inline constexpr QStringView kFixed2 = u"0.00";
inline constexpr QStringView kFixed2Wide = u"0.00     ";
inline constexpr QStringView kFixed3Wide = u"0.000     ";
inline constexpr QStringView kFixed5 = u"0.00000  ";
inline constexpr QStringView kFixed9 = u"0.000000000";
inline constexpr QStringView kTwoDigits = u"00";

// Writes `value` with a numeric pattern:
//  - "0" is a digit that is always written, "#" one written only when it is significant;
//  - "," anywhere among the whole-number digits groups the thousands with ",";
//  - "." is the decimal point (always written when the pattern has one: "0." writes 5 as "5.");
//  - "E+00" / "E-00" (or "e") after the digits writes an exponent (the "+" form always signs it);
//  - other characters before or after the digits are copied as they stand.
// The value is taken as its shortest decimal text, cut to 15 significant digits, and rounded half
// away from zero on that decimal text (2.675 with "0.00" is 2.68). A value that rounds to zero is
// written without a minus sign. A NaN or an infinity gives an empty text.
QString Format(double value, QStringView pattern);

// Plain decimal text of a number: at most 15 significant digits, no trailing zeros, no grouping,
// E notation ("1.5E+20", "1E-05") when the decimal exponent is 15 or more or below -4.
QString NumberText(double value);

// The number at the start of a text: leading blanks, an optional sign, digits with at most one ".",
// and an optional exponent (E or e, an optional sign, at least one digit). Reading stops at the
// first character that cannot continue the number.
struct LeadingNumber {
    double value = 0.0;  // 0 when the text starts with no number or when !inRange
    qsizetype end = 0;   // index just past the number (0 when there is none)
    bool found = false;  // at least one digit was read
    bool inRange = true; // false when the number is too large for a double
};
LeadingNumber ReadLeadingNumber(QStringView text);

// The number a user typed into a number box: blanks anywhere in it are ignored ("1 00" is 100), then
// it is read as ReadLeadingNumber reads it. `end` counts in the text without its blanks. A caller
// refuses a number that is not inRange, as it refuses any malformed number; it is never taken as 0.
LeadingNumber ReadTypedNumber(QStringView text);

// The value of the leading number: "12.5abc" is 12.5; "", "." and "abc" are 0; a number too large
// for a double is 0 as well (use ReadLeadingNumber to tell it apart).
double LeadingValue(QStringView text);

// True when the text, trimmed of blanks, is one number as ReadLeadingNumber reads it, in range.
bool IsNumeric(QStringView text);

// Trims blanks (U+0020) only, as the texts are compared and stored.
QStringView TrimBlanks(QStringView text);
inline QString Trimmed(const QString &text) { return TrimBlanks(text).toString(); }

// Rounds to the nearest whole number, a tie going to the even one (2.5 is 2, 3.5 is 4).
double RoundHalfEven(double value);

} // namespace VbFormat
