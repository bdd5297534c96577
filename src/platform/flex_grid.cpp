/*
 * Emulates a grid with frozen header rows and columns on top of QTableWidget. The table shows only
 * the scrollable block: its fixed rows and columns are hidden, and three child QTableViews that
 * share its model (a top strip, a left strip and a corner) show them. These strips lie over the
 * room that the table's own headers reserve. ApplyLayout keeps per-row heights, per-column widths
 * and alignments in vectors sized to the model, and hides or shows each row and column in all four
 * views. PlaceFrozenViews positions the strips after every geometry update, and SyncScroll keeps
 * them scrolled with the table. Sizes are given in twips and kept in pixels. Mouse, key and
 * selection changes become the grid's signals, and mouse events on the strips arrive through
 * eventFilter.
 */
#include "flex_grid.h"

#include "platform/twips.h"
#include "platform/vb_keys.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <climits>

namespace {

// Defaults in twips, converted to pixels; ApplyLayout gives them to every row and column it adds
// to its vectors.
constexpr int kDefaultRowHeight = twips(240);
constexpr int kDefaultColWidth = twips(960);
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Applied to the table and to all three strips, so their sections line up: fixed section sizes, no
// minimum (a row or column may be 0 pixels), per-item scrolling and no eliding.
void SetUpView(QTableView *view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setMinimumSectionSize(0);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
    view->verticalHeader()->setDefaultSectionSize(kDefaultRowHeight);
    // Tracking lets MouseMove fire with no button held.
    view->viewport()->setMouseTracking(true);
}

// A frozen strip: shows some rows and columns of the grid's model and never scrolls by itself.
QTableView *MakeFrozenView(FlexGrid *grid)
{
    // A child of the grid on the grid's own model, so text, colours and fonts set on items appear
    // in the strip too.
    auto *view = new QTableView(grid);
    SetUpView(view);
    view->setModel(grid->model());
    view->setFocusPolicy(Qt::NoFocus);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFrameShape(QFrame::NoFrame);
    QPalette pal = view->palette();
    // Strips are painted in the button colour, which sets the fixed cells apart from the body.
    pal.setColor(QPalette::Base, grid->palette().color(QPalette::Button));
    view->setPalette(pal);
    // The grid filters the strip's mouse and wheel events; see eventFilter.
    view->viewport()->installEventFilter(grid);
    // Stays hidden until PlaceFrozenViews finds a non-zero height or width for it.
    view->hide();
    return view;
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent) : QTableWidget(parent)
{
    SetUpView(this);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab does not move between cells; event() decides where Tab goes.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    top_ = MakeFrozenView(this);
    left_ = MakeFrozenView(this);
    corner_ = MakeFrozenView(this);

    // Scrolling the table carries the strips along before Scroll reaches handlers, so they see the
    // strips already moved.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        SyncScroll();
        Q_EMIT Scroll();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        SyncScroll();
        Q_EMIT Scroll();
    });
    // A strip's range changes when its rows or columns are resized; its value may then have been
    // clamped, so it is set again from the table.
    connect(top_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { SyncScroll(); });
    connect(left_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { SyncScroll(); });
    // Rows or columns added by any path get the frozen layout.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { ApplyLayout(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { ApplyLayout(); });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { ApplyLayout(); });
    connect(model(), &QAbstractItemModel::columnsRemoved, this, [this] { ApplyLayout(); });

    // A new grid has two rows and two columns, laid out once here because the model signals above
    // only fire on later changes.
    setRowCount(2);
    setColumnCount(2);
    ApplyLayout();
}

FlexGrid::~FlexGrid() = default;

namespace {

// Runs a change of the grid's shape without letting it scroll: when rows or columns go, Qt moves the
// current cell and scrolls to where it lands, which could leave the first columns out of view.
template <class Change>
void WithoutScrolling(FlexGrid &grid, Change change)
{
    // Auto-scroll is switched off during the change. The horizontal position is then put back,
    // clamped to the new range: a value of 5 with a new maximum of 3 becomes 3.
    const bool scroll = grid.hasAutoScroll();
    grid.setAutoScroll(false);
    const int left = grid.horizontalScrollBar()->value();
    change();
    grid.horizontalScrollBar()->setValue(std::min(left, grid.horizontalScrollBar()->maximum()));
    grid.setAutoScroll(scroll);
}

} // namespace

