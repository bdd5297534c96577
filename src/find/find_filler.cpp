/*
 * Fills the Find Sections result grid. FillCategory maps a category index to its family's filler,
 * each filler passes its family's View All table to Fill, and Fill reads the category's records
 * (only when searching), lays out the table, then writes the matching records in database order
 * and sets the rows and the current cell.
 */
#include "find_filler.h"

#include "find/find_properties.h"
#include "find/find_search.h"
#include "platform/connection.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "viewall/view_all_filler.h"
#include "viewall/view_all_tables.h"

#include <algorithm>

namespace Find {

void Fill(FlexGrid &grid, const ViewAll::Table &table, const QString &typeCode, int profile, int dimStyle,
          bool doSearch, const QString &propertyLabel, const QString &criterion, double searchValue)
{
    // The empty table of reset mode shows no section: only a search reads the category.
    Recordset records;
    const bool read = doSearch && DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(typeCode), records);
    const int sections = read ? records.RecordCount() : 0;
    // Under the SI profile the decimal style is used whatever dimStyle asks, so SI values are
    // never written as feet and inches.
    const int style = profile == ViewAll::kProfileSI ? ViewAll::kDimDecimal : dimStyle;

    const ViewAll::PaintingHeld held(grid);
    // A search without the database keeps the grid's rows until the end.
    const int rows = !doSearch ? ViewAll::kMinRows : read ? std::max(sections + 1, ViewAll::kMinRows) : 0;
    // Rows are laid out before any writing: with 40 sections read, 41 rows (header plus one per
    // section); a failed read lays out 0, and the row count is then raised back to kMinRows after
    // the loop.
    ViewAll::LayOutTable(grid, table, rows, profile);

    // The row the next match goes to; row 0 is the header, so after the loop next - 1 is the
    // number of sections listed.
    int next = 1;
    if (doSearch) {
        // A criterion text that names no criterion gives no test, and the loop below then writes
        // no row.
        const std::optional<Criterion> test = CriterionOf(criterion);
        const std::vector<ViewAll::BoundColumn> bound = ViewAll::BindColumns(table, records, profile);
        const SearchedProperty searched = BindSearched(records, typeCode, propertyLabel, profile);
        records.MoveFirst();
        // MoveNext sits in the loop's increment, so a section that is skipped by continue still
        // advances the recordset in step with i.
        for (int i = 0; i < sections && test; ++i, records.MoveNext()) {
            const std::optional<double> value = ValueOf(searched, records);
            // A section whose searched value cannot be read is left out, just as one that fails
            // the test.
            if (!value || !Meets(*test, *value, searchValue))
                continue;
            ViewAll::WriteRow(grid, next++, bound, records, profile, style);
        }
        // Trims the rows laid out for every section down to those written: 40 read and 3 matched
        // gives next = 4, so the grid keeps kMinRows rows.
        grid.SetRows(std::max(next, ViewAll::kMinRows));
    }
    // The current cell ends where the writing ended.
    if (next > 1)
        grid.SetCurrentCell(next - 1, 1);
    else
        grid.SetCurrentCell(0, grid.Cols() - 1);
    // A new table starts at its first column, wherever the one before was scrolled to.
    grid.SetLeftCol(ViewAll::Table::kDesignationCols);
}

bool FillCategory(FlexGrid &grid, int categoryIndex, int profile, int dimStyle, bool doSearch,
                  const QString &propertyLabel, const QString &criterion, double searchValue)
{
    using Filler = void (*)(FlexGrid &, const QString &, int, int, bool, const QString &, const QString &, double);
    // Entries follow the category list's order, one per index, and neighbouring categories of one
    // family share a filler; a category added to the list needs its entry here at the same
    // position.
    static constexpr Filler kFillers[ShapeCategory::kCount] = {
        fWShape_Initializer::Fill_fWShape,
        fWShape_Initializer::Fill_fWShape,
        fWShape_Initializer::Fill_fWShape,
        fSShape_Initializer::Fill_fSShape,
        fCShape_Initializer::Fill_fCShape,
        fCShape_Initializer::Fill_fCShape,
        fWTShape_Initializer::Fill_fWTShape,
        fWTShape_Initializer::Fill_fWTShape,
        fSTShape_Initializer::Fill_fSTShape,
        fHSSRec_Initializer::Fill_fHSSRec,
        fHSSSqr_Initializer::Fill_fHSSSqr,
        fHSSRnd_Initializer::Fill_fHSSRnd,
        fPipe_Initializer::Fill_fPipe,
        fSAngle_Initializer::Fill_fSAngle,
        fSAngle_Initializer::Fill_fSAngle,
        fEqDAngle_Initializer::Fill_fEqDAngle,
        fUnEqDAngle_Initializer::Fill_fUnEqDAngle,
    };
    // An index outside the table leaves the grid untouched and reports false.
    if (categoryIndex < 0 || categoryIndex >= ShapeCategory::kCount)
        return false;
    kFillers[categoryIndex](grid, ShapeCategory::Code(categoryIndex), profile, dimStyle, doSearch, propertyLabel,
                            criterion, searchValue);
    return true;
}

} // namespace Find

// Defines each family filler declared in the header as a call of Fill with that family's View All
// table.
#define GIRDERIX_FIND_FILLER(ns, name, table)                                                                          \
    void ns::name(FlexGrid &grid, const QString &typeCode, int profile, int dimStyle, bool doSearch,                   \
                  const QString &propertyLabel, const QString &criterion, double searchValue)                          \
    {                                                                                                                  \
        Find::Fill(grid, ViewAll::table(), typeCode, profile, dimStyle, doSearch, propertyLabel, criterion,            \
                   searchValue);                                                                                       \
    }
GIRDERIX_FIND_FILLER(fWShape_Initializer, Fill_fWShape, WShape)
GIRDERIX_FIND_FILLER(fSShape_Initializer, Fill_fSShape, SShape)
GIRDERIX_FIND_FILLER(fCShape_Initializer, Fill_fCShape, CShape)
// The Find results show the tees' design k, where the View All table shows their detailing k.
GIRDERIX_FIND_FILLER(fWTShape_Initializer, Fill_fWTShape, WTShapeDesignK)
GIRDERIX_FIND_FILLER(fSTShape_Initializer, Fill_fSTShape, STShape)
GIRDERIX_FIND_FILLER(fHSSRec_Initializer, Fill_fHSSRec, HssRec)
GIRDERIX_FIND_FILLER(fHSSSqr_Initializer, Fill_fHSSSqr, HssSqr)
GIRDERIX_FIND_FILLER(fHSSRnd_Initializer, Fill_fHSSRnd, HssRnd)
GIRDERIX_FIND_FILLER(fPipe_Initializer, Fill_fPipe, Pipe)
GIRDERIX_FIND_FILLER(fSAngle_Initializer, Fill_fSAngle, SingleAngle)
GIRDERIX_FIND_FILLER(fEqDAngle_Initializer, Fill_fEqDAngle, DoubleAngleEq)
GIRDERIX_FIND_FILLER(fUnEqDAngle_Initializer, Fill_fUnEqDAngle, DoubleAngleUnEq)
#undef GIRDERIX_FIND_FILLER
