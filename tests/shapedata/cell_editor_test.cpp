// In-cell editing on a small grid: the floating editor and list, and the keys that move between
// cells. The owner here commits as the pages do: on losing the focus while visible.
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "platform/twips.h"
#include "shapedata/flex_procedures.h"

#include <QTest>

namespace {

// A 6 x 4 grid with one fixed row and column in a container that also holds the editor and list.
struct Sheet {
    // Outlives the window: closing the window at its end takes the focus from the editor, which
    // commits once more.
    QStringList commits;
    QWidget window;
    FlexGrid *grid;
    TextBox *editor;
    DropList *list;

    explicit Sheet(QSize gridSize = {400, 200}, int rows = 6)
    {
        window.resize(gridSize + QSize(60, 60));
        grid = new FlexGrid(&window);
        grid->setGeometry(QRect(QPoint(20, 30), gridSize));
        grid->SetRows(rows);
        grid->SetCols(4);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 4; ++c)
                grid->SetTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        editor = new TextBox(&window);
        editor->hide();
        list = new DropList(&window);
        list->addItems({QString(), QStringLiteral("W8X10"), QStringLiteral("W8X15 "), QStringLiteral("W10X12")});
        list->hide();
        QObject::connect(editor, &TextBox::LostFocus, editor, [this] {
            if (!editor->isVisible())
                return;
            grid->SetTextMatrix(grid->Row(), grid->Col(), editor->text());
            commits << QStringLiteral("%1,%2=%3").arg(grid->Row()).arg(grid->Col()).arg(editor->text());
            editor->hide();
        });
        QObject::connect(editor, &TextBox::KeyDown, editor,
                         [this](int &code, int shift) { Launcher::Flex_KeyNavigate(*grid, *editor, code, shift); });
        QObject::connect(list, &DropList::KeyDown, list,
                         [this](int &code, int shift) { FlexProcedures::CellComboKeyDown(*grid, *list, code, shift); });
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }

    // The current cell in the container's pixels.
    QRect Cell() const { return grid->CellRect(grid->Row(), grid->Col()).translated(grid->pos()); }
};

} // namespace

class CellEditorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedCharacterStartsTheEdit();
    void noCharacterStartsWithTheTrimmedCellText();
    void editorCoversTheLowerPartOfTheCell();
    void enterCommitsThenMovesDown();
    void enterOnTheLastRowCommitsAndStays();
    void arrowsStopAtTheFixedCellsAndTheEdges();
    void escAbandonsTheEdit();
    void scrollingMovesTheEditorWithItsCell();
    void findComboIndexMatchesTrimmedTextExactly();
    void floatingListSelectsTheCellsEntry();
    void floatingListKeys();
};

void CellEditorTest::typedCharacterStartsTheEdit()
{
    Sheet s;
    s.grid->SetCurrentCell(2, 1);
    s.grid->SetTextMatrix(2, 1, QStringLiteral("12.5"));
    FlexProcedures::ShowCellEditor(*s.grid, *s.editor, '7', true);
    QCOMPARE(s.editor->text(), QStringLiteral("7"));
    QCOMPARE(s.editor->cursorPosition(), 1);
    QVERIFY(s.editor->isVisible());
    QVERIFY(s.editor->hasFocus());
}

void CellEditorTest::noCharacterStartsWithTheTrimmedCellText()
{
    Sheet s;
    s.grid->SetCurrentCell(2, 1);
    s.grid->SetTextMatrix(2, 1, QStringLiteral("  12.5  "));
    for (int key : {32, 0, 13}) { // F2 and double click pass 32; a typed blank is 32 too
        s.editor->setText(QStringLiteral("stale"));
        FlexProcedures::ShowCellEditor(*s.grid, *s.editor, key, true);
        QCOMPARE(s.editor->text(), QStringLiteral("12.5"));
        QCOMPARE(s.editor->cursorPosition(), 4);
    }
    // Without startEdit the text and caret stay.
    s.editor->setText(QStringLiteral("typed"));
    s.editor->setCursorPosition(2);
    FlexProcedures::ShowCellEditor(*s.grid, *s.editor, 'x', false);
    QCOMPARE(s.editor->text(), QStringLiteral("typed"));
    QCOMPARE(s.editor->cursorPosition(), 2);
}

