#pragma once
// Turns the AISC Shapes Database v16.0 CSV into the ShapeTable of an encrypted shape database.

#include <QString>

namespace ShapeImport {

struct Result {
    bool ok = false;
    QString message; // on failure: "<file>:<line>: column '<name>': <reason>" (column when known)
    int sections = 0;
};

// Reads `csvPath` and writes `dbPath` keyed with `password`. The database is written beside its
// final name and renamed into place only when complete, so a failure leaves no partial file.
Result ImportCsv(const QString &csvPath, const QString &dbPath, const QString &password);

// A CSV cell as a number: "–" and blank are null; "1  3/4 ", "  5/8 " and "3/8" are fractions.
// `scaleExponent` multiplies by 10^n by moving the decimal point in the text, so 32.8 at 10^9 is
// exactly 32800000000. False when the text is not a number.
bool ParseCell(const QString &cell, int scaleExponent, bool &isNull, double &value);

} // namespace ShapeImport
