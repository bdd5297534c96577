// Tab on every page of the main window, as a keyboard user presses it. A grid that only shows values
// passes Tab on like any control: the Browse sheet once kept it for good, so that the profile and
// dimension buttons after it could not be reached, and the Find results stopped Shift+Tab back to Go.
// A grid whose cells are typed into keeps Tab for its cells (a Tab pressed after an edit once
// landed the next keys on "Clear Entries"); Ctrl+Tab and Ctrl+Shift+Tab leave it, and an open
// editor commits first.
#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "../common/message_box_answer.h"
#include "../common/tab_chain.h"
#include "../platform/private_settings.h"

#include "connection/bolt_page.h"
#include "connection/connection_tab.h"
#include "connection/weld_page.h"
#include "find/find_page.h"
#include "find/find_tab.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <memory>

using GuiTest::KeyToFocus;

namespace {

ConnectionTab *ConnectionPage(MainFrm &w) { return w.findChild<ConnectionTab *>(); }

// The entry grid of the bolt tab or, one page further, of the weld tab.
FlexGrid *EntryGrid(MainFrm &w, int page)
{
    return page == MainFrm::TabConnection
               ? ConnectionPage(w)->Bolt()->findChild<FlexGrid *>(QStringLiteral("cFlex"))
               : ConnectionPage(w)->Weld()->findChild<FlexGrid *>(QStringLiteral("WeldFlex"));
}

// Shows page `page` (one past the last: the weld tab of the Connection Design page).
void ShowPage(MainFrm &w, int page)
{
    const int tab = std::min<int>(page, MainFrm::TabConnection);
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("OptButton%1").arg(tab)), Qt::LeftButton);
    ConnectionPage(w)->DesignSSTab()->setCurrentIndex(page > MainFrm::TabConnection ? 1 : 0);
}

} // namespace

class GridKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void tabReachesEveryControlOfEachPageBothWays();
    void everyControlOfEachPageShowsTheFocus();
    void entryGridsKeepTabForTheirCells();
    void ctrlTabCommitsAnOpenEditorAndLeavesTheGrid_data();
    void ctrlTabCommitsAnOpenEditorAndLeavesTheGrid();
    void ctrlTabWithANumberTooLargeWarnsAndKeepsTheCell();
    void findRunsFromTheValueBoxByTabAndSpace();

private:
    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
    RecordingVoice::Log log_;
    std::unique_ptr<MainFrm> window_;
};

void GridKeysTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    data_ = std::make_unique<PrivateDataFolder>();
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

void GridKeysTest::init() { window_ = GuiTest::StartMainWindow(log_); }

void GridKeysTest::cleanup()
{
    GuiTest::BoxAnswer unsaved; // bolt rows typed here are not kept
    unsaved.Expect(QMessageBox::Discard);
    window_->close();
    window_.reset();
}

// From each page's own button, Tab visits every control that takes the focus and comes back;
// Shift+Tab visits them in the opposite order. A grid that takes the focus shows its current cell.
void GridKeysTest::tabReachesEveryControlOfEachPageBothWays()
{
    for (int page = MainFrm::TabBrowse; page <= MainFrm::TabConnection + 1; ++page) {
        ShowPage(*window_, page);
        QWidget *start = window_->findChild<QPushButton *>(
            QStringLiteral("OptButton%1").arg(std::min<int>(page, MainFrm::TabConnection)));
        QMap<FlexGrid *, QPoint> scrolled; // where each grid is scrolled to: Tab does not scroll it
        for (FlexGrid *grid : window_->findChildren<FlexGrid *>())
            scrolled[grid] = QPoint(grid->LeftCol(), grid->TopRow());
        const GuiTest::TabRound round = GuiTest::TabAround(*window_, start);
        const QString where = QStringLiteral("page %1: %2").arg(page).arg(GuiTest::Names(round.forward));
        QVERIFY2(round.fault.isEmpty(), qPrintable(where + u' ' + round.fault));
        int grids = 0;
        for (QWidget *w : round.forward)
            if (auto *grid = qobject_cast<FlexGrid *>(w)) {
                QVERIFY2(GuiTest::CurrentCellShown(*grid), qPrintable(where + u' ' + grid->objectName()));
                QCOMPARE(QPoint(grid->LeftCol(), grid->TopRow()), scrolled[grid]);
                ++grids;
            }
        QVERIFY2(grids > 0, qPrintable(where));
    }
}

// Each control of each page that Tab reaches shows a mark that it loses when Tab goes on: the weld
// page's iteration log showed nothing.
void GridKeysTest::everyControlOfEachPageShowsTheFocus()
{
    for (int page = MainFrm::TabBrowse; page <= MainFrm::TabConnection + 1; ++page) {
        ShowPage(*window_, page);
        QWidget *start = window_->findChild<QPushButton *>(
            QStringLiteral("OptButton%1").arg(std::min<int>(page, MainFrm::TabConnection)));
        const GuiTest::TabRound round = GuiTest::TabAround(*window_, start);
        const QList<GuiTest::FocusMark> marks = GuiTest::FocusMarks(start, static_cast<int>(round.forward.size()));
        QCOMPARE(marks.size(), round.forward.size());
        const QString unmarked = GuiTest::Unmarked(marks);
        QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) + unmarked));
    }
}

