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

} // namespace ShapeImport
