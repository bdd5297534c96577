#pragma once
// Writes a property sheet of the Browse Sections tab into its grid: the label pass (symbols,
// meanings, row heights, cell formats) or the value pass (values and units of one section).

#include "browse/browse_sheets.h"

#include <QString>

class FlexGrid;

namespace BrowseSheet {

// `sizeText` names the section (the text of the size list the sheet is fetched by). A value
// that cannot be read leaves its cell empty; no cell keeps the text of another section.
void Fill(FlexGrid &grid, const Sheet &sheet, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);

} // namespace BrowseSheet

// The fillers by their family names; each walks its own sheet table.
namespace WShape_Initializer {
void Fill_WShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
namespace SShape_Initializer {
void Fill_SShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
namespace CShape_Initializer {
void Fill_CShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
namespace WTShape_Initializer {
void Fill_WTShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
namespace STShape_Initializer {
void Fill_STShape(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
namespace HSSRec_Initializer {
void Fill_HSSRec(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
namespace HSSSqr_Initializer {
void Fill_HSSSqr(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
namespace HSSRnd_Initializer {
void Fill_HSSRnd(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
// Pipes are fetched by their SI name: `siSizeText` is the text of the SI size list.
namespace Pipe_Initializer {
void Fill_Pipe(FlexGrid &grid, const QString &siSizeText, int profile, int dimStyle, bool labelsOnly);
}
// Both single-angle categories share one sheet.
namespace EqSAngle_Initializer {
void Fill_EqSAngle(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
namespace EqDAngle_Initializer {
void Fill_EqDAngle(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
namespace UnEqDAngle_Initializer {
void Fill_UnEqDAngle(FlexGrid &grid, const QString &sizeText, int profile, int dimStyle, bool labelsOnly);
}
