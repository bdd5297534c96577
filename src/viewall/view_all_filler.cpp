/*
 * Turns a table definition and the records of one shape category into grid contents. Fill reads
 * the sections, lays out the grid with LayOutTable, binds every column to the records once with
 * BindColumns, then walks the records and writes one row each through WriteRow. FillCategory picks
 * the family filler for a category index, and that filler calls Fill with its own table.
 * DescribeCell works the other way: it reads a written cell back together with its header to build
 * the status and spoken texts. A whole fill runs while one PaintingHeld holds the grid's painting
 * back.
 */
#include "view_all_filler.h"

#include "platform/connection.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "shapedata/spoken_words.h"
#include "shapedata/vb_format.h"

#include <QFont>

#include <algorithm>
#include <vector>

namespace ViewAll {

namespace {

// Every header cell gets these colours, one cell at a time, in LayOut.
const QColor kHeaderBack(0xC0, 0xFF, 0xFF);      // light cyan
const QColor kHeaderText(0xFF, 0x00, 0x00);      // red
const QColor kDesignationText(0x00, 0x00, 0x80); // navy
// Only the family is set; LayOut copies the grid's current font, so its size and style stay as
// they were.
const QString kGridFont = QStringLiteral("Tahoma");
constexpr Qt::Alignment kCentred = Qt::AlignCenter;
// The two blanks that end every value text are its right margin.
constexpr Qt::Alignment kValueAlignment = Qt::AlignRight | Qt::AlignVCenter;

// Row 0 is the fixed header, and the designation columns stay fixed when the grid scrolls. Rows
// are set only when `rows` is positive, so 0 keeps the count the grid has after Clear. Columns 0
// and 1 get the table's designation width, and every later column gets the one value width.
void LayOut(FlexGrid &grid, const Table &table, int rows)
{
    grid.Clear();
    if (rows > 0)
        grid.SetRows(rows);
    grid.SetCols(table.Cols());
    grid.SetFixedRows(1);
    grid.SetFixedCols(Table::kDesignationCols);
    grid.SetRowHeightMin(kRowHeightMin);
    grid.SetColWidth(0, table.designationWidth);
    grid.SetColWidth(1, table.designationWidth);
    grid.SetRowHeight(0, kHeaderRowHeight);
    QFont font = grid.font();
    font.setFamily(kGridFont);
    grid.setFont(font);
    // The column alignment covers the body rows; each header cell is then centred on its own,
    // which overrides the right alignment of value columns in row 0.
    for (int c = 0; c < grid.Cols(); ++c) {
        const bool designation = c < Table::kDesignationCols;
        if (!designation)
            grid.SetColWidth(c, kValueColWidth);
        grid.SetColAlignment(c, designation ? kCentred : kValueAlignment);
        grid.SetCellAlignment(0, c, kCentred);
        grid.SetCellBackColor(0, c, kHeaderBack);
        grid.SetCellForeColor(0, c, kHeaderText);
    }
}

// Value headers begin right after the designation columns and follow the order of table.columns,
// so the header in column c sits over the value that WriteRow writes in column c.
void WriteHeader(FlexGrid &grid, const Table &table, int profile)
{
    grid.SetTextMatrix(0, 0, UsDesignationHeader());
    grid.SetTextMatrix(0, 1, SiDesignationHeader());
    int c = Table::kDesignationCols;
    for (const Column &column : table.columns)
        grid.SetTextMatrix(0, c++, HeaderText(column, profile));
}

} // namespace

void LayOutTable(FlexGrid &grid, const Table &table, int rows, int profile)
{
    LayOut(grid, table, rows);
    WriteHeader(grid, table, profile);
}

// Each column is bound once per fill, so the row loop does no column lookups. The result keeps the
// order of table.columns, and WriteRow depends on that order.
std::vector<BoundColumn> BindColumns(const Table &table, const Recordset &records, int profile)
{
    std::vector<BoundColumn> bound;
    bound.reserve(table.columns.size());
    for (const Column &column : table.columns)
        bound.push_back(Bind(column, records, profile));
    return bound;
}

// Writes the record the recordset is on and does not move it; the caller steps the records between
// rows.
void WriteRow(FlexGrid &grid, int row, const std::vector<BoundColumn> &columns, const Recordset &records, int profile,
              int dimStyle)
{
    grid.SetCellForeColor(row, 0, kDesignationText);
    grid.SetCellForeColor(row, 1, kDesignationText);
    grid.SetTextMatrix(row, 0, UsDesignation(records));
    grid.SetTextMatrix(row, 1, SiDesignation(records));
    int c = Table::kDesignationCols;
    for (const BoundColumn &column : columns)
        grid.SetTextMatrix(row, c++, CellText(column, records, profile, dimStyle));
}

// Reads a row already written to the grid, not the records, so it works on any table laid out by
// LayOutTable. A row whose US designation is blank, such as a padding row below the last section,
// gives nothing.
std::optional<CellDescription> DescribeCell(const FlexGrid &grid, int row, int col)
{
    using VbFormat::Trimmed;
    const QString us = Trimmed(grid.TextMatrix(row, 0));
    if (row < 0 || col < 0 || us.isEmpty())
        return std::nullopt;
    // A header is the symbol alone, or the symbol, a line feed and the unit in square brackets.
    QString header = grid.TextMatrix(0, col);
    // Example: the header d, a line feed, [in.] loses its brackets and splits into label d and
    // unit in.; a header with no line feed gives only a label.
    header.remove(u'[').remove(u']');
    const QStringList pieces = header.split(u'\n');
    const QString &label = pieces.first();
    const bool hasUnit = pieces.size() > 1;
    const QString unit = hasUnit ? pieces.at(1) : QString();
    const QString value = Trimmed(grid.TextMatrix(row, col));
    const QString si = Trimmed(grid.TextMatrix(row, 1));
    const QString equals = QStringLiteral(" = ");

    CellDescription d;
    // Example: with US designation A, SI designation B and the value 12.5 under d [in.], the
    // status reads A  [B]    -->   d = 12.5 in.
    d.status = us + QStringLiteral("  [") + si + QStringLiteral("]    -->   ") + label + equals + value;
    if (hasUnit)
        d.status += u' ' + unit;
    // A numeric value is spoken as a number made from its leading value, followed by the unit as
    // spoken for that value. Any other text is spoken as a symbol, and its unit is left out, so
    // only a blank follows it.
    const bool numeric = VbFormat::IsNumeric(value);
    d.spoken = Assoc_Property::SpokenSymbol(label) + equals
               + (numeric ? VbFormat::NumberText(VbFormat::LeadingValue(value)) : Assoc_Property::SpokenSymbol(value));
    if (hasUnit)
        d.spoken += u' ' + (numeric ? Assoc_Property::SpokenUnit(unit, value) : QString());
    return d;
}

// The query runs before the layout, so the number of rows is known when the grid is laid out.
void Fill(FlexGrid &grid, const Table &table, const QString &typeCode, int profile, int dimStyle)
{
    Recordset records;
    const bool read = DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(typeCode), records);
    // A failed read counts as zero sections, so the row loop writes nothing. The grid then gets
    // the sections plus the header row, and at least kMinRows: 4 sections give 15 rows, 40 give
    // 41.
    const int sections = read ? records.RecordCount() : 0;
    // Under the SI profile no length is written as feet-inch text.
    const int style = profile == kProfileSI ? kDimDecimal : dimStyle;

