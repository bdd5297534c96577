#pragma once
// English words for numbers, fractions and typed lengths, for the read-out.

#include <QString>
#include <QStringView>

namespace ImperialProc {

// The words of the whole part, a blank, and " Point " with the two rounded decimals read as one
// number: 5.25 is "Five Point Twenty Five", 5 is "Five " and 0.5 is " Point Fifty". Callers trim.
// A negative value is worded as its magnitude after "Minus "; NaN and infinities give "".
QString NumberToWords(double value);

// Pieces of NumberToWords; a group is three digits, its place counted from the right from 1.
QString DigitGroupToWords(QStringView group, int place);
QString HundredsToWords(int digit);
QString TensToWords(int tens, int units);
QString TeenToWords(int units);
QString DigitToWord(int digit);
QString PadDigitGroups(QStringView digits);

// The phrase of a typed length that ends in a unit mark: 5'-6 1/2" is
// "Five Feet and Six and One-Half Inches", -5' is "(Five Feet)". "*ERROR*" for any other text.
// A length whose numbers are not all whole and above zero (5.5', 25'-0") is worded as the length
// it holds, as FeetInchText words it ("Five Feet and Six Inches", "Twenty Five Feet").
QString DistanceTextToWords(const QString &text);

} // namespace ImperialProc

namespace DataProc {

// The ordinal word of a fraction's denominator, plural when the numerator is above 1:
// (2, 1) "Half", (2, 3) "Halves", (16, 3) "Sixteenths", (32, 1) "Thirty Second".
QString FractionWord(int denominator, int numerator);

} // namespace DataProc
