// The printed section sheet: the table the Print command builds, and the sheet painted to PDF by
// the preview's painting code, read back with poppler's pdftotext and pdfinfo.

#include "browse/printer_control.h"
#include "browse/section_report.h"
#include "shapedata/data_proc.h"

#include "report_pdf.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <optional>

using ReportPdf::PdfFacts;
using ReportPdf::ReadPdf;

namespace {

// The active-profile texts the Browse page shows; Snapshot picks one by the `si` flag, and the PDF
// checks look for the same words after "Active Profile :".
const QString kUSProfile = QStringLiteral("Standard U.S. Profile");
const QString kSIProfile = QStringLiteral("SI Equivalent Profile");
const QString kDecimal = QStringLiteral("Decimal");
// 13 December 2026, 16:23:38: a Sunday, in the afternoon.
const QDateTime kGenerated(QDate(2026, 12, 13), QTime(16, 23, 38));

// Number cells use NumberText under both systems. PowerOfTen cells switch to the "x10^" form only
// under SI. DesignDepth is not read directly: it is computed from the row's column minus twice
// KDET.
enum class Kind { Number, PowerOfTen, DesignDepth };

// One row of a Browse sheet: the symbol shown, the database column holding its value, how that
// value is formatted, the unit for each system and the meaning text.
struct SheetRow {
    const char *symbol;
    const char *column; // US column; the SI twin is "x" + column unless `sameUnderSI`
    // The kind decides which branch of ValueText formats the value.
    Kind kind;
    const char *usUnit;
    const char *siUnit;
    const char *meaning;
    // Set for unitless ratios, so the SI sheet reads the same column and shows no unit.
    bool sameUnderSI = false;
};

// The W, M and HP sheet as the Browse page shows it.
const SheetRow kWSheet[] = {
    {"W", "W", Kind::Number, "lb/ft", "Kg/m", "Nominal Weight"},
    {"A", "A", Kind::Number, "in^2", "mm^2", "Cross-Sectional Area"},
    {"d", "D", Kind::Number, "in.", "mm", "Overall Depth of Member"},
    {"bf", "BF", Kind::Number, "in.", "mm", "Flange Width"},
    {"tw", "TW", Kind::Number, "in.", "mm", "Web Thickness"},
    {"tf", "TF", Kind::Number, "in.", "mm", "Flange Thickness"},
    {"kdes", "KDES", Kind::Number, "in.", "mm", "Design value of 'k' dimension as defined in the Manual"},
    {"kdet", "KDET", Kind::Number, "in.", "mm", "Detailing value of 'k' dimension as defined in the Manual"},
    {"k1", "K1", Kind::Number, "in.", "mm", "Design value of 'k1' dimension as defined in the Manual"},
    {"T", "D", Kind::DesignDepth, "in.", "mm", "Design depth between the web toes of the fillets"},
    {"bf / 2tf", "BF_2TF", Kind::Number, "", "", "Slenderness Ratio", true},
    {"h / tw", "H_TW", Kind::Number, "", "", "Slenderness Ratio", true},
    {"Ix", "IX", Kind::PowerOfTen, "in^4", "mm^4", "Moment of Inertia about the x-axis"},
    {"Zx", "ZX", Kind::PowerOfTen, "in^3", "mm^3", "Plastic Section Modulus about the x-axis"},
    {"Sx", "SX", Kind::PowerOfTen, "in^3", "mm^3", "Elastic Section Modulus about the x-axis"},
    {"rx", "RX", Kind::Number, "in.", "mm", "Radius of Gyration about the x-axis"},
    {"Iy", "IY", Kind::PowerOfTen, "in^4", "mm^4", "Moment of Inertia about the y-axis"},
    {"Zy", "ZY", Kind::PowerOfTen, "in^3", "mm^3", "Plastic Section Modulus about the y-axis"},
    {"Sy", "SY", Kind::PowerOfTen, "in^3", "mm^3", "Elastic Section Modulus about the y-axis"},
    {"ry", "RY", Kind::Number, "in.", "mm", "Radius of Gyration about the y-axis"},
    {"J", "J", Kind::PowerOfTen, "in^4", "mm^4", "Torsional Moment of Inertia"},
    {"Cw", "CW", Kind::PowerOfTen, "in^6", "mm^6", "Warping Constant"},
    {"Wno", "WNO", Kind::PowerOfTen, "in^2", "mm^2", "Normalized Warping Function"},
    {"Sw", "SW", Kind::PowerOfTen, "in^4", "mm^4", "Warping Statical Moment"},
    {"Qf", "QF", Kind::PowerOfTen, "in^3", "mm^3", "Statical Moment at point in Flange"},
    {"Qw", "QW", Kind::PowerOfTen, "in^3", "mm^3", "Statical Moment at mid-depth of the Section"},
};

// The round HSS sheet.
const SheetRow kHssRndSheet[] = {
    {"W", "W", Kind::Number, "lb/ft", "Kg/m", "Nominal Weight"},
    {"A", "A", Kind::Number, "in^2", "mm^2", "Cross-Sectional Area"},
    {"OD", "OD", Kind::Number, "in.", "mm", "HSS Outside Diameter"},
    {"tnom", "TNOM", Kind::Number, "in.", "mm", "HSS nominal wall thickness"},
    {"tdes", "TDES", Kind::Number, "in.", "mm", "HSS design wall thickness"},
    {"D / t", "D_T", Kind::Number, "", "", "D/t slenderness ratio for round HSS", true},
    {"I", "IX", Kind::PowerOfTen, "in^4", "mm^4", "Moment of Inertia for both axes"},
    {"Z", "ZX", Kind::PowerOfTen, "in^3", "mm^3", "Plastic Section Modulus for both axes"},
    {"S", "SX", Kind::PowerOfTen, "in^3", "mm^3", "Elastic Section Modulus for both axes"},
    {"r", "RX", Kind::Number, "in.", "mm", "Radius of Gyration for both axes"},
    {"J", "J", Kind::PowerOfTen, "in^4", "mm^4", "Torsional Moment of Inertia"},
    {"C", "C", Kind::PowerOfTen, "in^3", "mm^3", "HSS torsional constant"},
};

// The number pattern "0.00##  ": two to four decimals, two trailing blanks.
QString NumberText(double value)
{
    // Starts from four decimals, e.g. 0.583 gives "0.5830" and 90 gives "90.0000".
    QString text = QString::number(value, 'f', 4);
    // Drops trailing zeros only while more than two decimals remain. "0.5830" loses one zero and
    // stops at the 3, giving "0.583". "90.0000" stops at "90.00" because the dot would otherwise
    // sit within three characters of the end.
    while (text.endsWith(QLatin1Char('0')) && text.indexOf(QLatin1Char('.')) < text.size() - 3)
        text.chop(1);
    // The two trailing blanks copy the grid text. StoreSectionReport is expected to strip them, as
    // the value check in the US test shows.
    return text + QStringLiteral("  ");
}

// An SI section constant as "1090x10^6".
QString PowerOfTenText(double value)
{
    // Rounds to a whole number first, so any fraction is lost before the zeros are counted.
    QString whole = QString::number(std::llround(value));
    int zeros = 0;
    // Counts trailing zeros but keeps at least one digit. For 1090000000 that is 7 zeros, while
    // for 0 the loop never runs.
    while (zeros < whole.size() - 1 && whole.at(whole.size() - 1 - zeros) == QLatin1Char('0'))
        ++zeros;
    // Rounds the zero count down to a multiple of three: 7 zeros give power 6, so "1090000000"
    // becomes "1090x10^6  ".
    const int power = zeros / 3 * 3;
    // With fewer than three trailing zeros, e.g. 500, the value falls back to the plain form
    // "500.00  ".
    if (power == 0)
        return NumberText(value);
    whole.chop(power);
    return whole + QStringLiteral("x10^") + QString::number(power) + QStringLiteral("  ");
}

// The value cell of a row for the record's current row; empty when a field is NULL.
QString ValueText(const SheetRow &row, const Recordset &record, bool si)
{
    // SI columns carry an "x" prefix, except for ratios marked sameUnderSI, which read the US
    // column under both systems.
    const QString prefix = si && !row.sameUnderSI ? QStringLiteral("x") : QString();
    const std::optional<double> value = record.Number(prefix + QLatin1String(row.column));
    // A NULL field leaves the value cell empty. RowPattern then leaves that cell out of the
    // expected line.
    if (!value)
        return {};
    switch (row.kind) {
    // T is computed as depth minus twice KDET, both read with the same prefix. A NULL KDET also
    // gives an empty cell. Even under SI the result uses the plain number form.
    case Kind::DesignDepth: {
        const std::optional<double> kdet = record.Number(prefix + QStringLiteral("KDET"));
        return kdet ? NumberText(*value - 2.0 * *kdet) : QString();
    }
    case Kind::PowerOfTen:
        return si ? PowerOfTenText(*value) : NumberText(*value);
    case Kind::Number:
        break;
    }
    return NumberText(*value);
}

// What the Browse page shows for a section, or for no section when `record` is null or closed.
template <size_t N>
BrowseSnapshot Snapshot(const SheetRow (&sheet)[N], int shapeType, const Recordset *record, bool si)
{
    // The fields filled here stand in for what the Browse page hands to StoreSectionReport when
    // Print is pressed.
    BrowseSnapshot snapshot;
    snapshot.shapeType = shapeType;
    snapshot.activeProfileText = si ? kSIProfile : kUSProfile;
    snapshot.dimensionStyleText = kDecimal;
    // Without an open record on a current row, only the fixed symbols, units and meanings are
    // filled, and the names stay empty.
    const bool haveRecord = record && record->IsOpen() && !record->Eof();
    if (haveRecord) {
        // The US name carries two trailing blanks and the SI name one leading blank, like the
        // page's labels. The stored state is later compared trimmed.
        snapshot.sizeUS = record->Text(QStringLiteral("IDE_STD_Nomenclature")) + QStringLiteral("  ");
        snapshot.sizeSI = QStringLiteral(" ") + record->Text(QStringLiteral("xIDE_STD_Nomenclature"));
    }
    // One grid row per sheet entry, in sheet order. Meanings get four leading blanks, which the
    // stored table drops.
    for (const SheetRow &row : sheet) {
        snapshot.gridRows.push_back({QString::fromLatin1(row.symbol),
                                     haveRecord ? ValueText(row, *record, si) : QString(),
                                     QString::fromLatin1(si ? row.siUnit : row.usUnit),
                                     QStringLiteral("    ") + QString::fromLatin1(row.meaning)});
    }
    return snapshot;
}

// Paints the stored sheet onto a PDF printer the way the preview paints it.
int RenderPdf(const DoReport &doReport, const QString &path, int orientation, const QDateTime &generated = kGenerated)
{
    // High resolution and letter size fix the page area, which in turn fixes how many rows fit per
    // page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // Orientation goes through PrinterControl before the page setup and printing, so the layout
    // the report paints on is already turned.
    PrinterControl control(&printer);
    if (orientation == Orient::kLandscape)
        control.ChngOrientationLandscape();
    else
        control.ChngOrientationPortrait();

    BrowseSectionReport report;
    // English names are forced here so the date line can be compared to fixed text. The preview
    // test instead checks the system locale.
    report.DataReport_Initialize(doReport.State(), generated, QLocale(QLocale::English));
    BrowseSectionReport::ApplyPageSetup(printer);
    // Returns the number of pages painted, which the tests compare with the page count pdfinfo
    // reports.
    return report.Print(printer);
}

// A line of the page holding the row's cells left to right; an empty cell is simply absent.
QRegularExpression RowPattern(const std::array<QString, 4> &cells)
{
    // Cells are matched in order on one line, with any run of whitespace between them, since
    // pdftotext spaces columns freely.
    QStringList parts;
    for (const QString &cell : cells) {
        const QString text = cell.trimmed();
        if (!text.isEmpty())
            parts << QRegularExpression::escape(text).replace(QStringLiteral("\\ "), QStringLiteral("\\s*"));
    }
    // Multiline mode anchors the pattern to a single line, so a row's cells must not be split
    // across lines.
    return QRegularExpression(QStringLiteral("(?m)^\\s*") + parts.join(QStringLiteral("\\s+"))
                              + QStringLiteral("\\s*$"));
}

// Counts non-overlapping matches over the whole text, used to check that headers repeat on each
// page and that rows appear only once.
int CountMatches(const QString &text, const QString &pattern)
{
    int count = 0;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

// Each slot builds a BrowseSnapshot, stores it through DoReport and checks either the stored table
// or the PDF painted from it. All the PDFs go into one temporary directory.
class SectionReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void usSheetOfW14X90OnePagePortrait();
    void siSheetOnePageLandscape();
    void longSheetPagesWithHeaderAndFooterOnEveryPage();
    void twoLineMeaningMakesAnAxisRow();
    void onlyTheSecondLineFollowsAMultiLineMeaning();
    void otherPageKeepsNamesAndShowsNothing();
    void noSectionPrintsTheSheetWithoutValues();
    void emptySnapshotPrintsHeaderAndFooter();
    void secondPrintShowsOnlyTheSecondSection();
    void pictureFollowsTheCategory();
    void dateLineWithEnglishNames();
    void printCommandOpensThePreview();
    void printerControlSwitchesOrientation();

private:
    // Builds the path of a named PDF inside the test's temporary directory.
    QString Pdf(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Removed at the end unless the environment variable below is set.
    QTemporaryDir dir_;
};

void SectionReportTest::initTestCase()
{
    // Every PDF goes into this directory, so nothing can run without it.
    QVERIFY(dir_.isValid());
    // Keeps the PDFs for a look when asked to.
    dir_.setAutoRemove(qEnvironmentVariableIsEmpty("GIRDERIX_KEEP_REPORTS"));
    // Reports where the kept sheets are, so they can be opened after the run.
    if (!dir_.autoRemove())
        qInfo() << "sheets kept in" << dir_.path();
    // Points the shape queries at the database in the build directory. The no-section test swaps
    // it out briefly and then restores it.
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
    // All the PDF checks read the files back through these two tools, so a missing tool fails the
    // run here, at setup.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
                 && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
             "poppler-utils (pdfinfo, pdftotext) must be installed");
}

void SectionReportTest::usSheetOfW14X90OnePagePortrait()
{
    Recordset record;
    QVERIFY(DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(QStringLiteral("W14X90")), record));
    // A section query must give exactly one row, or the snapshot would describe whichever row is
    // current.
    QCOMPARE(record.RecordCount(), 1);
    const BrowseSnapshot snapshot = Snapshot(kWSheet, 0, &record, false);

