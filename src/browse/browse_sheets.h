#pragma once
// The property sheets of the Browse Sections tab as data: which catalogue entries each sheet shows,
// in which order, and the texts a row's cells get. The grid filler walks these tables.

#include "browse/property_catalogue.h"
#include "shapedata/data_proc.h"

#include <QString>

#include <span>

class Recordset;

namespace BrowseSheet {

// A sheet row: a catalogue entry, with this sheet's own wording or columns where they differ.
struct Row {
    int entry;
    const char *symbol = nullptr;
    const char *meaning = nullptr;  // replaces the catalogue's meaning (both lines)
    const char *meaning2 = nullptr; // second line of that meaning
    const char *usColumn = nullptr;
    const char *siColumn = nullptr;
};

struct Sheet {
    std::span<const Row> rows;
    // A unit cell written by the label pass too (0: none): the channel's "xp" row.
    int unitInLabelModeRow = 0;
    // A unit cell that stays empty and is cleared by the label pass (0: none): the W sheet's "h / tw".
    int unitAlwaysEmptyRow = 0;
    // How the section is fetched by the size list text (pipes: by their SI name).
    DataProc::ShapeKey key = DataProc::ShapeKey::UsLabel;
    // Empty rows kept below the property rows.
    int emptyRows = 0;

    int GridRows() const { return static_cast<int>(rows.size()) + 1 + emptyRows; }
};

const Sheet &WShape();  // W, M, HP
const Sheet &SShape();  // S
const Sheet &CShape();  // C, MC
const Sheet &WTShape(); // WT, MT
const Sheet &STShape(); // ST
const Sheet &HssRec();
const Sheet &HssSqr();
const Sheet &HssRnd();
const Sheet &Pipe();
const Sheet &SingleAngle();     // L-Eq, L-UnEq
const Sheet &DoubleAngleEq();   // 2L-Eq
const Sheet &DoubleAngleUnEq(); // 2L-UnEq

// The sheet of a category list index, or nullptr outside 0..16.
const Sheet *ForCategory(int categoryIndex);

constexpr int kProfileUS = 0;
constexpr int kProfileSI = 1;
constexpr int kDimDecimal = 0;
constexpr int kDimImperial = 1;

QString SymbolText(const Row &row);
// The meaning with its four leading blanks; a two-line meaning joins its lines with a line feed.
QString MeaningText(const Row &row);
bool HasTwoLines(const Row &row);
// The value cell's text for the record's current row; empty when the value cannot be read.
QString ValueText(const Row &row, const Recordset &record, int profile, int dimStyle);
QString UnitText(const Row &row, int profile);

} // namespace BrowseSheet