void FlexGrid::SetRows(int rows)
{
    // Negative counts clamp to 0; the model signals then run ApplyLayout.
    WithoutScrolling(*this, [this, rows] { setRowCount(std::max(0, rows)); });
}

void FlexGrid::SetCols(int cols)
{
    WithoutScrolling(*this, [this, cols] { setColumnCount(std::max(0, cols)); });
}

void FlexGrid::SetFixedRows(int rows)
{
    // The fixed count may exceed the row count; every use takes min(fixedRows_, rowCount()), so 3
    // fixed rows on a 2-row grid fix both rows.
    fixedRows_ = std::max(0, rows);
    ApplyLayout();
}

void FlexGrid::SetFixedCols(int cols)
{
    fixedCols_ = std::max(0, cols);
    ApplyLayout();
}

bool FlexGrid::Contains(int row, int col) const
{
    return row >= 0 && col >= 0 && row < rowCount() && col < columnCount();
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::SetTextMatrix(int row, int col, const QString &text)
{
    if (!Contains(row, col))
        return;
    // Setting empty text on a cell without an item creates none, so untouched cells stay
    // item-less.
    if (text.isEmpty() && !item(row, col))
        return;
    Item(row, col)->setText(text);
}

// Removes the items (text and formatting) but keeps rows, columns, sizes and column alignments.
void FlexGrid::Clear() { clearContents(); }

// Creates the item on first use, aligned for its row kind, so a formatted cell starts with its
// column's alignment.
QTableWidgetItem *FlexGrid::Item(int row, int col)
{
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        ApplyDefaultAlignment(it, row, col);
        setItem(row, col, it);
    }
    return it;
}

void FlexGrid::ApplyDefaultAlignment(QTableWidgetItem *it, int row, int col) const
{
    // Fixed rows use fixedAlign_ and the others colAlign_; a column past the vector's end falls
    // back to the default.
    const auto &align = row < fixedRows_ ? fixedAlign_ : colAlign_;
    it->setTextAlignment(col < static_cast<int>(align.size()) ? align[col] : kDefaultAlignment);
}

double FlexGrid::ColWidth(int col) const
{
    // Out-of-range columns report 0 twips.
    if (col < 0 || col >= static_cast<int>(colWidth_.size()))
        return 0;
    return ToTwips(colWidth_[col]);
}

void FlexGrid::SetColWidth(int col, double tw)
{
    const int px = std::max(0, twips(tw));
    const int cols = columnCount();
    // A negative column sets every stored width, then relays the whole grid.
    if (col < 0) { // every column
        std::fill(colWidth_.begin(), colWidth_.end(), px);
        ApplyLayout();
        return;
    }
    if (col >= cols)
        return;
    colWidth_[col] = px;
    // Fixed columns are drawn by the left strip and the corner and set the strip's width, so the
    // whole layout is redone; scrollable ones live in the table and the top strip.
    if (col < std::min(fixedCols_, cols)) {
        left_->setColumnWidth(col, px);
        corner_->setColumnWidth(col, px);
        ApplyLayout(); // the fixed strip changes width
    } else {
        setColumnWidth(col, px);
        top_->setColumnWidth(col, px);
    }
}

double FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= static_cast<int>(rowHeight_.size()))
        return 0;
    // Reports at least the minimum, while the stored value keeps what was asked: a row set to 10
    // pixels under a 20-pixel minimum reports 20, and gets its 10 back when the minimum drops.
    return ToTwips(std::max(rowHeight_[row], rowHeightMin_));
}

void FlexGrid::SetRowHeight(int row, double tw)
{
    const int px = std::max(0, twips(tw));
    if (row < 0) {
        std::fill(rowHeight_.begin(), rowHeight_.end(), px);
        ApplyLayout();
        return;
    }
    if (row >= rowCount())
        return;
    // The row is checked here; SetRowHeightPixels itself trusts its caller.
    SetRowHeightPixels(row, px);
}

void FlexGrid::SetRowHeightPixels(int row, int px)
{
    rowHeight_[row] = px;
    const int h = std::max(px, rowHeightMin_);
    // Fixed rows go to the top strip and corner, scrollable ones to the table and the left strip,
    // each drawn at least rowHeightMin_ high.
    if (row < std::min(fixedRows_, rowCount())) {
        top_->setRowHeight(row, h);
        corner_->setRowHeight(row, h);
        ApplyLayout(); // the fixed strip changes height
    } else {
        setRowHeight(row, h);
        left_->setRowHeight(row, h);
    }
}