    DoReport doReport;
    // Page 0 is the Browse page. Only a print from that page rebuilds the stored table, as the
    // other-page test shows.
    QVERIFY(doReport.StoreSectionReport(0, snapshot));
    // The names come back without the padding that Snapshot added.
    QCOMPARE(doReport.State().ReportSizeUS, QStringLiteral("W14X90"));
    QCOMPARE(doReport.State().ReportSizeSI, QStringLiteral("W360X134"));
    // One table record per sheet row: none of the W sheet's meanings spans two lines, so no
    // continuation rows are added.
    QCOMPARE(doReport.State().ReportRS.RecordCount(), 26);
    // Values keep the grid's text but lose its trailing blanks.
    Recordset table = doReport.State().ReportRS;
    // The stored state is copied so that moving this cursor leaves the state's own table where it
    // was.
    table.MoveFirst();
    QCOMPARE(table.Text(QStringLiteral("Property")), QStringLiteral("W"));
    QCOMPARE(table.Text(QStringLiteral("Value")), QStringLiteral("90.00"));
    QCOMPARE(table.Text(QStringLiteral("Meaning")), QStringLiteral("Nominal Weight"));

    const QString path = Pdf("w14x90_us.pdf");
    // The W sheet fits on one portrait letter page.
    QCOMPARE(RenderPdf(doReport, path, Orient::kPortrait), 1);
    const PdfFacts pdf = ReadPdf(path);
    QCOMPARE(pdf.pages, 1);
    QVERIFY(!pdf.landscape);
    // Each row must have a value from the database and appear as one line in the text.
    for (const std::array<QString, 4> &row : snapshot.gridRows) {
        QVERIFY(!row[1].isEmpty());
        QVERIFY2(RowPattern(row).match(pdf.text).hasMatch(), qPrintable(row[0] + QStringLiteral(" row missing")));
    }
    QVERIFY(pdf.text.contains(QStringLiteral("Dimensions and Properties:")));
    QVERIFY(QRegularExpression(QStringLiteral("Page\\s+1 of 1")).match(pdf.text).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("Standard US Profile\\s*:\\s+W14X90")).match(pdf.text).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("SI Equivalent Profile\\s*:\\s+W360X134")).match(pdf.text).hasMatch());
    QVERIFY(
        QRegularExpression(QStringLiteral("Active Profile\\s+:\\s+Standard U.S. Profile")).match(pdf.text).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("Dimension Style\\s+:\\s+Decimal")).match(pdf.text).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("Property\\s+Value\\s+Unit\\s+Meaning")).match(pdf.text).hasMatch());
    // The footer's time uses the 12-hour clock with a zero-padded hour, so 16:23:38 prints as
    // "04:23:38 PM".
    QVERIFY(QRegularExpression(QStringLiteral("Data generated by Girderix\\s+Generated:\\s+Sunday, December 13, "
                                              "2026 -\\s+04:23:38 PM"))
                .match(pdf.text)
                .hasMatch());
}

