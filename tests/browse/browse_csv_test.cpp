// The Browse sheet against the AISC CSV the database is built from: the middle and the last section of
// every category, in US and SI, show the CSV's own values, read here from the CSV by its own column
// names (the SI twin is the second column of the same name; SI section constants are in 10^3, 10^6
// or 10^9 of their unit there).
#include "../platform/private_settings.h"
#include "browse/browse_page.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "shapedata/vb_format.h"

#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

const QString kCsv = QStringLiteral(GIRDERIX_TEST_DATA "/../../data/aisc-shapes-database-v16.0.csv");

// A sheet symbol and the CSV column it shows; per family where the families differ.
struct Source {
    const char *symbol;
    const char *column; // nullptr: the CSV has no such value (the cell stays empty)
    int siPower;        // the SI column's unit is 10^siPower of the shown unit
    bool usBoth;        // a ratio: the US column under both profiles
};

// clang-format off
constexpr Source kCommon[] = {
    {"W", "W", 0, false},        {"A", "A", 0, false},          {"d", "d", 0, false},
    {"bf", "bf", 0, false},      {"tw", "tw", 0, false},        {"tf", "tf", 0, false},
    {"kdes", "kdes", 0, false},  {"kdet", "kdet", 0, false},    {"k1", "k1", 0, false},
    {"k", "kdes", 0, false},     {"x", "x", 0, false},          {"y", "y", 0, false},
    {"e0", "eo", 0, false},      {"eo", "eo", 0, false},        {"xp", "xp", 0, false},
    {"yp", "yp", 0, false},      {"Ht", "Ht", 0, false},        {"b", "b", 0, false},
    {"t", "t", 0, false},        {"OD", "OD", 0, false},        {"ID", "ID", 0, false},
    {"tnom", "tnom", 0, false},  {"tdes", "tdes", 0, false},    {"bf / 2tf", "bf/2tf", 0, true},
    {"h / tw", "h/tw", 0, true}, {"b / t", "b/t", 0, true},     {"h / t", "h/tdes", 0, true},
    {"D / t", "D/t", 0, false},  {"d / tw", "D/t", 0, true},    {"Ix", "Ix", 6, false},
    {"Iy", "Iy", 6, false},      {"I", "Ix", 6, false},         {"Zx", "Zx", 3, false},
    {"Zy", "Zy", 3, false},      {"Z", "Zx", 3, false},         {"Sx", "Sx", 3, false},
    {"Sy", "Sy", 3, false},      {"S", "Sx", 3, false},         {"rx", "rx", 0, false},
    {"ry", "ry", 0, false},      {"rz", "rz", 0, false},        {"r", "rx", 0, false},
    {"ro", "ro", 0, false},      {"J", "J", 3, false},          {"Cw", "Cw", 9, false},
    {"C", "C", 3, false},        {"Wno", "Wno", 0, false},      {"Sw", "Sw1", 6, false},
    {"Qf", "Qf", 3, false},      {"Qw", "Qw", 3, false},        {"H", "H", 0, false},
    {"Tan Alpha", "tan(\u03b1)", 0, false}, {"Qs", nullptr, 0, false},
};
// clang-format on

// Where a family reads a symbol from another column than the others.
struct Override {
    const char *family; // the CSV's Type
    Source source;
};
constexpr Override kOverrides[] = {
    {"WT", {"h / tw", "D/t", 0, true}},
    {"MT", {"h / tw", "D/t", 0, true}},
    {"HSS", {"b", "B", 0, false}},
    {"HSS", {"b / t", "b/tdes", 0, true}},
};

struct Csv {
    QStringList header;
    QHash<QString, QStringList> byLabel; // AISC_Manual_Label, and the SI EDI name of each pipe

    bool Load()
    {
        QFile f(kCsv);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QString text = QString::fromUtf8(f.readAll());
        text.remove(QChar(0xFEFF)).remove(u'\r');
        const QStringList lines = text.split(u'\n');
        header = lines.first().split(u',');
        const int siEdi = header.indexOf(QStringLiteral("EDI_Std_Nomenclature"), 2);
        for (const QString &line : lines.mid(1)) {
            const QStringList f = line.split(u',');
            if (f.size() != header.size() || f[2].isEmpty())
                continue;
            byLabel.insert(f[2], f);
            if (f[0] == QLatin1String("PIPE"))
                byLabel.insert(QStringLiteral("SI:") + f[siEdi], f);
        }
        return !byLabel.isEmpty();
    }

    // A CSV number: decimals or a fraction text such as "3  3/8 "; nothing for "–".
    static std::optional<double> Number(const QString &cell)
    {
        double sum = 0;
        bool any = false;
        for (const QString &part : cell.split(u' ', Qt::SkipEmptyParts)) {
            bool ok = false;
            const qsizetype slash = part.indexOf(u'/');
            const double v = slash < 0 ? part.toDouble(&ok)
                                       : part.left(slash).toDouble(&ok) / part.mid(slash + 1).toDouble();
            if (!ok)
                return std::nullopt;
            sum += v;
            any = true;
        }
        return any ? std::optional<double>(sum) : std::nullopt;
    }