void FlexGrid::SetRowHeightMin(double tw)
{
    // Applied to every row through ApplyLayout; the stored heights stay as they were.
    rowHeightMin_ = std::max(0, twips(tw));
    ApplyLayout();
}

void FlexGrid::SetCellBackColor(int row, int col, const QColor &color)
{
    if (Contains(row, col))
        Item(row, col)->setBackground(color);
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->background().color() : QColor();
}

void FlexGrid::SetCellForeColor(int row, int col, const QColor &color)
{
    if (Contains(row, col))
        Item(row, col)->setForeground(color);
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->foreground().color() : QColor();
}

void FlexGrid::SetCellFont(int row, int col, const QFont &font)
{
    if (Contains(row, col))
        Item(row, col)->setFont(font);
}

QFont FlexGrid::CellFont(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    // A cell without an item reports the grid's font.
    return it ? it->font() : font();
}

void FlexGrid::SetCellAlignment(int row, int col, Qt::Alignment alignment)
{
    if (Contains(row, col))
        Item(row, col)->setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::CellAlignment(int row, int col) const
{
    const QTableWidgetItem *it = item(row, col);
    // Without an item the answer follows the same rule as ApplyDefaultAlignment, also for a
    // negative column.
    if (it)
        return Qt::Alignment(it->textAlignment());
    const auto &align = row < fixedRows_ ? fixedAlign_ : colAlign_;
    return col >= 0 && col < static_cast<int>(align.size()) ? align[col] : kDefaultAlignment;
}

void FlexGrid::SetColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= columnCount())
        return;
    // Kept for items created later; existing items of the scrollable rows are realigned, fixed
    // rows are left alone.
    colAlign_[col] = alignment;
    for (int r = fixedRows_; r < rowCount(); ++r)
        if (QTableWidgetItem *it = item(r, col))
            it->setTextAlignment(alignment);
}

void FlexGrid::SetFixedAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= columnCount())
        return;
    // The counterpart of SetColAlignment for the fixed rows only.
    fixedAlign_[col] = alignment;
    for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
        if (QTableWidgetItem *it = item(r, col))
            it->setTextAlignment(alignment);
}

// Row and col are the anchor, the corner where the block started, and rowSel and colSel are the
// current index. The selection's ranges are merged into one bounding block. Example: rows 2 to 5
// and columns 1 to 3 with the current index at (5,3) give row 2, col 1, rowSel 5, colSel 3. A
// current index outside the block counts as a one-cell selection; no current index gives all -1.
FlexGrid::Selection FlexGrid::CurrentSelection() const
{
    const QModelIndex cur = currentIndex();
    if (!cur.isValid())
        return {-1, -1, -1, -1};
    int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
    for (const QItemSelectionRange &r : selectionModel()->selection()) {
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
        left = std::min(left, r.left());
        right = std::max(right, r.right());
    }
    const int row = cur.row(), col = cur.column();
    if (bottom < 0 || row < top || row > bottom || col < left || col > right)
        return {row, col, row, col};
    // The current index is the far corner of the block; the block started at the opposite one.
    return {row == top ? bottom : top, col == left ? right : left, row, col};
}

int FlexGrid::Row() const { return CurrentSelection().row; }
int FlexGrid::Col() const { return CurrentSelection().col; }
int FlexGrid::RowSel() const { return CurrentSelection().rowSel; }
int FlexGrid::ColSel() const { return CurrentSelection().colSel; }

// Out-of-range cells are ignored, and so is a move to the cell that is already the whole
// selection. LeaveCell fires only when the anchor changes, before the move. ClearAndSelect
// collapses any block to the one cell.
void FlexGrid::SetCurrentCell(int row, int col)
{
    if (!Contains(row, col))
        return;
    const Selection s = CurrentSelection();
    if (s == Selection{row, col, row, col})
        return;
    if (s.row != row || s.col != col)
        Q_EMIT LeaveCell();
    // A cell made current from code does not scroll the grid; only the user's own moves do.
    const bool scroll = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(model()->index(row, col), QItemSelectionModel::ClearAndSelect);
    setAutoScroll(scroll);
}