void SectionReportTest::siSheetOnePageLandscape()
{
    Recordset record;
    QVERIFY(DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(QStringLiteral("HSS6.625X0.280")), record));
    QCOMPARE(record.RecordCount(), 1);
    // The round HSS sheet in SI units. Its section constants go through PowerOfTenText.
    const BrowseSnapshot snapshot = Snapshot(kHssRndSheet, 11, &record, true);
    // The SI name is read back from the record, not written out, and only has to be present and
    // shown in the header.
    const QString siName = record.Text(QStringLiteral("xIDE_STD_Nomenclature")).trimmed();
    QVERIFY(!siName.isEmpty());

    DoReport doReport;
    QVERIFY(doReport.StoreSectionReport(0, snapshot));
    const QString path = Pdf("hss_si.pdf");
    QCOMPARE(RenderPdf(doReport, path, Orient::kLandscape), 1);
    const PdfFacts pdf = ReadPdf(path);
    QCOMPARE(pdf.pages, 1);
    QVERIFY(pdf.landscape);
    for (const std::array<QString, 4> &row : snapshot.gridRows) {
        QVERIFY(!row[1].isEmpty());
        QVERIFY2(RowPattern(row).match(pdf.text).hasMatch(), qPrintable(row[0] + QStringLiteral(" row missing")));
    }
    // At least one SI constant must be large enough to print in power-of-ten form.
    QVERIFY(pdf.text.contains(QStringLiteral("x10^")));
    QVERIFY(QRegularExpression(QStringLiteral("SI Equivalent Profile\\s*:\\s+") + QRegularExpression::escape(siName))
                .match(pdf.text)
                .hasMatch());
    QVERIFY(
        QRegularExpression(QStringLiteral("Active Profile\\s+:\\s+SI Equivalent Profile")).match(pdf.text).hasMatch());
    QVERIFY(pdf.text.contains(QStringLiteral("Data generated by Girderix")));
    QVERIFY(QRegularExpression(QStringLiteral("Generated:\\s+Sunday, December 13, 2026")).match(pdf.text).hasMatch());
}

