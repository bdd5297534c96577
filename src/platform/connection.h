#pragma once
// Stand-ins for the ADO Connection and Recordset the program reads its shape data through.
// A Connection opens an existing SQLCipher file read-only; a Recordset runs one SELECT with
// bound values and keeps all its rows in memory (a client-side cursor, so RecordCount is exact).

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

struct sqlite3;

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens `path` read-only with `password`. Fails for a missing file, a wrong password or a
    // file that is not a shape database (a zero-byte file among them): the shape table must be
    // there and its first rows readable. Never creates a file. The password is never logged.
    bool Open(const QString &path, const QString &password);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // Why the last Open failed, for diagnostics; never contains the password.
    const QString &LastError() const { return error_; }
    sqlite3 *Handle() const { return db_; }

private:
    sqlite3 *db_ = nullptr;
    QString error_;
};

// The one place that keys a database file: the writer of the shape database and every reader
// use it, so the cipher settings cannot drift apart. Returns false when the key is refused.
bool ApplyCipherKey(sqlite3 *db, const QString &password);

class Recordset {
public:
    // Runs `sql` on `connection` with `params` bound in order. On any failure the record set
    // stays closed (IsOpen() false, no rows): an error met while stepping through the rows (a
    // damaged page) fails the whole read, it never passes for the end of the rows.
    bool Open(Connection &connection, const QString &sql, const QVariantList &params = {});
    // Why the last Open failed, in SQLite's words; empty after a success.
    const QString &LastError() const { return error_; }
    // Fills the record set in memory, without a database (a connectionless record set).
    void OpenInMemory(const QStringList &columns, std::vector<std::vector<QVariant>> rows);
    void Close();

    bool IsOpen() const { return open_; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    void MoveFirst() { pos_ = 0; }
    void MoveNext()
    {
        if (pos_ < rows_.size())
            ++pos_;
    }
    bool Eof() const { return pos_ >= rows_.size(); }

    const QStringList &Columns() const { return columns_; }
    // Index of a column by name (case-insensitive, as SQL names are), or -1.
    int ColumnIndex(const QString &name) const;
    // Value of a field of the current row; a null QVariant for SQL NULL, a missing column or no row.
    QVariant Value(const QString &column) const;
    QVariant Value(int column) const;
    // The field as a number, or nothing for NULL, a text or no row.
    std::optional<double> Number(const QString &column) const;
    // The field as a text; empty for NULL or no row.
    QString Text(const QString &column) const;

private:
    bool open_ = false;
    QString error_;
    QStringList columns_;
    QHash<QString, int> index_; // upper-case name -> column
    std::vector<std::vector<QVariant>> rows_;
    size_t pos_ = 0;
};