    // Painting stays held until `held` leaves scope at the end of Fill, after the current cell and
    // the left column are set.
    const PaintingHeld held(grid);
    // Without the database the grid keeps the number of rows it had.
    LayOutTable(grid, table, read ? std::max(sections + 1, kMinRows) : 0, profile);
    const std::vector<BoundColumn> bound = BindColumns(table, records, profile);

    // Row r holds the r-th record: the recordset is rewound first and moved on after each row, so
    // rows 1 to sections follow the database's order.
    records.MoveFirst();
    for (int r = 1; r <= sections; ++r) {
        WriteRow(grid, r, bound, records, profile, style);
        records.MoveNext();
    }
    // The current cell ends where the writing ended: the last section's SI designation.
    if (sections > 0)
        grid.SetCurrentCell(sections, 1);
    else
        grid.SetCurrentCell(0, grid.Cols() - 1);
    // A new table starts at its first column, wherever the one before was scrolled to.
    grid.SetLeftCol(Table::kDesignationCols);
}

bool FillCategory(FlexGrid &grid, int categoryIndex, int profile, int dimStyle)
{
    using Filler = void (*)(FlexGrid &, const QString &, int, int);
    // Indexed by the position in the category list, so this order must match ShapeCategory's. A
    // family with several categories repeats its filler, and each entry gets its own TYPE code
    // from ShapeCategory::Code.
    static constexpr Filler kFillers[ShapeCategory::kCount] = {
        xWShape_Initializer::Fill_xWShape,
        xWShape_Initializer::Fill_xWShape,
        xWShape_Initializer::Fill_xWShape,
        xSShape_Initializer::Fill_xSShape,
        xCShape_Initializer::Fill_xCShape,
        xCShape_Initializer::Fill_xCShape,
        xWTShape_Initializer::Fill_xWTShape,
        xWTShape_Initializer::Fill_xWTShape,
        xSTShape_Initializer::Fill_xSTShape,
        xHSSRec_Initializer::Fill_xHSSRec,
        xHSSSqr_Initializer::Fill_xHSSSqr,
        xHSSRnd_Initializer::Fill_xHSSRnd,
        xPipe_Initializer::Fill_xPipe,
        xSAngle_Initializer::Fill_xSAngle,
        xSAngle_Initializer::Fill_xSAngle,
        xEqDAngle_Initializer::Fill_xEqDAngle,
        xUnEqDAngle_Initializer::Fill_xUnEqDAngle,
    };
    // Checked before the array is indexed, so the -1 of a list with nothing selected fills
    // nothing.
    if (categoryIndex < 0 || categoryIndex >= ShapeCategory::kCount)
        return false;
    kFillers[categoryIndex](grid, ShapeCategory::Code(categoryIndex), profile, dimStyle);
    return true;
}

} // namespace ViewAll