void CellEditorTest::editorCoversTheLowerPartOfTheCell()
{
    Sheet s;
    s.grid->SetRowHeight(3, 450);
    s.grid->SetColWidth(2, 1200);
    s.grid->SetCurrentCell(3, 2);
    FlexProcedures::ShowCellEditor(*s.grid, *s.editor, 32, true);
    const QRect cell = s.Cell();
    // 55 twips below the cell's top (3.7 px, drawn as 4), bottom on the cell's bottom.
    QCOMPARE(s.editor->geometry(), QRect(cell.left(), cell.top() + 4, cell.width(), cell.height() - 4));
    QCOMPARE(cell.size(), QSize(twips(1200), twips(450)));
}

void CellEditorTest::enterCommitsThenMovesDown()
{
    Sheet s;
    s.grid->SetCurrentCell(2, 1);
    FlexProcedures::ShowCellEditor(*s.grid, *s.editor, '9', true);
    QTest::keyClick(s.editor, Qt::Key_5);
    QTest::keyClick(s.editor, Qt::Key_Return);
    QCOMPARE(s.commits, QStringList{"2,1=95"}); // written into the cell that was edited
    QCOMPARE(s.grid->TextMatrix(2, 1), QStringLiteral("95"));
    QVERIFY(!s.editor->isVisible());
    QVERIFY(s.grid->hasFocus());
    QCOMPARE(s.grid->Row(), 3);
    QCOMPARE(s.grid->Col(), 1);
}

void CellEditorTest::enterOnTheLastRowCommitsAndStays()
{
    Sheet s;
    s.grid->SetCurrentCell(5, 3);
    FlexProcedures::ShowCellEditor(*s.grid, *s.editor, '4', true);
    QTest::keyClick(s.editor, Qt::Key_Return);
    QCOMPARE(s.commits, QStringList{"5,3=4"});
    QCOMPARE(s.grid->Row(), 5);
    QCOMPARE(s.grid->Col(), 3);
}

void CellEditorTest::arrowsStopAtTheFixedCellsAndTheEdges()
{
    struct Case {
        int row, col;
        Qt::Key key;
        int rowAfter, colAfter;
    };
    const Case cases[] = {
        {1, 2, Qt::Key_Up, 1, 2},    // not into the fixed row
        {1, 1, Qt::Key_Left, 1, 1},  // not into the fixed column
        {2, 3, Qt::Key_Right, 2, 3}, // the last column
        {5, 2, Qt::Key_Down, 5, 2},  // the last row
        {2, 2, Qt::Key_Up, 1, 2},    {2, 2, Qt::Key_Down, 3, 2},
        {2, 2, Qt::Key_Left, 2, 1},  {2, 2, Qt::Key_Right, 2, 3},
    };
    for (const Case &c : cases) {
        Sheet s;
        s.grid->SetCurrentCell(c.row, c.col);
        FlexProcedures::ShowCellEditor(*s.grid, *s.editor, 32, true);
        QTest::keyClick(s.editor, c.key);
        QCOMPARE(s.grid->Row(), c.rowAfter);
        QCOMPARE(s.grid->Col(), c.colAfter);
        QCOMPARE(s.commits.size(), 1); // the edit lands in the cell that was left
        QVERIFY(s.commits[0].startsWith(QStringLiteral("%1,%2=").arg(c.row).arg(c.col)));
    }
}

void CellEditorTest::escAbandonsTheEdit()
{
    Sheet s;
    s.grid->SetCurrentCell(2, 1);
    s.grid->SetTextMatrix(2, 1, QStringLiteral("  12.5  "));
    FlexProcedures::ShowCellEditor(*s.grid, *s.editor, '7', true);
    QTest::keyClick(s.editor, Qt::Key_Escape);
    QVERIFY(!s.editor->isVisible());
    QVERIFY(s.commits.isEmpty());
    QCOMPARE(s.grid->TextMatrix(2, 1), QStringLiteral("  12.5  "));
    QCOMPARE(s.editor->text(), QStringLiteral("  12.5  ")); // the cell's text, untrimmed
    QCOMPARE(s.grid->Row(), 2);
    QCOMPARE(s.grid->Col(), 1);
    QVERIFY(s.grid->hasFocus());
}

