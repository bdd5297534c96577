// The View All tables as data: which columns each family shows, their headers, the fields each column
// reads under each profile, and the text each kind of cell gets.
#include "platform/connection.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "viewall/view_all_tables.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include <ostream>

// Lets gtest print QString values in quotes in EXPECT_EQ failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using PropertyCatalogue::Kind;
using namespace ViewAll;

// Each table as the user sees it, written out independently of the catalogue.
// labels: the header symbols of columns 2 and up; units: the US units ("-" none);
// kinds: P plain (also ratios and unitless), L length, D design depth, X power of ten;
// fields: the US field of each column, "=" in front when the SI profile reads the same field,
// "D-2KDET" for the design depth.
struct Expected {
    // Used only in SCOPED_TRACE, to show which table failed.
    const char *name;
    const Table &table;
    // Total column count, including the two designation columns; labels, units, kinds and fields
    // each hold cols - 2 entries.
    int cols;
    // Compared as-is with the table's designationWidth.
    double designationWidth;
    const char *labels;
    const char *units;
    const char *kinds;
    const char *fields;
};

// clang-format off
const Expected kTables[] = {
    {"W, M, HP", WShape(), 28, 1500,
     "Wt|A|d|bf|tw|tf|kdes|kdet|k1|T|bf / 2tf|h / tw|Ix|Zx|Sx|rx|Iy|Zy|Sy|ry|J|Cw|Wno|Sw|Qf|Qw",
     "lb/ft in^2 in. in. in. in. in. in. in. in. - - in^4 in^3 in^3 in. in^4 in^3 in^3 in. in^4 in^6 in^2 in^4 in^3 in^3",
     "PPLLLLLLLDPPXXXLXXXLXXXXXX",
     "W A D BF TW TF KDES KDET K1 D-2KDET =BF_2TF =H_TW IX ZX SX RX IY ZY SY RY J CW WNO SW QF QW"},
    {"S", SShape(), 26, 1500,
     "Wt|A|d|bf|tw|tf|k|T|bf / 2tf|h / tw|Ix|Zx|Sx|rx|Iy|Zy|Sy|ry|J|Cw|Wno|Sw|Qf|Qw",
     "lb/ft in^2 in. in. in. in. in. in. - - in^4 in^3 in^3 in. in^4 in^3 in^3 in. in^4 in^6 in^2 in^4 in^3 in^3",
     "PPPLLLLDPPXXXLXXXLXXXXXX",
     "W A D BF TW TF KDES D-2KDET =BF_2TF =H_TW IX ZX SX RX IY ZY SY RY J CW WNO SW QF QW"},
    {"C, MC", CShape(), 27, 1500,
     "Wt|A|d|bf|tw|tf|kdes|kdet|k1|T|x|eo|xp|Ix|Zx|Sx|rx|Iy|Zy|Sy|ry|J|Cw|ro|H",
     "lb/ft in^2 in. in. in. in. in. in. in. in. in. in. in. in^4 in^3 in^3 in. in^4 in^3 in^3 in. in^4 in^6 in. -",
     "PPLLLLLLLDLLLXXXLXXXLXXLP",
     "W A D BF TW TF KDES KDET K1 D-2KDET X EO XP IX ZX SX RX IY ZY SY RY J CW RO H"},
    {"WT, MT", WTShape(), 23, 1500,
     "Wt|A|d|bf|tw|tf|k|y|yp|bf / 2tf|h / tw|Ix|Zx|Sx|rx|Iy|Zy|Sy|ry|J|Cw",
     "lb/ft in^2 in. in. in. in. in. in. in. - - in^4 in^3 in^3 in. in^4 in^3 in^3 in. in^4 in^6",
     "PPLLLLLLLPPXXXLXXXLXX",
     "W A D BF TW TF K Y YP =BF_2TF =H_TW IX ZX SX RX IY ZY SY RY J CW"},
    {"ST", STShape(), 23, 1500,
     "Wt|A|d|bf|tw|tf|k|y|yp|bf / 2tf|d / tw|Ix|Zx|Sx|rx|Iy|Zy|Sy|ry|J|Cw",
     "lb/ft in^2 in. in. in. in. in. in. in. - - in^4 in^3 in^3 in. in^4 in^3 in^3 in. in^4 in^6",
     "PPLLLLLLLPPXXXLXXXLXX",
     "W A D BF TW TF KDES Y YP =BF_2TF =H_TW IX ZX SX RX IY ZY SY RY J CW"},
    {"HSS-Rec", HssRec(), 21, 2134,
     "Wt|A|Ht|b|tnom|tdes|b / t|h / t|Ix|Zx|Sx|rx|Iy|Zy|Sy|ry|J|Cw|C",
     "lb/ft in^2 in. in. in. in. - - in^4 in^3 in^3 in. in^4 in^3 in^3 in. in^4 in^6 in^3",
     "PPLLLLPPXXXLXXXLXXX",
     "W A HT B TNOM TDES =B_T =H_T IX ZX SX RX IY ZY SY RY J CW C"},
    {"HSS-Sqr", HssSqr(), 16, 2134,
     "Wt|A|Ht|b|tnom|tdes|b / t|h / t|I|Z|S|r|J|C",
     "lb/ft in^2 in. in. in. in. - - in^4 in^3 in^3 in. in^4 in^3",
     "PPLLLLPPXXXLXX",
     "W A HT HT TNOM TDES =B_T =H_T IX ZX SX RX J C"},
    {"HSS-Rnd", HssRnd(), 14, 2134,
     "Wt|A|OD|tnom|tdes|D / t|I|Z|S|r|J|C",
     "lb/ft in^2 in. in. in. - in^4 in^3 in^3 in. in^4 in^3",
     "PPLLLPXXXLXX",
     "W A OD TNOM TDES =xD_T IX ZX SX RX J C"},
    {"Pipe", Pipe(), 14, 2134,
     "Wt|A|OD|ID|tnom|tdes|D / t|I|Z|S|r|J",
     "lb/ft in^2 in. in. in. in. - in^4 in^3 in^3 in. in^4",
     "PPLLLLPXXXLX",
     "W A OD ID TNOM TDES =xD_T IX ZX SX RX J"},
    {"L-Eq, L-UnEq", SingleAngle(), 28, 2134,
     "Wt|A|d|b|t|kdes|kdet|x|y|eo|xp|yp|Ix|Zx|Sx|rx|Iy|Zy|Sy|ry|rz|J|Cw|ro|Tan Alpha|Qs",
     "lb/ft in^2 in. in. in. in. in. in. in. in. in. in. in^4 in^3 in^3 in. in^4 in^3 in^3 in. in. in^4 in^6 in. - -",
     "PPLLLLLLLLLLXXXLXXXLLXXLPP",
     "W A D B T KDES KDET X Y EO XP YP IX ZX SX RX IY ZY SY RY RZ J CW RO =TAN_ALPHA =QS"},
    {"2L-Eq", DoubleAngleEq(), 16, 2134,
     "Wt|A|d|b|t|y|Ix|Zx|Sx|rx|ry|ro|H|Qs",
     "lb/ft in^2 in. in. in. in. in^4 in^3 in^3 in. in. in. - -",
     "PPLLLLXXXLLLPP",
     "W A D B T Y IX ZX SX RX RY RO H QS"},
    {"2L-UnEq", DoubleAngleUnEq(), 17, 2134,
     "Wt|A|d|b|t|y|yp|Ix|Zx|Sx|rx|ry|ro|H|Qs",
     "lb/ft in^2 in. in. in. in. in. in^4 in^3 in^3 in. in. in. - -",
     "PPLLLLLXXXLLLPP",
     "W A D B T Y YP IX ZX SX RX RY RO H QS"},
};
// clang-format on

