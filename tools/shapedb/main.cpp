// shapedb: builds the shape database from the AISC CSV, or dumps a built one as CSV.
//   shapedb build <csv> <database> [--config <girderix.ini>]
//   shapedb dump [<database>]
// The password comes from the configuration file beside the database (or the one given).

#include "shapedata/data_proc.h"
#include "shapedata/shape_import.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <charconv>
#include <cstdio>
#include <string>

namespace {

int Usage()
{
    std::fputs("usage: shapedb build <csv> <database> [--config <ini>]\n"
               "       shapedb dump [<database>]\n",
               stderr);
    return 2;
}

std::string CsvText(const QString &text)
{
    std::string s = text.toStdString();
    if (s.find_first_of(",\"\n") == std::string::npos)
        return s;
    std::string q = "\"";
    for (char c : s)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string Field(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v.toDouble());
        return std::string(buf, r.ptr);
    }
    if (v.typeId() == QMetaType::LongLong)
        return std::to_string(v.toLongLong());
    return CsvText(v.toString());
}

int Dump(const QString &database)
{
    if (!database.isEmpty()) {
        DataProc::SetShapeDatabaseFile(database);
    } else {
        // The build puts the tool in tools/ and the database one folder up, beside the program.
        const QString up = QCoreApplication::applicationDirPath() + QStringLiteral("/../ShapeDataBase.db");
        if (!QFileInfo::exists(DataProc::ShapeDatabaseFile()) && QFileInfo::exists(up))
            DataProc::SetShapeDatabaseFile(QFileInfo(up).canonicalFilePath());
    }
    Recordset rs;
    QString why;
    // Every row is read before anything is written, so a damaged page never passes for the end of
    // the table: the dump is whole or there is none.
    if (!DataProc::ReadShapeTable(DataProc::ShapeQuery::AllRows(), rs, &why)) {
        std::fprintf(stderr, "shapedb: cannot read %s (missing, damaged, or wrong password): %s\n",
                     DataProc::ShapeDatabaseFile().toLocal8Bit().constData(), why.toLocal8Bit().constData());
        return 1;
    }
    std::string out;
    const QStringList &cols = rs.Columns();
    for (int c = 0; c < cols.size(); ++c) {
        if (c)
            out += ',';
        out += CsvText(cols[c]);
    }
    out += '\n';
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        for (int c = 0; c < cols.size(); ++c) {
            if (c)
                out += ',';
            out += Field(rs.Value(c));
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

int Build(const QStringList &args)
{
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--config")))
        return Usage();
    const QString config = args.size() == 4 ? args[3] : DataProc::ShapeDatabaseConfigFile(args[1]);
    const QString password =
        QSettings(config, QSettings::IniFormat).value(QStringLiteral("Database/ShapeDatabasePassword")).toString();
    if (password.isEmpty()) {
        std::fprintf(stderr, "shapedb: %s: no Database/ShapeDatabasePassword\n", config.toLocal8Bit().constData());
        return 1;
    }
    const ShapeImport::Result r = ShapeImport::ImportCsv(args[0], args[1], password);
    if (!r.ok) {
        std::fprintf(stderr, "shapedb: %s\n", r.message.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage();
    const QString mode = args.takeFirst();
    if (mode == QLatin1String("build"))
        return Build(args);
    if (mode == QLatin1String("dump") && args.size() <= 1)
        return Dump(args.value(0));
    return Usage();
}
