#pragma once
// The printed section sheet of the Browse Sections page. The Print command copies the rows of the
// browse grid into an in-memory table; BrowseSectionReport lays the sheet out on pages with
// QPainter and the preview window shows it, so the preview, the printer and a PDF all go through
// the same painting code.

#include "platform/connection.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

// What the Browse Sections page shows at the moment of the Print command.
struct BrowseSnapshot {
    QString sizeUS;     // text of the US size list
    QString sizeSI;     // text of the SI size list
    int shapeType = -1; // category list index 0..16, -1 while nothing is selected
    // Grid rows 1..n, cells as shown: symbol, value, unit, meaning (four leading blanks; a two-line
    // meaning holds a line feed before its second line).
    std::vector<std::array<QString, 4>> gridRows;
    QString activeProfileText;  // "Standard U.S. Profile" or "SI Equivalent Profile"
    QString dimensionStyleText; // "Decimal" or "Imperial [Architectural]"
    bool doubleAngleSLBB = false;
};

// What the last Print command left for the sheet.
struct SectionReportState {
    QString ReportSizeUS;
    QString ReportSizeSI;
    int ReportShapeType = -1;
    Recordset ReportRS; // fields Property, Value, Unit, Meaning; all texts
    QString ActiveProfileText;
    QString DimensionStyleText;
    bool DoubleAngleSLBB = false;
};

class DoReport {
public:
    DoReport();
    ~DoReport();
    DoReport(const DoReport &) = delete;
    DoReport &operator=(const DoReport &) = delete;

    // The Print command. Keeps the names and category whatever the page; on the Browse Sections
    // page (0) builds the table and shows the preview, and returns once the preview is closed.
    void PrepareSectionReport(int activeTab, const BrowseSnapshot &snapshot, QWidget *parent);
    // The Print command without the preview: true when the page was the Browse Sections page
    // and the table was built.
    bool StoreSectionReport(int activeTab, const BrowseSnapshot &snapshot);
    // Shows the sheet of the stored values in a modal preview window. A print into a file that
    // could not be written is told, with the system's reason, once the preview has closed.
    void ShowSectionReport(QWidget *parent);

    const SectionReportState &State() const { return state_; }
    // The printer the preview prints to. It is the program's own: changing it never touches the
    // system's printer defaults.
    QPrinter &Printer();

private:
    SectionReportState state_;
    std::unique_ptr<QPrinter> printer_;
};

// One showing of the sheet: the report's set-up reads the stored values once, then the sheet can
// be painted any number of times (the preview repaints on every zoom or page set-up change).
class BrowseSectionReport {
public:
    static constexpr const char *kPreviewTitle = "Structural Shape Data";

    // `names`: the locale whose day and month names and before and after noon designators the
    // date line of the footer takes.
    void DataReport_Initialize(const SectionReportState &state, const QDateTime &generated,
                               const QLocale &names = QLocale::system());

    // Margins of the sheet, applied to the printer before the preview opens.
    static void ApplyPageSetup(QPrinter &printer);
    // Paints every page (or the printer's page range) onto `printer`; returns the number of pages
    // of the sheet, 0 when the printer cannot be painted on.
    int Print(QPrinter &printer) const;

    int PictureNumber() const { return pictureNumber_; }
    const QString &DateText() const { return dateLab_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }

private:
    void PaintPageHeader(QPainter &painter, int page, int pageCount) const;
    void PaintDetail(QPainter &painter, const std::array<QString, 4> &row, double top) const;
    void PaintPageFooter(QPainter &painter, double top) const;
    void PaintPicture(QPainter &painter) const;

    int pictureNumber_ = 0;
    QString shapeLabUS_;
    QString shapeLabSI_;
    QString activeProfileLab_;
    QString dimensionStyleLab_;
    QString dateLab_;
    std::vector<std::array<QString, 4>> rows_;
};

// The picture number of a category index: 100 for W, M and HP ... 2001 or 2002 for an unequal
// double angle by its leg arrangement; 0 (no picture) outside 0..16.
int SectionReportPictureNumber(int shapeType, bool doubleAngleSLBB);
// The resource path of a picture number's drawing, empty for 0 or an unknown number.
QString SectionReportPicturePath(int pictureNumber);
// "Generated:   " and the date and time as "Tuesday, December 15, 2026 -  04:23:38 PM", with the
// day and month names and the designator of `names` (the user's locale) and the digits of every
// other number of the program.
QString SectionReportDateLine(const QDateTime &generated, const QLocale &names = QLocale::system());
