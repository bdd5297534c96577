#pragma once
// The cells of the shapes database CSV: a line split into its fields, and a field read as a number.
// Both read the file as it comes from outside, so they take any text.

#include <QString>

#include <vector>

namespace ShapeImport {

// Splits one CSV line at its commas; a quoted field may hold commas and doubled quotes. A line
// gives one field more than it has commas outside quotes.
std::vector<QString> SplitCsv(const QString &line);

// A CSV cell as a number: "–" and blank are null; "1  3/4 ", "  5/8 " and "3/8" are fractions.
// `scaleExponent` multiplies by 10^n by moving the decimal point in the text, so 32.8 at 10^9 is
// exactly 32800000000. False when the text is not a number.
bool ParseCell(const QString &cell, int scaleExponent, bool &isNull, double &value);

} // namespace ShapeImport