void SectionReportTest::longSheetPagesWithHeaderAndFooterOnEveryPage()
{
    Recordset record;
    QVERIFY(DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(QStringLiteral("W14X90")), record));
    // The same section as the US test, but in SI and later landscape, so the page break lands
    // inside the table.
    const BrowseSnapshot snapshot = Snapshot(kWSheet, 0, &record, true);
    DoReport doReport;
    QVERIFY(doReport.StoreSectionReport(0, snapshot));

    // 26 rows do not fit under the header of a landscape letter page.
    const QString path = Pdf("w_si_landscape.pdf");
    // RenderPdf reports two painted pages, which must agree with pdfinfo below.
    QCOMPARE(RenderPdf(doReport, path, Orient::kLandscape), 2);
    const PdfFacts pdf = ReadPdf(path);
    QCOMPARE(pdf.pages, 2);
    QVERIFY(pdf.landscape);
    QVERIFY(QRegularExpression(QStringLiteral("Page\\s+1 of 2")).match(pdf.text).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("Page\\s+2 of 2")).match(pdf.text).hasMatch());
    // Header, column titles and footer each repeat once per page.
    QCOMPARE(CountMatches(pdf.text, QStringLiteral("Dimensions and Properties:")), 2);
    QCOMPARE(CountMatches(pdf.text, QStringLiteral("Property\\s+Value\\s+Unit\\s+Meaning")), 2);
    QCOMPARE(CountMatches(pdf.text, QStringLiteral("Data generated by Girderix")), 2);
    // Each row is printed exactly once, so none is repeated or lost at the break.
    for (const std::array<QString, 4> &row : snapshot.gridRows)
        QCOMPARE(CountMatches(pdf.text, RowPattern(row).pattern()), 1);
    // The rows stay in order across the page break: the last row on page 2 after the first on page 1.
    const QStringList pages = pdf.text.split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so splitting gives at least two parts.
    QVERIFY(pages.size() >= 2);
    QVERIFY(RowPattern(snapshot.gridRows.front()).match(pages[0]).hasMatch());
    QVERIFY(RowPattern(snapshot.gridRows.back()).match(pages[1]).hasMatch());
}

