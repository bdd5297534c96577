// The View All tables written into a real grid from the real shape database (AISC Shapes Database
// v16.0): layout, header row, section rows in each profile and style, and what is left of an
// earlier table.
#include "platform/flex_grid.h"
#include "platform/twips.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "viewall/view_all_filler.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The three colours are compared with exact equality against the grid's cell colours, so the
// header row must carry the first two and the two designation columns the third.
const QColor kLightCyan(0xC0, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);
// The built database; init sets it again before every test, since some tests point DataProc at a
// missing file and put this one back afterwards.
const QString kDatabase = QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db");

// A size in twips as the grid keeps it: to the nearest pixel.
double AsKept(double tw) { return ToTwips(twips(tw)); }

// Texts of every column of row r, left to right, so that a whole row can be compared with one of
// the expected lists below.
QStringList RowTexts(const FlexGrid &g, int r)
{
    QStringList texts;
    for (int c = 0; c < g.Cols(); ++c)
        texts << g.TextMatrix(r, c);
    return texts;
}

// A row counts as empty only when no column has an item at all, so a cell without text that still
// has a colour left over makes the row non-empty.
bool RowEmpty(const FlexGrid &g, int r)
{
    for (int c = 0; c < g.Cols(); ++c)
        if (g.item(r, c))
            return false;
    return true;
}

// W44X408, the first W shape.
const QStringList kW44X408UsDecimal = {
    "W44X408",    "W1100X607", "408.00  ",    "120.00  ", "44.80  ",   "16.10  ",  "1.22  ",
    "2.17  ",     "2.96  ",    "3.375  ",     "1.8125  ", "38.05  ",   "3.71  ",   "31.90  ",
    "38700.00  ", "2000.00  ", "1730.00  ",   "18.00  ",  "1520.00  ", "297.00  ", "189.00  ",
    "3.56  ",     "134.00  ",  "691000.00  ", "172.00  ", "1500.00  ", "344.00  ", "994.00  ",
};
// The same section in the feet-inch style: only the columns holding lengths change, while weights,
// areas, ratios, moduli and inertias read as in the decimal list.
const QStringList kW44X408UsFeetInch = {
    "W44X408",    "W1100X607",   "408.00  ",    "120.00  ",    "3'-8 13/16\"  ", "1'-4 1/8\"  ", "1 1/4\"  ",
    "2 3/16\"  ", "2 15/16\"  ", "3 3/8\"  ",   "1 13/16\"  ", "3'-2 1/16\"  ",  "3.71  ",       "31.90  ",
    "38700.00  ", "2000.00  ",   "1730.00  ",   "1'-6\"  ",    "1520.00  ",      "297.00  ",     "189.00  ",
    "3 9/16\"  ", "134.00  ",    "691000.00  ", "172.00  ",    "1500.00  ",      "344.00  ",     "994.00  ",
};
// Under the SI profile large values are written as a mantissa and a power of ten, for example
// "16100x10^6", while small ones keep two decimals.
const QStringList kW44X408Si = {
    "W44X408",      "W1100X607",    "607.00  ",     "77400.00  ", "1140.00  ",  "409.00  ",    "31.00  ",
    "55.10  ",      "75.20  ",      "85.70  ",      "46.00  ",    "968.60  ",   "3.71  ",      "31.90  ",
    "16100x10^6  ", "32800x10^3  ", "28300x10^3  ", "457.00  ",   "633x10^6  ", "4870x10^3  ", "3100x10^3  ",
    "90.40  ",      "55800x10^3  ", "186x10^12  ",  "111x10^3  ", "624x10^6  ", "5640x10^3  ", "16300x10^3  ",
};

} // namespace

// Each test gets a fresh grid from init, which cleanup drops, so nothing carries over between
// tests; a test that fills twice shows what a fill leaves of the table before it.
class ViewAllFillerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FlexGrid> grid_;

