#pragma once
// Writes a Find Sections result table: the View All table of the category's family, listing only
// the sections whose searched property meets the criterion, in the database's order.

#include <QString>

class FlexGrid;

namespace ViewAll {
struct Table;
}

namespace Find {

// Reset mode (`doSearch` false) lays out the header row over 15 empty rows. Search mode lists every
// section of `typeCode` (trimmed) whose value of `propertyLabel` meets `criterion` against
// `searchValue` (in the unit of the value box's caption); a section whose value cannot be read is
// not listed. At least 15 rows either way.
void Fill(FlexGrid &grid, const ViewAll::Table &table, const QString &typeCode, int profile, int dimStyle,
          bool doSearch, const QString &propertyLabel, const QString &criterion, double searchValue);

// The filler of a category list index, with that category's TYPE code; false outside 0..16.
bool FillCategory(FlexGrid &grid, int categoryIndex, int profile, int dimStyle, bool doSearch,
                  const QString &propertyLabel, const QString &criterion, double searchValue);

} // namespace Find

// The fillers by their family names; each walks its own table.
#define GIRDERIX_FIND_FILLER(ns, name)                                                                                 \
    namespace ns {                                                                                                     \
    void name(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle, bool doSearch,                       \
              const QString &propertyLabel, const QString &criterion, double searchValue);                             \
    }
GIRDERIX_FIND_FILLER(fWShape_Initializer, Fill_fWShape) // W, M, HP
GIRDERIX_FIND_FILLER(fSShape_Initializer, Fill_fSShape)
GIRDERIX_FIND_FILLER(fCShape_Initializer, Fill_fCShape)   // C, MC
GIRDERIX_FIND_FILLER(fWTShape_Initializer, Fill_fWTShape) // WT, MT
GIRDERIX_FIND_FILLER(fSTShape_Initializer, Fill_fSTShape)
GIRDERIX_FIND_FILLER(fHSSRec_Initializer, Fill_fHSSRec)
GIRDERIX_FIND_FILLER(fHSSSqr_Initializer, Fill_fHSSSqr)
GIRDERIX_FIND_FILLER(fHSSRnd_Initializer, Fill_fHSSRnd)
GIRDERIX_FIND_FILLER(fPipe_Initializer, Fill_fPipe)
GIRDERIX_FIND_FILLER(fSAngle_Initializer, Fill_fSAngle) // L-Eq, L-UnEq
GIRDERIX_FIND_FILLER(fEqDAngle_Initializer, Fill_fEqDAngle)
GIRDERIX_FIND_FILLER(fUnEqDAngle_Initializer, Fill_fUnEqDAngle)
#undef GIRDERIX_FIND_FILLER
