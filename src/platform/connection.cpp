#include "connection.h"

#include <sqlcipher/sqlite3.h>

#include <QFileInfo>

namespace {
// SQLCipher's default key derivation (64 000 PBKDF2 rounds) costs tens of milliseconds, and the
// program opens the database once per read. The shipped password is a configuration value, not a
// user secret, so a small round count keeps each open under a millisecond.
constexpr int kKdfIterations = 256;
} // namespace

bool ApplyCipherKey(sqlite3 *db, const QString &password)
{
    const QByteArray key = password.toUtf8();
    if (sqlite3_key(db, key.constData(), key.size()) != SQLITE_OK)
        return false;
    const QByteArray pragma = QByteArrayLiteral("PRAGMA kdf_iter = ") + QByteArray::number(kKdfIterations);
    return sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

Connection::~Connection() { Close(); }

void Connection::Close()
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool Connection::Open(const QString &path, const QString &password)
{
    Close();
    error_.clear();
    // SQLite would treat a missing file as an empty database only with OPEN_CREATE, which is
    // never passed; the check still gives a clearer reason.
    if (!QFileInfo(path).isFile()) {
        error_ = QStringLiteral("no such file: ") + path;
        return false;
    }
    sqlite3 *db = nullptr;
    const QByteArray file = QFileInfo(path).absoluteFilePath().toUtf8();
    int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) {
        error_ = QString::fromUtf8(db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_close_v2(db);
        return false;
    }
    if (!ApplyCipherKey(db, password)) {
        error_ = QStringLiteral("the key was refused");
        sqlite3_close_v2(db);
        return false;
    }
    // A wrong key or a damaged first page shows only on the first read. A zero-byte or foreign file
    // opens as an empty database: without the shape table it is no shape database either.
    sqlite3_stmt *probe = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT 1 FROM ShapeTable LIMIT 1", -1, &probe, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(probe);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        error_ = QStringLiteral("not a readable shape database (wrong password or damaged file): ")
                 + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(probe);
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_finalize(probe);
    db_ = db;
    return true;
}

bool Recordset::Open(Connection &connection, const QString &sql, const QVariantList &params)
{
    Close();
    if (!connection.IsOpen()) {
        error_ = QStringLiteral("the database is not open");
        return false;
    }
    sqlite3 *db = connection.Handle();
    const auto fail = [this, db](sqlite3_stmt *stmt) {
        error_ = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        return false;
    };
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK)
        return fail(stmt);
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &p = params[i];
        int rc;
        if (p.isNull())
            rc = sqlite3_bind_null(stmt, i + 1);
        else if (p.typeId() == QMetaType::Double)
            rc = sqlite3_bind_double(stmt, i + 1, p.toDouble());
        else if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong)
            rc = sqlite3_bind_int64(stmt, i + 1, p.toLongLong());
        else {
            const QByteArray v = p.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, v.constData(), v.size(), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            return fail(stmt);
    }
    const int n = sqlite3_column_count(stmt);
    QStringList columns;
    columns.reserve(n);
    for (int c = 0; c < n; ++c)
        columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
    std::vector<std::vector<QVariant>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<QVariant> row(n);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                row[c] = QVariant(qlonglong(sqlite3_column_int64(stmt, c)));
                break;
            case SQLITE_FLOAT:
                row[c] = QVariant(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT:
                row[c] = QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                                    sqlite3_column_bytes(stmt, c)));
                break;
            default:
                break; // NULL (and blobs, which the table has none of)
            }
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        return fail(stmt);
    sqlite3_finalize(stmt);
    OpenInMemory(columns, std::move(rows));
    return true;
}

void Recordset::OpenInMemory(const QStringList &columns, std::vector<std::vector<QVariant>> rows)
{
    columns_ = columns;
    index_.clear();
    for (int i = columns.size() - 1; i >= 0; --i) // the first of two equal names wins
        index_.insert(columns[i].toUpper(), i);
    rows_ = std::move(rows);
    pos_ = 0;
    open_ = true;
}

void Recordset::Close()
{
    open_ = false;
    error_.clear();
    columns_.clear();
    index_.clear();
    rows_.clear();
    pos_ = 0;
}

int Recordset::ColumnIndex(const QString &name) const { return index_.value(name.toUpper(), -1); }

QVariant Recordset::Value(int column) const
{
    if (pos_ >= rows_.size() || column < 0 || column >= static_cast<int>(rows_[pos_].size()))
        return {};
    return rows_[pos_][column];
}

QVariant Recordset::Value(const QString &column) const { return Value(ColumnIndex(column)); }

std::optional<double> Recordset::Number(const QString &column) const
{
    const QVariant v = Value(column);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    return std::nullopt;
}

QString Recordset::Text(const QString &column) const
{
    const QVariant v = Value(column);
    return v.isNull() ? QString() : v.toString();
}