private Q_SLOTS:
    void initTestCase() { DataProc::SetShapeDatabaseFile(kDatabase); }

    void init()
    {
        DataProc::SetShapeDatabaseFile(kDatabase);
        // A new grid for each test, sized in twips and shown before any fill.
        grid_ = std::make_unique<FlexGrid>();
        grid_->resize(twips(10980), twips(5400));
        grid_->show();
    }

    void cleanup() { grid_.reset(); }

    void layoutOfTheWTable()
    {
        FlexGrid &g = *grid_;
        // The arguments after the code are the profile (0 US, 1 SI) and the dimension style (0
        // decimal, 1 feet-inch), as the tests below compare them.
        xWShape_Initializer::Fill_xWShape(g, QStringLiteral("W"), 0, 0);
        // 289 W sections plus the one header row.
        QCOMPARE(g.Rows(), 289 + 1);
        QCOMPARE(g.Cols(), 28);
        QCOMPARE(g.FixedRows(), 1);
        QCOMPARE(g.FixedCols(), 2);
        // Heights and widths are compared after the same rounding to whole pixels that the grid
        // applies, so that a 600-twip header height matches exactly.
        QCOMPARE(g.RowHeight(0), AsKept(600));
        QCOMPARE(g.RowHeight(1), AsKept(350));
        QCOMPARE(g.RowHeight(289), AsKept(350));
        QCOMPARE(g.ColWidth(0), AsKept(1500));
        QCOMPARE(g.ColWidth(1), AsKept(1500));
        // All value columns, 2 through 27, share one width; only the two designation columns are
        // wider.
        for (int c = 2; c < 28; ++c)
            QCOMPARE(g.ColWidth(c), AsKept(1268));
        QCOMPARE(g.font().family(), QStringLiteral("Tahoma"));
        for (int c = 0; c < 28; ++c) {
            QCOMPARE(g.CellBackColor(0, c), kLightCyan);
            QCOMPARE(g.CellForeColor(0, c), kRed);
            QCOMPARE(g.CellAlignment(0, c), Qt::AlignCenter);
        }
        // The first, a middle and the last section row stand for all rows in the designation
        // colour check.
        for (int r : {1, 150, 289})
            for (int c : {0, 1}) {
                QCOMPARE(g.CellForeColor(r, c), kNavy);
                QCOMPARE(g.CellAlignment(r, c), Qt::AlignCenter);
            }
        // Values keep the grid's look; their two trailing blanks are a right margin.
        QCOMPARE(g.CellAlignment(1, 2), Qt::AlignRight | Qt::AlignVCenter);
        // Value cells get no background brush of their own, unlike the header row.
        QCOMPARE(g.item(1, 2)->background().style(), Qt::NoBrush);
        // The current cell is where the writing ended.
        QCOMPARE(g.Row(), 289);
        QCOMPARE(g.Col(), 1);
    }

    void headerRowInEachProfile()
    {
        FlexGrid &g = *grid_;
        // Filled in the feet-inch style, yet the US header shows "[in.]", so the header's units
        // depend on the profile only.
        xWShape_Initializer::Fill_xWShape(g, QStringLiteral("W"), 0, 1);
        const QStringList us = RowTexts(g, 0);
        QCOMPARE(us.mid(0, 5), (QStringList{"Standard US\nProfile", "SI Equivalent\nProfile", "Wt\n[lb/ft]",
                                            "A\n[in^2]", "d\n[in.]"}));
        QCOMPARE(us.mid(11, 5), (QStringList{"T\n[in.]", "bf / 2tf", "h / tw", "Ix\n[in^4]", "Zx\n[in^3]"}));
        QCOMPARE(us.last(), QStringLiteral("Qw\n[in^3]"));
        // Cw sits at column 23; the final column is Qw.
        QCOMPARE(us.at(23), QStringLiteral("Cw\n[in^6]"));

        // The same table under the SI profile: the same symbols with metric units.
        xWShape_Initializer::Fill_xWShape(g, QStringLiteral("W"), 1, 1);
        const QStringList si = RowTexts(g, 0);
        QCOMPARE(si.mid(0, 5),
                 (QStringList{"Standard US\nProfile", "SI Equivalent\nProfile", "Wt\n[Kg/m]", "A\n[mm^2]", "d\n[mm]"}));
        QCOMPARE(si.mid(11, 5), (QStringList{"T\n[mm]", "bf / 2tf", "h / tw", "Ix\n[mm^4]", "Zx\n[mm^3]"}));
        QCOMPARE(si.at(23), QStringLiteral("Cw\n[mm^6]"));
    }

    void firstWideFlangeInEachProfileAndStyle()
    {
        FlexGrid &g = *grid_;
        xWShape_Initializer::Fill_xWShape(g, QStringLiteral("W"), 0, 0);
        // Each fill rewrites row 1 in place, so the three styles can be checked one after another
        // on the same grid.
        QCOMPARE(RowTexts(g, 1), kW44X408UsDecimal);
        xWShape_Initializer::Fill_xWShape(g, QStringLiteral("W"), 0, 1);
        QCOMPARE(RowTexts(g, 1), kW44X408UsFeetInch);
        xWShape_Initializer::Fill_xWShape(g, QStringLiteral("W"), 1, 0);
        QCOMPARE(RowTexts(g, 1), kW44X408Si);
        // The last of the 289 rows still holds the last W section after three refills.
        QCOMPARE(g.TextMatrix(289, 0), QStringLiteral("W4X13"));
    }

    void theSiProfileIgnoresTheDimensionStyle()
    {
        FlexGrid &g = *grid_;
        // The SI profile with the decimal style, kept as the reference for the second fill.
        xCShape_Initializer::Fill_xCShape(g, QStringLiteral("MC"), 1, 0);
        QList<QStringList> decimal;
        for (int r = 0; r < g.Rows(); ++r)
            decimal << RowTexts(g, r);
        // A named variable is passed so that the test can also confirm that the call leaves the
        // caller's style at 1.
        int dimStyle = 1;
        xCShape_Initializer::Fill_xCShape(g, QStringLiteral("MC"), 1, dimStyle);
        QCOMPARE(dimStyle, 1);
        // Every row, header included, must equal the decimal fill: under SI the style makes no
        // difference.
        for (int r = 0; r < g.Rows(); ++r)
            QCOMPARE(RowTexts(g, r), decimal.at(r));
    }

    void rowsForFewAndManySections()
    {
        FlexGrid &g = *grid_;
        // MT has 14 sections, so 14 rows plus the header, and the last row holds the last section.
        xWTShape_Initializer::Fill_xWTShape(g, QStringLiteral("MT"), 0, 0); // 14 sections: every row filled
        QCOMPARE(g.Rows(), 15);
        QCOMPARE(g.Cols(), 23);
        QCOMPARE(g.TextMatrix(14, 0), QStringLiteral("MT2X3"));
        // M has 16 sections: the grid grows from 15 to 17 rows, and the new last row is filled.
        xWShape_Initializer::Fill_xWShape(g, QStringLiteral("M"), 0, 0); // 16 sections
        QCOMPARE(g.Rows(), 17);
        QCOMPARE(g.Cols(), 28);
        QVERIFY(!g.TextMatrix(16, 0).isEmpty());
    }

    void aCodeWithoutSectionsGivesTheHeaderOverEmptyRows()
    {
        FlexGrid &g = *grid_;
        xWShape_Initializer::Fill_xWShape(g, QStringLiteral("W"), 0, 0);
        // "ZZ" matches no section; the grid had 290 rows from the W table and is cut to 15, and
        // the ST header is written over them.
        xSTShape_Initializer::Fill_xSTShape(g, QStringLiteral("ZZ"), 0, 0);
        QCOMPARE(g.Rows(), 15);
        QCOMPARE(g.Cols(), 23);
        QCOMPARE(g.TextMatrix(0, 12), QStringLiteral("d / tw"));
        for (int r = 1; r < 15; ++r)
            QVERIFY2(RowEmpty(g, r), qPrintable(QString::number(r))); // no text and no colour left over
        // With no section rows written, the current cell stays in the header row, at its last
        // column.
        QCOMPARE(g.Row(), 0);
        QCOMPARE(g.Col(), 22);
    }

    void theCodeIsTrimmed()
    {
        FlexGrid &g = *grid_;
        // Blanks around the code are removed before the lookup, so the S table is found: 28
        // sections plus the header.
        xSShape_Initializer::Fill_xSShape(g, QStringLiteral("  S "), 0, 0);
        QCOMPARE(g.Rows(), 29);
        QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("S24X121"));
        QCOMPARE(g.TextMatrix(1, 4), QStringLiteral("24.50  "));
    }

    void aNarrowerTableLeavesNothingOfTheWiderOne()
    {
        FlexGrid &g = *grid_;
        // A 28-column SI angle table first, then the 14-column round HSS table over it, to show
        // that the extra columns and the old widths go.
        xSAngle_Initializer::Fill_xSAngle(g, QStringLiteral("L-UnEq"), 1, 0);
        xHSSRnd_Initializer::Fill_xHSSRnd(g, QStringLiteral("HSS-Rnd"), 0, 0);
        QCOMPARE(g.Cols(), 14);
        QCOMPARE(g.Rows(), 190);
        // The designation columns are wider here (2134 twips) than in the W table, so column
        // widths are set anew for each table.
        QCOMPARE(g.ColWidth(0), AsKept(2134));
        QCOMPARE(g.ColWidth(1), AsKept(2134));
        QCOMPARE(g.ColWidth(13), AsKept(1268));
        QCOMPARE(RowTexts(g, 0).mid(2),
                 (QStringList{"Wt\n[lb/ft]", "A\n[in^2]", "OD\n[in.]", "tnom\n[in.]", "tdes\n[in.]", "D / t",
                              "I\n[in^4]", "Z\n[in^3]", "S\n[in^3]", "r\n[in.]", "J\n[in^4]", "C\n[in^3]"}));
        QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("HSS28.000X1.000"));
        QCOMPARE(g.TextMatrix(1, 7), QStringLiteral("30.10  "));
    }

    void columnsThatReadOneFieldUnderBothProfiles()
    {
        FlexGrid &g = *grid_;
        // Square tubes: "b" is the depth.
        for (int profile : {0, 1}) {
            // For both profiles, column 5 repeats column 4 on every row, since both read one
            // field.
            xHSSSqr_Initializer::Fill_xHSSSqr(g, QStringLiteral("HSS-Sqr"), profile, 1);
            for (int r = 1; r < g.Rows(); ++r)
                QCOMPARE(g.TextMatrix(r, 5), g.TextMatrix(r, 4));
        }
        // Checked after the loop, so this is the SI value of the first square tube.
        QCOMPARE(g.TextMatrix(1, 4), QStringLiteral("559.00  "));

        // Round tubes and pipes: one D/t; single angles: one Tan Alpha, and no Qs in v16.0.
        QStringList us, si;
        // The D/t of a pipe is in column 8; Tan Alpha and Qs of an equal-leg angle are in columns
        // 26 and 27; each is read once under each profile.
        xPipe_Initializer::Fill_xPipe(g, QStringLiteral("Pipe"), 0, 0);
        us << g.TextMatrix(1, 8);
        xSAngle_Initializer::Fill_xSAngle(g, QStringLiteral("L-Eq"), 0, 0);
        us << g.TextMatrix(1, 26) << g.TextMatrix(1, 27);
        xPipe_Initializer::Fill_xPipe(g, QStringLiteral("Pipe"), 1, 0);
        si << g.TextMatrix(1, 8);
        xSAngle_Initializer::Fill_xSAngle(g, QStringLiteral("L-Eq"), 1, 0);
        si << g.TextMatrix(1, 26) << g.TextMatrix(1, 27);
        // Qs is empty for the first angle, and the SI profile reads the same texts as the US one.
        QCOMPARE(us, (QStringList{"74.50  ", "1.00  ", ""}));
        QCOMPARE(si, us);
        QCOMPARE(g.TextMatrix(0, 26), QStringLiteral("Tan Alpha"));
        QCOMPARE(g.TextMatrix(0, 27), QStringLiteral("Qs"));
    }

    void everyCategoryFillsItsOwnTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        // Per category: the column count, the section count (rows are sections + 1) and the first
        // designation, where a null pointer means the first row is not checked; the entries follow
        // ShapeCategory's index order.
        const struct {
            int cols, sections;
            const char *first;
        } categories[ShapeCategory::kCount] = {
            {28, 289, "W44X408"},     {28, 16, nullptr},        {28, 22, nullptr},       {26, 28, "S24X121"},
            {27, 32, "C15X50"},       {27, 40, nullptr},        {23, 289, "WT22X204"},   {23, 14, nullptr},
            {23, 28, "ST12X60.5"},    {21, 399, "HSS34X10X1"},  {16, 126, "HSS22X22X1"}, {14, 189, "HSS28.000X1.000"},
            {14, 51, "Pipe26STD"},    {28, 61, "L12X12X1-3/8"}, {28, 76, nullptr},       {16, 183, "2L12X12X1-3/8"},
            {17, 456, "2L8X6X1LLBB"},
        };
        // Each row of data is named after the category's caption.
        for (int i = 0; i < ShapeCategory::kCount; ++i)
            QTest::newRow(qPrintable(ShapeCategory::Caption(i)))
                << i << categories[i].cols << categories[i].sections + 1
                << QString::fromLatin1(categories[i].first ? categories[i].first : "");
    }

    void everyCategoryFillsItsOwnTable()
    {
        QFETCH(int, index);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, first);
        FlexGrid &g = *grid_;
        for (int profile : {0, 1}) {
            // FillCategory reports success for an index in the list; both profiles are filled with
            // style 1.
            QVERIFY(ViewAll::FillCategory(g, index, profile, 1));
            QCOMPARE(g.Cols(), cols);
            QCOMPARE(g.Rows(), rows);
            // An empty first designation means the first row is not compared.
            if (!first.isEmpty())
                QCOMPARE(g.TextMatrix(1, 0), first);
            // Every value text ends in its two-blank margin; designations are trimmed.
            for (int r = 1; r < rows; ++r) {
                QVERIFY(!g.TextMatrix(r, 0).isEmpty());
                QVERIFY(!g.TextMatrix(r, 1).isEmpty());
                QCOMPARE(g.TextMatrix(r, 0).trimmed(), g.TextMatrix(r, 0));
                for (int c = 2; c < cols; ++c) {
                    const QString text = g.TextMatrix(r, c);
                    // A value cell is either empty or ends in the two-blank margin, in every
                    // category and both profiles.
                    QVERIFY2(text.isEmpty() || text.endsWith(QLatin1String("  ")), qPrintable(text));
                }
            }
        }
    }

    void outsideTheListNothingIsFilled()
    {
        FlexGrid &g = *grid_;
        xPipe_Initializer::Fill_xPipe(g, QStringLiteral("Pipe"), 0, 0);
        // Both -1 and 17 (one past the 17 categories) are refused and leave the grid untouched.
        QVERIFY(!ViewAll::FillCategory(g, -1, 0, 0));
        QVERIFY(!ViewAll::FillCategory(g, 17, 0, 0));
        // The pipe table stays: 51 sections plus the header.
        QCOMPARE(g.Rows(), 52);
        QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("Pipe26STD"));
    }

    void withoutTheDatabaseOnlyTheHeaderIsWritten()
    {
        FlexGrid &g = *grid_;
        // The W fill comes first, so the grid has 290 rows before the failing fill.
        xWShape_Initializer::Fill_xWShape(g, QStringLiteral("W"), 0, 0);
        QTemporaryDir dir;
        // A file path in an empty temporary directory, so no database is found; the real path is
        // put back straight after the fill, so later tests still read it.
        DataProc::SetShapeDatabaseFile(dir.filePath(QStringLiteral("ShapeDataBase.db")));
        xHSSRec_Initializer::Fill_xHSSRec(g, QStringLiteral("HSS-Rec"), 1, 0);
        DataProc::SetShapeDatabaseFile(kDatabase);
        QCOMPARE(g.Rows(), 290); // the rows the grid had
        // The column count and the SI header follow the HSS table, while the row count stays and
        // every row below the header is emptied.
        QCOMPARE(g.Cols(), 21);
        QCOMPARE(g.TextMatrix(0, 4), QStringLiteral("Ht\n[mm]"));
        QCOMPARE(g.TextMatrix(0, 20), QStringLiteral("C\n[mm^3]"));
        for (int r = 1; r < g.Rows(); ++r)
            QVERIFY(RowEmpty(g, r));
    }
};

// QTEST_MAIN builds the application and runs every private slot in declaration order, with init
// and cleanup around each test.
QTEST_MAIN(ViewAllFillerTest)
#include "view_all_filler_test.moc"
