/*
 * Writes one property sheet into the Browse Sections grid, using a Sheet that describes its rows.
 * A label pass (labelsOnly) resets row heights and writes symbols and meanings, clearing values
 * and units. A value pass reads one section's record through DataProc and writes only the value
 * and unit columns, leaving the labels from an earlier label pass in place. Each family's wrapper
 * only picks its Sheet and calls Fill.
 */
#include "sheet_filler.h"

#include "platform/connection.h"
#include "platform/flex_grid.h"

namespace BrowseSheet {

namespace {

// Heights of a one-line and a two-line row, in twips; the two-line height is double the single.
constexpr double kRowHeight = 345;        // twips
constexpr double kTwoLineRowHeight = 690; // twips
const QColor kSymbolColor(0, 0, 255);

DataProc::ShapeQuery QueryFor(const Sheet &sheet, const QString &sizeText)
{
    // The sheet's key is added to the section query, so the same size text can be looked up in
    // each family's table.
    DataProc::ShapeQuery q = DataProc::ShapeQuery::BySection(sizeText);
    q.key = sheet.key;
    return q;
}

} // namespace

void Fill(FlexGrid &grid, const Sheet &sheet, const QString &sizeText, int profile, int dimStyle, bool labelsOnly)
{
    Recordset record;
    if (!labelsOnly) {
        // In the label pass no record is read, and record stays unopened.
        DataProc::ReadShapeTable(QueryFor(sheet, sizeText), record);
        record.MoveFirst();
    }
    // Under the SI profile no length is written as feet-inch text.
    const int style = profile == kProfileSI ? kDimDecimal : dimStyle;

    const int last = sheet.GridRows() - 1;
    // The empty rows below the properties are dropped and added anew, so none keeps a text or format.
    grid.SetRows(static_cast<int>(sheet.rows.size()) + 1);
    if (sheet.emptyRows > 0)
        grid.SetRows(sheet.GridRows());
    // Formats cover every row up to last, including the empty rows re-added below the properties.
    for (int r = 1; r <= last; ++r) {
        // Every row is first reset to single height; the second loop then raises two-line rows, so
        // this order must be kept.
        if (labelsOnly && grid.RowHeight(r) != kRowHeight)
            grid.SetRowHeight(r, kRowHeight);
        grid.SetCellAlignment(r, 0, Qt::AlignCenter);
        grid.SetCellForeColor(r, 0, kSymbolColor);
        grid.SetCellAlignment(r, 1, Qt::AlignRight | Qt::AlignVCenter);
        grid.SetCellAlignment(r, 2, Qt::AlignCenter);
        grid.SetCellAlignment(r, 3, Qt::AlignLeft | Qt::AlignVCenter);
    }

    for (int i = 0; i < static_cast<int>(sheet.rows.size()); ++i) {
        const Row &row = sheet.rows[i];
        // Sheet row i sits in grid row i + 1, below the heads.
        const int r = i + 1;
        if (labelsOnly) {
            if (HasTwoLines(row))
                grid.SetRowHeight(r, kTwoLineRowHeight);
            grid.SetTextMatrix(r, 0, SymbolText(row));
            grid.SetTextMatrix(r, 3, MeaningText(row));
            // The values of the previous sheet belong to another section.
            grid.SetTextMatrix(r, 1, QString());
            // In the label pass a unit is written only for the sheet's unitInLabelModeRow, if it
            // names a row.
            grid.SetTextMatrix(r, 2, r == sheet.unitInLabelModeRow ? UnitText(row, profile) : QString());
        } else {
            grid.SetTextMatrix(r, 1, ValueText(row, record, profile, style));
            // The unitAlwaysEmptyRow gets no unit in the value pass.
            grid.SetTextMatrix(r, 2, r == sheet.unitAlwaysEmptyRow ? QString() : UnitText(row, profile));
        }
    }
    grid.SetCurrentCell(last, 3);
}

} // namespace BrowseSheet

void WShape_Initializer::Fill_WShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                     bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::WShape(), sizeText, profile, dimStyle, labelsOnly);
}
void SShape_Initializer::Fill_SShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                     bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::SShape(), sizeText, profile, dimStyle, labelsOnly);
}
void CShape_Initializer::Fill_CShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                     bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::CShape(), sizeText, profile, dimStyle, labelsOnly);
}
void WTShape_Initializer::Fill_WTShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                       bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::WTShape(), sizeText, profile, dimStyle, labelsOnly);
}
void STShape_Initializer::Fill_STShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                       bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::STShape(), sizeText, profile, dimStyle, labelsOnly);
}
void HSSRec_Initializer::Fill_HSSRec(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                     bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::HssRec(), sizeText, profile, dimStyle, labelsOnly);
}
void HSSSqr_Initializer::Fill_HSSSqr(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                     bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::HssSqr(), sizeText, profile, dimStyle, labelsOnly);
}
void HSSRnd_Initializer::Fill_HSSRnd(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                     bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::HssRnd(), sizeText, profile, dimStyle, labelsOnly);
}
// Pipe's sheet is queried by the SI size text, which Fill receives as its sizeText.
void Pipe_Initializer::Fill_Pipe(FlexGrid &grid, const QString &siSizeText, int profile, int dimStyle, bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::Pipe(), siSizeText, profile, dimStyle, labelsOnly);
}
void EqSAngle_Initializer::Fill_EqSAngle(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                         bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::SingleAngle(), sizeText, profile, dimStyle, labelsOnly);
}
void EqDAngle_Initializer::Fill_EqDAngle(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                         bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::DoubleAngleEq(), sizeText, profile, dimStyle, labelsOnly);
}
void UnEqDAngle_Initializer::Fill_UnEqDAngle(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle,
                                             bool labelsOnly)
{
    BrowseSheet::Fill(grid, BrowseSheet::DoubleAngleUnEq(), sizeText, profile, dimStyle, labelsOnly);
}
