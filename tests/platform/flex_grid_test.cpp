// FlexGrid driven as a user drives it: clicks, drags, keys, scrolling; and set from code as the
// pages set it.
#include "platform/flex_grid.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A 12 x 5 grid with one fixed row and one fixed column, cells "r,c"; all of it in view, or, when
// small, smaller than its cells so that it scrolls both ways.
struct Fixture {
    QWidget window;
    FlexGrid *grid;

    explicit Fixture(bool small = false)
    {
        const QSize size = small ? QSize(250, 120) : QSize(420, 240);
        window.resize(size + QSize(20, 20));
        grid = new FlexGrid(&window);
        grid->setGeometry(QRect(QPoint(10, 10), size));
        grid->SetRows(12);
        grid->SetCols(5);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 5; ++c)
                grid->SetTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("window not exposed");
    }
};

// The widget under a point of the grid (the table's viewport or one of the frozen strips).
QWidget *Under(FlexGrid &grid, const QPoint &p, QPoint *local)
{
    QWidget *target = grid.childAt(p);
    *local = target->mapFrom(&grid, p);
    return target;
}

void Press(FlexGrid &grid, int row, int col, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QPoint local;
    QWidget *target = Under(grid, grid.CellRect(row, col).center(), &local);
    QTest::mousePress(target, button, mods, local);
}

void Release(FlexGrid &grid, int row, int col, Qt::MouseButton button = Qt::LeftButton)
{
    QPoint local;
    QWidget *target = Under(grid, grid.CellRect(row, col).center(), &local);
    QTest::mouseRelease(target, button, Qt::NoModifier, local);
}

void Click(FlexGrid &grid, int row, int col, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    Press(grid, row, col, button, mods);
    Release(grid, row, col, button);
}

} // namespace

class FlexGridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixedCellsStayWhileTheRestScrolls();
    void textsAndSizesAsSet();
    void currentCellFromCodeRaisesLeaveCellButNoSelChange();
    void clickMovesTheCellAfterLeaveCell();
    void rightButtonLeavesTheSelection();
    void dragSelectsABlockFromWhereItStarted();
    void clickOnAFixedColumnSelectsTheRow();
    void keysMoveWithinTheScrollableCells();
    void moveByKeyScrollsAndRaisesKeyMove();
    void keyHandlersCanSwallowKeys();
    void tabGoesToTheHandlersOfAnEntryGridOnly();
    void selectionTextJoinsCellsWithTabsAndRowsWithLineFeeds();
    void clearEmptiesEveryCellAndKeepsSizes();
    void rowsAddedLaterGetTheFixedLayout();
    void changingTheRowsNeverScrollsSideways();
};

void FlexGridTest::fixedCellsStayWhileTheRestScrolls()
{
    Fixture f(true);
    FlexGrid &g = *f.grid;
    // The table shows the scrollable block only; the strips show the fixed row and column.
    QVERIFY(g.isRowHidden(0));
    QVERIFY(g.isColumnHidden(0));
    const QRect header = g.CellRect(0, 2);
    const QRect firstRow = g.CellRect(1, 2);
    QCOMPARE(firstRow.top(), header.bottom() + 1);
    QCOMPARE(g.TopRow(), 1);

    QSignalSpy scrolled(&g, &FlexGrid::Scroll);
    g.SetTopRow(5);
    QCOMPARE(g.TopRow(), 5);
    QVERIFY(scrolled.count() >= 1);
    QCOMPARE(g.CellRect(0, 2), header); // the header row did not move
    QCOMPARE(g.CellRect(5, 2).top(), firstRow.top());
    // The fixed column follows the rows: the strip's first row is the table's.
    QPoint local;
    QWidget *leftStrip = Under(g, g.CellRect(5, 0).center(), &local);
    auto *strip = qobject_cast<QTableView *>(leftStrip->parentWidget());
    QVERIFY(strip);
    QCOMPARE(strip->indexAt(local).row(), 5);

    g.SetLeftCol(2);
    QCOMPARE(g.LeftCol(), 2);
    QWidget *topStrip = Under(g, g.CellRect(0, 2).center(), &local);
    QCOMPARE(qobject_cast<QTableView *>(topStrip->parentWidget())->indexAt(local).column(), 2);
}

