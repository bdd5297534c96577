#pragma once
// The View All tables as data: for each family of categories, the value columns that follow the two
// designation columns, each a property catalogue entry with this table's own label, fields or kind
// where they differ. One filler walks these tables; the Find Sections result tables show the same
// columns.

#include "browse/property_catalogue.h"

#include <QString>

#include <optional>
#include <span>

class Recordset;

namespace ViewAll {

// A value column: a catalogue entry, with this table's own header label, fields or kind where they
// differ from the catalogue.
struct Column {
    int entry;
    const char *symbol = nullptr;
    const char *usColumn = nullptr;
    const char *siColumn = nullptr;
    std::optional<PropertyCatalogue::Kind> kind = std::nullopt;
};

struct Table {
    std::span<const Column> columns; // grid columns 2 and up, in order
    double designationWidth;         // twips, of columns 0 and 1

    int Cols() const { return static_cast<int>(columns.size()) + kDesignationCols; }
    static constexpr int kDesignationCols = 2;
};

const Table &WShape();          // W, M, HP
const Table &SShape();          // S
const Table &CShape();          // C, MC
const Table &WTShape();         // WT, MT
const Table &WTShapeDesignK();  // WT, MT with the design k (KDES), as the Find Sections results show them
const Table &STShape();         // ST
const Table &HssRec();          // HSS-Rec
const Table &HssSqr();          // HSS-Sqr
const Table &HssRnd();          // HSS-Rnd
const Table &Pipe();            // Pipe
const Table &SingleAngle();     // L-Eq, L-UnEq
const Table &DoubleAngleEq();   // 2L-Eq
const Table &DoubleAngleUnEq(); // 2L-UnEq

// The table of a category list index, or nullptr outside 0..16.
const Table *ForCategory(int categoryIndex);

constexpr int kProfileUS = 0;
constexpr int kProfileSI = 1;
constexpr int kDimDecimal = 0;
constexpr int kDimImperial = 1;

// Header texts of the two designation columns, the same under both profiles.
QString UsDesignationHeader();
QString SiDesignationHeader();

PropertyCatalogue::Kind KindOf(const Column &column);
QString LabelOf(const Column &column);
// The unit under `profile`; empty for a column without one.
QString UnitOf(const Column &column, int profile);
// The header cell: the label alone, or the label, a line feed and the unit in square brackets.
QString HeaderText(const Column &column, int profile);

// A column tied to the fields of one record set, found once for a whole fill.
struct BoundColumn {
    PropertyCatalogue::Kind kind;
    int field = -1;     // -1: the record set has no such field, so every cell stays empty
    int kdetField = -1; // the design depth's second field
};
BoundColumn Bind(const Column &column, const Recordset &records, int profile);

// The cell text of the record set's current record; empty when the value cannot be read.
// `dimStyle` is the effective style: decimal whenever `profile` is SI.
QString CellText(const BoundColumn &column, const Recordset &records, int profile, int dimStyle);

// The designation texts of the current record, trimmed of blanks; empty when they cannot be read.
QString UsDesignation(const Recordset &records);
QString SiDesignation(const Recordset &records);

} // namespace ViewAll