// Unlike SetCurrentCell, scrolls the cell into view; KeyMove fires only when the selection really
// changed.
void FlexGrid::MoveByKey(int row, int col)
{
    const Selection before = CurrentSelection();
    SetCurrentCell(row, col);
    ShowCell(row, col);
    if (CurrentSelection() != before)
        Q_EMIT KeyMove();
}

void FlexGrid::ShowCell(int row, int col)
{
    // Fixed cells are never scrolled to: the strips always show them.
    if (Contains(row, col) && row >= std::min(fixedRows_, rowCount()) && col >= std::min(fixedCols_, columnCount()))
        scrollTo(model()->index(row, col));
}

// Keeps the anchor and moves the current index to the far corner without touching the selection,
// then selects the block. From an anchor at (2,1), SelectTo(5,3) selects rows 2 to 5, columns 1 to
// 3, and CurrentSelection still reports (2,1) as row and col.
void FlexGrid::SelectTo(int rowSel, int colSel)
{
    const Selection s = CurrentSelection();
    if (s.row < 0 || !Contains(rowSel, colSel))
        return;
    const QItemSelection block(model()->index(std::min(s.row, rowSel), std::min(s.col, colSel)),
                               model()->index(std::max(s.row, rowSel), std::max(s.col, colSel)));
    const bool scroll = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(model()->index(rowSel, colSel), QItemSelectionModel::NoUpdate);
    selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
    setAutoScroll(scroll);
}

QString FlexGrid::TextBlock(int row1, int col1, int row2, int col2) const
{
    // Corners are clamped to the grid and may come in either order; on an empty grid bottom lies
    // above top and the text is empty.
    const int top = std::max(0, std::min(row1, row2));
    const int bottom = std::min(rowCount() - 1, std::max(row1, row2));
    const int left = std::max(0, std::min(col1, col2));
    const int right = std::min(columnCount() - 1, std::max(col1, col2));
    QString text;
    // Columns are joined by tabs and rows by line ends, with none after the last: a 2x2 block
    // gives "a\tb\nc\td".
    for (int r = top; r <= bottom; ++r) {
        if (r > top)
            text += QLatin1Char('\n');
        for (int c = left; c <= right; ++c) {
            if (c > left)
                text += QLatin1Char('\t');
            text += TextMatrix(r, c);
        }
    }
    return text;
}

QString FlexGrid::SelectionText() const
{
    const Selection s = CurrentSelection();
    if (s.row < 0)
        return {};
    return TextBlock(s.row, s.col, s.rowSel, s.colSel);
}

int FlexGrid::TopRow() const
{
    // The table hides its fixed rows, so the row at the top of its viewport is the first
    // scrollable row shown; with none shown, the first scrollable index stands in.
    const int row = rowAt(0);
    return row >= 0 ? row : std::min(fixedRows_, rowCount());
}

void FlexGrid::SetTopRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // Per-item scrolling counts from the first scrollable row: with one fixed row, row 5 becomes
    // scroll value 4, and a fixed row becomes 0.
    verticalScrollBar()->setValue(std::max(0, row - std::min(fixedRows_, rowCount())));
}

int FlexGrid::LeftCol() const
{
    const int col = columnAt(0);
    return col >= 0 ? col : std::min(fixedCols_, columnCount());
}

void FlexGrid::SetLeftCol(int col)
{
    if (col < 0 || col >= columnCount())
        return;
    horizontalScrollBar()->setValue(std::max(0, col - std::min(fixedCols_, columnCount())));
}

// The rectangle in the grid's own coordinates. Fixed cells are measured from where the strip
// begins, left of and above the viewport, by adding the sizes before them. With fixed widths 40
// and 20 and the viewport at x 62, column 1 starts at 62 - 60 + 40 = 42. Scrollable cells take the
// table's viewport position.
QRect FlexGrid::CellRect(int row, int col) const
{
    if (!Contains(row, col))
        return {};
    const QRect vp = viewport()->geometry();
    const int fr = std::min(fixedRows_, rowCount());
    const int fc = std::min(fixedCols_, columnCount());
    int x = vp.x() - FixedWidthPixels();
    if (col < fc) {
        for (int c = 0; c < col; ++c)
            x += colWidth_[c];
    } else {
        x = vp.x() + columnViewportPosition(col);
    }
    int y = vp.y() - FixedHeightPixels();
    if (row < fr) {
        for (int r = 0; r < row; ++r)
            y += std::max(rowHeight_[r], rowHeightMin_);
    } else {
        y = vp.y() + rowViewportPosition(row);
    }
    return {x, y, colWidth_[col], std::max(rowHeight_[row], rowHeightMin_)};
}