void FlexGridTest::textsAndSizesAsSet()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("0,0"));
    g.SetTextMatrix(3, 2, QStringLiteral("  12.5  \nx"));
    QCOMPARE(g.TextMatrix(3, 2), QStringLiteral("  12.5  \nx"));
    g.SetTextMatrix(40, 2, QStringLiteral("beyond")); // outside the grid: nothing happens
    QCOMPARE(g.TextMatrix(40, 2), QString());

    g.SetColWidth(2, 1300);
    g.SetRowHeight(3, 460);
    QCOMPARE(g.ColWidth(2), 1305.0); // a whole number of pixels: 87 px
    QCOMPARE(g.RowHeight(3), 465.0);
    QCOMPARE(g.CellRect(3, 2).size(), QSize(twips(1300), twips(460)));
    g.SetRowHeightMin(600);
    QCOMPARE(g.RowHeight(3), 600.0);
    QCOMPARE(g.CellRect(4, 1).height(), twips(600));

    // A wider fixed column moves the scrollable block to the right.
    const int before = g.CellRect(1, 1).left();
    g.SetColWidth(0, 1500);
    QCOMPARE(g.CellRect(1, 1).left(), before + twips(1500) - twips(960));

    g.SetCellBackColor(0, 1, QColor(0xC0, 0xFF, 0xFF));
    g.SetCellForeColor(0, 1, Qt::red);
    QCOMPARE(g.CellBackColor(0, 1), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(g.CellForeColor(0, 1), QColor(Qt::red));
    g.SetColAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    g.SetTextMatrix(7, 3, QStringLiteral("later"));
    QCOMPARE(g.CellAlignment(7, 3), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(g.CellAlignment(0, 3), Qt::AlignLeft | Qt::AlignVCenter); // fixed rows keep their own
}

void FlexGridTest::currentCellFromCodeRaisesLeaveCellButNoSelChange()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    g.SetCurrentCell(1, 1);
    QSignalSpy leave(&g, &FlexGrid::LeaveCell);
    QSignalSpy sel(&g, &FlexGrid::SelChange);
    QSignalSpy keyMove(&g, &FlexGrid::KeyMove);
    int rowWhenLeaving = -1;
    connect(&g, &FlexGrid::LeaveCell, &g, [&] { rowWhenLeaving = g.Row(); });

    g.SetRow(10);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(rowWhenLeaving, 1); // raised before the cell moved
    QCOMPARE(g.Row(), 10);
    QCOMPARE(g.TopRow(), 1); // a move from code does not scroll
    g.SetRow(10);
    QCOMPARE(leave.count(), 1); // the same cell: nothing
    g.SelectTo(11, 4);
    QCOMPARE(leave.count(), 1); // extending the block keeps the current cell
    QCOMPARE(g.Row(), 10);
    QCOMPARE(g.RowSel(), 11);
    QCOMPARE(g.ColSel(), 4);
    g.SetCurrentCell(10, 1); // collapses the block onto the cell
    QCOMPARE(leave.count(), 1);
    QCOMPARE(g.RowSel(), 10);
    QCOMPARE(g.ColSel(), 1);
    QCOMPARE(sel.count(), 0);
    QCOMPARE(keyMove.count(), 0);
    g.SetCurrentCell(0, 0); // a fixed cell can be made current from code
    QCOMPARE(g.Row(), 0);
    QCOMPARE(g.Col(), 0);
}