void SectionReportTest::twoLineMeaningMakesAnAxisRow()
{
    BrowseSnapshot snapshot;
    // A hand-made channel snapshot keeps the multi-line meaning independent of the database text.
    snapshot.shapeType = 4;
    snapshot.sizeUS = QStringLiteral("C15X50");
    snapshot.sizeSI = QStringLiteral("C380X74");
    snapshot.activeProfileText = kUSProfile;
    snapshot.dimensionStyleText = kDecimal;
    snapshot.gridRows = {
        {QStringLiteral("eo"), QStringLiteral("0.583  "), QStringLiteral("in."),
         QStringLiteral("    Horizontal distance from designated member edge to shear center")},
        {QStringLiteral("xp"), QStringLiteral("0.4  "), QStringLiteral("in."),
         QStringLiteral("    Horizontal distance from designated member edge to plastic neutral\n    axis")},
        {QStringLiteral("Ix"), QStringLiteral("404.00  "), QStringLiteral("in^4"),
         QStringLiteral("    Moment of Inertia about the x-axis")},
    };
    DoReport doReport;
    QVERIFY(doReport.StoreSectionReport(0, snapshot));
    Recordset table = doReport.State().ReportRS;
    // Three grid rows give four records, because the meaning with a line feed adds a continuation
    // record after its row.
    QCOMPARE(table.RecordCount(), 4);
    table.MoveFirst();
    // Skips the eo row to reach the xp row.
    table.MoveNext();
    // The first row keeps the whole meaning, line feed and all.
    QCOMPARE(table.Text(QStringLiteral("Meaning")),
             QStringLiteral("Horizontal distance from designated member edge to plastic neutral\n    axis"));
    table.MoveNext();
    // The continuation record holds a single blank in each of the other cells, so it prints
    // nothing but the meaning.
    QCOMPARE(table.Text(QStringLiteral("Property")), QStringLiteral(" "));
    QCOMPARE(table.Text(QStringLiteral("Value")), QStringLiteral(" "));
    QCOMPARE(table.Text(QStringLiteral("Unit")), QStringLiteral(" "));
    // The second line of the meaning loses its indent in the continuation record.
    QCOMPARE(table.Text(QStringLiteral("Meaning")), QStringLiteral("axis"));
    table.MoveNext();
    QCOMPARE(table.Text(QStringLiteral("Property")), QStringLiteral("Ix"));

    const QString path = Pdf("two_line.pdf");
    QCOMPARE(RenderPdf(doReport, path, Orient::kPortrait), 1);
    const QString text = ReadPdf(path).text;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The xp row's line must end with the first line of its meaning, because the remainder is
    // printed on a line of its own.
    const qsizetype xp = lines.indexOf(QRegularExpression(QStringLiteral(
        "^\\s*xp\\s+0\\.4\\s+in\\.\\s+Horizontal distance from designated member edge to plastic neutral\\s*$")));
    QVERIFY(xp >= 0);
    qsizetype next = xp + 1;
    // Blank lines that pdftotext puts between printed lines are skipped before the next line is
    // compared.
    while (next < lines.size() && lines[next].trimmed().isEmpty())
        ++next;
    QVERIFY(next < lines.size());
    QCOMPARE(lines[next].trimmed(), QStringLiteral("axis"));
    // The row after the continuation must still print in full.
    QVERIFY(RowPattern(snapshot.gridRows[2]).match(text).hasMatch());
}

