#pragma once
// Number texts of the calculator: the general 15-digit text, the patterns its display and its
// exchanges use, and the reading of a text as a number. Everything works with "." as decimal point,
// whatever the user's locale.

#include <QString>
#include <QStringView>

namespace Calc {

class Value;

// The general number text: at most 15 significant digits, no trailing zeros, E notation from an
// exponent of 15 up or below -4 ("1.5E+20", "9E-05").
QString NumberText(double value);

// The largest decimal exponent the display shows: its exponent field holds two digits.
inline constexpr int kLargestShownExponent = 99;

// The decimal exponent of the general text of a value; 0 when the text has none.
int TextExponent(double value);
// The same of a general text already written.
int ExponentOf(QStringView numberText);

// The general text of a value written without exponent, as the pattern "0." with 100 "#" writes it
// (the point is left out of a whole number): 1.5E-05 is 0.000015.
QString PlainText(double value);

// "0." followed by n "#", "0." followed by n "0", and the same with "E+00" after them.
QString HashPattern(int n);
QString ZeroPattern(int n);
QString ScientificPattern(int n);
// A value in scientific notation with all its digits ("0." with 100 "#" and "E+00": 2/3 is
// 6.66666666666667E-01, 3 is 3.E+00), from the value or from its general text.
QString FullText(double value);
QString FullTextOf(const QString &numberText);
// The same layout with every digit the double holds (the shortest text that reads back as the very
// same double; 2/3 is 6.666666666666666E-01): a computed value as the next operator takes it.
QString ExactText(double value);
// A value as the next operator takes it: a number with all its digits (ExactText), anything else as
// its text.
QString OperandText(const Value &value);

// The leading number of a text as the calculator reads it everywhere a text becomes a number:
// blanks, tabs and line feeds are ignored wherever they stand; an optional sign, digits with at
// most one "." and an optional exponent (E or D, either case, an optional sign, digits); reading
// stops at the first character that does not fit. "&H" and "&O" start a whole number in
// hexadecimal or octal (up to 2^53). A text without a number reads as 0.
struct TextNumber {
    double value = 0;
    bool overflow = false; // the number is too large for a double (value is then 0)
};
TextNumber ReadNumber(QStringView text);
// The value alone; 0 for an overflow.
double Val(QStringView text);

// True when the text, trimmed of blanks, is a plain decimal number: an optional sign, digits and
// at most one decimal point, no exponent. Error texts, fractions and the clock do not read so.
bool ReadsAsNumber(QStringView text);

// True when the whole text is one number with an optional sign, point and exponent, as a computed
// value's text is.
bool IsNumberText(QStringView text);

// True when the text, trimmed of blanks, contains a decimal point.
bool HasDecimalPoint(QStringView text);

} // namespace Calc
