#pragma once
// Access to the shape database: every reader of ShapeTable goes through here. Each read opens the
// file, runs one SELECT with its value bound as a parameter, keeps the rows and drops the connection.

#include "platform/connection.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace DataProc {

// The keys a reader may fetch rows by; each maps to one fixed SQL text.
enum class ShapeKey {
    UsLabel,    // one section by AISC_Manual_Label
    Category,   // all sections of a TYPE code
    PipeSiName, // one pipe by xIDE_STD_Nomenclature
    SiLabel,    // one section by xAISC_Manual_Label
    All,        // every row, for the database dump
};

struct ShapeQuery {
    ShapeKey key = ShapeKey::All;
    QString value;                           // trimmed of blanks before it is bound
    QString orderBy = QStringLiteral("SEQ"); // must be a ShapeTable column

    static ShapeQuery BySection(const QString &usLabel) { return {ShapeKey::UsLabel, usLabel}; }
    static ShapeQuery ByCategory(const QString &code) { return {ShapeKey::Category, code}; }
    static ShapeQuery ByPipeSiName(const QString &siName) { return {ShapeKey::PipeSiName, siName}; }
    static ShapeQuery BySiLabel(const QString &siLabel) { return {ShapeKey::SiLabel, siLabel}; }
    static ShapeQuery ByCategoryOrdered(const QString &code, const QString &column)
    {
        return {ShapeKey::Category, code, column};
    }
    static ShapeQuery AllRows() { return {}; }
};

// Every column of ShapeTable, in table order.
const QStringList &ShapeTableColumns();
// The column of ShapeTable named `name` (any letter case) in its table spelling, or empty.
QString ShapeTableColumn(const QString &name);

// Where the database lies: beside the program unless a test or tool says otherwise. Setting it
// forgets that an earlier file could not be read.
QString ShapeDatabaseFile();
void SetShapeDatabaseFile(const QString &path);
// The configured ShapeDatabasePassword: the installed configuration file beside the database.
QString ShapeDatabasePassword();
// The configuration file that holds the password, for a given database file.
QString ShapeDatabaseConfigFile(const QString &databaseFile);

bool OpenShapeDatabase(Connection &connection, const QString &dataSource, const QString &password);
// Never reports a failure: a bad column name or a closed connection leaves `recordset` closed.
void OpenShapeRecordset(Recordset &recordset, Connection &connection, const ShapeQuery &query);

// One whole read as every reader does it: open the configured database, run `query`, keep the
// rows in `recordset`, drop the connection. False (and a closed record set) when anything fails;
// `error` then says why. A failed read marks the database unreadable (below).
bool ReadShapeTable(const ShapeQuery &query, Recordset &recordset, QString *error = nullptr);

// Opens the configured database and proves its shape table readable, as the start-up does to say
// whether the program can show anything. A failure marks the database unreadable.
bool ProbeShapeDatabase(QString *error = nullptr);

// True once an open or a read of the configured database has failed: a missing, foreign or damaged
// file stays suspect for the rest of the run, also when other reads of it succeed.
bool ShapeDatabaseUnreadable();

// Tells the windows when a read of the shape database fails, so that the one who shows the status
// can say so whichever page is on top.
class ShapeDatabaseWatch : public QObject {
    Q_OBJECT

public:
    static ShapeDatabaseWatch &Instance();

Q_SIGNALS:
    void ReadFailed();

private:
    ShapeDatabaseWatch() = default;
};

} // namespace DataProc