// Geometry of the anchor cell in twips; with no current cell, Row() is -1, CellRect is empty and
// each reports 0.
double FlexGrid::CellLeft() const { return ToTwips(CellRect(Row(), Col()).x()); }
double FlexGrid::CellTop() const { return ToTwips(CellRect(Row(), Col()).y()); }
double FlexGrid::CellWidth() const { return ToTwips(CellRect(Row(), Col()).width()); }
double FlexGrid::CellHeight() const { return ToTwips(CellRect(Row(), Col()).height()); }

int FlexGrid::FixedHeightPixels() const
{
    int h = 0;
    // The model may announce new rows before the layout has sized its own lists for them.
    for (int r = 0; r < std::min({fixedRows_, rowCount(), static_cast<int>(rowHeight_.size())}); ++r)
        h += std::max(rowHeight_[r], rowHeightMin_);
    return h;
}

int FlexGrid::FixedWidthPixels() const
{
    int w = 0;
    for (int c = 0; c < std::min({fixedCols_, columnCount(), static_cast<int>(colWidth_.size())}); ++c)
        w += colWidth_[c];
    return w;
}

void FlexGrid::ApplyLayout()
{
    const int rows = rowCount(), cols = columnCount();
    // resize keeps existing sizes and gives only new rows and columns the defaults; rows removed
    // and added again come back at the default height.
    rowHeight_.resize(rows, kDefaultRowHeight);
    colWidth_.resize(cols, kDefaultColWidth);
    colAlign_.resize(cols, kDefaultAlignment);
    fixedAlign_.resize(cols, kDefaultAlignment);
    const int fr = std::min(fixedRows_, rows);
    const int fc = std::min(fixedCols_, cols);

    // The table shows the scrollable block, the strips the fixed rows and columns beside it.
    for (int r = 0; r < rows; ++r) {
        const bool fixed = r < fr;
        const int h = std::max(rowHeight_[r], rowHeightMin_);
        // Each row is shown in exactly the two views that draw its kind: fixed rows in the top
        // strip and corner, the others in the table and the left strip.
        setRowHidden(r, fixed);
        left_->setRowHidden(r, fixed);
        top_->setRowHidden(r, !fixed);
        corner_->setRowHidden(r, !fixed);
        if (fixed) {
            top_->setRowHeight(r, h);
            corner_->setRowHeight(r, h);
        } else {
            setRowHeight(r, h);
            left_->setRowHeight(r, h);
        }
    }
    for (int c = 0; c < cols; ++c) {
        const bool fixed = c < fc;
        // Columns follow the same split: fixed ones in the left strip and corner, the others in
        // the table and the top strip.
        setColumnHidden(c, fixed);
        top_->setColumnHidden(c, fixed);
        left_->setColumnHidden(c, !fixed);
        corner_->setColumnHidden(c, !fixed);
        if (fixed) {
            left_->setColumnWidth(c, colWidth_[c]);
            corner_->setColumnWidth(c, colWidth_[c]);
        } else {
            setColumnWidth(c, colWidth_[c]);
            top_->setColumnWidth(c, colWidth_[c]);
        }
    }

    // The table's own headers keep the room where the strips lie.
    const int topH = FixedHeightPixels();
    const int leftW = FixedWidthPixels();
    // The headers are sized to the strips so the viewport starts where the strips end, and hidden
    // at 0 so they take no room.
    horizontalHeader()->setFixedHeight(topH);
    horizontalHeader()->setVisible(topH > 0);
    verticalHeader()->setFixedWidth(leftW);
    verticalHeader()->setVisible(leftW > 0);
    // Moves the viewport to fit the new header sizes and places the strips through the override
    // below.
    updateGeometries();
}

void FlexGrid::updateGeometries()
{
    // Qt calls this on resizes and header changes; running PlaceFrozenViews after it keeps the
    // strips on the headers' room.
    QTableWidget::updateGeometries();
    PlaceFrozenViews();
}

