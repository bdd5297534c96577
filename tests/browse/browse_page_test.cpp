// The Browse Sections page driven as a user drives it, over the real shape database.
#include "../common/gui_helpers.h"
#include "../platform/private_settings.h"
#include "browse/browse_page.h"
#include "platform/flex_grid.h"
#include "platform/settings.h"
#include "shapedata/data_proc.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using GuiTest::Pick;

namespace {

// Settings application name for every page in this file; init deletes its settings file before
// each test, so no saved option or size leaks from one test into the next, and
// savedSizePerCategorySurvivesARestart writes its bad entries under the same name.
const QString kApp = QStringLiteral("GirderixBrowseTest");

// One expected sheet row: the symbol (column 0), the value text (column 1, compared exactly with
// its trailing blanks) and the unit (column 2); the Meaning column is checked separately where it
// matters.
struct Cells {
    const char *symbol;
    const char *value;
    const char *unit;
};

} // namespace

// Each test slot starts from a fresh page built by init; the host callbacks of that page write
// into status_ and spoken_, which the tests read back with last().
class BrowsePageTest : public QObject {
    Q_OBJECT

private:
    // Its Path() supplies the directory in which categorySwitchNeverKeepsAnotherSectionsValue
    // names missing.db as the shape database.
    PrivateSettings settings_;
    std::unique_ptr<BrowsePage> page_;
    // Every text the page hands to host.setStatusText, in the order given.
    QStringList status_;
    // Texts the page hands to host.readOut, kept only while readOut_ is true.
    QStringList spoken_;
    // False unless a test turns it on, so only selectedRowGoesToStatusBarAndVoice records spoken
    // text.
    bool readOut_ = false;

    // Builds a host whose callbacks capture this, then replaces page_ and prepares the page in the
    // same order the CSV test uses: options, sheet, category list, then show.
    void NewPage()
    {
        BrowsePage::Host host;
        host.setStatusText = [this](const QString &t) { status_ << t; };
        host.readOut = [this](const QString &t) {
            if (readOut_)
                spoken_ << t;
        };
        host.settingsApp = kApp;
        // Assigning the new page destroys the previous one; savedSizePerCategorySurvivesARestart
        // calls NewPage a second time to read back what the first page saved under kApp.
        page_ = std::make_unique<BrowsePage>(host);
        page_->RestoreOptions(0, 0);
        page_->Init_ShapeFlex();
        page_->Init_ShapeTypeList();
        page_->show();
    }

    // Checks the whole sheet: the row count must be n + 1, because row 0 is the heading, and then
    // rows 1 to n must match rows[0] to rows[n - 1] in order. A failing QCOMPARE returns from this
    // helper only, but the failure still counts against the running test.
    void ExpectSheet(const Cells *rows, int n)
    {
        FlexGrid *g = page_->ShapeFlex();
        QCOMPARE(g->Rows(), n + 1);
        for (int r = 1; r <= n; ++r) {
            const Cells &c = rows[r - 1];
            QCOMPARE(g->TextMatrix(r, 0), QString::fromUtf8(c.symbol));
            QCOMPARE(g->TextMatrix(r, 1), QString::fromUtf8(c.value));
            QCOMPARE(g->TextMatrix(r, 2), QString::fromUtf8(c.unit));
        }
    }

    // Checks only the listed row numbers and ignores the row count, so a test can sample a few
    // cells of a long sheet.
    void ExpectRows(std::initializer_list<std::pair<int, Cells>> rows)
    {
        FlexGrid *g = page_->ShapeFlex();
        for (const auto &[r, c] : rows) {
            QCOMPARE(g->TextMatrix(r, 0), QString::fromUtf8(c.symbol));
            QCOMPARE(g->TextMatrix(r, 1), QString::fromUtf8(c.value));
            QCOMPARE(g->TextMatrix(r, 2), QString::fromUtf8(c.unit));
        }
    }