void SectionReportTest::onlyTheSecondLineFollowsAMultiLineMeaning()
{
    BrowseSnapshot snapshot;
    // Only the meaning is set. The names, type and texts stay default.
    snapshot.gridRows = {{QStringLiteral("yp"), QStringLiteral("1.2  "), QStringLiteral("in."),
                          QStringLiteral("    first line\n    second line\n    third line  ")}};
    DoReport doReport;
    QVERIFY(doReport.StoreSectionReport(0, snapshot));
    Recordset table = doReport.State().ReportRS;
    // Three meaning lines still give just one continuation record, whose Meaning is the trimmed
    // second line.
    QCOMPARE(table.RecordCount(), 2);
    table.MoveFirst();
    table.MoveNext();
    QCOMPARE(table.Text(QStringLiteral("Meaning")), QStringLiteral("second line"));
}

void SectionReportTest::otherPageKeepsNamesAndShowsNothing()
{
    BrowseSnapshot first;
    first.sizeUS = QStringLiteral("W14X90");
    first.sizeSI = QStringLiteral("W360X134");
    first.shapeType = 0;
    first.gridRows = {{QStringLiteral("W"), QStringLiteral("90.00  "), QStringLiteral("lb/ft"),
                       QStringLiteral("    Nominal Weight")}};
    DoReport doReport;
    QVERIFY(doReport.StoreSectionReport(0, first));

    BrowseSnapshot second;
    // Padded names check that the other-page path trims them just as the Browse path does.
    second.sizeUS = QStringLiteral("  C15X50 ");
    second.sizeSI = QStringLiteral(" C380X74");
    second.shapeType = 4;
    // A preview would block here; fail and close it should one open.
    bool previewOpened = false;
    QTimer guard;
    // Polls for a modal widget every 50 ms. If a preview opens, it is closed so the loop can go
    // on, and the flag fails the test afterward.
    QObject::connect(&guard, &QTimer::timeout, [&previewOpened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            previewOpened = true;
            modal->close();
        }
    });
    guard.start(50);
    // Pages 1 to 4 are the other pages. Each call with no parent widget must update the names and
    // shape type without opening anything.
    for (int page = 1; page <= 4; ++page) {
        doReport.PrepareSectionReport(page, second, nullptr);
        QCOMPARE(doReport.State().ReportSizeUS, QStringLiteral("C15X50"));
        QCOMPARE(doReport.State().ReportSizeSI, QStringLiteral("C380X74"));
        QCOMPARE(doReport.State().ReportShapeType, 4);
    }
    // Checked only after the loop, because the guard has closed any dialog by then.
    QVERIFY(!previewOpened);
    // The table of the last print from the Browse page stays.
    QCOMPARE(doReport.State().ReportRS.RecordCount(), 1);
}

void SectionReportTest::noSectionPrintsTheSheetWithoutValues()
{
    // No database: the Browse page shows symbols, units and meanings, no names and no values.
    DataProc::SetShapeDatabaseFile(dir_.filePath(QStringLiteral("missing.db")));
    Recordset record;
    QVERIFY(!DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(QStringLiteral("W14X90")), record));
    // The real database is restored straight away so the tests that run afterward read real
    // sections.
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
    // The record never opened, so Snapshot fills the sheet with no values and no names. The shape
    // type is negative.
    BrowseSnapshot snapshot = Snapshot(kWSheet, -1, &record, false);

    DoReport doReport;
    QVERIFY(doReport.StoreSectionReport(0, snapshot));
    BrowseSectionReport report;
    report.DataReport_Initialize(doReport.State(), kGenerated);
    // A negative shape type has no picture, which matches SectionReportPictureNumber returning 0
    // for -1.
    QCOMPARE(report.PictureNumber(), 0);

    const QString path = Pdf("no_section.pdf");
    QCOMPARE(RenderPdf(doReport, path, Orient::kPortrait), 1);
    const PdfFacts pdf = ReadPdf(path);
    QCOMPARE(pdf.pages, 1);
    // Each row prints its symbol, unit and meaning, with no value cell between them.
    for (const std::array<QString, 4> &row : snapshot.gridRows) {
        QVERIFY(row[1].isEmpty());
        QVERIFY2(RowPattern(row).match(pdf.text).hasMatch(), qPrintable(row[0] + QStringLiteral(" row missing")));
    }
    // The name labels end their lines with nothing after the colon.
    QVERIFY(QRegularExpression(QStringLiteral("(?m)Standard US Profile\\s*:\\s*$")).match(pdf.text).hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("(?m)SI Equivalent Profile\\s*:\\s*$")).match(pdf.text).hasMatch());
    QVERIFY(pdf.text.contains(QStringLiteral("Data generated by Girderix")));
}

