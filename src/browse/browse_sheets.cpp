/*
 * Holds the property sheets of the browse tab as constant tables and turns a sheet row into its
 * cell texts. Each category family has a Row array that lists catalogue entry numbers in display
 * order. A Row's non-null fields replace the catalogue's symbol, meaning or columns for that sheet
 * only. Each array is wrapped in a Sheet with its special unit rows, fetch key and trailing empty
 * rows, and ForCategory picks the Sheet for a category list index. SymbolText, MeaningText,
 * HasTwoLines, ValueText and UnitText resolve the row's override first and fall back to the
 * catalogue.
 */
#include "browse_sheets.h"

#include "platform/connection.h"
#include "shapedata/length_text.h"
#include "shapedata/power_of_ten.h"
#include "shapedata/shape_category.h"
#include "shapedata/vb_format.h"

#include <array>
#include <optional>

namespace BrowseSheet {

namespace {

using PropertyCatalogue::Kind;

// The browse sheets call the nominal weight "W".
// clang-format off
constexpr std::array<Row, 26> kWRows{{
    {1, "W"}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}, {16},
    {17}, {18}, {19}, {20}, {21}, {22}, {23}, {24}, {25}, {26},
}};
// The S sheet shows entry 27 "k" in place of the W sheet's 7, 8 and 9, so it has two rows fewer.
constexpr std::array<Row, 24> kSRows{{
    {1, "W"}, {2}, {3}, {4}, {5}, {6}, {27}, {10}, {11}, {12}, {13}, {14}, {15}, {16}, {17}, {18},
    {19}, {20}, {21}, {22}, {23}, {24}, {25}, {26},
}};
// Entry 29 keeps its catalogue meaning and columns and only its symbol text changes. Entries 31
// and 32 close the channel sheet where the W sheet has 23 to 26.
constexpr std::array<Row, 25> kCRows{{
    {1, "W"}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {28}, {29, "e0"}, {30}, {13}, {14}, {15},
    {16}, {17}, {18}, {19}, {20}, {21}, {22}, {31}, {32},
}};
// The tee sheets add 33 "y" and 34 "yp" and drop the design depth row 10.
constexpr std::array<Row, 21> kWTRows{{
    {1, "W"}, {2}, {3}, {4}, {5}, {6}, {27}, {33}, {34}, {11}, {12}, {13}, {14}, {15}, {16}, {17},
    {18}, {19}, {20}, {21}, {22},
}};
// ST shows one slenderness row, 35 "d / tw", which reads the same H_TW column as 12 "h / tw".
constexpr std::array<Row, 20> kSTRows{{
    {1, "W"}, {2}, {3}, {4}, {5}, {6}, {27}, {33}, {34}, {35}, {13}, {14}, {15}, {16}, {17}, {18},
    {19}, {20}, {21}, {22},
}};

// Shared by all three angle sheets. Because only the meaning is set, MeaningText gives one line
// and meaning2 stays unused.
constexpr const char *kAngleRo = "Polar radius of Gyration about shear center";

// Rows 40 and 41 keep their catalogue meanings here, while the square sheet overrides both.
constexpr std::array<Row, 19> kHssRecRows{{
    {1, "W"}, {2}, {36}, {37}, {38}, {39}, {40}, {41}, {13}, {14}, {15}, {16}, {17}, {18}, {19}, {20},
    {21}, {22}, {42},
}};
// A square tube's "b" is its overall depth.
constexpr std::array<Row, 14> kHssSqrRows{{
    {1, "W"}, {2}, {36}, {37, nullptr, nullptr, nullptr, "HT", "xHT"}, {38}, {39},
    {40, nullptr, "B/t slenderness ratio for square HSS"}, {41, nullptr, "H/t slenderness ratio for square HSS"},
    {43}, {44}, {45}, {46}, {21}, {42},
}};
// Row 48 here reads column "D_T" under both profiles, where the catalogue's own columns are
// "xD_T".
constexpr std::array<Row, 12> kHssRndRows{{
    {1, "W"}, {2}, {47}, {38}, {39}, {48, nullptr, nullptr, nullptr, "D_T", "D_T"}, {43}, {44}, {45}, {46}, {21}, {42},
}};
// Rows 39 and 48 change only their wording, so row 48 still reads the catalogue's "xD_T" column.
constexpr std::array<Row, 12> kPipeRows{{
    {1, "W"}, {2}, {47}, {49}, {38}, {39, nullptr, "Pipe design wall thickness"},
    {48, nullptr, "D/t slenderness ratio for Pipe"}, {43}, {44}, {45}, {46}, {21},
}};
// The only sheet with 51 "rz" and 52 "Tan Alpha"; 52 gives a two-line meaning.
constexpr std::array<Row, 26> kAngleRows{{
    {1, "W"}, {2}, {3}, {37}, {50}, {7}, {8}, {28}, {33}, {29}, {30}, {34}, {13}, {14}, {15}, {16}, {17},
    {18}, {19}, {20}, {51}, {21}, {22}, {31, nullptr, kAngleRo}, {52}, {53},
}};
// The equal-leg double-angle sheet differs from the unequal one only by lacking 34 "yp".
constexpr std::array<Row, 14> kDoubleAngleEqRows{{
    {1, "W"}, {2}, {3}, {37}, {50}, {33}, {13}, {14}, {15}, {16}, {20}, {31, nullptr, kAngleRo}, {32}, {53},
}};
constexpr std::array<Row, 15> kDoubleAngleUnEqRows{{
    {1, "W"}, {2}, {3}, {37}, {50}, {33}, {34}, {13}, {14}, {15}, {16}, {20}, {31, nullptr, kAngleRo}, {32}, {53},
}};
// clang-format on

// The W sheet's "h / tw" unit cell stays empty; the channel's "xp" unit is written by the label pass.
constexpr Sheet kWShapeSheet{kWRows, 0, 12};
// The fields default to no special unit row, the US label key and no empty rows, so GridRows is 24
// + 1 = 25.
constexpr Sheet kSShapeSheet{kSRows};
// The second field is unitInLabelModeRow. Counting from 1, the 13th row of kCRows is entry 30.
constexpr Sheet kCShapeSheet{kCRows, 13};
constexpr Sheet kWTShapeSheet{kWTRows};
constexpr Sheet kSTShapeSheet{kSTRows};
constexpr Sheet kHssRecSheet{kHssRecRows};
constexpr Sheet kHssSqrSheet{kHssSqrRows};
// One empty row below the properties gives GridRows 12 + 1 + 1 = 14; the pipe sheet has the same
// count.
constexpr Sheet kHssRndSheet{kHssRndRows, 0, 0, DataProc::ShapeKey::UsLabel, 1};
// Pipes are fetched by their SI name, not by the US label of the size list.
constexpr Sheet kPipeSheet{kPipeRows, 0, 0, DataProc::ShapeKey::PipeSiName, 1};
constexpr Sheet kSingleAngleSheet{kAngleRows};
constexpr Sheet kDoubleAngleEqSheet{kDoubleAngleEqRows};
constexpr Sheet kDoubleAngleUnEqSheet{kDoubleAngleUnEqRows};

// Appended after feet-inch text and after the SI power-of-ten text.
const QString kTwoBlanks = QStringLiteral("  ");

// The decimal text used for plain, ratio and unitless values, for US power-of-ten values and for
// lengths in any mode other than US imperial.
QString Pattern(double v) { return VbFormat::Format(v, VbFormat::kCommon); }

// A length in inches as the sheet writes it: feet-inch text only for US values in the imperial style.
QString LengthText(double inches, int profile, int dimStyle)
{
    // The value is turned into feet before formatting: 18 inches reach FeetInchText as 1.5. Under
    // the SI profile the value is read from the SI column and written as plain decimal.
    if (profile == kProfileUS && dimStyle == kDimImperial)
        return DataProc::FeetInchText(inches / 12.0, 16, 0, 0) + kTwoBlanks;
    return Pattern(inches);
}

} // namespace

