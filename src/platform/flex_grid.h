#pragma once
// FlexGrid: the grid every table and property sheet is shown in. A QTableWidget that offers the grid
// operations the pages use by their names: rows and columns counted with the fixed (frozen) header
// rows and columns, texts by row and column, sizes in twips, cell colours and fonts, the current cell
// and the selected block, and the events the pages handle.
//
// Fixed rows and columns stay in place while the rest scrolls: they are drawn by three frozen views
// over the same model (top strip, left strip, corner), laid where the table's own headers would be.
//
// The current cell (Row, Col) is where a selection starts; RowSel / ColSel is its far corner.
// Setting the current cell or the selection from code raises LeaveCell when the current cell moves,
// but never SelChange: that is raised only for a change the user makes.
//
// Tab and Shift+Tab move the focus to the next and previous control, as everywhere else, but in a
// grid whose cells are typed into: there they go to the key handlers as other keys do (KeyDown 9,
// then KeyPress 9), so that a Tab pressed after an edit cannot land the next keys on a button or a
// list. Ctrl+Tab and Ctrl+Shift+Tab leave any grid.

#include <QTableWidget>

#include <vector>

class QTableView;

class FlexGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    int Rows() const { return rowCount(); }
    int Cols() const { return columnCount(); }
    void SetRows(int rows);
    void SetCols(int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // More fixed rows (columns) than the grid has make all of them fixed.
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);

    // A grid whose cells are typed into keeps Tab and Shift+Tab for its key handlers.
    void SetTabKeyToHandlers(bool on) { tabToHandlers_ = on; }
    bool TabKeyToHandlers() const { return tabToHandlers_; }

    bool Contains(int row, int col) const;
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString &text);
    // Empties every cell, fixed ones included, and drops their colours and fonts; sizes stay.
    void Clear();

    // Sizes in twips.
    double ColWidth(int col) const;
    void SetColWidth(int col, double twips);
    double RowHeight(int row) const;
    void SetRowHeight(int row, double twips);
    // Rows are never drawn lower than this; rows set lower are raised to it.
    void SetRowHeightMin(double twips);

    void SetCellBackColor(int row, int col, const QColor &color);
    QColor CellBackColor(int row, int col) const;
    void SetCellForeColor(int row, int col, const QColor &color);
    QColor CellForeColor(int row, int col) const;
    void SetCellFont(int row, int col, const QFont &font);
    QFont CellFont(int row, int col) const;
    void SetCellAlignment(int row, int col, Qt::Alignment alignment);
    Qt::Alignment CellAlignment(int row, int col) const;
    // Alignment of the cells of a column below the fixed rows, also of cells written later.
    void SetColAlignment(int col, Qt::Alignment alignment);
    // Alignment of the fixed-row cells of a column, also of cells written later.
    void SetFixedAlignment(int col, Qt::Alignment alignment);

    // The current cell; -1 when the grid has none.
    int Row() const;
    int Col() const;
    // Moving the current cell collapses the selection onto it.
    void SetRow(int row) { SetCurrentCell(row, Col()); }
    void SetCol(int col) { SetCurrentCell(Row(), col); }
    // Setting the current cell or the selection from code does not scroll the grid.
    void SetCurrentCell(int row, int col);
    // Moves the current cell as a key does, one typed into the grid or into a control floated over
    // it: the selection collapses onto the cell, which scrolls into view, and KeyMove is raised.
    void MoveByKey(int row, int col);
    // The far corner of the selected block.
    int RowSel() const;
    int ColSel() const;
    void SetRowSel(int row) { SelectTo(row, ColSel()); }
    void SetColSel(int col) { SelectTo(RowSel(), col); }
    void SelectTo(int rowSel, int colSel);
    // Texts of the block between two corners, cells joined by tabs, rows by "\n", nothing after the
    // last row; cell texts as they stand. Corners outside the grid are clipped to it.
    QString TextBlock(int row1, int col1, int row2, int col2) const;
    // TextBlock of the selected block (from the current cell to RowSel / ColSel).
    QString SelectionText() const;

    // First scrollable row and column shown.
    int TopRow() const;
    void SetTopRow(int row);
    int LeftCol() const;
    void SetLeftCol(int col);
    // Scrolls the least that brings a scrollable cell into view.
    void ShowCell(int row, int col);

    // Where a cell lies, in pixels in the grid's own coordinates (also for fixed cells).
    QRect CellRect(int row, int col) const;
    // The current cell's place and size in twips, relative to the grid.
    double CellLeft() const;
    double CellTop() const;
    double CellWidth() const;
    double CellHeight() const;

Q_SIGNALS:
    // The user changed the current cell or the selected block (mouse or keyboard).
    void SelChange();
    // The current cell is about to move (raised before it moves, by the user or by code).
    void LeaveCell();
    // A key moved the current cell or the selected block (after SelChange, or by MoveByKey).
    void KeyMove();
    // Button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x, y in twips in the grid.
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void DblClick();
    // Key-down code; a handler that sets it to 0 swallows the key.
    void KeyDown(int &keyCode, int shift);
    // Typed character code; a handler that sets it to 0 drops it.
    void KeyPress(int &keyAscii);
    // The grid scrolled.
    void Scroll();

protected:
    bool event(QEvent *event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Selection {
        int row, col, rowSel, colSel;
        bool operator==(const Selection &) const = default;
    };
    // Ctrl+Tab: moves the focus to the control after (before) the grid. An open cell editor sends
    // the key here and commits as it loses the focus to the grid, as a click elsewhere commits it.
    void LeaveByTab(bool next);
    Selection CurrentSelection() const;
    // SelChange when the selection is no longer `before`; whether it was raised.
    bool EmitSelChangeIfChanged(const Selection &before);
    QTableWidgetItem *Item(int row, int col);
    void ApplyDefaultAlignment(QTableWidgetItem *item, int row, int col) const;
    void SetRowHeightPixels(int row, int px);
    void ApplyLayout();
    void PlaceFrozenViews();
    void SyncScroll();
    int FixedHeightPixels() const;
    int FixedWidthPixels() const;
    QPoint ToGrid(const QWidget *from, const QPoint &pos) const;
    void FixedCellPressed(int row, int col);

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int rowHeightMin_ = 0;       // pixels
    std::vector<int> rowHeight_; // pixels, per row
    std::vector<int> colWidth_;  // pixels, per column
    std::vector<Qt::Alignment> colAlign_;
    std::vector<Qt::Alignment> fixedAlign_;
    QTableView *top_ = nullptr;    // fixed rows, scrolls sideways with the table
    QTableView *left_ = nullptr;   // fixed columns, scrolls up and down with the table
    QTableView *corner_ = nullptr; // fixed rows x fixed columns
    bool placing_ = false;
    bool tabToHandlers_ = false;
};
