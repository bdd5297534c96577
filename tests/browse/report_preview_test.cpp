// The preview of the printed sheet from the keyboard alone, on a screen of 1024 x 768 with window
// frames (the offscreen platform set up so, whatever the machine's screen). Tab once stopped only at
// the page, the zoom box and the page number, so that printing needed a click; the preview opened
// 940 pixels high, taller than the screen, and then 4 pixels below it where its own frame was not its
// owner's. The page showed no sign of having the focus.
#include "../common/gui_helpers.h"
#include "../common/tab_chain.h"

#include "browse/section_report.h"
#include "platform/window_functions.h"

#include "report_pdf.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using ReportPdf::WithPreview;

namespace {

// The size the sheet's preview asks for: 13245 x 14100 twips.
const QSize kWanted(883, 940);

QWidget *PageView(QPrintPreviewDialog &preview)
{
    return GuiTest::TabStops(*preview.findChild<QPrintPreviewWidget *>()).value(0);
}

} // namespace

class ReportPreviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fitWithinKeepsTheFrameInsideTheArea_data();
    void fitWithinKeepsTheFrameInsideTheArea();
    void previewLiesInsideTheScreen_data();
    void previewLiesInsideTheScreen();
    void pageShowsAFocusMarkWhileItHasTheFocus();
    void tabReachesEveryToolBarControlAndComesBack();
    void ctrlPOpensThePrintDialog();
};

void ReportPreviewTest::initTestCase()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->availableGeometry(), QRect(0, 0, 1024, 768));
}

void ReportPreviewTest::fitWithinKeepsTheFrameInsideTheArea_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("room enough") << kWanted << QRect(0, 0, 1920, 1080) << QMargins(4, 30, 4, 4) << kWanted;
    QTest::newRow("1024 x 768, a title bar")
        << kWanted << QRect(0, 0, 1024, 768) << QMargins(1, 24, 1, 1) << QSize(883, 743);
    QTest::newRow("a panel above, another beside")
        << kWanted << QRect(64, 32, 960, 736) << QMargins(4, 30, 4, 4) << QSize(883, 702);
    QTest::newRow("narrow and low") << kWanted << QRect(0, 0, 800, 600) << QMargins(4, 30, 4, 4) << QSize(792, 566);
    QTest::newRow("just fits") << kWanted << QRect(0, 0, 891, 974) << QMargins(4, 30, 4, 4) << kWanted;
    QTest::newRow("no room") << kWanted << QRect(0, 0, 20, 20) << QMargins(4, 30, 4, 4) << QSize(12, 0);
}

void ReportPreviewTest::fitWithinKeepsTheFrameInsideTheArea()
{
    QFETCH(QSize, wanted);
    QFETCH(QRect, area);
    QFETCH(QMargins, frame);
    QFETCH(QSize, fitted);
    QCOMPARE(FitWithin(wanted, area, frame), fitted);
}

void ReportPreviewTest::previewLiesInsideTheScreen_data()
{
    QTest::addColumn<Qt::WindowFlags>("ownerFlags");
    QTest::newRow("over a framed window") << Qt::WindowFlags(Qt::Window);
    // The owner's frame, which stands for the preview's until the preview has its own, is not the
    // preview's: the preview's own frame must be allowed for once it is known.
    QTest::newRow("over a window without a frame") << (Qt::Window | Qt::FramelessWindowHint);
}

// The window with its frame lies inside the screen's available area; on a larger screen it keeps
// the size the sheet asks for.
void ReportPreviewTest::previewLiesInsideTheScreen()
{
    QFETCH(Qt::WindowFlags, ownerFlags);
    WithPreview(
        [](QPrintPreviewDialog &preview) {
            const QRect available = preview.screen()->availableGeometry();
            QVERIFY2(available.contains(preview.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(preview.frameGeometry().x())
                                    .arg(preview.frameGeometry().y())
                                    .arg(preview.frameGeometry().width())
                                    .arg(preview.frameGeometry().height())));
            QCOMPARE(preview.width(), kWanted.width());
            QVERIFY(preview.height() < kWanted.height());
            QVERIFY(preview.frameGeometry().height() > preview.height());   // the frame was allowed for
            QCOMPARE(preview.frameGeometry().bottom(), available.bottom()); // and no more than the frame
        },
        ownerFlags);
}

