#pragma once
// Writes a View All table into its grid: every section of one category, one row each in the
// database's order, under a header row of symbols and units; the US and SI designations stay in
// view in the two fixed columns.

#include "viewall/view_all_tables.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class FlexGrid;
class Recordset;

namespace ViewAll {

// Clears `grid` and fills it with every section whose TYPE is `typeCode` (trimmed). `profile` picks
// the US or SI fields and units; `dimStyle` writes US lengths as feet-inch text and counts as
// decimal under the SI profile. A database that cannot be read leaves the new header row over the
// rows the grid had, without sections; a value that cannot be read leaves its cell empty.
void Fill(FlexGrid &grid, const Table &table, const QString &typeCode, int profile, int dimStyle);

// The filler of a category list index, with that category's TYPE code; false outside 0..16.
bool FillCategory(FlexGrid &grid, int categoryIndex, int profile, int dimStyle);

// The steps of a fill, shared with the Find Sections result tables, which list only some sections.
// Clears `grid` and lays out the table with its header row; `rows` <= 0 keeps the grid's row count.
void LayOutTable(FlexGrid &grid, const Table &table, int rows, int profile);
std::vector<BoundColumn> BindColumns(const Table &table, const Recordset &records, int profile);
// Writes the current record into row `row`: the two designations in navy, then every value column.
void WriteRow(FlexGrid &grid, int row, const std::vector<BoundColumn> &columns, const Recordset &records, int profile,
              int dimStyle);

// What a selected cell of a table says: the status bar text after " SELECTION:   " and the words
// read out. Nothing for a blank row or a cell outside the table.
struct CellDescription {
    QString status;
    QString spoken;
};
std::optional<CellDescription> DescribeCell(const FlexGrid &grid, int row, int col);

// A whole table is written with the grid's painting held back, and painted once at the end.
class PaintingHeld {
public:
    explicit PaintingHeld(QWidget &w) : w_(w), was_(w.updatesEnabled()) { w_.setUpdatesEnabled(false); }
    ~PaintingHeld() { w_.setUpdatesEnabled(was_); }
    PaintingHeld(const PaintingHeld &) = delete;
    PaintingHeld &operator=(const PaintingHeld &) = delete;

private:
    QWidget &w_;
    bool was_;
};

// Grid layout of every table, in twips.
inline constexpr int kMinRows = 15;
inline constexpr double kRowHeightMin = 350;
inline constexpr double kHeaderRowHeight = 600;
inline constexpr double kValueColWidth = 1268;

} // namespace ViewAll

// The fillers by their family names; each walks its own table.
namespace xWShape_Initializer {
void Fill_xWShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle); // W, M, HP
}
namespace xSShape_Initializer {
void Fill_xSShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle);
}
namespace xCShape_Initializer {
void Fill_xCShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle); // C, MC
}
namespace xWTShape_Initializer {
void Fill_xWTShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle); // WT, MT
}
namespace xSTShape_Initializer {
void Fill_xSTShape(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle);
}
namespace xHSSRec_Initializer {
void Fill_xHSSRec(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle);
}
namespace xHSSSqr_Initializer {
void Fill_xHSSSqr(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle);
}
namespace xHSSRnd_Initializer {
void Fill_xHSSRnd(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle);
}
namespace xPipe_Initializer {
void Fill_xPipe(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle);
}
namespace xSAngle_Initializer {
void Fill_xSAngle(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle); // L-Eq, L-UnEq
}
namespace xEqDAngle_Initializer {
void Fill_xEqDAngle(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle);
}
namespace xUnEqDAngle_Initializer {
void Fill_xUnEqDAngle(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle);
}