void SectionReportTest::emptySnapshotPrintsHeaderAndFooter()
{
    DoReport doReport;
    // A default snapshot stores an empty table and still counts as stored.
    QVERIFY(doReport.StoreSectionReport(0, BrowseSnapshot{}));
    QCOMPARE(doReport.State().ReportRS.RecordCount(), 0);
    const QString path = Pdf("empty.pdf");
    // With no rows, the sheet still paints one page holding only its header and footer.
    QCOMPARE(RenderPdf(doReport, path, Orient::kPortrait), 1);
    const PdfFacts pdf = ReadPdf(path);
    QCOMPARE(pdf.pages, 1);
    QVERIFY(pdf.text.contains(QStringLiteral("SHAPE NAME:")));
    QVERIFY(QRegularExpression(QStringLiteral("Page\\s+1 of 1")).match(pdf.text).hasMatch());
    QVERIFY(pdf.text.contains(QStringLiteral("Data generated by Girderix")));

    // A report set up before any print command has nothing to show but still prints.
    BrowseSectionReport report;
    // A state that was never stored gives a report with no rows rather than failing.
    report.DataReport_Initialize(SectionReportState{}, kGenerated);
    QCOMPARE(report.RowCount(), 0);
}

void SectionReportTest::secondPrintShowsOnlyTheSecondSection()
{
    Recordset w;
    QVERIFY(DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(QStringLiteral("W14X90")), w));
    Recordset hss;
    QVERIFY(DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(QStringLiteral("HSS6.625X0.280")), hss));

    DoReport doReport;
    // The first sheet is printed, so the table of a W section exists before the second store.
    QVERIFY(doReport.StoreSectionReport(0, Snapshot(kWSheet, 0, &w, false)));
    QCOMPARE(RenderPdf(doReport, Pdf("first.pdf"), Orient::kPortrait), 1);
    const BrowseSnapshot second = Snapshot(kHssRndSheet, 11, &hss, false);
    // Storing again replaces the table and names instead of adding to them.
    QVERIFY(doReport.StoreSectionReport(0, second));
    QCOMPARE(RenderPdf(doReport, Pdf("second.pdf"), Orient::kPortrait), 1);

    const QString text = ReadPdf(Pdf("second.pdf")).text;
    // Nothing from the W section survives into the second PDF: not its names, nor any of its
    // meanings.
    QVERIFY(!text.contains(QStringLiteral("W14X90")));
    QVERIFY(!text.contains(QStringLiteral("W360X134")));
    QVERIFY(!text.contains(QStringLiteral("Flange Width")));
    QVERIFY(text.contains(QStringLiteral("HSS Outside Diameter")));
    // The table holds only the HSS rows, one per grid row.
    QCOMPARE(doReport.State().ReportRS.RecordCount(), int(second.gridRows.size()));
}

void SectionReportTest::pictureFollowsTheCategory()
{
    // Picture numbers for each of the 17 shape types when the second argument is false. Some types
    // share a picture.
    const int expected[17] = {100, 100, 100, 200, 300, 300, 400, 400, 500, 600, 700, 800, 800, 900, 900, 1000, 2002};
    for (int index = 0; index < 17; ++index)
        QCOMPARE(SectionReportPictureNumber(index, false), expected[index]);
    // Only type 16 depends on the flag: true selects 2001 and false selects 2002. Type 15 does not
    // change.
    QCOMPARE(SectionReportPictureNumber(16, true), 2001);
    QCOMPARE(SectionReportPictureNumber(15, true), 1000);
    // Types outside 0 to 16 map to 0 whichever flag is passed.
    QCOMPARE(SectionReportPictureNumber(-1, false), 0);
    QCOMPARE(SectionReportPictureNumber(17, true), 0);
    // Picture 0 has no resource path, so no picture is drawn for it.
    QCOMPARE(SectionReportPicturePath(0), QString());
    QCOMPARE(SectionReportPicturePath(100), QStringLiteral(":/sections/w_shape.svg"));
    QCOMPARE(SectionReportPicturePath(2001), QStringLiteral(":/sections/double_angle_slbb.svg"));
    QCOMPARE(SectionReportPicturePath(2002), QStringLiteral(":/sections/double_angle_llbb.svg"));

    // The set-up reads the leg arrangement of the print command that shows the sheet.
    DoReport doReport;
    BrowseSnapshot snapshot;
    snapshot.shapeType = 16;
    snapshot.sizeUS = QStringLiteral("2L8X6X1SLBB");
    // The flag is stored with the snapshot. DataReport_Initialize takes it from the state, not
    // from its own arguments.
    snapshot.doubleAngleSLBB = true;
    QVERIFY(doReport.StoreSectionReport(0, snapshot));
    BrowseSectionReport report;
    report.DataReport_Initialize(doReport.State(), kGenerated);
    QCOMPARE(report.PictureNumber(), 2001);
    snapshot.doubleAngleSLBB = false;
    QVERIFY(doReport.StoreSectionReport(0, snapshot));
    // Initializing the same report again picks up the newly stored flag.
    report.DataReport_Initialize(doReport.State(), kGenerated);
    QCOMPARE(report.PictureNumber(), 2002);
}

