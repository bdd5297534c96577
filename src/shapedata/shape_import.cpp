#include "shape_import.h"

#include "data_proc.h"
#include "platform/connection.h"
#include "shape_csv.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace ShapeImport {

namespace {

// The US half of the v16.0 header; the SI half repeats it from EDI_Std_Nomenclature on, without T_F.
// clang-format off
const char *const kUsHeader[] = {
    "Type", "EDI_Std_Nomenclature", "AISC_Manual_Label", "T_F", "W", "A", "d", "ddet", "Ht", "h", "OD", "bf",
    "bfdet", "B", "b", "ID", "tw", "twdet", "twdet/2", "tf", "tfdet", "t", "tnom", "tdes", "kdes", "kdet", "k1",
    "x", "y", "eo", "xp", "yp", "bf/2tf", "b/t", "b/tdes", "h/tw", "h/tdes", "D/t", "Ix", "Zx", "Sx", "rx", "Iy",
    "Zy", "Sy", "ry", "Iz", "rz", "Sz", "J", "Cw", "C", "Wno", "Sw1", "Sw2", "Sw3", "Qf", "Qw", "ro", "H",
    "tan(\xce\xb1)", "Iw", "zA", "zB", "zC", "wA", "wB", "wC", "SwA", "SwB", "SwC", "SzA", "SzB", "SzC", "rts",
    "ho", "PA", "PA2", "PB", "PC", "PD", "T", "WGi", "WGo"};
// clang-format on
constexpr int kUsCount = sizeof kUsHeader / sizeof *kUsHeader; // 84
constexpr int kFieldCount = kUsCount + kUsCount - 2;           // 166

// Field position of a US column's SI twin: the SI half drops Type and T_F.
int SiField(int usField) { return kUsCount + usField - (usField >= 4 ? 2 : 1); }

QString ExpectedHeader(int field)
{
    if (field < kUsCount)
        return QString::fromUtf8(kUsHeader[field]);
    const int si = field - kUsCount; // 0: EDI name, 1: label, 2...: from W on
    return QString::fromUtf8(kUsHeader[si < 2 ? si + 1 : si + 2]);
}

struct Override {
    const char *family; // the CSV Type
    const char *source; // CSV column, or nullptr for NULL
};

// One property column of ShapeTable: where its US value comes from (its SI twin comes from the
// same CSV column in the SI half) and the power of ten the SI value is stored at.
struct PropertySource {
    const char *column;
    const char *source; // default CSV column for every family; nullptr for NULL
    int siScale;        // the CSV gives mm^4 in 10^6, mm^3 in 10^3, mm^6 in 10^9...
    std::vector<Override> overrides;
};

const std::vector<PropertySource> &Properties()
{
    static const std::vector<Override> tees = {{"WT", "kdes"}, {"MT", "kdes"}, {"ST", "kdes"}};
    // clang-format off
    static const std::vector<PropertySource> list = {
        {"W", "W", 0, {}}, {"A", "A", 0, {}}, {"D", "d", 0, {}}, {"BF", "bf", 0, {}}, {"TW", "tw", 0, {}},
        {"TF", "tf", 0, {}}, {"KDES", "kdes", 0, {}}, {"KDET", "kdet", 0, {}}, {"K1", "k1", 0, {}},
        {"K", nullptr, 0, tees}, // the k of a tee's table is its design k
        {"X", "x", 0, {}}, {"EO", "eo", 0, {}}, {"XP", "xp", 0, {}}, {"Y", "y", 0, {}}, {"YP", "yp", 0, {}},
        {"HT", "Ht", 0, {}},
        // SQLite names are case-insensitive, so one B serves the HSS width and the angle's short leg.
        {"B", nullptr, 0, {{"HSS", "B"}, {"L", "b"}, {"2L", "b"}}},
        {"T", "t", 0, {}}, // angle thickness; the T of W shapes is computed from D and KDET
        {"OD", "OD", 0, {}}, {"ID", "ID", 0, {}}, {"TNOM", "tnom", 0, {}}, {"TDES", "tdes", 0, {}},
        {"RX", "rx", 0, {}}, {"RY", "ry", 0, {}}, {"RZ", "rz", 0, {}}, {"RO", "ro", 0, {}},
        {"IX", "Ix", 6, {}}, {"IY", "Iy", 6, {}}, {"J", "J", 3, {}}, {"SW", "Sw1", 6, {}},
        {"ZX", "Zx", 3, {}}, {"SX", "Sx", 3, {}}, {"ZY", "Zy", 3, {}}, {"SY", "Sy", 3, {}},
        {"C", "C", 3, {}}, {"QF", "Qf", 3, {}}, {"QW", "Qw", 3, {}}, {"CW", "Cw", 9, {}},
        {"WNO", "Wno", 0, {}}, {"H", "H", 0, {}},
        {"QS", nullptr, 0, {}}, // no source in v16.0
        {"TAN_ALPHA", "tan(\xce\xb1)", 0, {}}, {"BF_2TF", "bf/2tf", 0, {}},
        // A tee's d/tw is the CSV's D/t.
        {"H_TW", "h/tw", 0, {{"WT", "D/t"}, {"MT", "D/t"}, {"ST", "D/t"}}},
        // A channel's b/t is bf/tf; an HSS's is b/tdes.
        {"B_T", "b/t", 0, {{"HSS", "b/tdes"}}},
        {"H_T", "h/tdes", 0, {}}, {"D_T", "D/t", 0, {}},
    };
    // clang-format on
    return list;
}

const char *SourceFor(const PropertySource &p, const QString &family)
{
    for (const Override &o : p.overrides)
        if (family == QLatin1String(o.family))
            return o.source;
    return p.source;
}

bool AllBlank(const std::vector<QString> &fields)
{
    for (const QString &f : fields)
        if (!f.trimmed().isEmpty())
            return false;
    return true;
}

// The database being written: a file beside the final one that is renamed into place only when
// complete, and removed on every other way out.
class PartialDatabase {
public:
    explicit PartialDatabase(const QString &dbPath)
        : final_(dbPath.toUtf8()), part_((dbPath + QStringLiteral(".part")).toUtf8())
    {
        std::remove(part_.constData());
    }
    ~PartialDatabase()
    {
        Close();
        if (!committed_)
            std::remove(part_.constData());
    }
    PartialDatabase(const PartialDatabase &) = delete;
    PartialDatabase &operator=(const PartialDatabase &) = delete;

