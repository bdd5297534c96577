#pragma once
// Writes a View All table into its grid: every section of one category, one row each in the
// database's order, under a header row of symbols and units; the US and SI designations stay in
// view in the two fixed columns.

#include "viewall/view_all_tables.h"

#include <QString>

class FlexGrid;

namespace ViewAll {

// Clears `grid` and fills it with every section whose TYPE is `typeCode` (trimmed). `profile` picks
// the US or SI fields and units; `dimStyle` writes US lengths as feet-inch text and counts as
// decimal under the SI profile. A database that cannot be read leaves the new header row over the
// rows the grid had, without sections; a value that cannot be read leaves its cell empty.
void Fill(FlexGrid &grid, const Table &table, const QString &typeCode, int profile, int dimStyle);

// The filler of a category list index, with that category's TYPE code; false outside 0..16.
bool FillCategory(FlexGrid &grid, int categoryIndex, int profile, int dimStyle);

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