// Each family filler only pairs its table with Fill; the TYPE code decides which sections it
// lists.
void xWShape_Initializer::Fill_xWShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::WShape(), typeCode, profile, dimStyle);
}
void xSShape_Initializer::Fill_xSShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::SShape(), typeCode, profile, dimStyle);
}
void xCShape_Initializer::Fill_xCShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::CShape(), typeCode, profile, dimStyle);
}
void xWTShape_Initializer::Fill_xWTShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::WTShape(), typeCode, profile, dimStyle);
}
void xSTShape_Initializer::Fill_xSTShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::STShape(), typeCode, profile, dimStyle);
}
void xHSSRec_Initializer::Fill_xHSSRec(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::HssRec(), typeCode, profile, dimStyle);
}
void xHSSSqr_Initializer::Fill_xHSSSqr(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::HssSqr(), typeCode, profile, dimStyle);
}
void xHSSRnd_Initializer::Fill_xHSSRnd(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::HssRnd(), typeCode, profile, dimStyle);
}
void xPipe_Initializer::Fill_xPipe(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::Pipe(), typeCode, profile, dimStyle);
}
void xSAngle_Initializer::Fill_xSAngle(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::SingleAngle(), typeCode, profile, dimStyle);
}
void xEqDAngle_Initializer::Fill_xEqDAngle(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::DoubleAngleEq(), typeCode, profile, dimStyle);
}
void xUnEqDAngle_Initializer::Fill_xUnEqDAngle(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle)
{
    ViewAll::Fill(grid, ViewAll::DoubleAngleUnEq(), typeCode, profile, dimStyle);
}