QString SiUnit(const QString &us)
{
    // US unit to SI unit; only units other than "-" are looked up, since the header check handles
    // "-" separately.
    static const QMap<QString, QString> kSi{{"lb/ft", "Kg/m"}, {"in^2", "mm^2"}, {"in.", "mm"},
                                            {"in^3", "mm^3"},  {"in^4", "mm^4"}, {"in^6", "mm^6"}};
    return kSi.value(us);
}

char KindLetter(Kind kind)
{
    // Any kind other than the three named ones counts as plain, which matches the P letter used
    // for ratios and unitless columns.
    switch (kind) {
    case Kind::Length:
        return 'L';
    case Kind::DesignDepth:
        return 'D';
    case Kind::PowerOfTen:
        return 'X';
    default:
        return 'P';
    }
}

// One record whose every ShapeTable field holds its own number (1, 2, 3, ...), so a cell tells
// which field it was read from.
Recordset NumberedRecord()
{
    // Field i holds i + 1. For example, the third field of ShapeTableColumns reads 3.0, so a
    // cell's number tells which field it came from.
    const QStringList &columns = DataProc::ShapeTableColumns();
    std::vector<QVariant> row;
    for (int i = 0; i < columns.size(); ++i)
        row.emplace_back(double(i + 1));
    Recordset rs;
    rs.OpenInMemory(columns, {row});
    return rs;
}