    std::optional<double> Value(const QStringList &row, const QString &column, bool si) const
    {
        const int us = header.indexOf(column);
        const int index = si ? header.indexOf(column, us + 1) : us;
        return index < 0 ? std::nullopt : Number(row[index]);
    }
};

Source SourceOf(const QString &family, const QString &symbol)
{
    for (const Override &o : kOverrides)
        if (family == QLatin1String(o.family) && symbol == QLatin1String(o.source.symbol))
            return o.source;
    for (const Source &s : kCommon)
        if (symbol == QLatin1String(s.symbol))
            return s;
    return {nullptr, nullptr, 0, false};
}

// What a value cell says as a number: plain decimals, or "487x10^6".
std::optional<double> CellNumber(const QString &cell, bool *powerOfTen)
{
    const QString t = VbFormat::Trimmed(cell);
    *powerOfTen = t.contains(QStringLiteral("x10^"));
    if (t.isEmpty())
        return std::nullopt;
    if (*powerOfTen)
        return VbFormat::LeadingValue(t) * std::pow(10.0, t.section(u'^', 1).toInt());
    return VbFormat::LeadingValue(t);
}

} // namespace

class BrowseCsvTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
        QVERIFY(csv_.Load());
    }

    void middleAndLastSectionsShowTheCsvValues()
    {
        BrowsePage::Host host;
        host.settingsApp = QStringLiteral("GirderixBrowseCsvTest");
        BrowsePage page(host);
        page.RestoreOptions(0, 0);
        page.Init_ShapeFlex();
        page.Init_ShapeTypeList();
        page.show();
        int checked = 0;
        for (int category = 0; category < ShapeCategory::kCount; ++category) {
            page.ShapeType()->setCurrentIndex(category);
            const int count = page.ShapeSizeUS()->count();
            QVERIFY(count > 0);
            for (const int index : {count / 2, count - 1}) {
                for (const int profile : {0, 1}) {
                    QTest::mouseClick(page.ProfileOption(profile), Qt::LeftButton);
                    page.ShapeSizeUS()->setCurrentIndex(index);
                    checked += CheckSheet(page, category == ShapeCategory::Pipe, profile == 1);
                }
            }
        }
        QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join(u'\n')));
        QVERIFY2(checked > 1000, qPrintable(QString::number(checked)));
    }

private:
    // Compares every value cell of the sheet with the CSV; answers how many cells it compared and
    // keeps what differs in failures_.
    int CheckSheet(const BrowsePage &page, bool pipe, bool si)
    {
        const QString name = pipe ? QStringLiteral("SI:") + page.ShapeSizeSI()->currentText()
                                  : page.ShapeSizeUS()->currentText();
        const auto found = csv_.byLabel.constFind(name);
        if (found == csv_.byLabel.cend()) {
            failures_ << name + QStringLiteral(" is not in the CSV");
            return 0;
        }
        const QStringList &row = *found;
        const FlexGrid &g = *page.ShapeFlex();
        int compared = 0;
        for (int r = 1; r < g.Rows(); ++r) {
            const QString symbol = g.TextMatrix(r, 0);
            if (symbol.isEmpty())
                continue;
            const QString where = name + (si ? QStringLiteral(" SI ") : QStringLiteral(" US ")) + symbol;
            std::optional<double> expected;
            if (symbol == QLatin1String("T") && row[0] != QLatin1String("L") && row[0] != QLatin1String("2L")) {
                // The design depth is computed: d less twice kdet.
                const auto d = csv_.Value(row, QStringLiteral("d"), si);
                const auto kdet = csv_.Value(row, QStringLiteral("kdet"), si);
                if (d && kdet)
                    expected = *d - 2 * *kdet;
            } else {
                const Source source = SourceOf(row[0], symbol);
                if (!source.symbol) {
                    failures_ << QStringLiteral("no CSV column for ") + where;
                    continue;
                }
                if (source.column) {
                    const bool siColumn = si && !source.usBoth;
                    expected = csv_.Value(row, QString::fromUtf8(source.column), siColumn);
                    if (expected && siColumn)
                        *expected *= std::pow(10.0, source.siPower);
                }
            }
            bool powerOfTen = false;
            const std::optional<double> shown = CellNumber(g.TextMatrix(r, 1), &powerOfTen);
            if (shown.has_value() != expected.has_value()) {
                failures_ << where + QStringLiteral(": the sheet shows '") + g.TextMatrix(r, 1) + u'\'';
                continue;
            }
            // Decimals are written with at most four places, power-of-ten texts from the whole number.
            const double tolerance = powerOfTen ? 0.5 : 0.5e-4 * (1 + 1e-9);
            if (expected && std::fabs(*shown - *expected) > tolerance) {
                failures_ << where
                                 + QStringLiteral(": the sheet shows %1, the CSV %2")
                                       .arg(*shown, 0, 'g', 10)
                                       .arg(*expected, 0, 'g', 10);
                continue;
            }
            ++compared;
        }
        return compared;
    }

    PrivateSettings settings_;
    Csv csv_;
    QStringList failures_;
};

QTEST_MAIN(BrowseCsvTest)
#include "browse_csv_test.moc"
