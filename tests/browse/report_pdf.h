#pragma once
// The printed sheet read back from PDF with poppler's pdftotext and pdfinfo, and printed as the user
// prints it: through the preview window of the Print command.

#include "../common/gui_helpers.h"

#include "browse/section_report.h"

#include <QApplication>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace ReportPdf {

inline QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfFacts {
    QString text; // pdftotext -layout
    int pages = 0;
    bool landscape = false;
};

inline PdfFacts ReadPdf(const QString &path)
{
    PdfFacts facts;
    facts.text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("(?m)^Pages:\\s+(\\d+)")).match(info);
    if (pages.hasMatch())
        facts.pages = pages.captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("(?m)^Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (size.hasMatch())
        facts.landscape = size.captured(1).toDouble() > size.captured(2).toDouble();
    return facts;
}

// What the preview showed while it printed.
struct PreviewFacts {
    QString title;
    QSize size;
    QRect frame; // the window with its title bar and borders, on the screen
    int pages = -1;
};

// The Print command on the Browse Sections page for `snapshot`, its preview printing to the PDF file
// `path`: the preview is modal, so it is looked at, printed and closed from its own event loop.
inline PreviewFacts PrintThroughPreview(DoReport &doReport, const BrowseSnapshot &snapshot, const QString &path)
{
    doReport.Printer().setOutputFormat(QPrinter::PdfFormat);
    doReport.Printer().setOutputFileName(path);
    doReport.Printer().setPageSize(QPageSize(QPageSize::Letter));
    PreviewFacts facts;
    QTimer::singleShot(0, [&facts] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        if (!preview) {
            if (modal)
                modal->close();
            return;
        }
        // Once open: the window is placed with its own frame by then.
        preview->activateWindow();
        if (!QTest::qWaitFor([preview] { return QApplication::activeWindow() == preview; }))
            qWarning("preview not active");
        facts.title = preview->windowTitle();
        facts.size = preview->size();
        facts.frame = preview->frameGeometry();
        if (auto *widget = preview->findChild<QPrintPreviewWidget *>()) {
            widget->updatePreview();
            facts.pages = widget->pageCount();
            widget->print();
        }
        preview->reject();
    });
    doReport.PrepareSectionReport(0, snapshot, nullptr);
    return facts;
}

// A sheet of two pages.
inline BrowseSnapshot TwoPages()
{
    BrowseSnapshot snapshot;
    snapshot.sizeUS = QStringLiteral("W14X90");
    snapshot.sizeSI = QStringLiteral("W360X134");
    snapshot.shapeType = 0;
    for (int i = 0; i < 40; ++i)
        snapshot.gridRows.push_back({QStringLiteral("p%1").arg(i), QStringLiteral("%1.00  ").arg(i),
                                     QStringLiteral("in."), QStringLiteral("    Property %1").arg(i)});
    return snapshot;
}

// Opens the preview of a sheet of two pages over a shown window, as the Print command does, runs `check`
// on it once it is open, then closes it.
inline void WithPreview(const std::function<void(QPrintPreviewDialog &)> &check,
                        Qt::WindowFlags ownerFlags = Qt::Window)
{
    QWidget owner(nullptr, ownerFlags);
    owner.resize(737, 500);
    owner.show();
    if (!QTest::qWaitForWindowActive(&owner))
        qWarning("window not active");
    DoReport report;
    report.Printer().setOutputFormat(QPrinter::PdfFormat);
    bool checked = false;
    GuiTest::WhenModal([&](QWidget *modal) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        if (preview) {
            // The offscreen platform activates windows late, the owner's after the preview's.
            preview->activateWindow();
            if (QTest::qWaitFor([preview] { return QApplication::activeWindow() == preview; })) {
                check(*preview);
                checked = true;
            }
        }
        modal->close();
    });
    report.PrepareSectionReport(0, TwoPages(), &owner);
    QVERIFY(checked);
}

// The footer's date line as pdftotext gives it back: the date ("Sunday, December 13, 2026") and the
// designator after the time; both empty when there is none. A no-break space comes back as a blank.
struct DateLine {
    QString date;
    QString designator;
};

inline DateLine ReadDateLine(const QString &text)
{
    static const QRegularExpression line(
        QStringLiteral("(?m)Generated:\\s+(\\S.+\\d{4}) -\\s+\\d\\d:\\d\\d:\\d\\d (.+?)\\s*$"));
    const QRegularExpressionMatch match = line.match(text);
    return {match.captured(1), match.captured(2).simplified()};
}

// The date part of the line for `date` with the names of `names`.
inline QString DatePart(const QLocale &names, const QDate &date)
{
    return QStringLiteral("%1, %2 %3, %4")
        .arg(names.dayName(date.dayOfWeek()), names.monthName(date.month()), QString::number(date.day()),
             QString::number(date.year()));
}

} // namespace ReportPdf