void SectionReportTest::dateLineWithEnglishNames()
{
    const QLocale english(QLocale::English);
    // Three blanks follow "Generated:" and two follow the dash. The day and month are full English
    // names, and the day of month has no zero.
    QCOMPARE(SectionReportDateLine(kGenerated, english),
             QStringLiteral("Generated:   Sunday, December 13, 2026 -  04:23:38 PM"));
    QCOMPARE(SectionReportDateLine(QDateTime(QDate(2027, 1, 4), QTime(9, 5, 7)), english),
             QStringLiteral("Generated:   Monday, January 4, 2027 -  09:05:07 AM"));
    // Noon and midnight on the 12-hour clock.
    QCOMPARE(SectionReportDateLine(QDateTime(QDate(2027, 1, 4), QTime(12, 0, 0)), english),
             QStringLiteral("Generated:   Monday, January 4, 2027 -  12:00:00 PM"));
    // An hour of 0 prints as 12 AM and an hour of 12 as 12 PM, each zero-padded to two digits.
    QCOMPARE(SectionReportDateLine(QDateTime(QDate(2027, 1, 4), QTime(0, 0, 1)), english),
             QStringLiteral("Generated:   Monday, January 4, 2027 -  12:00:01 AM"));
}

void SectionReportTest::printCommandOpensThePreview()
{
    Recordset record;
    QVERIFY(DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(QStringLiteral("W14X90")), record));
    const BrowseSnapshot snapshot = Snapshot(kWSheet, 0, &record, false);

    DoReport doReport;
    const QString path = Pdf("preview.pdf");
    // Reading the date both before and after allows for a midnight that falls during the print.
    const QDate before = QDate::currentDate();
    // Drives the Print command through the preview dialog, which writes the PDF and reports the
    // window's title, its sizes and its page count.
    const ReportPdf::PreviewFacts preview = ReportPdf::PrintThroughPreview(doReport, snapshot, path);
    const QDate after = QDate::currentDate();

    QCOMPARE(preview.title, QStringLiteral("Structural Shape Data"));
    // The size the sheet asks for, where the screen has room for it with the window's frame.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The window asks for 883 by 940 but shrinks where the screen's free area minus the frame
    // thickness is smaller.
    QCOMPARE(preview.size, QSize(883, 940).boundedTo(available.size() - (preview.frame.size() - preview.size)));
    // The whole framed window must lie on the screen's free area.
    QVERIFY(available.contains(preview.frame));
    QCOMPARE(preview.pages, 1);
    const PdfFacts pdf = ReadPdf(path);
    QCOMPARE(pdf.pages, 1);
    for (const std::array<QString, 4> &row : snapshot.gridRows)
        QVERIFY2(RowPattern(row).match(pdf.text).hasMatch(), qPrintable(row[0] + QStringLiteral(" row missing")));
    // The names of the user's locale.
    const QLocale names = QLocale::system();
    const ReportPdf::DateLine dateLine = ReportPdf::ReadDateLine(pdf.text);
    QVERIFY2(!dateLine.date.isEmpty(), qPrintable(pdf.text));
    // The date part must match the day of one of the two readings.
    QVERIFY(dateLine.date == ReportPdf::DatePart(names, before) || dateLine.date == ReportPdf::DatePart(names, after));
    // The designator is compared after simplifying the whitespace in both texts.
    QVERIFY(dateLine.designator == names.amText().simplified() || dateLine.designator == names.pmText().simplified());
}

void SectionReportTest::printerControlSwitchesOrientation()
{
    // Starts double-sided, so the test can see each call turning duplex off.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setDuplex(QPrinter::DuplexLongSide);
    PrinterControl control(&printer);
    // Zero means no orientation has been set yet.
    QCOMPARE(control.Orientation(), 0);

    // From the unset state, the first toggle selects portrait (1).
    control.ReSetOrientation();
    QCOMPARE(control.Orientation(), 1);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // Every call prints single-sided, also on a printer set to both sides.
    QCOMPARE(printer.duplex(), QPrinter::DuplexNone);

    printer.setDuplex(QPrinter::DuplexShortSide);
    control.ReSetOrientation();
    // A second toggle selects landscape (2) and again turns off the short-side duplex set just
    // before.
    QCOMPARE(control.Orientation(), 2);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.duplex(), QPrinter::DuplexNone);

    // Toggling from landscape goes back to portrait.
    control.ReSetOrientation();
    QCOMPARE(control.Orientation(), 1);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);

    // The explicit setters give the same codes as the toggle: 2 for landscape and 1 for portrait.
    control.ChngOrientationLandscape();
    QCOMPARE(control.Orientation(), 2);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    printer.setDuplex(QPrinter::DuplexLongSide);
    control.ChngOrientationPortrait();
    QCOMPARE(control.Orientation(), 1);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // The portrait setter also clears duplex, just as the toggle does.
    QCOMPARE(printer.duplex(), QPrinter::DuplexNone);

    // Without a printer only the request is kept.
    PrinterControl none(nullptr);
    // With a null printer, only the requested code is kept, with no printer to change.
    none.ChngOrientationLandscape();
    QCOMPARE(none.Orientation(), 2);
}

// QTEST_MAIN supplies main() and the application object. The private slots run in the order they
// are declared, starting with initTestCase.
QTEST_MAIN(SectionReportTest)
#include "section_report_test.moc"