// The page shows a mark along its edge while it has the focus: as the preview opens, and again when
// Shift+Tab brings the focus back from the tool bar; none while a tool bar control has it.
void ReportPreviewTest::pageShowsAFocusMarkWhileItHasTheFocus()
{
    WithPreview([](QPrintPreviewDialog &preview) {
        QWidget *page = PageView(preview);
        // The page as the window shows it, whatever lies over it.
        const auto shot = [&] { return preview.grab(QRect(page->mapTo(&preview, QPoint()), page->size())).toImage(); };
        QCOMPARE(QApplication::focusWidget(), page);
        const QImage focused = shot();
        QTest::keyClick(page, Qt::Key_Tab);
        QVERIFY(!page->hasFocus());
        const QImage unfocused = shot();
        QVERIFY(focused != unfocused);
        // The mark is drawn in the highlight colour all along the edge, the scroll bar's side too,
        // and leaves the sheet alone.
        const QColor mark = page->palette().color(QPalette::Highlight);
        const int w = page->width(), h = page->height();
        for (const QPoint &edge : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)}) {
            QCOMPARE(focused.pixelColor(edge), mark);
            QVERIFY(unfocused.pixelColor(edge) != mark);
        }
        const QRect inside = page->rect().adjusted(2, 2, -2, -2);
        QCOMPARE(focused.copy(inside), unfocused.copy(inside));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), page);
        QCOMPARE(shot(), focused);
    });
}

// From the page, Tab visits the tool bar's controls left to right, each once, and comes back to the
// page; Shift+Tab goes the other way. Print names its shortcut.
void ReportPreviewTest::tabReachesEveryToolBarControlAndComesBack()
{
    WithPreview([](QPrintPreviewDialog &preview) {
        QWidget *page = PageView(preview);
        QVERIFY(page);
        QCOMPARE(QApplication::focusWidget(), page); // the keys scroll the page at once
        const GuiTest::TabRound round = GuiTest::TabAround(preview, page);
        QVERIFY2(round.fault.isEmpty(), qPrintable(round.fault));
        auto *bar = preview.findChild<QToolBar *>();
        QList<QWidget *> controls; // the bar's enabled controls, left to right
        for (QAction *action : bar->actions()) {
            QWidget *control = action->isSeparator() ? nullptr : bar->widgetForAction(action);
            if (!control || !control->isEnabled())
                continue;
            // The zoom box's line edit, the page number box inside its frame.
            QWidget *stop = control->focusPolicy() & Qt::TabFocus ? control : GuiTest::TabStops(*control).value(0);
            controls << (stop ? GuiTest::FocusTaker(stop) : control);
            if (action->text() == QStringLiteral("Print")) {
                QCOMPARE(action->toolTip(), QStringLiteral("Print (Ctrl+P)"));
                QCOMPARE(action->shortcut(), QKeySequence(QKeySequence::Print));
                QVERIFY(qobject_cast<QToolButton *>(control));
            }
        }
        // Two fit, two zoom, two orientation buttons, next and last page (first and previous are
        // disabled on the first page), three mode buttons, page set-up and print; the zoom and page
        // boxes.
        QCOMPARE(controls.size(), 13 + 2);
        QCOMPARE(round.forward.mid(1), controls);

        // Space on the focused Last page button shows the second page; the button, now disabled,
        // hands the focus on within the preview.
        QToolButton *last = nullptr;
        for (QAction *action : bar->actions())
            if (action->text() == QStringLiteral("Last page"))
                last = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        QVERIFY(last && controls.contains(last));
        last->setFocus(Qt::TabFocusReason);
        QTest::keyClick(last, Qt::Key_Space);
        QCOMPARE(preview.findChild<QPrintPreviewWidget *>()->currentPage(), 2);
        QVERIFY(!last->isEnabled());
        QVERIFY(QApplication::focusWidget() && preview.isAncestorOf(QApplication::focusWidget()));
    });
}

// Ctrl+P from the page opens the Print dialog; closing it leaves the preview open.
void ReportPreviewTest::ctrlPOpensThePrintDialog()
{
    WithPreview([](QPrintPreviewDialog &preview) {
        QString opened;
        // The Print dialog runs its own event loop: the timer looks at it from there.
        QTimer look;
        look.setSingleShot(true);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                opened = dialog->windowTitle();
                dialog->close();
            }
        });
        look.start(0);
        PageView(preview)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(opened, QStringLiteral("Print"));
        QVERIFY(preview.isVisible());
    });
}

int main(int argc, char **argv)
{
    // A screen of 1024 x 768 whatever the machine's, with frames around the windows.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" GIRDERIX_TEST_DATA "/small_screen.json");
    QApplication app(argc, argv);
    ReportPreviewTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "report_preview_test.moc"
