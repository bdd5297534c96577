/*
 * Finds the shape database, builds the ShapeTable column list and reads rows from that table.
 * ReadShapeTable and ProbeShapeDatabase each open a fresh local Connection on ShapeDatabaseFile,
 * with the password read from the ini file beside that database. ReadShapeTable then lets
 * OpenShapeRecordset build one parameterised SELECT from a ShapeQuery. Every failed open or read
 * sets a process-wide failure flag and emits ReadFailed on the single ShapeDatabaseWatch; only
 * SetShapeDatabaseFile clears the flag.
 */
#include "data_proc.h"

#include "shapedata/vb_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace DataProc {

namespace {

// Empty until SetShapeDatabaseFile sets it; while it is empty, the default file beside the program
// is used.
QString &DatabaseFileOverride()
{
    static QString path;
    return path;
}

// Sticky for the run: MarkUnreadable sets it and only SetShapeDatabaseFile clears it.
bool &DatabaseFailed()
{
    static bool failed = false;
    return failed;
}

void MarkUnreadable()
{
    // The flag is set before the signal, so a slot that calls ShapeDatabaseUnreadable already sees
    // true.
    DatabaseFailed() = true;
    Q_EMIT ShapeDatabaseWatch::Instance().ReadFailed();
}

} // namespace

const QStringList &ShapeTableColumns()
{
    // Built once on first use: the six label columns, then each of the 47 properties followed by
    // its x-prefixed twin (W, xW, A, xA, ...), 100 names in all.
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("TYPE"),
                      QStringLiteral("SEQ"),
                      QStringLiteral("AISC_Manual_Label"),
                      QStringLiteral("xAISC_Manual_Label"),
                      QStringLiteral("IDE_STD_Nomenclature"),
                      QStringLiteral("xIDE_STD_Nomenclature")};
        static const char *const properties[] = {
            "W",  "A",  "D",   "BF", "TW", "TF",        "KDES",   "KDET", "K1",   "K",    "X",  "EO",
            "XP", "Y",  "YP",  "HT", "B",  "T",         "OD",     "ID",   "TNOM", "TDES", "RX", "RY",
            "RZ", "RO", "IX",  "IY", "J",  "SW",        "ZX",     "SX",   "ZY",   "SY",   "C",  "QF",
            "QW", "CW", "WNO", "H",  "QS", "TAN_ALPHA", "BF_2TF", "H_TW", "B_T",  "H_T",  "D_T"};
        for (const char *p : properties) {
            c << QString::fromLatin1(p);
            c << QStringLiteral("x") + QString::fromLatin1(p);
        }
        return c;
    }();
    return columns;
}

QString ShapeTableColumn(const QString &name)
{
    // A linear scan whose result is the table's spelling, so "seq" yields "SEQ". Only names from
    // this list ever reach the SQL text.
    for (const QString &c : ShapeTableColumns())
        if (c.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return {};
}

QString ShapeDatabaseFile()
{
    if (!DatabaseFileOverride().isEmpty())
        return DatabaseFileOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ShapeDataBase.db"));
}

void SetShapeDatabaseFile(const QString &path)
{
    DatabaseFileOverride() = path;
    DatabaseFailed() = false;
}

QString ShapeDatabaseConfigFile(const QString &databaseFile)
{
    // The ini file sits in the database's own directory: a database at data/ShapeDataBase.db gives
    // data/girderix.ini.
    return QFileInfo(databaseFile).dir().filePath(QStringLiteral("girderix.ini"));
}

QString ShapeDatabasePassword()
{
    // Read anew on each call; a missing file or key gives an empty password.
    const QSettings config(ShapeDatabaseConfigFile(ShapeDatabaseFile()), QSettings::IniFormat);
    return config.value(QStringLiteral("Database/ShapeDatabasePassword")).toString();
}

bool OpenShapeDatabase(Connection &connection, const QString &dataSource, const QString &password)
{
    return connection.Open(dataSource, password);
}

void OpenShapeRecordset(Recordset &recordset, Connection &connection, const ShapeQuery &query)
{
    // Closed first, so every early return below leaves no rows from an earlier query.
    recordset.Close();
    // The ORDER BY column cannot be bound, so it is taken only from the table's own column names.
    const QString order = ShapeTableColumn(query.orderBy);
    if (order.isEmpty())
        return;
    QString sql = QStringLiteral("SELECT * FROM ShapeTable");
    switch (query.key) {
    case ShapeKey::UsLabel:
        sql += QStringLiteral(" WHERE AISC_Manual_Label = ?");
        break;
    case ShapeKey::Category:
        sql += QStringLiteral(" WHERE TYPE = ?");
        break;
    case ShapeKey::PipeSiName:
        sql += QStringLiteral(" WHERE xIDE_STD_Nomenclature = ?");
        break;
    case ShapeKey::SiLabel:
        sql += QStringLiteral(" WHERE xAISC_Manual_Label = ?");
        break;
    case ShapeKey::All:
        break;
    }
    // ByCategoryOrdered("W", "d") gives SELECT * FROM ShapeTable WHERE TYPE = ? ORDER BY D, SEQ
    // with "W" bound.
    sql += QStringLiteral(" ORDER BY ") + order;
    if (order != QLatin1String("SEQ"))
        sql += QStringLiteral(", SEQ"); // equal values keep the table's order
    QVariantList params;
    if (query.key != ShapeKey::All)
        params << VbFormat::TrimBlanks(query.value).toString();
    recordset.Open(connection, sql, params);
}

bool ReadShapeTable(const ShapeQuery &query, Recordset &recordset, QString *error)
{
    // Closed first so a failure leaves no old rows. A bad column is rejected before the database
    // is opened, so it never marks the database unreadable.
    recordset.Close();
    // An ORDER BY that is not a column is the caller's fault, not the database's.
    if (ShapeTableColumn(query.orderBy).isEmpty()) {
        if (error)
            *error = QStringLiteral("no such column: ") + query.orderBy;
        return false;
    }
    Connection connection;
    if (!OpenShapeDatabase(connection, ShapeDatabaseFile(), ShapeDatabasePassword())) {
        if (error)
            *error = connection.LastError();
        MarkUnreadable();
        return false;
    }
    OpenShapeRecordset(recordset, connection, query);
    // The column was checked above, so a closed record set here means the database refused the
    // query.
    if (recordset.IsOpen())
        return true;
    if (error)
        *error = recordset.LastError();
    MarkUnreadable();
    return false;
}

bool ProbeShapeDatabase(QString *error)
{
    Connection connection;
    // Only opens the connection; no query is run.
    if (OpenShapeDatabase(connection, ShapeDatabaseFile(), ShapeDatabasePassword()))
        return true;
    if (error)
        *error = connection.LastError();
    MarkUnreadable();
    return false;
}

bool ShapeDatabaseUnreadable() { return DatabaseFailed(); }

ShapeDatabaseWatch &ShapeDatabaseWatch::Instance()
{
    static ShapeDatabaseWatch watch;
    return watch;
}

} // namespace DataProc