void FlexGridTest::clickMovesTheCellAfterLeaveCell()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    g.SetCurrentCell(1, 1);
    QStringList order;
    connect(&g, &FlexGrid::LeaveCell, &g, [&] { order << QStringLiteral("leave %1,%2").arg(g.Row()).arg(g.Col()); });
    connect(&g, &FlexGrid::SelChange, &g, [&] { order << QStringLiteral("sel %1,%2").arg(g.Row()).arg(g.Col()); });
    connect(&g, &FlexGrid::MouseDown, &g, [&](int button, int shift, double x, double y) {
        order << QStringLiteral("down %1 %2").arg(button).arg(shift);
        QVERIFY(g.CellRect(3, 2).contains(QPoint(twips(x), twips(y))));
    });
    connect(&g, &FlexGrid::MouseUp, &g,
            [&](int button, int, double, double) { order << QStringLiteral("up %1").arg(button); });

    Click(g, 3, 2);
    QCOMPARE(order, (QStringList{"leave 1,1", "sel 3,2", "down 1 0", "up 1"}));
    order.clear();
    Click(g, 3, 2); // the same cell again: no leave, no selection change, still the mouse events
    QCOMPARE(order, (QStringList{"down 1 0", "up 1"}));
}

void FlexGridTest::rightButtonLeavesTheSelection()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    g.SetCurrentCell(2, 1);
    g.SelectTo(4, 3);
    QSignalSpy leave(&g, &FlexGrid::LeaveCell);
    QSignalSpy up(&g, &FlexGrid::MouseUp);
    Click(g, 8, 4, Qt::RightButton);
    QCOMPARE(leave.count(), 0);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.RowSel(), 4);
    QCOMPARE(up.count(), 1);
    QCOMPARE(up.at(0).at(0).toInt(), 2);
}

void FlexGridTest::dragSelectsABlockFromWhereItStarted()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    Press(g, 5, 3);
    QPoint local;
    QWidget *target = Under(g, g.CellRect(2, 1).center(), &local);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    Release(g, 2, 1);
    QCOMPARE(g.Row(), 5); // where the drag started
    QCOMPARE(g.Col(), 3);
    QCOMPARE(g.RowSel(), 2);
    QCOMPARE(g.ColSel(), 1);
    QCOMPARE(g.SelectionText(), QStringLiteral("2,1\t2,2\t2,3\n3,1\t3,2\t3,3\n4,1\t4,2\t4,3\n5,1\t5,2\t5,3"));

    // Shift+click extends from the same start.
    Click(g, 6, 4, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(g.Row(), 5);
    QCOMPARE(g.Col(), 3);
    QCOMPARE(g.RowSel(), 6);
    QCOMPARE(g.ColSel(), 4);
}

void FlexGridTest::clickOnAFixedColumnSelectsTheRow()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    g.SetCurrentCell(1, 1);
    QSignalSpy sel(&g, &FlexGrid::SelChange);
    QSignalSpy down(&g, &FlexGrid::MouseDown);
    Click(g, 4, 0);
    QCOMPARE(g.Row(), 4);
    QCOMPARE(g.Col(), 1);
    QCOMPARE(g.RowSel(), 4);
    QCOMPARE(g.ColSel(), 4);
    QCOMPARE(sel.count(), 1);
    QCOMPARE(down.count(), 1);
    QVERIFY(down.at(0).at(2).toDouble() < 960); // x in twips, over the fixed column
    Click(g, 0, 2);                             // the header of a column: the whole column
    QCOMPARE(g.Row(), 1);
    QCOMPARE(g.Col(), 2);
    QCOMPARE(g.RowSel(), 11);
    QCOMPARE(g.ColSel(), 2);
}