void FlexGrid::PlaceFrozenViews()
{
    // Moving the strips and syncing their scroll bars can bring Qt back into updateGeometries;
    // placing_ stops that recursion.
    if (!top_ || placing_)
        return;
    placing_ = true;
    const QRect vp = viewport()->geometry();
    const int topH = FixedHeightPixels();
    const int leftW = FixedWidthPixels();
    // The corner sits above and left of the viewport, the top strip above it as wide as the
    // viewport, the left strip beside it as high.
    corner_->setGeometry(vp.x() - leftW, vp.y() - topH, leftW, topH);
    top_->setGeometry(vp.x(), vp.y() - topH, vp.width(), topH);
    left_->setGeometry(vp.x() - leftW, vp.y(), leftW, vp.height());
    corner_->setVisible(topH > 0 && leftW > 0);
    top_->setVisible(topH > 0);
    left_->setVisible(leftW > 0);
    // Raised so the strips cover the headers they stand in for.
    corner_->raise();
    top_->raise();
    left_->raise();
    SyncScroll();
    placing_ = false;
}

void FlexGrid::SyncScroll()
{
    if (!top_)
        return;
    // All views scroll per item, so equal values align rows and columns. The top strip follows
    // only horizontally and the left strip only vertically; the corner never scrolls.
    top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

QPoint FlexGrid::ToGrid(const QWidget *from, const QPoint &pos) const { return from->mapTo(this, pos); }

bool FlexGrid::EmitSelChangeIfChanged(const Selection &before)
{
    // True when a change was reported, so keyPressEvent can add KeyMove.
    if (CurrentSelection() == before)
        return false;
    Q_EMIT SelChange();
    return true;
}

QModelIndex FlexGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableWidget::moveCursor(cursorAction, modifiers);
    const Selection s = CurrentSelection();
    // LeaveCell fires before Qt moves the current index, and only for an unshifted move to another
    // cell; Shift+arrow extends the block and keeps the anchor.
    if (next.isValid() && !(modifiers & Qt::ShiftModifier) && (next.row() != s.row || next.column() != s.col))
        Q_EMIT LeaveCell();
    return next;
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex target = indexAt(pos);
    if (event->button() == Qt::LeftButton && target.isValid()) {
        const Selection before = CurrentSelection();
        // LeaveCell fires before Qt handles the press, while handlers still see the old cell as
        // current.
        if (!(event->modifiers() & Qt::ShiftModifier) && (target.row() != before.row || target.column() != before.col))
            Q_EMIT LeaveCell();
        QTableWidget::mousePressEvent(event);
        EmitSelChangeIfChanged(before);
    } else {
        // Only the left button selects; the others leave the selection for the copy menu.
        setFocus(Qt::MouseFocusReason);
        // Only the grid takes the focus; the press is not passed to the table.
        event->accept();
    }
    // MouseDown fires for every button, in twips relative to the grid widget rather than its
    // viewport.
    const QPoint g = ToGrid(viewport(), pos);
    Q_EMIT MouseDown(VbKey::Button(event->button()), VbKey::Shift(event->modifiers()), ToTwips(g.x()), ToTwips(g.y()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const Selection before = CurrentSelection();
        QTableWidget::mouseReleaseEvent(event);
        EmitSelChangeIfChanged(before);
    }
    const QPoint g = ToGrid(viewport(), event->position().toPoint());
    Q_EMIT MouseUp(VbKey::Button(event->button()), VbKey::Shift(event->modifiers()), ToTwips(g.x()), ToTwips(g.y()));
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    const Selection before = CurrentSelection();
    QTableWidget::mouseMoveEvent(event);
    EmitSelChangeIfChanged(before);
    const QPoint g = ToGrid(viewport(), event->position().toPoint());
    Q_EMIT MouseMove(VbKey::Buttons(event->buttons()), VbKey::Shift(event->modifiers()), ToTwips(g.x()),
                     ToTwips(g.y()));
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // A double click of another button counts as a press; a left double click only raises
        // DblClick and leaves the selection.
        mousePressEvent(event);
        return;
    }
    Q_EMIT DblClick();
}

bool FlexGrid::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The leave-tab keys move the focus out of the grid in the chain, forward or back.
        if (VbKey::IsLeaveTab(*key)) {
            LeaveByTab(VbKey::TabForward(*key));
            return true;
        }
        // Qt would move the focus on Tab before the key reaches keyPressEvent.
        if (tabToHandlers_ && VbKey::IsFocusTab(*key)) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QTableWidget::event(event);
}