// Inverse of NumberedRecord. A name that is not in ShapeTableColumns gives indexOf -1, so 0.
double FieldNumber(const QString &field) { return DataProc::ShapeTableColumns().indexOf(field) + 1; }

// A record of just these fields, for the texts of the kinds.
Recordset Record(const QStringList &fields, const std::vector<QVariant> &values)
{
    Recordset rs;
    rs.OpenInMemory(fields, {values});
    return rs;
}

// Bind picks the field or fields the column reads under the profile, and CellText formats that
// record value for the dimension style.
QString Cell(const Column &column, const Recordset &rs, int profile, int dimStyle)
{
    return CellText(Bind(column, rs, profile), rs, profile, dimStyle);
}

} // namespace

// The data columns start at table index 0, so columns[i] is display column i + 2. A unit of "-"
// makes the header the bare label under both profiles. Otherwise, the label gets a newline and the
// bracketed unit: for example, Wt reads "Wt\n[lb/ft]" under US and "Wt\n[Kg/m]" under SI.
TEST(ViewAllTables, EachFamilyHasItsColumnsLabelsUnitsAndKinds)
{
    for (const Expected &e : kTables) {
        SCOPED_TRACE(e.name);
        const QStringList labels = QString::fromUtf8(e.labels).split(u'|');
        const QStringList units = QString::fromUtf8(e.units).split(u' ');
        const QString kinds = QString::fromLatin1(e.kinds);
        ASSERT_EQ(e.table.Cols(), e.cols);
        ASSERT_EQ(labels.size(), e.cols - 2);
        ASSERT_EQ(units.size(), e.cols - 2);
        ASSERT_EQ(kinds.size(), e.cols - 2);
        EXPECT_EQ(e.table.designationWidth, e.designationWidth);
        for (int i = 0; i < e.cols - 2; ++i) {
            SCOPED_TRACE(labels[i].toStdString());
            const Column &column = e.table.columns[i];
            EXPECT_EQ(LabelOf(column), labels[i]);
            EXPECT_EQ(KindLetter(KindOf(column)), kinds[i].toLatin1());
            if (units[i] == QLatin1String("-")) {
                EXPECT_EQ(HeaderText(column, kProfileUS), labels[i]);
                EXPECT_EQ(HeaderText(column, kProfileSI), labels[i]);
            } else {
                EXPECT_EQ(HeaderText(column, kProfileUS), labels[i] + "\n[" + units[i] + "]");
                EXPECT_EQ(HeaderText(column, kProfileSI), labels[i] + "\n[" + SiUnit(units[i]) + "]");
            }
        }
    }
}

// A leading '=' means the SI profile reads the same field as US; otherwise SI reads the US name
// with an 'x' in front, as HT and xHT. The design depth expects the depth field's number less
// twice that of the detailing k, taken from the fields of the profile in use.
TEST(ViewAllTables, EachColumnReadsItsFieldUnderEachProfile)
{
    const Recordset rs = NumberedRecord();
    for (const Expected &e : kTables) {
        SCOPED_TRACE(e.name);
        const QStringList fields = QString::fromLatin1(e.fields).split(u' ');
        ASSERT_EQ(fields.size(), e.cols - 2);
        for (int i = 0; i < e.cols - 2; ++i) {
            SCOPED_TRACE(fields[i].toStdString());
            const QString us = fields[i].startsWith(u'=') ? fields[i].mid(1) : fields[i];
            const QString si = fields[i].startsWith(u'=') ? us : u'x' + us;
            for (int profile : {kProfileUS, kProfileSI}) {
                double expected;
                if (us == QLatin1String("D-2KDET"))
                    expected = profile == kProfileSI ? FieldNumber("xD") - 2 * FieldNumber("xKDET")
                                                     : FieldNumber("D") - 2 * FieldNumber("KDET");
                else
                    expected = FieldNumber(profile == kProfileSI ? si : us);
                const QString text = Cell(e.table.columns[i], rs, profile, kDimDecimal);
                // Keeps the part before any 'x' and trims it, which drops a power-of-ten suffix
                // and the trailing blanks before the number is compared.
                EXPECT_EQ(text.section(u'x', 0, 0).trimmed().toDouble(), expected) << text.toStdString();
            }
        }
    }
}