void FlexGridTest::keysMoveWithinTheScrollableCells()
{
    Fixture f(true);
    FlexGrid &g = *f.grid;
    g.setFocus();
    g.SetCurrentCell(1, 1);
    QSignalSpy leave(&g, &FlexGrid::LeaveCell);
    QSignalSpy sel(&g, &FlexGrid::SelChange);
    QSignalSpy keyMove(&g, &FlexGrid::KeyMove);
    QTest::keyClick(&g, Qt::Key_Up);   // not into the fixed row
    QTest::keyClick(&g, Qt::Key_Left); // nor into the fixed column
    QCOMPARE(g.Row(), 1);
    QCOMPARE(g.Col(), 1);
    QCOMPARE(leave.count(), 0);
    QCOMPARE(keyMove.count(), 0); // a key that moves nothing
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Right);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 2);
    QCOMPARE(leave.count(), 2);
    QCOMPARE(sel.count(), 2);
    QCOMPARE(keyMove.count(), 2);
    QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier); // extends; the current cell stays
    QCOMPARE(leave.count(), 2);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.RowSel(), 3);
    QCOMPARE(keyMove.count(), 3);
    // The user's own moves scroll the cell into view.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(g.Row(), 11);
    QVERIFY(g.TopRow() > 1);
}

// A move made for a key typed into a cell editor: it scrolls as the grid's own keys do and counts
// as a key's move, while the grid raises no SelChange of its own.
void FlexGridTest::moveByKeyScrollsAndRaisesKeyMove()
{
    Fixture f(true);
    FlexGrid &g = *f.grid;
    g.SetCurrentCell(1, 1);
    g.SelectTo(2, 2);
    QSignalSpy leave(&g, &FlexGrid::LeaveCell);
    QSignalSpy sel(&g, &FlexGrid::SelChange);
    QSignalSpy keyMove(&g, &FlexGrid::KeyMove);
    g.MoveByKey(1, 1); // collapses the block: a move
    QCOMPARE(g.RowSel(), 1);
    QCOMPARE(keyMove.count(), 1);
    QCOMPARE(leave.count(), 0);
    g.MoveByKey(11, 1);
    QCOMPARE(g.Row(), 11);
    QVERIFY(g.TopRow() > 1);
    QCOMPARE(keyMove.count(), 2);
    QCOMPARE(leave.count(), 1);
    g.MoveByKey(11, 1); // already there
    g.MoveByKey(12, 1); // outside the grid
    QCOMPARE(keyMove.count(), 2);
    QCOMPARE(sel.count(), 0);
}

void FlexGridTest::keyHandlersCanSwallowKeys()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    g.setFocus();
    g.SetCurrentCell(2, 2);
    QList<int> downs, presses;
    connect(&g, &FlexGrid::KeyDown, &g, [&](int &code, int shift) {
        downs << code * 10 + shift;
        if (code == 40)
            code = 0; // swallow Down
    });
    connect(&g, &FlexGrid::KeyPress, &g, [&](int &ascii) { presses << ascii; });
    QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(g.Row(), 2);
    QTest::keyClick(&g, Qt::Key_7);
    QTest::keyClick(&g, Qt::Key_F2);
    QTest::keyClick(&g, 'A');
    QTest::keyClick(&g, Qt::Key_Return);
    QCOMPARE(downs, (QList<int>{400, 550, 1130, 650, 130}));
    QCOMPARE(presses, (QList<int>{'7', 'A', 13}));
    QCOMPARE(g.Row(), 2); // typing moves nothing
}

