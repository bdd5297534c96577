#include "flex_procedures.h"

#include "platform/flex_grid.h"
#include "platform/twips.h"
#include "platform/vb_keys.h"
#include "shapedata/vb_format.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

using VbFormat::Trimmed;

namespace {

// Offsets of the floating controls from the cell's edges, in twips.
constexpr double kEditorTopInset = 55;
constexpr double kListInset = 10;

// Where the grid lies in the floating control's container, in twips.
QPointF GridOrigin(const FlexGrid &grid, const QWidget &floating)
{
    const QWidget *container = floating.parentWidget();
    QPoint origin = grid.pos();
    if (container != grid.parentWidget())
        origin = container ? container->mapFromGlobal(grid.mapToGlobal(QPoint(0, 0))) : grid.mapToGlobal(QPoint(0, 0));
    return {ToTwips(origin.x()), ToTwips(origin.y())};
}

// The grid takes the focus from the floating control; the owner's commit runs while pending events
// run, before the current cell moves.
void FocusGrid(FlexGrid &grid)
{
    grid.setFocus();
    QCoreApplication::processEvents();
}

void MoveRow(FlexGrid &grid, int by)
{
    const int row = grid.Row() + by;
    if (by > 0 ? grid.Row() < grid.Rows() - 1 : grid.Row() > grid.FixedRows())
        grid.MoveByKey(row, grid.Col());
}

void MoveCol(FlexGrid &grid, int by)
{
    const int col = grid.Col() + by;
    if (by > 0 ? grid.Col() < grid.Cols() - 1 : grid.Col() > grid.FixedCols())
        grid.MoveByKey(grid.Row(), col);
}

// Enter moves a row down, Left and Right a column, and with `upDown` the Up and Down arrows a row.
// True when the key is one of them: the grid has then taken the focus.
bool MoveByKey(FlexGrid &grid, int keyCode, bool upDown)
{
    int rows = 0, cols = 0;
    // clang-format off
    switch (keyCode) {
    case VbKey::kReturn: rows = 1; break;
    case VbKey::kDown: rows = upDown ? 1 : 0; break;
    case VbKey::kUp: rows = upDown ? -1 : 0; break;
    case VbKey::kLeft: cols = -1; break;
    case VbKey::kRight: cols = 1; break;
    default: break;
    }
    // clang-format on
    if (rows == 0 && cols == 0)
        return false;
    FocusGrid(grid);
    if (rows != 0)
        MoveRow(grid, rows);
    else
        MoveCol(grid, cols);
    return true;
}

} // namespace

namespace FlexProcedures {

void ShowCellEditor(FlexGrid &grid, QLineEdit &editor, int key, bool startEdit)
{
    if (startEdit) {
        if (key < 0 || key > VbKey::kSpace) {
            editor.setText(QString(QChar(static_cast<char16_t>(key & 0xFFFF))));
            editor.setCursorPosition(1);
        } else {
            const QString text = Trimmed(grid.TextMatrix(grid.Row(), grid.Col()));
            editor.setText(text);
            editor.setCursorPosition(static_cast<int>(text.size()));
        }
    }
    const QPointF origin = GridOrigin(grid, editor);
    editor.setGeometry(twips(origin.x() + grid.CellLeft()), twips(origin.y() + grid.CellTop() + kEditorTopInset),
                       twips(grid.CellWidth()), twips(grid.CellHeight() - kEditorTopInset));
    editor.show();
    editor.raise();
    editor.setFocus();
}

int FindComboIndex(const FlexGrid &grid, const QComboBox &list)
{
    const QString text = Trimmed(grid.TextMatrix(grid.Row(), grid.Col()));
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < list.count(); ++i)
        if (Trimmed(list.itemText(i)) == text)
            return i;
    return -1;
}

void ShowCellCombo(FlexGrid &grid, QComboBox &list, bool focus)
{
    if (focus)
        list.setCurrentIndex(FindComboIndex(grid, list));
    const QPointF origin = GridOrigin(grid, list);
    // The list keeps the height its font gives it.
    list.setGeometry(twips(origin.x() + grid.CellLeft() + kListInset), twips(origin.y() + grid.CellTop() + kListInset),
                     twips(grid.CellWidth() - kListInset), list.sizeHint().height());
    list.show();
    list.raise();
    if (focus)
        list.setFocus();
}

void CellComboKeyDown(FlexGrid &grid, QComboBox &list, int keyCode, int)
{
    // Up and Down are the list's own: they move its selection.
    if (MoveByKey(grid, keyCode, false))
        return;
    if (keyCode == VbKey::kEscape) {
        list.hide();
        grid.setFocus();
    }
}

} // namespace FlexProcedures

namespace Launcher {

void Flex_KeyNavigate(FlexGrid &grid, QLineEdit &editor, int keyCode, int)
{
    if (MoveByKey(grid, keyCode, true))
        return;
    if (keyCode == VbKey::kEscape) {
        editor.setText(grid.TextMatrix(grid.Row(), grid.Col()));
        editor.hide();
        grid.setFocus();
    }
}

void Flex_CommitInPlace(FlexGrid &grid, const std::function<void()> &commit)
{
    grid.setFocus();
    if (commit)
        commit();
}

void Flex_TabKey(FlexGrid &grid, const InputCells &cells, int shift, const std::function<void()> &commit)
{
    Flex_CommitInPlace(grid, commit);
    const int step = (shift & VbKey::kShiftMask) != 0 ? -1 : 1;
    int row = grid.Row(), col = grid.Col() + step;
    if (col > cells.lastCol) {
        col = cells.firstCol;
        ++row;
    } else if (col < cells.firstCol) {
        col = cells.lastCol;
        --row;
    }
    if (row < cells.firstRow || row > cells.lastRow)
        return;
    grid.MoveByKey(row, col);
}

} // namespace Launcher