// Tab and Shift+Tab on an entry grid open the cell's editor on its text, as F2 does; Esc leaves the
// cell as it was and the focus in the grid.
void GridKeysTest::entryGridsKeepTabForTheirCells()
{
    for (int page : {int(MainFrm::TabConnection), MainFrm::TabConnection + 1}) {
        ShowPage(*window_, page);
        FlexGrid *grid = EntryGrid(*window_, page);
        QVERIFY(grid);
        GuiTest::ClickCell(*grid, 1, 1);
        GuiTest::FocusLog focus;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            const QString texts = grid->TextBlock(0, 0, grid->Rows() - 1, grid->Cols() - 1);
            KeyToFocus(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            auto *editor = qobject_cast<TextBox *>(QApplication::focusWidget());
            QVERIFY2(editor && editor->isVisible(), qPrintable(grid->objectName()));
            KeyToFocus(Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), grid);
            QCOMPARE(grid->TextBlock(0, 0, grid->Rows() - 1, grid->Cols() - 1), texts);
        }
        QVERIFY(!focus.Stray({grid, ConnectionPage(*window_)}));
    }
}

void GridKeysTest::ctrlTabCommitsAnOpenEditorAndLeavesTheGrid_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::newRow("bolt m, Ctrl+Tab") << int(MainFrm::TabConnection) << true << "4"
                                      << "4";
    QTest::newRow("bolt m, Ctrl+Shift+Tab") << int(MainFrm::TabConnection) << false << "7"
                                            << "7";
    QTest::newRow("weld L, Ctrl+Tab") << MainFrm::TabConnection + 1 << true << "12"
                                      << "12.000";
    QTest::newRow("weld L, Ctrl+Shift+Tab") << MainFrm::TabConnection + 1 << false << "2.5"
                                            << "2.500";
}

// The editor's text goes into the cell, as a click elsewhere would put it, and the focus goes to the
// control after (before) the grid, the one Ctrl+Tab reaches from the grid itself.
void GridKeysTest::ctrlTabCommitsAnOpenEditorAndLeavesTheGrid()
{
    QFETCH(int, page);
    QFETCH(bool, forward);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    ShowPage(*window_, page);
    FlexGrid *grid = EntryGrid(*window_, page);
    GuiTest::ClickCell(*grid, 1, 1);
    GuiTest::PressTab(grid, forward, true);
    QWidget *beside = QApplication::focusWidget();
    QVERIFY(beside && beside != grid && !grid->isAncestorOf(beside));

    GuiTest::ClickCell(*grid, 1, 1);
    GuiTest::KeysToFocus(typed);
    auto *editor = qobject_cast<TextBox *>(QApplication::focusWidget());
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), typed);
    GuiTest::PressTab(editor, forward, true);
    QCOMPARE(QApplication::focusWidget(), beside);
    QVERIFY(!editor->isVisible());
    QCOMPARE(grid->TextMatrix(1, 1).trimmed(), cell);
}

// The commit that Ctrl+Tab makes is the one a click elsewhere makes: a number too large for a double
// is refused with the page's warning, the cell keeps its value, and the focus still leaves the grid.
void GridKeysTest::ctrlTabWithANumberTooLargeWarnsAndKeepsTheCell()
{
    ShowPage(*window_, MainFrm::TabConnection);
    FlexGrid *grid = EntryGrid(*window_, MainFrm::TabConnection);
    GuiTest::ClickCell(*grid, 1, 3);
    GuiTest::PressTab(grid, true, true);
    QWidget *beside = QApplication::focusWidget();
    GuiTest::ClickCell(*grid, 1, 3);
    GuiTest::KeysToFocus(QStringLiteral("2.5"));
    KeyToFocus(Qt::Key_Return);
    GuiTest::ClickCell(*grid, 1, 3);
    GuiTest::KeysToFocus(u'1' + QString(310, u'0'));
    GuiTest::BoxAnswer answer;
    answer.Expect();
    GuiTest::PressTab(QApplication::focusWidget(), true, true);
    QCOMPARE(answer.shown, 1);
    QCOMPARE(answer.text, QStringLiteral("Invalid Number Input! "));
    QCOMPARE(grid->TextMatrix(1, 3), QStringLiteral("2.500  "));
    QCOMPARE(GuiTest::FocusWidget(), beside);
}

// Value box, Tab to Go, Tab into the result grid, Shift+Tab back to Go, Space: the search runs.
void GridKeysTest::findRunsFromTheValueBoxByTabAndSpace()
{
    ShowPage(*window_, MainFrm::TabFind);
    FindPage *find = static_cast<FindTab *>(window_->Page(MainFrm::TabFind))->Page();
    GuiTest::Pick(find->Poperty(), find->Poperty()->itemText(1));
    GuiTest::Pick(find->Criterion(), find->Criterion()->itemText(0));
    find->Value()->lineEdit()->setFocus(Qt::TabFocusReason);
    find->Value()->lineEdit()->selectAll();
    GuiTest::KeysToFocus(QStringLiteral("50"));
    QVERIFY(!find->FindDone());
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find->FindButton());
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), find->ShapeFlex());
    KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), find->FindButton());
    KeyToFocus(Qt::Key_Space);
    QVERIFY(find->FindDone());
}

QTEST_MAIN(GridKeysTest)
#include "grid_keys_test.moc"