// In a grid whose cells are typed into, Tab and Shift+Tab moved the focus to the next control of
// the window, past the page's handlers: the keys typed after them reached a button or a list. They go
// to the handlers there, and Ctrl+Tab leaves; a grid that only shows values passes Tab on.
void FlexGridTest::tabGoesToTheHandlersOfAnEntryGridOnly()
{
    Fixture f;
    auto *button = new QPushButton(QStringLiteral("next"), &f.window);
    button->show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    FlexGrid &g = *f.grid;
    g.SetTabKeyToHandlers(true);
    g.setFocus();
    g.SetCurrentCell(2, 2);
    QList<int> downs, presses;
    connect(&g, &FlexGrid::KeyDown, &g, [&](int &code, int shift) {
        if (code != 16 && code != 17) // the Shift and Ctrl keys themselves
            downs << code * 10 + shift;
    });
    connect(&g, &FlexGrid::KeyPress, &g, [&](int &ascii) { presses << ascii; });
    QTest::keyClick(&g, Qt::Key_Tab);
    QTest::keyClick(&g, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &g);
    QCOMPARE(downs, (QList<int>{90, 91}));
    QCOMPARE(presses, (QList<int>{9, 9}));
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 2);
    QTest::keyClick(&g, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &g);
    QCOMPARE(downs.size(), 2); // Ctrl+Tab reached no handler

    g.SetTabKeyToHandlers(false);
    QTest::keyClick(&g, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &g);
    QTest::keyClick(&g, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), button); // the only other control, both ways
    QCOMPARE(downs.size(), 2);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 2);
}

void FlexGridTest::selectionTextJoinsCellsWithTabsAndRowsWithLineFeeds()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    g.SetTextMatrix(2, 2, QStringLiteral("a  \nb"));
    g.SetCurrentCell(3, 3);
    g.SelectTo(2, 2);
    QCOMPARE(g.SelectionText(), QStringLiteral("a  \nb\t2,3\n3,2\t3,3"));
    g.SetCurrentCell(4, 4);
    QCOMPARE(g.SelectionText(), QStringLiteral("4,4"));
    QCOMPARE(g.TextBlock(-5, -5, 1, 1), QStringLiteral("0,0\t0,1\n1,0\t1,1"));
}

void FlexGridTest::clearEmptiesEveryCellAndKeepsSizes()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    g.SetColWidth(2, 2000);
    g.SetCellBackColor(0, 2, Qt::cyan);
    g.Clear();
    QCOMPARE(g.TextMatrix(0, 0), QString());
    QCOMPARE(g.TextMatrix(5, 3), QString());
    QCOMPARE(g.CellBackColor(0, 2), QColor());
    QCOMPARE(g.ColWidth(2), 1995.0);
    QCOMPARE(g.Rows(), 12);
}

void FlexGridTest::rowsAddedLaterGetTheFixedLayout()
{
    Fixture f;
    FlexGrid &g = *f.grid;
    g.SetRows(3);
    g.SetRows(30);
    g.SetFixedRows(2);
    QVERIFY(g.isRowHidden(1));
    QVERIFY(!g.isRowHidden(2));
    QVERIFY(!g.isRowHidden(29));
    QCOMPARE(g.TopRow(), 2);
    QCOMPARE(g.CellRect(2, 1).top(), g.CellRect(1, 1).bottom() + 1);
    g.SetTextMatrix(29, 4, QStringLiteral("last"));
    QCOMPARE(g.TextMatrix(29, 4), QStringLiteral("last"));
}

// Dropping the row of the current cell made Qt scroll to the cell it moved to: a current cell in the
// last column scrolled the first columns out of view.
void FlexGridTest::changingTheRowsNeverScrollsSideways()
{
    Fixture f(true);
    FlexGrid &g = *f.grid;
    for (int c = 1; c < 5; ++c)
        g.SetColWidth(c, 2000);
    QVERIFY(g.horizontalScrollBar()->maximum() > 0);
    g.SetCurrentCell(11, 4);
    QCOMPARE(g.LeftCol(), 1);
    g.SetRows(6);
    QCOMPARE(g.LeftCol(), 1);
    g.SetRows(12);
    g.SetCurrentCell(11, 4);
    g.SetCols(4);
    QCOMPARE(g.LeftCol(), 1);
    // A place the user scrolled to is kept as well.
    g.SetLeftCol(2);
    g.SetCurrentCell(11, 3);
    g.SetRows(3);
    QCOMPARE(g.LeftCol(), 2);
}

QTEST_MAIN(FlexGridTest)
#include "flex_grid_test.moc"