    // All four columns, Meaning included, must be empty, which tells a padding row apart from a
    // row with only an empty value.
    void ExpectEmptyRow(int r)
    {
        for (int c = 0; c < 4; ++c)
            QCOMPARE(page_->ShapeFlex()->TextMatrix(r, c), QString());
    }

private Q_SLOTS:
    // Runs once: every slot reads the database built next to the tests;
    // categorySwitchNeverKeepsAnotherSectionsValue swaps the file briefly and then restores it.
    void initTestCase() { DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db")); }

    // Runs before every slot, and the order matters: the settings file must be gone before NewPage
    // restores options from it, and the recordings are cleared so last() only sees this test's
    // texts.
    void init()
    {
        RemoveSettingsFile(kApp);
        status_.clear();
        spoken_.clear();
        readOut_ = false;
        NewPage();
    }

    // One W section is checked in every view: US decimal, US feet-inch, SI, and US again, which
    // shows the dimension style survives a trip through SI.
    void wideFlangeInEachProfileAndStyle()
    {
        Pick(page_->ShapeType(), QStringLiteral("W-Shape"));
        QCOMPARE(page_->PictureShown(), QStringLiteral("w_shape"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("W14X90"));
        QCOMPARE(page_->ShapeSizeSI()->currentText(), QStringLiteral("W360X134"));
        QCOMPARE(page_->ShapeLabel()->text(), QStringLiteral("W14X90"));
        // No sheet cell has been clicked yet, so the status line reports no selection.
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   None"));

        static const Cells usDecimal[] = {
            {"W", "90.00  ", "lb/ft"},    {"A", "26.50  ", "in^2"},    {"d", "14.00  ", "in."},
            {"bf", "14.50  ", "in."},     {"tw", "0.44  ", "in."},     {"tf", "0.71  ", "in."},
            {"kdes", "1.31  ", "in."},    {"kdet", "2.00  ", "in."},   {"k1", "1.4375  ", "in."},
            {"T", "10.00  ", "in."},      {"bf / 2tf", "10.20  ", ""}, {"h / tw", "25.90  ", ""},
            {"Ix", "999.00  ", "in^4"},   {"Zx", "157.00  ", "in^3"},  {"Sx", "143.00  ", "in^3"},
            {"rx", "6.14  ", "in."},      {"Iy", "362.00  ", "in^4"},  {"Zy", "75.60  ", "in^3"},
            {"Sy", "49.90  ", "in^3"},    {"ry", "3.70  ", "in."},     {"J", "4.06  ", "in^4"},
            {"Cw", "16000.00  ", "in^6"}, {"Wno", "48.20  ", "in^2"},  {"Sw", "124.00  ", "in^4"},
            {"Qf", "33.20  ", "in^3"},    {"Qw", "77.10  ", "in^3"},
        };
        // Row 10, T, is derived rather than read: d less twice kdet, 14.00 - 2 × 2.00 = 10.00
        // here, and 356.00 - 2 × 50.80 = 254.40 in the SI sheet below.
        ExpectSheet(usDecimal, 26);
        QCOMPARE(page_->ShapeFlex()->TextMatrix(10, 3),
                 QStringLiteral("    Design depth between the web toes of the fillets"));

        // Feet-inch style rewrites only lengths, so 14 in. becomes 1'-2" and 0.4375 becomes 7/16";
        // weights, areas, ratios and section constants stay decimal, and the unit column still
        // says in.
        QTest::mouseClick(page_->DimOption(1), Qt::LeftButton);
        static const Cells usFeetInch[] = {
            {"W", "90.00  ", "lb/ft"},     {"A", "26.50  ", "in^2"},     {"d", "1'-2\"  ", "in."},
            {"bf", "1'-2 1/2\"  ", "in."}, {"tw", "7/16\"  ", "in."},    {"tf", "11/16\"  ", "in."},
            {"kdes", "1 5/16\"  ", "in."}, {"kdet", "2\"  ", "in."},     {"k1", "1 7/16\"  ", "in."},
            {"T", "10\"  ", "in."},        {"bf / 2tf", "10.20  ", ""},  {"h / tw", "25.90  ", ""},
            {"Ix", "999.00  ", "in^4"},    {"Zx", "157.00  ", "in^3"},   {"Sx", "143.00  ", "in^3"},
            {"rx", "6 1/8\"  ", "in."},    {"Iy", "362.00  ", "in^4"},   {"Zy", "75.60  ", "in^3"},
            {"Sy", "49.90  ", "in^3"},     {"ry", "3 11/16\"  ", "in."}, {"J", "4.06  ", "in^4"},
            {"Cw", "16000.00  ", "in^6"},  {"Wno", "48.20  ", "in^2"},   {"Sw", "124.00  ", "in^4"},
            {"Qf", "33.20  ", "in^3"},     {"Qw", "77.10  ", "in^3"},
        };
        ExpectSheet(usFeetInch, 26);

        // The SI profile ignores the dimension style and writes constants in "x10^" form.
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        // Under SI the dimension-style buttons are disabled; the US name is swapped for the SI one
        // in the label.
        QVERIFY(!page_->DimOption(0)->isEnabled());
        QCOMPARE(page_->ShapeLabel()->text(), QStringLiteral("W360X134"));
        static const Cells si[] = {
            {"W", "134.00  ", "Kg/m"},     {"A", "17100.00  ", "mm^2"},     {"d", "356.00  ", "mm"},
            {"bf", "368.00  ", "mm"},      {"tw", "11.20  ", "mm"},         {"tf", "18.00  ", "mm"},
            {"kdes", "33.30  ", "mm"},     {"kdet", "50.80  ", "mm"},       {"k1", "36.50  ", "mm"},
            {"T", "254.40  ", "mm"},       {"bf / 2tf", "10.20  ", ""},     {"h / tw", "25.90  ", ""},
            {"Ix", "416x10^6  ", "mm^4"},  {"Zx", "2570x10^3  ", "mm^3"},   {"Sx", "2340x10^3  ", "mm^3"},
            {"rx", "156.00  ", "mm"},      {"Iy", "151x10^6  ", "mm^4"},    {"Zy", "1240x10^3  ", "mm^3"},
            {"Sy", "818x10^3  ", "mm^3"},  {"ry", "94.00  ", "mm"},         {"J", "1690x10^3  ", "mm^4"},
            {"Cw", "4300x10^9  ", "mm^6"}, {"Wno", "31100.00    ", "mm^2"}, {"Sw", "51600x10^3  ", "mm^4"},
            {"Qf", "544x10^3  ", "mm^3"},  {"Qw", "1260x10^3  ", "mm^3"},
        };
        // Constants are shown as a whole number times a power of ten, so Ix of 416 × 10^6 mm^4
        // reads 416x10^6.
        ExpectSheet(si, 26);
        const BrowseSnapshot snap = page_->Snapshot();
        QCOMPARE(snap.activeProfileText, QStringLiteral("SI Equivalent Profile"));
        // The snapshot reports Decimal under SI even though feet-inch was chosen in US.
        QCOMPARE(snap.dimensionStyleText, QStringLiteral("Decimal"));

        QTest::mouseClick(page_->ProfileOption(0), Qt::LeftButton);
        // Going back to US brings back the feet-inch style picked before SI, and d is again
        // written 1'-2".
        QCOMPARE(page_->Snapshot().dimensionStyleText, QStringLiteral("Imperial [Architectural]"));
        QCOMPARE(page_->ShapeFlex()->TextMatrix(3, 1), QStringLiteral("1'-2\"  "));
    }

    // Each row names a category and size, the profile to click (0 for US, 1 for SI), one sheet row
    // to check with its symbol, value and unit, the picture the page must show, and the sheet's
    // total row count including the heading.
    void otherSheets_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("rows");
        // S: one "k" row in place of kdes/kdet/k1, then T = d - 2 kdet = 24.5 - 4.
        QTest::newRow("S k") << "S-Shape"
                             << "S24X121" << 0 << 7 << "k"
                             << "2.00  "
                             << "in."
                             << "s_shape" << 25;
        QTest::newRow("S T") << "S-Shape"
                             << "S24X121" << 0 << 8 << "T"
                             << "20.50  "
                             << "in."
                             << "s_shape" << 25;
        // Channels carry e0 at row 12 with three decimals, 0.583, where most values show two.
        QTest::newRow("C e0") << "C-Shape"
                              << "C15X50" << 0 << 12 << "e0"
                              << "0.583  "
                              << "in."
                              << "c_shape" << 26;
        QTest::newRow("C H") << "C-Shape"
                             << "C15X50" << 0 << 25 << "H"
                             << "0.937  "
                             << ""
                             << "c_shape" << 26;
        QTest::newRow("MC Cw SI") << "MC-Shape"
                                  << "MC18X58" << 1 << 23 << "Cw"
                                  << "287x10^9  "
                                  << "mm^6"
                                  << "c_shape" << 26;
        QTest::newRow("WT yp") << "WT-Shape"
                               << "WT22X167.5" << 0 << 9 << "yp"
                               << "1.54  "
                               << "in."
                               << "wt_shape" << 22;
        QTest::newRow("MT h/tw") << "MT-Shape"
                                 << "MT6.25X6.2" << 0 << 11 << "h / tw"
                                 << "40.40  "
                                 << ""
                                 << "wt_shape" << 22;
        // ST uses the d / tw label where WT and MT show h / tw, and the ratio stays unitless under
        // SI.
        QTest::newRow("ST d/tw") << "ST-Shape"
                                 << "ST12X60.5" << 1 << 10 << "d / tw"
                                 << "15.40  "
                                 << ""
                                 << "st_shape" << 21;
        QTest::newRow("ST Ix SI") << "ST-Shape"
                                  << "ST12X60.5" << 1 << 11 << "Ix"
                                  << "108x10^6  "
                                  << "mm^4"
                                  << "st_shape" << 21;
    }

    // The profile is clicked before the category and size are picked, so each sheet is filled for
    // the first time already in the chosen profile.
    void otherSheets()
    {
        QFETCH(QString, category);
        QFETCH(QString, size);
        QFETCH(int, profile);
        QFETCH(int, row);
        QFETCH(QString, symbol);
        QFETCH(QString, value);
        QFETCH(QString, unit);
        QFETCH(QString, picture);
        QFETCH(int, rows);
        QTest::mouseClick(page_->ProfileOption(profile), Qt::LeftButton);
        Pick(page_->ShapeType(), category);
        Pick(page_->ShapeSizeUS(), size);
        QCOMPARE(page_->PictureShown(), picture);
        FlexGrid *g = page_->ShapeFlex();
        // The row count tells the families apart: S has 25 rows with one k row, C and MC have 26,
        // WT and MT 22, and ST 21.
        QCOMPARE(g->Rows(), rows);
        QCOMPARE(g->TextMatrix(row, 0), symbol);
        QCOMPARE(g->TextMatrix(row, 1), value);
        QCOMPARE(g->TextMatrix(row, 2), unit);
    }

    // The rectangular tube sheet has 20 rows, and every meaning fits on one line, so every row is
    // 345 high.
    void rectangularHssSheet()
    {
        Pick(page_->ShapeType(), QStringLiteral("Rectangular HSS"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("HSS20X12X5/8"));
        FlexGrid *g = page_->ShapeFlex();
        QCOMPARE(g->Rows(), 20);
        // Row 18 keeps the Cw symbol and its unit while its value stays empty.
        ExpectRows({{1, {"W", "127.37  ", "lb/ft"}},
                    {3, {"Ht", "20.00  ", "in."}},
                    {4, {"b", "12.00  ", "in."}},
                    {7, {"b / t", "17.70  ", ""}},
                    {8, {"h / t", "31.40  ", ""}},
                    {18, {"Cw", "", "in^6"}}, // tubes carry no warping constant
                    {19, {"C", "257.00  ", "in^3"}}});
        QCOMPARE(g->TextMatrix(7, 3), QStringLiteral("    B/t slenderness ratio for rectangular HSS"));
        QCOMPARE(g->TextMatrix(19, 3), QStringLiteral("    HSS torsional constant"));
        for (int r = 1; r < g->Rows(); ++r)
            QCOMPARE(g->RowHeight(r), 345.0);
    }

    void squareHssSheetShowsTheDepthAsWidth()
    {
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        Pick(page_->ShapeType(), QStringLiteral("Rectangular HSS"));
        Pick(page_->ShapeType(), QStringLiteral("Square HSS"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("HSS12X12X5/8"));
        FlexGrid *g = page_->ShapeFlex();
        QCOMPARE(g->Rows(), 15);
        ExpectRows({{1, {"W", "139.00  ", "Kg/m"}},
                    {3, {"Ht", "305.00  ", "mm"}},
                    {4, {"b", "305.00  ", "mm"}},
                    {7, {"b / t", "17.70  ", ""}},
                    {9, {"I", "228x10^6  ", "mm^4"}},
                    {12, {"r", "117.00  ", "mm"}},
                    {14, {"C", "2470x10^3  ", "mm^3"}}});
        QCOMPARE(g->TextMatrix(8, 3), QStringLiteral("    H/t slenderness ratio for square HSS"));
        QCOMPARE(g->TextMatrix(9, 3), QStringLiteral("    Moment of Inertia for both axes"));
    }

    // W14X90 is picked first, so the round HSS sheet must replace a longer W sheet; it has 14
    // rows, and row 13 stays fully empty before a size is picked, after one is, and after
    // switching to SI.
    void roundHssSheetKeepsOneEmptyRow()
    {
        Pick(page_->ShapeType(), QStringLiteral("W-Shape"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("W14X90"));
        Pick(page_->ShapeType(), QStringLiteral("Round HSS"));
        FlexGrid *g = page_->ShapeFlex();
        QCOMPARE(g->Rows(), 14);
        ExpectEmptyRow(13);
        Pick(page_->ShapeSizeUS(), QStringLiteral("HSS6.625X0.500"));
        QCOMPARE(g->Rows(), 14);
        ExpectRows({{2, {"A", "9.00  ", "in^2"}},
                    {3, {"OD", "6.63  ", "in."}},
                    {6, {"D / t", "14.20  ", ""}},
                    {11, {"J", "85.90  ", "in^4"}},
                    {12, {"C", "25.90  ", "in^3"}}});
        QCOMPARE(g->TextMatrix(6, 3), QStringLiteral("    D/t slenderness ratio for round HSS"));
        ExpectEmptyRow(13);
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        QCOMPARE(g->Rows(), 14);
        ExpectRows({{6, {"D / t", "14.20  ", ""}}, {7, {"I", "17900x10^3  ", "mm^4"}}});
        ExpectEmptyRow(13);
    }

    // Refilling the sheet moved its current cell onto the Meaning column and Qt scrolled there: the
    // Value and Unit columns were out of view after a change from W and after every round HSS or pipe.
    void refillsNeverScrollTheSheetSideways()
    {
        // The sheet counts as in view when its leftmost shown column is 1, and the value and unit
        // cells of row 1 lie wholly inside the viewport.
        FlexGrid *g = page_->ShapeFlex();
        const auto inView = [g] {
            return g->LeftCol() == 1 && g->viewport()->geometry().contains(g->CellRect(1, 1).united(g->CellRect(1, 2)));
        };
        Pick(page_->ShapeType(), QStringLiteral("W-Shape"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("W14X90"));
        QVERIFY(inView());
        // Round HSS and pipe sheets alternate with longer sheets, and each is visited twice. Each
        // step then picks the last size and flips to SI and back, because every refill must leave
        // the view unscrolled.
        for (const char *category :
             {"Round HSS", "Pipe", "S-Shape", "Round HSS", "Double Angle (UnEqual Legs)", "Pipe"}) {
            Pick(page_->ShapeType(), QString::fromLatin1(category));
            QVERIFY2(inView(), category);
            page_->ShapeSizeUS()->setCurrentIndex(page_->ShapeSizeUS()->count() - 1);
            QVERIFY2(inView(), category);
            QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
            QVERIFY2(inView(), category);
            QTest::mouseClick(page_->ProfileOption(0), Qt::LeftButton);
        }
    }

    void pipeSheetIsFetchedByTheSiName()
    {
        // This pipe's US name is no manual label; only its SI name finds it.
        Pick(page_->ShapeType(), QStringLiteral("Pipe"));
        // Picking in the SI list moves the US list to the same entry, and the sheet is filled from
        // the row found by the SI name.
        Pick(page_->ShapeSizeSI(), QStringLiteral("Pipe600STD"));
        QCOMPARE(page_->ShapeSizeUS()->currentText(), QStringLiteral("Pipe24SCH20"));
        FlexGrid *g = page_->ShapeFlex();
        QCOMPARE(g->Rows(), 14);
        ExpectRows({{1, {"W", "94.70  ", "lb/ft"}},
                    {3, {"OD", "24.00  ", "in."}},
                    {4, {"ID", "23.30  ", "in."}},
                    {6, {"tdes", "0.349  ", "in."}},
                    {7, {"D / t", "68.80  ", ""}},
                    {12, {"J", "3640.00  ", "in^4"}}});
        QCOMPARE(g->TextMatrix(5, 3), QStringLiteral("    HSS nominal wall thickness"));
        QCOMPARE(g->TextMatrix(6, 3), QStringLiteral("    Pipe design wall thickness"));
        QCOMPARE(g->TextMatrix(7, 3), QStringLiteral("    D/t slenderness ratio for Pipe"));
        // Like round HSS, the pipe sheet has 14 rows with row 13 empty, in US and again in SI.
        ExpectEmptyRow(13);
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        ExpectRows({{4, {"ID", "592.00  ", "mm"}}, {7, {"D / t", "68.80  ", ""}}, {12, {"J", "1510x10^6  ", "mm^4"}}});
        ExpectEmptyRow(13);
    }

    // Feet-inch style is chosen before the category, so the angle sheet is built in that style
    // from the start.
    void singleAngleSheetInFeetInch()
    {
        QTest::mouseClick(page_->DimOption(1), Qt::LeftButton);
        Pick(page_->ShapeType(), QStringLiteral("Angle (UnEqual Legs)"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("L8X6X1"));
        FlexGrid *g = page_->ShapeFlex();
        QCOMPARE(g->Rows(), 27);
        ExpectRows({{1, {"W", "44.20  ", "lb/ft"}},
                    {3, {"d", "6\"  ", "in."}},
                    {4, {"b", "8\"  ", "in."}},
                    {5, {"t", "1\"  ", "in."}},
                    {12, {"yp", "1 7/16\"  ", "in."}},
                    {13, {"Ix", "80.90  ", "in^4"}},
                    {24, {"ro", "3 7/8\"  ", "in."}},
                    {25, {"Tan Alpha", "0.542  ", ""}},
                    {26, {"Qs", "", ""}}});
        QCOMPARE(g->TextMatrix(12, 3),
                 QStringLiteral("    Vertical distance from designated member edge to plastic neutral\n    axis"));
        QCOMPARE(g->TextMatrix(24, 3), QStringLiteral("    Polar radius of Gyration about shear center"));
        QCOMPARE(g->TextMatrix(25, 3),
                 QStringLiteral("    Tangent of the angle between the y-y and z-z axes for single\n    angle"));
        // Rows whose meaning wraps to a second line are 690 high, twice 345; here these are rows
        // 11, 12 and 25.
        for (int r = 1; r < g->Rows(); ++r)
            QCOMPARE(g->RowHeight(r), r == 11 || r == 12 || r == 25 ? 690.0 : 345.0);

        // The equal-leg angles share the sheet; only the values differ.
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        Pick(page_->ShapeType(), QStringLiteral("Angle (Equal Legs)"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("L8X8X1-1/8"));
        QCOMPARE(g->Rows(), 27);
        ExpectRows(
            {{3, {"d", "203.00  ", "mm"}}, {23, {"Cw", "8730x10^6  ", "mm^6"}}, {25, {"Tan Alpha", "1.00  ", ""}}});
        QCOMPARE(g->RowHeight(25), 690.0);
    }

    // The unequal-leg double angle has 16 rows with a yp row at 7, which has a two-line meaning.
    // The equal-leg sheet has 15 rows, so Ix moves up to row 7, and every row there is 345 high.
    void doubleAngleSheets()
    {
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        Pick(page_->ShapeType(), QStringLiteral("Double Angle (UnEqual Legs)"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("2L8X6X1SLBB"));
        FlexGrid *g = page_->ShapeFlex();
        QCOMPARE(g->Rows(), 16);
        ExpectRows({{1, {"W", "131.00  ", "Kg/m"}},
                    {6, {"y", "41.90  ", "mm"}},
                    {7, {"yp", "20.80  ", "mm"}},
                    {8, {"Ix", "32300x10^3  ", "mm^4"}},
                    {13, {"ro", "106.00  ", "mm"}},
                    {14, {"H", "0.924  ", ""}},
                    {15, {"Qs", "", ""}}});
        QCOMPARE(g->TextMatrix(7, 3),
                 QStringLiteral("    Vertical distance from designated member edge to plastic neutral\n    axis"));
        QCOMPARE(g->RowHeight(7), 690.0);

        Pick(page_->ShapeType(), QStringLiteral("Double Angle (Equal Legs)"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("2L8X8X1-1/8"));
        QCOMPARE(g->Rows(), 15);
        ExpectRows({{6, {"y", "61.00  ", "mm"}},
                    {7, {"Ix", "81600x10^3  ", "mm^4"}},
                    {12, {"ro", "116.00  ", "mm"}},
                    {13, {"H", "0.837  ", ""}},
                    {14, {"Qs", "", ""}}});
        QCOMPARE(g->TextMatrix(12, 3), QStringLiteral("    Polar radius of Gyration about shear center"));
        for (int r = 1; r < g->Rows(); ++r)
            QCOMPARE(g->RowHeight(r), 345.0);
    }

    // No size is picked, so the channel sheet's symbols and meanings are laid out before any
    // values exist; the two-line meaning at row 13 doubles only that row's height.
    void channelTwoLineRowAndLabelPass()
    {
        Pick(page_->ShapeType(), QStringLiteral("C-Shape"));
        FlexGrid *g = page_->ShapeFlex();
        QCOMPARE(g->TextMatrix(13, 3),
                 QStringLiteral("    Horizontal distance from designated member edge to plastic neutral\n    axis"));
        QCOMPARE(g->RowHeight(13), 690.0);
        QVERIFY(g->RowHeight(12) < 690.0);
    }

    // The two lists hold the same number of entries and always share the current index, so a pick
    // in either list selects the other's entry at the same place.
    void listsMirrorEachOther()
    {
        Pick(page_->ShapeType(), QStringLiteral("Pipe"));
        QCOMPARE(page_->PictureShown(), QStringLiteral("hss_rnd"));
        Pick(page_->ShapeSizeSI(), QStringLiteral("Pipe600STD"));
        QCOMPARE(page_->ShapeSizeUS()->currentIndex(), page_->ShapeSizeSI()->currentIndex());
        QCOMPARE(page_->ShapeSizeUS()->currentText(), QStringLiteral("Pipe24SCH20"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("Pipe26STD"));
        QCOMPARE(page_->ShapeSizeSI()->currentText(), QStringLiteral("Pipe650STD"));
        QCOMPARE(page_->ShapeSizeUS()->count(), page_->ShapeSizeSI()->count());
    }

    void categorySwitchNeverKeepsAnotherSectionsValue()
    {
        // An S section has no k1; switching from W must leave no W number in the sheet.
        Pick(page_->ShapeType(), QStringLiteral("W-Shape"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("W14X90"));
        Pick(page_->ShapeType(), QStringLiteral("C-Shape"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("C15X50"));
        FlexGrid *g = page_->ShapeFlex();
        // The channel sheet keeps the k1 row with its unit and an empty value, so no number from
        // the W14X90 sheet is left behind.
        QCOMPARE(g->TextMatrix(9, 0), QStringLiteral("k1"));
        QCOMPARE(g->TextMatrix(9, 1), QString()); // no k1 for channels
        QCOMPARE(g->TextMatrix(9, 2), QStringLiteral("in."));
        // A database that cannot be read empties the values instead of keeping the previous ones.
        DataProc::SetShapeDatabaseFile(settings_.Path() + QStringLiteral("/missing.db"));
        // The profile click refills the sheet while the database cannot be read. The good file is
        // restored before any check, so a failing check cannot leave later tests on the missing
        // file.
        QTest::mouseClick(page_->ProfileOption(1), Qt::LeftButton);
        DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
        for (int r = 1; r < g->Rows(); ++r)
            QCOMPARE(g->TextMatrix(r, 1), QString());
        // Even with no values, the refill still switched the units to SI.
        QCOMPARE(g->TextMatrix(1, 2), QStringLiteral("Kg/m"));
    }

    void selectedRowGoesToStatusBarAndVoice()
    {
        // Recording is turned on before the category pick, so the category name itself is spoken.
        readOut_ = true;
        Pick(page_->ShapeType(), QStringLiteral("W-Shape"));
        QCOMPARE(spoken_.last(), QStringLiteral("W-Shape"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("W14X90"));
        FlexGrid *g = page_->ShapeFlex();
        // The click goes to the centre of the d value cell, row 3 and column 1, mapped from grid
        // to viewport coordinates.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, g->CellRect(3, 1).center()));
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   d = 14.00 in.     [Overall Depth of Member]"));
        // The spoken text carries the number as 14, not as the 14.00 shown in the sheet.
        QVERIFY2(spoken_.last().contains(QStringLiteral(" = 14 ")), qPrintable(spoken_.last()));

        QTest::mouseClick(page_->DimOption(1), Qt::LeftButton);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->mapFrom(g, g->CellRect(3, 1).center()));
        // The status line follows the dimension style: d = 1'-2" with no unit.
        QCOMPARE(status_.last(), QStringLiteral(" SELECTION:   d = 1'-2\"      [Overall Depth of Member]"));
    }

    // One size is saved for each of two categories, and a rebuilt page must bring each back when
    // its category is selected again. Category 3 is S-Shape and 6 is WT-Shape, and the key
    // ShapeSize<n> holds the saved index for category n.
    void savedSizePerCategorySurvivesARestart()
    {
        Pick(page_->ShapeType(), QStringLiteral("S-Shape"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("S24X121"));
        Pick(page_->ShapeType(), QStringLiteral("WT-Shape"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("WT22X167.5"));
        // The sizes are saved explicitly here, before NewPage replaces the page.
        page_->SaveSizeIndex();

        NewPage();
        page_->SelectCategory(3);
        QCOMPARE(page_->ShapeSizeUS()->currentText(), QStringLiteral("S24X121"));
        // Row 1, W, shows 121.00, so restoring the size also fills the sheet.
        QCOMPARE(page_->ShapeFlex()->TextMatrix(1, 1), QStringLiteral("121.00  "));
        page_->SelectCategory(6);
        QCOMPARE(page_->ShapeSizeUS()->currentText(), QStringLiteral("WT22X167.5"));

        // A saved index that is no number or lies beyond the list selects nothing.
        SaveSetting(kApp, QStringLiteral("GirderixSetting"), QStringLiteral("ShapeSize1"), QStringLiteral("x"));
        SaveSetting(kApp, QStringLiteral("GirderixSetting"), QStringLiteral("ShapeSize2"), QStringLiteral("99"));
        page_->SelectCategory(1);
        // An entry that cannot be read as a number leaves the size list with no current item,
        // index -1.
        QCOMPARE(page_->ShapeSizeUS()->currentIndex(), -1);
        page_->SelectCategory(2);
        // An index of 99 lies beyond the list and also leaves index -1.
        QCOMPARE(page_->ShapeSizeUS()->currentIndex(), -1);
    }

    // Format_ShapeName trims outer blanks and puts one blank on each side of each lowercase x,
    // even at either end. An uppercase X is left as it is, and a name with no x, or an empty name,
    // comes back unchanged.
    void shapeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("x") << "W44x335"
                           << "W44 x 335";
        QTest::newRow("two x") << "HSS20x12x5/8"
                               << "HSS20 x 12 x 5/8";
        QTest::newRow("blanks") << "  W8x10  "
                                << "W8 x 10";
        QTest::newRow("upper X") << "W14X90"
                                 << "W14X90";
        QTest::newRow("none") << "Pipe 8 Std."
                              << "Pipe 8 Std.";
        QTest::newRow("leading") << "x5"
                                 << "x 5";
        QTest::newRow("trailing") << "5x"
                                  << "5 x";
        QTest::newRow("empty") << ""
                               << "";
    }

    void shapeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(BrowsePage::Format_ShapeName(name), caption);
    }

    // The picture and the snapshot's doubleAngleSLBB flag follow the size's SLBB or LLBB suffix
    // within one category, without any change of category.
    void unequalDoubleAngleDrawingFollowsTheSize()
    {
        Pick(page_->ShapeType(), QStringLiteral("Double Angle (UnEqual Legs)"));
        Pick(page_->ShapeSizeUS(), QStringLiteral("2L8X6X1SLBB"));
        QCOMPARE(page_->PictureShown(), QStringLiteral("double_angle_slbb"));
        QVERIFY(page_->Snapshot().doubleAngleSLBB);
        Pick(page_->ShapeSizeUS(), QStringLiteral("2L8X6X1LLBB"));
        QCOMPARE(page_->PictureShown(), QStringLiteral("double_angle_llbb"));
        QVERIFY(!page_->Snapshot().doubleAngleSLBB);
    }
};

// Creates the application and runs every private slot, calling init before each one; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(BrowsePageTest)
#include "browse_page_test.moc"
