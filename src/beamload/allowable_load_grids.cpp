/*
 * Fills a three-column property grid (symbol, value, unit) for one beam section from the Browse
 * sheet of its family. FillGrid picks the W, S or C sheet from the category index, and the three
 * named fillers take the size text from a combo box. Every path ends in Fill, which reads the
 * section's record once by its size text, lays out the header row and the fixed symbol column,
 * then writes one grid row per sheet row. A category index outside the six beam families leaves
 * the grid untouched.
 */
#include "allowable_load_grids.h"

#include "browse/browse_sheets.h"
#include "platform/connection.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"

#include <QComboBox>

namespace Shape_Init_For_AllowableLoad {

namespace {

// Twips.
constexpr double kRowHeightMin = 350;
constexpr double kHeaderRowHeight = 400;
// Widths of the Property, Value and Unit columns, in the order the header row names them.
constexpr double kColWidths[3] = {1300, 1350, 1350};

const QColor kLightCyan(0xC0, 0xFF, 0xFF);
const QColor kHeaderRed(0xFF, 0x00, 0x00);
const QColor kSymbolBlue(0x00, 0x00, 0xFF);

// The grid shows the Browse sheet's unit with "in" for "in.".
QString UnitText(const BrowseSheet::Row &row)
{
    // Only a unit that is exactly "in." is shortened; every other unit text passes through
    // unchanged.
    QString unit = BrowseSheet::UnitText(row, BrowseSheet::kProfileUS);
    return unit == QLatin1String("in.") ? QStringLiteral("in") : unit;
}

void Fill(FlexGrid &grid, const BrowseSheet::Sheet &sheet, const QString &sizeText)
{
    Recordset record;
    // The record is read before any layout work; ValueText later takes each row's value from it,
    // so it must sit on the section's first record.
    DataProc::ReadShapeTable(DataProc::ShapeQuery::BySection(sizeText), record);
    record.MoveFirst();

    const int n = static_cast<int>(sheet.rows.size());
    // One grid row per sheet row plus the header: a sheet of 20 rows gives 21 grid rows, with row
    // 0 fixed.
    grid.SetRows(n + 1);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetRowHeightMin(kRowHeightMin);
    for (int c = 0; c < 3; ++c)
        grid.SetColWidth(c, kColWidths[c]);
    grid.SetRowHeight(0, kHeaderRowHeight);
    QFont font = grid.font();
    font.setFamily(QStringLiteral("Tahoma"));
    grid.setFont(font);
    const QString headers[3] = {QStringLiteral("Property"), QStringLiteral("Value"), QStringLiteral("Unit")};
    for (int c = 0; c < 3; ++c) {
        grid.SetCellBackColor(0, c, kLightCyan);
        grid.SetCellForeColor(0, c, kHeaderRed);
        grid.SetCellAlignment(0, c, Qt::AlignCenter);
        grid.SetTextMatrix(0, c, headers[c]);
    }
    for (int r = 1; r <= n; ++r) {
        grid.SetCellAlignment(r, 0, Qt::AlignCenter);
        grid.SetCellForeColor(r, 0, kSymbolBlue);
        grid.SetCellAlignment(r, 1, Qt::AlignRight | Qt::AlignVCenter);
        grid.SetCellAlignment(r, 2, Qt::AlignCenter);
    }
    for (int i = 0; i < n; ++i) {
        const BrowseSheet::Row &row = sheet.rows[i];
        grid.SetTextMatrix(i + 1, 0, BrowseSheet::SymbolText(row));
        grid.SetTextMatrix(i + 1, 1,
                           BrowseSheet::ValueText(row, record, BrowseSheet::kProfileUS, BrowseSheet::kDimDecimal));
        grid.SetTextMatrix(i + 1, 2, UnitText(row));
    }
    // Leaves the current cell on the last row's Unit column; with an empty sheet (n = 0) that cell
    // is in the header row.
    grid.SetCurrentCell(n, 2);
}

} // namespace

void FillGrid(FlexGrid &grid, int categoryIndex, const QString &sizeText)
{
    // W, M and HP share the W sheet, and C and MC share the C sheet.
    switch (categoryIndex) {
    case ShapeCategory::W:
    case ShapeCategory::M:
    case ShapeCategory::HP:
        Fill(grid, BrowseSheet::WShape(), sizeText);
        break;
    case ShapeCategory::S:
        Fill(grid, BrowseSheet::SShape(), sizeText);
        break;
    case ShapeCategory::C:
    case ShapeCategory::MC:
        Fill(grid, BrowseSheet::CShape(), sizeText);
        break;
    default:
        break;
    }
}

// These take the sheet from their own name and never look at the page's category.
void Fill_zWShape(FlexGrid &grid, const QComboBox &sizeList)
{
    Fill(grid, BrowseSheet::WShape(), sizeList.currentText());
}
void Fill_zSShape(FlexGrid &grid, const QComboBox &sizeList)
{
    Fill(grid, BrowseSheet::SShape(), sizeList.currentText());
}
void Fill_zCShape(FlexGrid &grid, const QComboBox &sizeList)
{
    Fill(grid, BrowseSheet::CShape(), sizeList.currentText());
}

} // namespace Shape_Init_For_AllowableLoad
