#pragma once
// The property grids of the Allowable Beam Load page: symbol, US value and US unit of one W, M, HP,
// S, C or MC section. The rows are those of the Browse sheets of the same families (catalogue
// entries), shown in US decimal values only.

#include <QString>

class FlexGrid;
class QComboBox;

namespace Shape_Init_For_AllowableLoad {

// Lays the grid out and writes every cell for the section whose US label is `sizeText`. A value
// that cannot be read leaves its cell empty; no cell keeps the text of another section.
void FillGrid(FlexGrid &grid, int categoryIndex, const QString &sizeText);

// The fillers by their family names; `sizeList` is the page's US size list, only read.
void Fill_zWShape(FlexGrid &grid, const QComboBox &sizeList); // W, M, HP
void Fill_zSShape(FlexGrid &grid, const QComboBox &sizeList); // S
void Fill_zCShape(FlexGrid &grid, const QComboBox &sizeList); // C, MC

} // namespace Shape_Init_For_AllowableLoad