// Each accessor returns a namespace-scope constexpr object, so the references and the pointers
// kept by ForCategory stay valid for the whole run.
const Sheet &WShape() { return kWShapeSheet; }
const Sheet &SShape() { return kSShapeSheet; }
const Sheet &CShape() { return kCShapeSheet; }
const Sheet &WTShape() { return kWTShapeSheet; }
const Sheet &STShape() { return kSTShapeSheet; }
const Sheet &HssRec() { return kHssRecSheet; }
const Sheet &HssSqr() { return kHssSqrSheet; }
const Sheet &HssRnd() { return kHssRndSheet; }
const Sheet &Pipe() { return kPipeSheet; }
const Sheet &SingleAngle() { return kSingleAngleSheet; }
const Sheet &DoubleAngleEq() { return kDoubleAngleEqSheet; }
const Sheet &DoubleAngleUnEq() { return kDoubleAngleUnEqSheet; }

// Several category indexes can map to one family and so share a Sheet, as W, M and HP share
// WShape.
const Sheet *ForCategory(int categoryIndex)
{
    // In the order of ShapeCategory::Family.
    static const Sheet *const kByFamily[ShapeCategory::kFamilyCount] = {
        &WShape(), &SShape(), &CShape(), &WTShape(),     &STShape(),       &HssRec(),
        &HssSqr(), &HssRnd(), &Pipe(),   &SingleAngle(), &DoubleAngleEq(), &DoubleAngleUnEq()};
    // An index for which FamilyOf gives no family yields nullptr, so callers must check the
    // result.
    const std::optional<ShapeCategory::Family> family = ShapeCategory::FamilyOf(categoryIndex);
    return family ? kByFamily[static_cast<int>(*family)] : nullptr;
}