void CellEditorTest::scrollingMovesTheEditorWithItsCell()
{
    Sheet s({300, 120}, 30);
    QObject::connect(s.grid, &FlexGrid::Scroll, s.grid, [&s] {
        if (s.editor->isVisible())
            FlexProcedures::ShowCellEditor(*s.grid, *s.editor, 0, false);
    });
    s.grid->SetCurrentCell(4, 1);
    FlexProcedures::ShowCellEditor(*s.grid, *s.editor, '3', true);
    QTest::keyClick(s.editor, Qt::Key_1);
    const QRect before = s.editor->geometry();
    s.grid->SetTopRow(3);
    QCOMPARE(s.editor->text(), QStringLiteral("31"));
    QVERIFY(s.editor->isVisible());
    QCOMPARE(s.editor->geometry(), before.translated(0, -(s.Cell().height() * 2)));
    QCOMPARE(s.editor->geometry().left(), s.Cell().left());
}

void CellEditorTest::findComboIndexMatchesTrimmedTextExactly()
{
    Sheet s;
    s.grid->SetCurrentCell(2, 1);
    struct Case {
        QString cell;
        int index;
    };
    const Case cases[] = {
        {QString(), -1}, // an empty cell even though the list holds an empty entry
        {QStringLiteral("   "), -1},
        {QStringLiteral("W8X10"), 1},
        {QStringLiteral(" W8X15  "), 2}, // both sides trimmed
        {QStringLiteral("w8x10"), -1},   // case counts
        {QStringLiteral("W14X90"), -1},
    };
    for (const Case &c : cases) {
        s.grid->SetTextMatrix(2, 1, c.cell);
        QCOMPARE(FlexProcedures::FindComboIndex(*s.grid, *s.list), c.index);
    }
}

void CellEditorTest::floatingListSelectsTheCellsEntry()
{
    Sheet s;
    s.grid->SetCurrentCell(3, 1);
    s.grid->SetTextMatrix(3, 1, QStringLiteral("W10X12"));
    s.list->setCurrentIndex(1);
    FlexProcedures::ShowCellCombo(*s.grid, *s.list, false);
    QCOMPARE(s.list->currentIndex(), 1); // without focus the selection stays
    QVERIFY(s.list->isVisible());
    FlexProcedures::ShowCellCombo(*s.grid, *s.list, true);
    QCOMPARE(s.list->currentIndex(), 3);
    QVERIFY(s.list->hasFocus());
    const QRect cell = s.Cell();
    // 10 twips in from the cell's top left corner (0.7 px, drawn as 1), ending on its right edge.
    QCOMPARE(s.list->pos(), cell.topLeft() + QPoint(1, 1));
    QCOMPARE(s.list->width(), cell.width() - 1);
    s.grid->SetTextMatrix(3, 1, QStringLiteral("none such"));
    FlexProcedures::ShowCellCombo(*s.grid, *s.list, true);
    QCOMPARE(s.list->currentIndex(), -1);
}

void CellEditorTest::floatingListKeys()
{
    Sheet s;
    s.grid->SetCurrentCell(2, 1);
    FlexProcedures::ShowCellCombo(*s.grid, *s.list, true);
    QTest::keyClick(s.list, Qt::Key_Return);
    QCOMPARE(s.grid->Row(), 3);
    QVERIFY(s.grid->hasFocus());
    FlexProcedures::ShowCellCombo(*s.grid, *s.list, true);
    QTest::keyClick(s.list, Qt::Key_Right);
    QCOMPARE(s.grid->Col(), 2);
    FlexProcedures::ShowCellCombo(*s.grid, *s.list, true);
    QTest::keyClick(s.list, Qt::Key_Left);
    QTest::keyClick(s.list, Qt::Key_Left);
    QCOMPARE(s.grid->Col(), 1);
    FlexProcedures::ShowCellCombo(*s.grid, *s.list, true);
    FlexProcedures::CellComboKeyDown(*s.grid, *s.list, 38, 0); // Up: the list's own business
    QCOMPARE(s.grid->Row(), 3);
    QVERIFY(s.list->isVisible());
    QTest::keyClick(s.list, Qt::Key_Escape);
    QVERIFY(!s.list->isVisible());
    QCOMPARE(s.grid->Row(), 3);
    QCOMPARE(s.grid->Col(), 1);
}

QTEST_MAIN(CellEditorTest)
#include "cell_editor_test.moc"
