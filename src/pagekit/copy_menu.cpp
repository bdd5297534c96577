#include "copy_menu.h"

#include "platform/flex_grid.h"
#include "shapedata/vb_format.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <array>

namespace {

// What the menu offers on each page, by page number.
struct PageRule {
    bool rowLabel;     // the current row's column-0 text can be copied
    bool secondColumn; // the current row's column-1 text can be copied
    bool headerLine;   // Copy All writes a header line from row 0, then the data rows
};
constexpr std::array<PageRule, 5> kRules{{
    {true, false, false}, // Browse Sections: the property sheet
    {true, true, true},   // Find Sections: the result table
    {true, true, true},   // View All: the table
    {true, false, false}, // Allowable Beam Load: the property grid
    {false, false, true}, // Connection Design: the bolt grid
}};

const PageRule *RuleOf(int page)
{
    return page >= 0 && page < static_cast<int>(kRules.size()) ? &kRules[page] : nullptr;
}

// A cell's line break written as a blank, so that each grid row stays one line of the copy.
QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Rows `first` to `last` of every column: cells joined by tabs, rows by "\n", none after the last.
QString OneLineRows(const FlexGrid &grid, int first, int last)
{
    QString text;
    for (int r = first; r <= last; ++r) {
        if (r > first)
            text += QLatin1Char('\n');
        for (int c = 0; c < grid.Cols(); ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            text += OneLine(grid.TextMatrix(r, c));
        }
    }
    return text;
}

// The middle of the grid's current cell, or the point of the cells shown nearest to it.
QPoint CurrentCellPoint(const FlexGrid &grid)
{
    // The fixed rows and columns lie above and left of the scrolling cells.
    const QRect shown(grid.contentsRect().topLeft(), grid.viewport()->geometry().bottomRight());
    const QRect cell = grid.CellRect(grid.Row(), grid.Col());
    if (cell.isEmpty())
        return shown.topLeft();
    const QPoint middle = cell.center();
    return {std::clamp(middle.x(), shown.left(), shown.right()), std::clamp(middle.y(), shown.top(), shown.bottom())};
}

} // namespace

const QString CopyMenu::kRowPrefix = QStringLiteral(u"Copy -\u00BB    ");

CopyMenu::CopyMenu(std::function<int()> page, std::function<FlexGrid *(int)> gridOf, std::function<bool()> mouseSelect,
                   QWidget *parent)
    : QMenu(QStringLiteral("Edit1"), parent),
      page_(std::move(page)),
      gridOf_(std::move(gridOf)),
      mouseSelect_(std::move(mouseSelect))
{
    setObjectName(QStringLiteral("mnuEdit1"));
    selection_ = addAction(QStringLiteral("Copy Selection       "), this, &CopyMenu::mnuCopySelection1a_Click);
    selection_->setObjectName(QStringLiteral("mnuCopySelection1a"));
    addSeparator();
    rowLabel_ = addAction(QString(), this, &CopyMenu::mnuCopySelection1b_Click);
    rowLabel_->setObjectName(QStringLiteral("mnuCopySelection1b"));
    addSeparator();
    secondCol_ = addAction(QString(), this, &CopyMenu::mnuCopySelection1c_Click);
    secondCol_->setObjectName(QStringLiteral("mnuCopySelection1c"));
    addSeparator();
    all_ = addAction(QStringLiteral("Copy All  (including Row && Column headers)"), this,
                     &CopyMenu::mnuCopySelection1d_Click);
    all_->setObjectName(QStringLiteral("mnuCopySelection1d"));
    addSeparator();
    addAction(QStringLiteral("Exit"))->setObjectName(QStringLiteral("mnuDummyExit"));
    selection_->setEnabled(false);
    rowLabel_->setEnabled(false);
    secondCol_->setEnabled(false);
    connect(this, &QMenu::aboutToShow, this, &CopyMenu::mnuEdit1_Click);
}

FlexGrid *CopyMenu::PageGrid(int page) const { return RuleOf(page) ? gridOf_(page) : nullptr; }

bool CopyMenu::HasClipSelection(const FlexGrid &grid)
{
    const int r1 = std::min(grid.Row(), grid.RowSel()), r2 = std::max(grid.Row(), grid.RowSel());
    const int c1 = std::min(grid.Col(), grid.ColSel()), c2 = std::max(grid.Col(), grid.ColSel());
    if (r1 < 0 || c1 < 0)
        return false;
    // Cell by cell, so that a line feed inside a cell counts as text while row ends do not.
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            for (const QChar ch : grid.TextMatrix(r, c))
                if (ch != u'\t' && ch != u'\r' && ch != u' ')
                    return true;
    return false;
}

void CopyMenu::mnuEdit1_Click()
{
    const int page = page_();
    const PageRule *rule = RuleOf(page);
    FlexGrid *grid = PageGrid(page);
    if (!rule)
        return;
    const bool e = grid && mouseSelect_() && HasClipSelection(*grid);
    selection_->setEnabled(e);
    rowLabel_->setEnabled(rule->rowLabel && e);
    rowLabel_->setText(kRowPrefix + (rule->rowLabel && e ? grid->TextMatrix(grid->Row(), 0) : QString()));
    secondCol_->setEnabled(rule->secondColumn && e);
    secondCol_->setText(kRowPrefix + (rule->secondColumn && e ? grid->TextMatrix(grid->Row(), 1) : QString()));
}

void CopyMenu::PopupAtCurrentCell(const FlexGrid &grid) { popup(grid.mapToGlobal(CurrentCellPoint(grid))); }

void CopyMenu::PutOnClipboard(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (!text.isNull())
        clipboard->setText(text);
}

void CopyMenu::mnuCopySelection1a_Click()
{
    const FlexGrid *grid = PageGrid(page_());
    PutOnClipboard(grid ? grid->SelectionText() : QString());
}

void CopyMenu::mnuCopySelection1b_Click()
{
    const FlexGrid *grid = PageGrid(page_());
    PutOnClipboard(grid && grid->Row() >= 0 ? grid->TextMatrix(grid->Row(), 0) : QString());
}

void CopyMenu::mnuCopySelection1c_Click()
{
    const int page = page_();
    const PageRule *rule = RuleOf(page);
    const FlexGrid *grid = PageGrid(page);
    PutOnClipboard(rule && rule->secondColumn && grid && grid->Row() >= 0 ? grid->TextMatrix(grid->Row(), 1)
                                                                          : QString());
}

QString CopyMenu::CopyAllText(int page, const FlexGrid &grid)
{
    const PageRule *rule = RuleOf(page);
    if (!rule)
        return {};
    const int lastRow = grid.Rows() - 1;
    if (!rule->headerLine)
        return OneLineRows(grid, 0, lastRow);
    QString header;
    for (int c = 0; c < grid.Cols(); ++c) {
        const QString text = OneLine(VbFormat::TrimBlanks(grid.TextMatrix(0, c)).toString());
        if (header.isEmpty())
            header = text;
        else
            header += QLatin1Char('\t') + text;
    }
    return header + QLatin1Char('\n') + OneLineRows(grid, 1, lastRow);
}

void CopyMenu::mnuCopySelection1d_Click()
{
    const int page = page_();
    FlexGrid *grid = PageGrid(page);
    if (!grid)
        return;
    PutOnClipboard(CopyAllText(page, *grid));
    // The copy leaves the current cell alone, selected by itself.
    grid->SetCurrentCell(grid->Row(), grid->Col());
}