void FlexGrid::LeaveByTab(bool next)
{
    // Focus is taken first so that the chain is walked from the grid.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    // From the grid's place in the focus chain, never the editor's: the editor lies after the grid.
    QTableWidget::focusNextPrevChild(next);
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
        return;
    // Reached by the keyboard: the keys act on the current cell, so it is a cell the user sees. One
    // hidden under the fixed rows and columns or scrolled away gives way to the first cell shown; the
    // grid does not scroll.
    const int fr = std::min(fixedRows_, rowCount());
    const int fc = std::min(fixedCols_, columnCount());
    // With no scrollable cell, here 3 fixed rows on a 3-row grid, the current cell is left as it
    // is.
    if (fr >= rowCount() || fc >= columnCount())
        return;
    if (Row() < fr || Col() < fc || !CellRect(Row(), Col()).intersects(viewport()->geometry()))
        SetCurrentCell(TopRow(), LeftCol());
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // A handler that swallowed the key stops it here, navigation keys included.
    if (VbKey::KeyDownSwallowed(*event, [this](int &code, int shift) { Q_EMIT KeyDown(code, shift); })) {
        event->accept();
        return;
    }
    int ascii = VbKey::KeyAscii(*event);
    if (ascii != 0)
        Q_EMIT KeyPress(ascii);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const Selection before = CurrentSelection();
        QTableWidget::keyPressEvent(event);
        // KeyMove fires only when the key actually changed the selection; a Right at the last
        // column raises neither signal.
        if (EmitSelChangeIfChanged(before))
            Q_EMIT KeyMove();
        return;
    }
    default:
        event->accept(); // typed keys go to the page's handlers only, never to an in-place search
        return;
    }
}

void FlexGrid::FixedCellPressed(int row, int col)
{
    const int fr = std::min(fixedRows_, rowCount());
    const int fc = std::min(fixedCols_, columnCount());
    const Selection before = CurrentSelection();
    // A press on a left-strip cell of a scrollable row selects that row's scrollable cells. With
    // one fixed row and column on a 10x5 grid, (4,0) makes (4,1) current and selects through
    // (4,4). Presses on the corner select nothing.
    if (row >= fr && col < fc && fc < columnCount()) { // a row header: the whole row
        SetCurrentCell(row, fc);
        SelectTo(row, columnCount() - 1);
    } else if (row < fr && col >= fc && fr < rowCount()) { // a column header: the whole column
        SetCurrentCell(fr, col);
        SelectTo(rowCount() - 1, col);
    }
    EmitSelChangeIfChanged(before);
}

bool FlexGrid::eventFilter(QObject *watched, QEvent *event)
{
    QTableView *view = nullptr;
    // Only the three strip viewports are handled here; any other watched object gets the default
    // filtering.
    for (QTableView *v : {top_, left_, corner_})
        if (v && watched == v->viewport())
            view = v;
    if (!view)
        return QTableWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint pos = me->position().toPoint();
        setFocus(Qt::MouseFocusReason);
        // A left double click on a strip raises DblClick only, without the header selection of a
        // press.
        if (event->type() == QEvent::MouseButtonDblClick && me->button() == Qt::LeftButton) {
            Q_EMIT DblClick();
            return true;
        }
        if (me->button() == Qt::LeftButton) {
            const QModelIndex index = view->indexAt(pos);
            if (index.isValid())
                FixedCellPressed(index.row(), index.column());
        }
        const QPoint g = ToGrid(view->viewport(), pos);
        Q_EMIT MouseDown(VbKey::Button(me->button()), VbKey::Shift(me->modifiers()), ToTwips(g.x()), ToTwips(g.y()));
        // Strip mouse events are consumed, so a strip never acts on them itself.
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint g = ToGrid(view->viewport(), me->position().toPoint());
        Q_EMIT MouseUp(VbKey::Button(me->button()), VbKey::Shift(me->modifiers()), ToTwips(g.x()), ToTwips(g.y()));
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        const QPoint g = ToGrid(view->viewport(), me->position().toPoint());
        Q_EMIT MouseMove(VbKey::Buttons(me->buttons()), VbKey::Shift(me->modifiers()), ToTwips(g.x()), ToTwips(g.y()));
        return true;
    }
    case QEvent::Wheel:
        // Wheel turns over a strip scroll the table, and the strips follow through SyncScroll.
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    default:
        return QTableWidget::eventFilter(watched, event);
    }
}