QString SymbolText(const Row &row)
{
    // A row symbol such as "W" for entry 1 replaces the catalogue's "Wt".
    return QString::fromLatin1(row.symbol ? row.symbol : PropertyCatalogue::At(row.entry).symbol);
}

QString MeaningText(const Row &row)
{
    const PropertyCatalogue::Entry &e = PropertyCatalogue::At(row.entry);
    // meaning2 is taken from the row whenever the row sets meaning, so an override always replaces
    // both catalogue lines.
    const char *first = row.meaning ? row.meaning : e.meaning;
    const char *second = row.meaning ? row.meaning2 : e.meaning2;
    // Entry 30 gives "    Horizontal ... plastic neutral\n    axis".
    QString text = QStringLiteral("    ") + QString::fromLatin1(first);
    if (second)
        text += QStringLiteral("\n    ") + QString::fromLatin1(second);
    return text;
}

bool HasTwoLines(const Row &row)
{
    // Follows the same rule as MeaningText, so the two never disagree about the line count.
    return (row.meaning ? row.meaning2 : PropertyCatalogue::At(row.entry).meaning2) != nullptr;
}

QString ValueText(const Row &row, const Recordset &record, int profile, int dimStyle)
{
    const PropertyCatalogue::Entry &e = PropertyCatalogue::At(row.entry);
    const bool si = profile == kProfileSI;
    // The US and SI columns are overridden separately, but the kind always comes from the
    // catalogue.
    const char *us = row.usColumn ? row.usColumn : e.usColumn;
    const char *siName = row.siColumn ? row.siColumn : e.siColumn;
    const QString column = QString::fromLatin1(si ? siName : us);
    // An unreadable or missing value gives an empty cell rather than a zero.
    const std::optional<double> v = record.Number(column);
    switch (e.kind) {
    case Kind::Plain:
    case Kind::Ratio:
    case Kind::Unitless:
        return v ? Pattern(*v) : QString();
    case Kind::Length:
        return v ? LengthText(*v, profile, dimStyle) : QString();
    // T is D minus twice KDET, taken from the SI columns under SI. For D 12 and KDET 1 the result
    // is 10, which is then formatted as a length. Either value missing leaves the cell empty.
    case Kind::DesignDepth: {
        const std::optional<double> kdet = record.Number(si ? QStringLiteral("xKDET") : QStringLiteral("KDET"));
        return v && kdet ? LengthText(*v - 2 * *kdet, profile, dimStyle) : QString();
    }
    case Kind::PowerOfTen:
        if (!v)
            return {};
        // Only SI values use the power-of-ten form; US values keep the decimal pattern.
        return si ? Assoc_Property::Format_PowerOfTen(*v) + kTwoBlanks : Pattern(*v);
    }
    // Reached only by a kind the switch does not list.
    return {};
}

QString UnitText(const Row &row, int profile)
{
    const PropertyCatalogue::Entry &e = PropertyCatalogue::At(row.entry);
    // Units ignore row overrides. Ratio and unitless entries carry "" under both profiles, so
    // their unit cells stay blank.
    return QString::fromLatin1(profile == kProfileSI ? e.siUnit : e.usUnit);
}

} // namespace BrowseSheet
