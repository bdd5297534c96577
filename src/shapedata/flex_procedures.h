#pragma once
// In-cell editing of a grid: a text box or a drop-down list floated over the current cell, and the
// cell moves of Enter and the arrow keys typed into it. The owner writes the floating control's
// text into the cell when the control loses the focus while it is visible; hiding it first abandons
// the edit. Positions are worked out in twips, as the cell's own are given.

#include <functional>

class FlexGrid;
class QComboBox;
class QLineEdit;

namespace FlexProcedures {

// Places the editor over the current cell (its top 55 twips below the cell's, its bottom on the
// cell's), shows it and gives it the focus. With startEdit, a typed character code (above 32, or
// below 0) becomes the editor's text with the caret after it; 0 to 32 start it with the cell's text,
// trimmed, and the caret at its end. Without startEdit the text and caret stay as they are.
void ShowCellEditor(FlexGrid &grid, QLineEdit &editor, int key, bool startEdit);

// The first list entry equal (trimmed, case-sensitive) to the current cell's trimmed text; -1 when
// none matches or the cell is empty.
int FindComboIndex(const FlexGrid &grid, const QComboBox &list);

// Places the list 10 twips inside the current cell's top-left corner, ending on its right edge, and
// shows it. With focus, the matching entry is selected first, while the list may still be hidden,
// and the list gets the focus last.
void ShowCellCombo(FlexGrid &grid, QComboBox &list, bool focus);

// Key-down handling of the floating list: Enter, Left and Right move the current cell, Esc hides the
// list and abandons the pick.
void CellComboKeyDown(FlexGrid &grid, QComboBox &list, int keyCode, int shift);

} // namespace FlexProcedures

namespace Launcher {

// Key-down handling of the cell editor: Enter and the arrows move the current cell (never into the
// fixed rows or columns), Esc puts the cell's text back into the editor and hides it.
void Flex_KeyNavigate(FlexGrid &grid, QLineEdit &editor, int keyCode, int shift);

// The cells of a grid that take input, a block of rows and columns.
struct InputCells {
    int firstRow = 0;
    int lastRow = 0;
    int firstCol = 0;
    int lastCol = 0;
};

// Commits the floating control's edit into the current cell, which stays current. The grid takes
// the focus first, so that the focus stays in the grid when the control hides (it would otherwise
// pass to the next control of the window, a button); `commit` writes the edit.
void Flex_CommitInPlace(FlexGrid &grid, const std::function<void()> &commit);

// Tab typed into the cell editor (with Shift: backwards): Flex_CommitInPlace, then the current
// cell moves to the next input cell in reading order, never past the first or the last.
void Flex_TabKey(FlexGrid &grid, const InputCells &cells, int shift, const std::function<void()> &commit);

} // namespace Launcher
