/*
 * Builds the printed section sheet and its print preview. DoReport::StoreSectionReport copies a
 * BrowseSnapshot into SectionReportState, trimming cells and giving each two-line meaning an extra
 * row, and ShowSectionReport opens a QPrintPreviewDialog on a printer that DoReport keeps between
 * showings. For each showing a BrowseSectionReport reads the state once in DataReport_Initialize
 * and then repaints on every paintRequested. Print sets the painter to twips and splits the rows
 * into pages, and each page is painted as a header, its detail rows and a footer using the boxes
 * of SectionReportMetrics.
 */
#include "browse/section_report.h"

#include "browse/section_report_metrics.h"
#include "platform/message_box.h"
#include "platform/preview_keys.h"
#include "platform/print_file.h"
#include "platform/twips.h"
#include "platform/window_functions.h"
#include "shapedata/date_text.h"

#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace SectionReportMetrics;

namespace {

// Column names of the in-memory table, in the same order as the four cells of each row that
// StoreSectionReport builds.
const QStringList &ReportFields()
{
    static const QStringList fields{QStringLiteral("Property"), QStringLiteral("Value"), QStringLiteral("Unit"),
                                    QStringLiteral("Meaning")};
    return fields;
}

// Leading and trailing spaces off; line feeds stay, so a two-line meaning keeps its second line.
QString TrimBlanks(const QString &text)
{
    // Only U+0020 is removed, not tabs; an empty or all-blank text yields an empty string.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The fixed texts of the page header beside the run-time names, and the column heads.
struct FixedLabel {
    Box box;
    const char *text;
    Qt::AlignmentFlag alignment;
};

constexpr FixedLabel kNameLabels[] = {
    {kShapeNameLabel, "SHAPE NAME:", Qt::AlignLeft},
    {kUSProfileLabel, "Standard US Profile", Qt::AlignLeft},
    {kUSColon, ":", Qt::AlignLeft},
    {kSIProfileLabel, "SI Equivalent Profile", Qt::AlignLeft},
    {kSIColon, ":", Qt::AlignLeft},
    {kActiveProfileLabel, "Active Profile", Qt::AlignLeft},
    {kActiveProfileColon, ":", Qt::AlignLeft},
    {kDimensionStyleLabel, "Dimension Style", Qt::AlignLeft},
    {kDimensionStyleColon, ":", Qt::AlignLeft},
};

constexpr FixedLabel kColumnHeads[] = {
    {kHeadProperty, "Property", Qt::AlignHCenter},
    {kHeadValue, "Value", Qt::AlignHCenter},
    {kHeadUnit, "Unit", Qt::AlignHCenter},
    {kHeadMeaning, "Meaning", Qt::AlignLeft},
};

const QColor kLightYellow(0xFF, 0xFF, 0xC0);
constexpr double kLineWidth = 15.0; // one pixel at 96 dpi

// Every font of the sheet comes from here. At 9.75 points the pixel size is lround(9.75 * 20) =
// 195, which is 195 twips under the painter's scale.
QFont ReportFont(double points, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    // No ligatures: Tahoma has none, and a copied "fi" stays two letters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // The painter's unit is the twip, so the size is given in twips rather than points.
    font.setPixelSize(static_cast<int>(std::lround(points * kTwipsPerPoint)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// A label that grows downwards to fit its text, as the name and profile labels do.
void PaintGrowingText(QPainter &painter, const Box &box, const QString &text, const QFont &font)
{
    painter.setFont(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // The bounding rect is measured with the same flags as the drawing, so its height is the
    // height of the wrapped text.
    const QRectF needed = painter.boundingRect(box.Rect(), flags, text);
    QRectF rect = box.Rect();
    // The rect only grows, so a short text keeps the box's height and a wrapped text gets room for
    // each of its lines.
    rect.setHeight(std::max(rect.height(), needed.height()));
    painter.drawText(rect, flags, text);
}

// A one-line text in its box. Tahoma is seldom installed and its stand-ins run wider, so a text
// that would overflow is narrowed to its box instead of being cut off.
void PaintLine(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font, Qt::Alignment alignment)
{
    if (text.isEmpty())
        return;
    painter.setFont(font);
    const double width = painter.fontMetrics().horizontalAdvance(text);
    // A text that fits is drawn aligned in its box and is never scaled.
    if (width <= rect.width()) {
        painter.drawText(rect, int(alignment | Qt::AlignTop | Qt::TextDontClip), text);
        return;
    }
    // Worked example: a text 2000 twips wide in a 1500-twip box gives a squeeze of 0.75. It is
    // drawn from the box's left edge and fills the box exactly, so the alignment no longer
    // matters.
    const double squeeze = rect.width() / width;
    // save and restore keep the translate and scale from reaching the calls that paint after this
    // one.
    painter.save();
    painter.translate(rect.left(), rect.top());
    painter.scale(squeeze, 1.0);
    painter.drawText(QRectF(0, 0, width, rect.height()), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip), text);
    painter.restore();
}

// Box overload; dy moves the box down, which is how detail rows and the footer reuse boxes whose
// tops are relative to their band.
void PaintLine(QPainter &painter, const Box &box, const QString &text, const QFont &font, Qt::Alignment alignment,
               double dy = 0.0)
{
    PaintLine(painter, box.Rect(dy), text, font, alignment);
}

// A text without a line feed comes back whole.
QString FirstLine(const QString &text)
{
    const qsizetype lineFeed = text.indexOf(QLatin1Char('\n'));
    return lineFeed < 0 ? text : text.left(lineFeed);
}

} // namespace

// Maps the category index to a picture number that PaintPicture and SectionReportPicturePath look
// up in kPictureBoxes. Index 16 is the only one that depends on the leg flag, and 0 matches no
// PictureBox, so no picture is painted.
int SectionReportPictureNumber(int shapeType, bool doubleAngleSLBB)
{
    // clang-format off
    switch (shapeType) {
    case 0: case 1: case 2: return 100;
    case 3: return 200;
    case 4: case 5: return 300;
    case 6: case 7: return 400;
    case 8: return 500;
    case 9: return 600;
    case 10: return 700;
    case 11: case 12: return 800;
    case 13: case 14: return 900;
    case 15: return 1000;
    case 16: return doubleAngleSLBB ? 2001 : 2002;
    default: return 0;
    }
    // clang-format on
}

QString SectionReportPicturePath(int pictureNumber)
{
    // For 100 this yields ":/sections/w_shape.svg".
    for (const PictureBox &box : kPictureBoxes) {
        if (box.number == pictureNumber)
            return QStringLiteral(":/sections/%1.svg").arg(QLatin1String(box.drawing));
    }
    return {};
}

QString SectionReportDateLine(const QDateTime &generated, const QLocale &names)
{
    return QStringLiteral("Generated:   ") + DateText::Format(generated, u"dddd, MMMM d, yyyy -  hh:mm:ss AP", names);
}

// --- DoReport ---------------------------------------------------------------------------------

DoReport::DoReport() = default;
DoReport::~DoReport() = default;

// The printer is made on first use and then kept, so paper, margins and a chosen destination carry
// over from one preview to the next on the same DoReport.
QPrinter &DoReport::Printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool DoReport::StoreSectionReport(int activeTab, const BrowseSnapshot &snapshot)
{
    // The names and shape type are stored before the tab check, so they are kept even when no
    // table is built.
    state_.ReportSizeUS = TrimBlanks(snapshot.sizeUS);
    state_.ReportSizeSI = TrimBlanks(snapshot.sizeSI);
    state_.ReportShapeType = snapshot.shapeType;
    if (activeTab != 0)
        return false;

    std::vector<std::vector<QVariant>> rows;
    rows.reserve(snapshot.gridRows.size() + 2);
    for (const std::array<QString, 4> &cells : snapshot.gridRows) {
        // The first row keeps the whole trimmed meaning, line feed included; PaintDetail paints
        // only its first line.
        rows.push_back({TrimBlanks(cells[0]), TrimBlanks(cells[1]), TrimBlanks(cells[2]), TrimBlanks(cells[3])});
        // A two-line meaning gets a row of its own for the second line, the other cells blank.
        if (cells[3].contains(QLatin1Char('\n'))) {
            const QStringList pieces = cells[3].split(QLatin1Char('\n'));
            const QString blank(QLatin1Char(' '));
            // Blank cells are a single space rather than empty strings.
            rows.push_back({blank, blank, blank, TrimBlanks(pieces.at(1))});
        }
    }
    // A new Recordset replaces the previous command's table before the new rows are opened into
    // it.
    state_.ReportRS = Recordset();
    state_.ReportRS.OpenInMemory(ReportFields(), std::move(rows));
    state_.ActiveProfileText = snapshot.activeProfileText;
    state_.DimensionStyleText = snapshot.dimensionStyleText;
    state_.DoubleAngleSLBB = snapshot.doubleAngleSLBB;
    return true;
}

void DoReport::PrepareSectionReport(int activeTab, const BrowseSnapshot &snapshot, QWidget *parent)
{
    if (StoreSectionReport(activeTab, snapshot))
        ShowSectionReport(parent);
}

void DoReport::ShowSectionReport(QWidget *parent)
{
    // A new report for every showing, so that it presents only the section of this command.
    BrowseSectionReport report;
    // The generated time is taken when the preview opens, so every repaint and print of this
    // showing carries the same date line.
    report.DataReport_Initialize(state_, QDateTime::currentDateTime());
    QPrinter &printer = Printer();
    // Margins are applied before the dialog is built on the printer, so the preview's first layout
    // already uses them.
    BrowseSectionReport::ApplyPageSetup(printer);

    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QString::fromLatin1(BrowseSectionReport::kPreviewTitle));
    ResizeWithinScreen(preview, QSize(twips(kPreviewWidth), twips(kPreviewHeight)));
    PreviewKeys::ReachByKeyboard(preview);
    PrintFile::TakeNamesUnopened(preview);
    std::optional<QString> failed;
    // Any positive page count counts as success; Print returns 0 only when the painter cannot
    // begin on the target.
    const auto print = [&report](QPrinter &target) { return report.Print(target) > 0; };
    // A print that waits for its file's reader waits over the preview.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&print, &failed, &preview](QPrinter *target) {
                         // A message handed back by PrintFile::Paint is kept, so the last failure
                         // is the one reported.
                         if (auto message = PrintFile::Paint(*target, print, &preview))
                             failed = message;
                     });
    preview.exec();
    // The preview closes once it has printed, whether the print was written, failed or was stopped.
    if (failed)
        MsgBox(parent, *failed, MsgIcon::Critical, QStringLiteral("Warning:"));
}

// --- BrowseSectionReport ----------------------------------------------------------------------

void BrowseSectionReport::DataReport_Initialize(const SectionReportState &state, const QDateTime &generated,
                                                const QLocale &names)
{
    pictureNumber_ = SectionReportPictureNumber(state.ReportShapeType, state.DoubleAngleSLBB);

    rows_.clear();
    // state is const, so the walk runs on a local Recordset. A table that is not open leaves rows_
    // empty, and the sheet then prints one page of header and footer only.
    Recordset table = state.ReportRS;
    if (table.IsOpen()) {
        for (table.MoveFirst(); !table.Eof(); table.MoveNext()) {
            rows_.push_back({table.Text(QStringLiteral("Property")), table.Text(QStringLiteral("Value")),
                             table.Text(QStringLiteral("Unit")), table.Text(QStringLiteral("Meaning"))});
        }
    }

    activeProfileLab_ = state.ActiveProfileText;
    dimensionStyleLab_ = state.DimensionStyleText;
    shapeLabUS_ = state.ReportSizeUS;
    shapeLabSI_ = state.ReportSizeSI;
    // The date is formatted once here rather than on every paint.
    dateLab_ = SectionReportDateLine(generated, names);
}

void BrowseSectionReport::ApplyPageSetup(QPrinter &printer)
{
    // kTwipsPerPoint is a double, so the division is not truncated: the left margin of 1100 twips
    // becomes 55 points and the top margin of 900 becomes 45.
    const auto points = [](int twipCount) { return twipCount / kTwipsPerPoint; };
    printer.setFullPage(false);
    // A printer whose hardware margins are wider refuses these and keeps its own.
    printer.setPageMargins(
        QMarginsF(points(kMarginLeft), points(kMarginTop), points(kMarginRight), points(kMarginBottom)),
        QPageLayout::Point);
}

int BrowseSectionReport::Print(QPrinter &printer) const
{
    // The paint rect excludes the margins. For a rect 702 points high, pageHeight is 14040 twips
    // and the body is 14040 − 3981 − 288 = 9771 twips.
    const double pageHeight = printer.pageLayout().paintRect(QPageLayout::Point).height() * kTwipsPerPoint;
    const double bodyHeight = pageHeight - kPageHeaderHeight - kPageFooterHeight;
    // With that body, 9771 / 354 = 27.6, so there are 27 rows per page. At least one row is kept
    // even on a page shorter than its bands.
    const int rowsPerPage = std::max(1, static_cast<int>(std::floor(bodyHeight / kDetailHeight)));
    const int rowCount = RowCount();
    // Ceiling division: 60 rows at 27 per page give (60 + 26) / 27 = 3 pages. An empty table still
    // gives 1 page.
    const int pageCount = std::max(1, (rowCount + rowsPerPage - 1) / rowsPerPage);

    int firstPage = 1;
    int lastPage = pageCount;
    // A toPage of 0 means up to the last page. The returned count is always the sheet's full page
    // count, not the number of pages in the range.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        firstPage = std::max(1, printer.fromPage());
        lastPage = std::min(pageCount, printer.toPage() > 0 ? printer.toPage() : pageCount);
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const double dotsPerTwip = printer.resolution() / kTwipsPerInch;
    // After this scale every coordinate is in twips; at 1200 dpi a twip is 1200 / 1440 ≈ 0.83
    // device dots.
    painter.scale(dotsPerTwip, dotsPerTwip);
    painter.setRenderHint(QPainter::Antialiasing);

    for (int page = firstPage; page <= lastPage; ++page) {
        // The printer starts on its first page, so newPage is called only between pages.
        if (page > firstPage)
            printer.newPage();
        PaintPageHeader(painter, page, pageCount);
        // Rows are sliced by their absolute page number, so a page range prints the same rows
        // those pages hold in the full sheet.
        const int first = (page - 1) * rowsPerPage;
        const int last = std::min(rowCount, first + rowsPerPage);
        for (int i = first; i < last; ++i)
            PaintDetail(painter, rows_[i], kPageHeaderHeight + double(i - first) * kDetailHeight);
        // The footer is placed from the bottom of the paint rect, so it stays at the foot of a
        // page that is only partly filled.
        PaintPageFooter(painter, pageHeight - kPageFooterHeight);
    }
    painter.end();
    return pageCount;
}

void BrowseSectionReport::PaintPageHeader(QPainter &painter, int page, int pageCount) const
{
    const QFont title = ReportFont(kTitlePt, true);
    const QFont regular = ReportFont(kTextPt, false);
    const QFont bold = ReportFont(kTextPt, true);

    painter.setPen(Qt::black);
    PaintLine(painter, kTitle, QStringLiteral("Dimensions and Properties:"), title, Qt::AlignLeft);
    PaintLine(painter, kPageNumber, QStringLiteral("Page  %1 of %2").arg(page).arg(pageCount), regular, Qt::AlignRight);
    // The 15-twip pen is used for the rule and box outlines; text is drawn with a plain black pen.
    painter.setPen(QPen(Qt::black, kLineWidth));
    painter.drawLine(QPointF(0, kRuleTop), QPointF(kRuleWidth, kRuleTop));

    painter.setPen(Qt::black);
    for (const FixedLabel &label : kNameLabels)
        PaintLine(painter, label.box, QString::fromLatin1(label.text), regular, label.alignment);
    // The pairs hold references, so the labels are read directly from the members without copies.
    const std::pair<const Box &, const QString &> runTimeLabels[] = {{kShapeLabUS, shapeLabUS_},
                                                                     {kShapeLabSI, shapeLabSI_},
                                                                     {kActiveProfileLab, activeProfileLab_},
                                                                     {kDimensionStyleLab, dimensionStyleLab_}};
    for (const auto &[box, text] : runTimeLabels)
        PaintGrowingText(painter, box, text, bold);

    PaintPicture(painter);

    painter.setPen(QPen(Qt::black, kLineWidth));
    painter.setBrush(kLightYellow);
    for (const Box &box : kHeadBoxes)
        painter.drawRect(box.Rect());
    // The brush is cleared so the yellow fill does not reach the column captions or later shapes.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    for (const FixedLabel &label : kColumnHeads)
        PaintLine(painter, label.box, QString::fromLatin1(label.text), bold, label.alignment);
}

void BrowseSectionReport::PaintPicture(QPainter &painter) const
{
    const PictureBox *box = nullptr;
    // The loop keeps the last match. Picture number 0, which is what an unknown category gives,
    // matches nothing.
    for (const PictureBox &candidate : kPictureBoxes) {
        if (candidate.number == pictureNumber_)
            box = &candidate;
    }
    if (!box)
        return;
    QSvgRenderer drawing(SectionReportPicturePath(pictureNumber_));
    // A resource that is missing or does not parse leaves the picture area blank.
    if (!drawing.isValid())
        return;
    const QRectF frame(box->left, kPictureTop, box->width, kPictureHeight);
    QSizeF size = drawing.defaultSize();
    if (size.isEmpty())
        size = drawing.viewBoxF().size();
    if (size.isEmpty())
        return;
    // Worked example: a 200×100 drawing in the 3606×3165 frame of picture 100 scales to 3606×1803,
    // and its top is 288 + (3165 − 1803) / 2 = 969, centred vertically.
    size.scale(frame.size(), Qt::KeepAspectRatio);
    const QRectF target(frame.left() + (frame.width() - size.width()) / 2.0,
                        frame.top() + (frame.height() - size.height()) / 2.0, size.width(), size.height());
    drawing.render(&painter, target);
}

// top is the row's offset in twips from the top of the page's paint rect, supplied by Print. All
// boxes of kCellBoxes and the text boxes are shifted by it.
void BrowseSectionReport::PaintDetail(QPainter &painter, const std::array<QString, 4> &row, double top) const
{
    painter.setPen(QPen(Qt::black, kLineWidth));
    painter.setBrush(Qt::NoBrush);
    for (const Box &box : kCellBoxes)
        painter.drawRect(box.Rect(top));

    const QFont regular = ReportFont(kTextPt, false);
    painter.setPen(Qt::black);
    PaintLine(painter, kPropTx, row[0], regular, Qt::AlignHCenter, top);
    PaintLine(painter, kValueTx, row[1], regular, Qt::AlignRight, top);
    PaintLine(painter, kUnitTx, row[2], regular, Qt::AlignHCenter, top);
    // The box is one line high: a two-line meaning shows its first line here, its second in the
    // row the table holds after it.
    PaintLine(painter, kMeaningTx, FirstLine(row[3]), regular, Qt::AlignLeft, top);
}

void BrowseSectionReport::PaintPageFooter(QPainter &painter, double top) const
{
    painter.setPen(Qt::black);
    // The footer boxes have top 0, so they are placed by the top that Print passes in.
    PaintLine(painter, kProgramLine, QStringLiteral("Data generated by Girderix"), ReportFont(kFooterPt, true),
              Qt::AlignLeft, top);
    PaintLine(painter, kDateLab, dateLab_, ReportFont(kFooterPt, false), Qt::AlignRight, top);
}