TEST(ViewAllTables, EveryCategoryHasItsFamilysTable)
{
    // The entry at index i is the table that category i must use, so several categories share a
    // family's table, as W, M and HP share WShape().
    const Table *expected[ShapeCategory::kCount] = {
        &WShape(),  &WShape(),      &WShape(),      &SShape(),        &CShape(),          &CShape(),
        &WTShape(), &WTShape(),     &STShape(),     &HssRec(),        &HssSqr(),          &HssRnd(),
        &Pipe(),    &SingleAngle(), &SingleAngle(), &DoubleAngleEq(), &DoubleAngleUnEq(),
    };
    for (int i = 0; i < ShapeCategory::kCount; ++i)
        EXPECT_EQ(ForCategory(i), expected[i]) << i;
    // Both ends out of range give no table; the page shows that as an empty grid.
    EXPECT_EQ(ForCategory(-1), nullptr);
    EXPECT_EQ(ForCategory(17), nullptr);
}

TEST(ViewAllTables, DesignationHeadersAreTheSameUnderBothProfiles)
{
    // Both designation headers are fixed strings split over two lines, whatever profile is shown.
    EXPECT_EQ(UsDesignationHeader(), "Standard US\nProfile");
    EXPECT_EQ(SiDesignationHeader(), "SI Equivalent\nProfile");
}

TEST(ViewAllTables, PlainAndRatioTextsUseTheCommonPattern)
{
    // Plain numbers ignore the dimension style: 3.0 shows as "3.00", 0.123456 rounds to "0.1235",
    // and 1234.56789 to "1234.5679", each with two trailing blanks. The ratio reads BF_2TF under
    // both profiles, so it gives 5.92 each time.
    const Recordset rs = Record({"W", "xW", "BF_2TF", "IX"}, {3.0, 0.123456, 5.92, 1234.56789});
    const Column &wt = WShape().columns[0];
    const Column &ratio = WShape().columns[10];
    EXPECT_EQ(Cell(wt, rs, kProfileUS, kDimImperial), "3.00  ");
    EXPECT_EQ(Cell(wt, rs, kProfileSI, kDimDecimal), "0.1235  ");
    EXPECT_EQ(Cell(ratio, rs, kProfileUS, kDimImperial), "5.92  ");
    EXPECT_EQ(Cell(ratio, rs, kProfileSI, kDimDecimal), "5.92  ");
    EXPECT_EQ(Cell(WShape().columns[12], rs, kProfileUS, kDimImperial), "1234.5679  "); // Ix stays decimal
}

TEST(ViewAllTables, LengthsAreFeetInchOnlyForUsValuesInTheImperialStyle)
{
    // In the US imperial style, 0.174 in. shows as the fraction 3/16" and 6.0 as 6". In the US
    // decimal style, 0.174 keeps its three decimals. The SI value 4.42 is checked in the decimal
    // style only.
    const Recordset rs = Record({"TNOM", "xTNOM", "HT"}, {0.174, 4.42, 6.0});
    const Column &tnom = HssRec().columns[4];
    const Column &height = HssRec().columns[2];
    EXPECT_EQ(Cell(tnom, rs, kProfileUS, kDimDecimal), "0.174  ");
    EXPECT_EQ(Cell(tnom, rs, kProfileUS, kDimImperial), "3/16\"  ");
    EXPECT_EQ(Cell(height, rs, kProfileUS, kDimImperial), "6\"  ");
    EXPECT_EQ(Cell(tnom, rs, kProfileSI, kDimDecimal), "4.42  ");
}

TEST(ViewAllTables, DesignDepthIsDepthLessTwiceTheDetailingK)
{
    // T is 10.5 - 2 × 0.75 = 9.00 under US, or 9" in the imperial style. Under SI it is 267 - 2 ×
    // 19 = 229.00. KDES is present but unused, since it would give 9.5.
    const Recordset rs = Record({"D", "KDES", "KDET", "xD", "xKDET"}, {10.5, 0.5, 0.75, 267.0, 19.0});
    const Column &t = WShape().columns[9];
    EXPECT_EQ(Cell(t, rs, kProfileUS, kDimDecimal), "9.00  ");
    EXPECT_EQ(Cell(t, rs, kProfileUS, kDimImperial), "9\"  ");
    EXPECT_EQ(Cell(t, rs, kProfileSI, kDimDecimal), "229.00  ");

    // The S table shows the design k but computes T from the detailing k.
    const Recordset s = Record({"D", "KDES", "KDET"}, {12.0, 1.0, 1.25});
    // Column 6 (k) shows KDES, 1.00, while column 7 (T) is 12 - 2 × 1.25 = 9.50.
    EXPECT_EQ(Cell(SShape().columns[6], s, kProfileUS, kDimDecimal), "1.00  ");
    EXPECT_EQ(Cell(SShape().columns[7], s, kProfileUS, kDimDecimal), "9.50  ");
}

