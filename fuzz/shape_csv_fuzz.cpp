// Feeds arbitrary lines to the CSV reader of the shape database import and checks what must hold
// for every line: no crash; the fields, written back as CSV (each quoted, quotes doubled), split
// into the same fields again; and each field read as a cell at the power of ten the first byte
// picks (0 to 9) is null only when blank or "\u2013", is finite when read, and, when it is a decimal
// number, is exactly the double nearest to its decimal value times that power of ten, as though
// the power were written into the text.

#include "shapedata/shape_csv.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

QString Quoted(const std::vector<QString> &fields)
{
    QString line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += u'"' + QString(fields[i]).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return line;
}

void CheckCell(const QString &cell, int scale)
{
    bool isNull = true;
    double value = -1;
    if (!ShapeImport::ParseCell(cell, scale, isNull, value))
        return;
    const QString t = cell.trimmed();
    if (isNull != (t.isEmpty() || t == QStringLiteral("\u2013")))
        std::abort();
    if (isNull) {
        if (value != 0)
            std::abort();
        return;
    }
    if (!std::isfinite(value))
        std::abort();
    if (t.contains(u'/')) {
        if (!(value >= 0))
            std::abort(); // a fraction has no sign
        return;
    }
    const std::string scaled = t.toStdString() + 'e' + std::to_string(scale);
    double exact = 0;
    const char *begin = scaled.data() + (scaled[0] == '+' ? 1 : 0);
    const auto res = std::from_chars(begin, scaled.data() + scaled.size(), exact);
    if (res.ec != std::errc() || res.ptr != scaled.data() + scaled.size() || exact != value)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int scale = data[0] % 10;
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    const std::vector<QString> fields = ShapeImport::SplitCsv(line);
    if (fields.empty() || ShapeImport::SplitCsv(Quoted(fields)) != fields)
        std::abort();
    for (const QString &field : fields)
        CheckCell(field, scale);
    return 0;
}