    bool Open(const QString &password)
    {
        return sqlite3_open_v2(part_.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                   == SQLITE_OK
               && ApplyCipherKey(db_, password);
    }

    // Creates the table and its indexes and starts the one transaction of the import.
    bool Prepare()
    {
        const QStringList &columns = DataProc::ShapeTableColumns();
        QString create = QStringLiteral("CREATE TABLE ShapeTable (");
        QString insert = QStringLiteral("INSERT INTO ShapeTable VALUES (");
        for (int i = 0; i < columns.size(); ++i) {
            const QString type = i == 1  ? QStringLiteral("INTEGER")
                                 : i < 6 ? QStringLiteral("TEXT")
                                         : QStringLiteral("REAL");
            create += (i ? QStringLiteral(", ") : QString()) + columns[i] + u' ' + type;
            insert += i ? QStringLiteral(", ?") : QStringLiteral("?");
        }
        const QByteArray schema = (create
                                   + QStringLiteral(
                                       ");"
                                       " CREATE INDEX ShapeByLabel ON ShapeTable (AISC_Manual_Label, SEQ);"
                                       " CREATE INDEX ShapeByType ON ShapeTable (TYPE, SEQ);"
                                       " CREATE INDEX ShapeBySiName ON ShapeTable (xIDE_STD_Nomenclature, SEQ);"
                                       " CREATE INDEX ShapeBySiLabel ON ShapeTable (xAISC_Manual_Label, SEQ);"
                                       " BEGIN;"))
                                      .toUtf8();
        const QByteArray insertSql = (insert + u')').toUtf8();
        return sqlite3_exec(db_, schema.constData(), nullptr, nullptr, nullptr) == SQLITE_OK
               && sqlite3_prepare_v2(db_, insertSql.constData(), -1, &insert_, nullptr) == SQLITE_OK;
    }

    // One row: TYPE and the four names, SEQ, then the property values in table order.
    bool Insert(const std::array<QString, 5> &texts, int seq, const std::vector<std::optional<double>> &values)
    {
        sqlite3_reset(insert_);
        sqlite3_bind_text(insert_, 1, texts[0].toUtf8().constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert_, 2, seq);
        for (int i = 1; i < 5; ++i)
            sqlite3_bind_text(insert_, i + 2, texts[i].toUtf8().constData(), -1, SQLITE_TRANSIENT);
        int param = 7;
        for (const std::optional<double> &v : values) {
            if (v)
                sqlite3_bind_double(insert_, param, *v);
            else
                sqlite3_bind_null(insert_, param);
            ++param;
        }
        return sqlite3_step(insert_) == SQLITE_DONE;
    }

    bool Commit()
    {
        sqlite3_finalize(insert_);
        insert_ = nullptr;
        if (sqlite3_exec(db_, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        Close();
        // rename() replaces the old database in one step: a reader sees the old file or the new one.
        committed_ = std::rename(part_.constData(), final_.constData()) == 0;
        return committed_;
    }

private:
    void Close()
    {
        sqlite3_finalize(insert_);
        insert_ = nullptr;
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    QByteArray final_;
    QByteArray part_;
    sqlite3 *db_ = nullptr;
    sqlite3_stmt *insert_ = nullptr;
    bool committed_ = false;
};

} // namespace

Result ImportCsv(const QString &csvPath, const QString &dbPath, const QString &password)
{
    Result result;
    const QString fileName = QFileInfo(csvPath).fileName();
    auto fail = [&](int line, const QString &column, const QString &reason) {
        result.ok = false;
        result.message = fileName + u':' + QString::number(line) + QStringLiteral(": ");
        if (!column.isEmpty())
            result.message += QStringLiteral("column '") + column + QStringLiteral("': ");
        result.message += reason;
        return result;
    };

    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.message = csvPath + QStringLiteral(": cannot read the file");
        return result;
    }
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    QStringList lines = content.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString &l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);

    if (lines.isEmpty() || lines[0].trimmed().isEmpty())
        return fail(1, {}, QStringLiteral("the header row is missing"));
    const std::vector<QString> header = SplitCsv(lines[0]);
    for (int i = 0; i < kFieldCount; ++i) {
        const QString expected = ExpectedHeader(i);
        if (i >= int(header.size()))
            return fail(1, expected, QStringLiteral("missing from the header"));
        if (header[i].trimmed() != expected)
            return fail(1, header[i],
                        QStringLiteral("unknown column (expected '%1' in field %2)").arg(expected).arg(i + 1));
    }
    if (int(header.size()) > kFieldCount)
        return fail(1, header[kFieldCount], QStringLiteral("unknown column"));

    // Where each CSV column sits, by its name in the US half.
    QHash<QString, int> usIndex;
    for (int i = 0; i < kUsCount; ++i)
        usIndex.insert(QString::fromUtf8(kUsHeader[i]), i);

    auto fileFail = [&](const QString &reason) {
        result.ok = false;
        result.message = dbPath + QStringLiteral(": ") + reason;
        return result;
    };
    PartialDatabase out(dbPath);
    if (!out.Open(password))
        return fileFail(QStringLiteral("cannot create the database"));
    if (!out.Prepare())
        return fileFail(QStringLiteral("cannot write the database"));

    int seq = 0;
    for (int ln = 1; ln < lines.size(); ++ln) {
        const int lineNo = ln + 1;
        const std::vector<QString> f = SplitCsv(lines[ln]);
        if (AllBlank(f))
            continue;
        if (int(f.size()) != kFieldCount)
            return fail(lineNo, {}, QStringLiteral("%1 fields where the header has %2").arg(f.size()).arg(kFieldCount));
        auto cell = [&](const char *name, bool si) {
            const int us = usIndex.value(QString::fromUtf8(name));
            return f[si ? SiField(us) : us];
        };
        auto number = [&](const char *name, bool si, int scale, std::optional<double> &value) {
            bool isNull = false;
            double v = 0;
            if (!ParseCell(cell(name, si), scale, isNull, v))
                return false;
            value = isNull ? std::nullopt : std::optional<double>(v);
            return true;
        };

        const QString family = f[0].trimmed();
        // Sort HSS and angles into their categories by their own dimensions.
        std::optional<double> d, b, ht, bw, od;
        for (auto [name, target] : {std::pair{"d", &d}, {"b", &b}, {"Ht", &ht}, {"B", &bw}, {"OD", &od}})
            if (!number(name, false, 0, *target))
                return fail(lineNo, QString::fromUtf8(name),
                            QStringLiteral("not a number: '%1'").arg(cell(name, false)));
        QString code;
        if (family == QLatin1String("HSS"))
            code = od                         ? QStringLiteral("HSS-Rnd")
                   : (ht && bw && *ht == *bw) ? QStringLiteral("HSS-Sqr")
                                              : QStringLiteral("HSS-Rec");
        else if (family == QLatin1String("L") || family == QLatin1String("2L"))
            code = family + ((d && b && *d == *b) ? QStringLiteral("-Eq") : QStringLiteral("-UnEq"));
        else if (family == QLatin1String("PIPE"))
            code = QStringLiteral("Pipe");
        else if (QStringList{"W", "M", "HP", "S", "C", "MC", "WT", "MT", "ST"}.contains(family))
            code = family;
        else
            return fail(lineNo, QStringLiteral("Type"), QStringLiteral("unknown section type '%1'").arg(family));

        ++seq;
        const QString usLabel = f[2].trimmed();
        const QString siLabel = f[SiField(2)].trimmed();
        // Outside pipes the shown name is the label, by which sections are fetched; pipes keep
        // their EDI name and are fetched by its SI form.
        const bool pipe = code == QLatin1String("Pipe");
        const QString usName = pipe ? f[1].trimmed() : usLabel;
        const QString siName = pipe ? f[SiField(1)].trimmed() : siLabel;
        std::vector<std::optional<double>> values;
        for (const PropertySource &p : Properties()) {
            const char *src = SourceFor(p, family);
            for (bool si : {false, true}) {
                std::optional<double> v;
                if (src && !number(src, si, si ? p.siScale : 0, v)) {
                    const QString col = QString::fromUtf8(src) + (si ? QStringLiteral(" (SI)") : QString());
                    return fail(lineNo, col, QStringLiteral("not a number: '%1'").arg(cell(src, si)));
                }
                values.push_back(v);
            }
        }
        if (!out.Insert({code, usLabel, siLabel, usName, siName}, seq, values))
            return fileFail(QStringLiteral("cannot write the database"));
    }
    if (!out.Commit())
        return fileFail(QStringLiteral("cannot write or replace the database"));
    result.ok = true;
    result.sections = seq;
    return result;
}

} // namespace ShapeImport