TEST(ViewAllTables, TheSDepthStaysDecimalInTheImperialStyle)
{
    // The S depth 24.5 stays decimal under the imperial style, while the S bf 8.05 becomes 8 1/16"
    // and the W depth 24.5 becomes 2'-1/2", that is two feet and half an inch.
    const Recordset rs = Record({"D", "BF"}, {24.5, 8.05});
    EXPECT_EQ(Cell(SShape().columns[2], rs, kProfileUS, kDimImperial), "24.50  ");
    EXPECT_EQ(Cell(SShape().columns[3], rs, kProfileUS, kDimImperial), "8 1/16\"  ");
    EXPECT_EQ(Cell(WShape().columns[2], rs, kProfileUS, kDimImperial), "2'-1/2\"  ");
}

TEST(ViewAllTables, PowerOfTenOnlyForSiValues)
{
    // Only SI values get an exponent: 16100000000 shows as 16100x10^6 and 1050000 as 1050x10^3.
    // The US Ix of 38700 stays a plain number, as does the SI Zx of 250, which has no exponent.
    const Recordset rs = Record({"IX", "xIX", "xZX", "xSX"}, {38700.0, 16100000000.0, 250.0, 1050000.0});
    const Column &ix = WShape().columns[12];
    EXPECT_EQ(Cell(ix, rs, kProfileUS, kDimDecimal), "38700.00  ");
    EXPECT_EQ(Cell(ix, rs, kProfileSI, kDimDecimal), "16100x10^6  ");
    EXPECT_EQ(Cell(WShape().columns[13], rs, kProfileSI, kDimDecimal), "250.00    "); // no exponent: four blanks
    EXPECT_EQ(Cell(WShape().columns[14], rs, kProfileSI, kDimDecimal), "1050x10^3  ");
}

TEST(ViewAllTables, AnEmptyOrMissingValueLeavesTheCellEmpty)
{
    // A NULL kdet, a T that needs that kdet, a text in a number field, and a field absent from the
    // record all give an empty cell in both styles.
    const Recordset rs = Record({"D", "KDET", "BF", "TAN_ALPHA"}, {10.0, QVariant(), QStringLiteral("n/a"), 0.5});
    for (int style : {kDimDecimal, kDimImperial}) {
        EXPECT_EQ(Cell(WShape().columns[7], rs, kProfileUS, style), ""); // kdet: NULL
        EXPECT_EQ(Cell(WShape().columns[9], rs, kProfileUS, style), ""); // T without kdet
        EXPECT_EQ(Cell(WShape().columns[3], rs, kProfileUS, style), ""); // bf: a text
        EXPECT_EQ(Cell(WShape().columns[4], rs, kProfileUS, style), ""); // tw: no such field
    }
    // Under SI, Qs reads QS, which is absent here, while Tan Alpha reads TAN_ALPHA under both
    // profiles and shows 0.50.
    EXPECT_EQ(Cell(SingleAngle().columns[25], rs, kProfileSI, kDimDecimal), ""); // Qs
    EXPECT_EQ(Cell(SingleAngle().columns[24], rs, kProfileSI, kDimDecimal), "0.50  ");
}

TEST(ViewAllTables, TeesReadTheirOwnK)
{
    // The k column of the WT, MT table reads K and xK, while the ST table's k column reads KDES
    // and xKDES. The distinct values show which field was read.
    const Recordset rs = Record({"K", "xK", "KDES", "xKDES"}, {1.0, 25.0, 2.0, 50.0});
    EXPECT_EQ(Cell(WTShape().columns[6], rs, kProfileUS, kDimDecimal), "1.00  ");
    EXPECT_EQ(Cell(WTShape().columns[6], rs, kProfileSI, kDimDecimal), "25.00  ");
    EXPECT_EQ(Cell(STShape().columns[6], rs, kProfileUS, kDimDecimal), "2.00  ");
    EXPECT_EQ(Cell(STShape().columns[6], rs, kProfileSI, kDimDecimal), "50.00  ");
}

TEST(ViewAllTables, DesignationsAreTrimmedOfBlanks)
{
    // Blanks on both sides of a designation are trimmed; a record without the designation field
    // gives an empty string.
    const Recordset rs = Record({"IDE_STD_Nomenclature", "xIDE_STD_Nomenclature"},
                                {QStringLiteral("  W44X408 "), QStringLiteral(" W1100X607  ")});
    EXPECT_EQ(UsDesignation(rs), "W44X408");
    EXPECT_EQ(SiDesignation(rs), "W1100X607");
    EXPECT_EQ(UsDesignation(Record({"A"}, {1.0})), "");
}
