/*
 * Holds the View All column tables as constant arrays of catalogue entries and turns a column into
 * its header and cell text. ForCategory maps a category list index to its family's table. Bind
 * resolves a column's field indexes in one record set once, and CellText then formats the current
 * record's value by the column's kind, the profile and the dimension style. Each table's columns
 * come after its two designation columns, whose width depends on whether the family is rolled or
 * hollow/angle.
 */
#include "view_all_tables.h"

#include "platform/connection.h"
#include "shapedata/length_text.h"
#include "shapedata/power_of_ten.h"
#include "shapedata/shape_category.h"
#include "shapedata/vb_format.h"

#include <array>

namespace ViewAll {

namespace {

using PropertyCatalogue::Kind;

// The designation columns of the tables of rolled shapes, and of hollow sections, pipes and angles
// (half a value column wider).
constexpr double kRolledDesignationWidth = 1500;
constexpr double kHollowDesignationWidth = 2134;

// clang-format off
constexpr std::array<Column, 26> kWColumns{{
    {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}, {13}, {14}, {15}, {16}, {17}, {18},
    {19}, {20}, {21}, {22}, {23}, {24}, {25}, {26},
}};
// The S table writes its depth in decimals under every dimension style.
constexpr std::array<Column, 24> kSColumns{{
    {1}, {2}, {3, nullptr, nullptr, nullptr, Kind::Plain}, {4}, {5}, {6}, {27}, {10}, {11}, {12}, {13}, {14},
    {15}, {16}, {17}, {18}, {19}, {20}, {21}, {22}, {23}, {24}, {25}, {26},
}};
constexpr std::array<Column, 25> kCColumns{{
    {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {28}, {29}, {30}, {13}, {14}, {15}, {16}, {17}, {18},
    {19}, {20}, {21}, {22}, {31}, {32},
}};
// WT and MT show the tee's own k, not the design k of the ST table.
constexpr std::array<Column, 21> kWTColumns{{
    {1}, {2}, {3}, {4}, {5}, {6}, {27, nullptr, "K", "xK"}, {33}, {34}, {11}, {12}, {13}, {14}, {15}, {16},
    {17}, {18}, {19}, {20}, {21}, {22},
}};
// Differs from kWTColumns only in entry 27, which keeps the catalogue's label and fields instead
// of "K" and "xK".
constexpr std::array<Column, 21> kWTDesignKColumns{{
    {1}, {2}, {3}, {4}, {5}, {6}, {27}, {33}, {34}, {11}, {12}, {13}, {14}, {15}, {16}, {17}, {18}, {19}, {20},
    {21}, {22},
}};
// Matches the design-k WT table except at one position, where entry 35 takes the place of entry
// 12.
constexpr std::array<Column, 21> kSTColumns{{
    {1}, {2}, {3}, {4}, {5}, {6}, {27}, {33}, {34}, {11}, {35}, {13}, {14}, {15}, {16}, {17}, {18}, {19},
    {20}, {21}, {22},
}};
constexpr std::array<Column, 19> kHssRecColumns{{
    {1}, {2}, {36}, {37}, {38}, {39}, {40}, {41}, {13}, {14}, {15}, {16}, {17}, {18}, {19}, {20}, {21}, {22}, {42},
}};
// A square tube's "b" is its overall depth.
constexpr std::array<Column, 14> kHssSqrColumns{{
    {1}, {2}, {36}, {37, nullptr, "HT", "xHT"}, {38}, {39}, {40}, {41}, {43}, {44}, {45}, {46}, {21}, {42},
}};
constexpr std::array<Column, 12> kHssRndColumns{{
    {1}, {2}, {47}, {38}, {39}, {48}, {43}, {44}, {45}, {46}, {21}, {42},
}};
// Compared with the round HSS table, entry 49 is added after 47, and the trailing entry 42 is
// dropped.
constexpr std::array<Column, 12> kPipeColumns{{
    {1}, {2}, {47}, {49}, {38}, {39}, {48}, {43}, {44}, {45}, {46}, {21},
}};
// The single-angle table keeps one column of "Tan Alpha" and "Qs" for both profiles.
constexpr std::array<Column, 26> kAngleColumns{{
    {1}, {2}, {3}, {37}, {50}, {7}, {8}, {28}, {33}, {29}, {30}, {34}, {13}, {14}, {15}, {16}, {17}, {18},
    {19}, {20}, {51}, {21}, {22}, {31}, {52, nullptr, "TAN_ALPHA", "TAN_ALPHA"}, {53, nullptr, "QS", "QS"},
}};
constexpr std::array<Column, 14> kDoubleAngleEqColumns{{
    {1}, {2}, {3}, {37}, {50}, {33}, {13}, {14}, {15}, {16}, {20}, {31}, {32}, {53},
}};
// The same as the equal-leg table, with entry 34 added after 33.
constexpr std::array<Column, 15> kDoubleAngleUnEqColumns{{
    {1}, {2}, {3}, {37}, {50}, {33}, {34}, {13}, {14}, {15}, {16}, {20}, {31}, {32}, {53},
}};
// clang-format on

constexpr Table kWTable{kWColumns, kRolledDesignationWidth};
constexpr Table kSTable{kSColumns, kRolledDesignationWidth};
constexpr Table kCTable{kCColumns, kRolledDesignationWidth};
constexpr Table kWTTable{kWTColumns, kRolledDesignationWidth};
constexpr Table kWTDesignKTable{kWTDesignKColumns, kRolledDesignationWidth};
constexpr Table kSTTable{kSTColumns, kRolledDesignationWidth};
constexpr Table kHssRecTable{kHssRecColumns, kHollowDesignationWidth};
constexpr Table kHssSqrTable{kHssSqrColumns, kHollowDesignationWidth};
constexpr Table kHssRndTable{kHssRndColumns, kHollowDesignationWidth};
constexpr Table kPipeTable{kPipeColumns, kHollowDesignationWidth};
constexpr Table kSingleAngleTable{kAngleColumns, kHollowDesignationWidth};
constexpr Table kDoubleAngleEqTable{kDoubleAngleEqColumns, kHollowDesignationWidth};
constexpr Table kDoubleAngleUnEqTable{kDoubleAngleUnEqColumns, kHollowDesignationWidth};

// Appended only after feet-inch and power-of-ten texts, never after a number formatted by Pattern.
const QString kTwoBlanks = QStringLiteral("  ");

// Every plain, ratio, unitless and decimal-length cell goes through this one format.
QString Pattern(double v) { return VbFormat::Format(v, VbFormat::kCommon); }

// A length in inches: feet-inch text only for US values in the imperial style.
QString LengthText(double inches, int profile, int dimStyle)
{
    // SI values always take the decimal path, whatever the style. FeetInchText takes feet, so 30
    // inches is passed as 2.5. An empty feet-inch result stays empty rather than becoming two
    // blanks.
    if (profile == kProfileUS && dimStyle == kDimImperial) {
        const QString text = DataProc::FeetInchText(inches / 12.0, 16, 0, 0);
        return text.isEmpty() ? QString() : text + kTwoBlanks;
    }
    return Pattern(inches);
}

// Only doubles and 64-bit integers count as numbers. A NULL, text or any other variant type gives
// nothing, which leaves the cell empty.
std::optional<double> NumberAt(const Recordset &records, int field)
{
    const QVariant v = records.Value(field);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    return std::nullopt;
}

QString Designation(const Recordset &records, const QString &field)
{
    return VbFormat::TrimBlanks(records.Text(field)).toString();
}

} // namespace

// Each accessor returns a namespace-scope constant, so the table and its span stay valid for the
// whole run. For example, WShape().Cols() is 26 + 2 = 28.
const Table &WShape() { return kWTable; }
const Table &SShape() { return kSTable; }
const Table &CShape() { return kCTable; }
const Table &WTShape() { return kWTTable; }
const Table &WTShapeDesignK() { return kWTDesignKTable; }
const Table &STShape() { return kSTTable; }
const Table &HssRec() { return kHssRecTable; }
const Table &HssSqr() { return kHssSqrTable; }
const Table &HssRnd() { return kHssRndTable; }
const Table &Pipe() { return kPipeTable; }
const Table &SingleAngle() { return kSingleAngleTable; }
const Table &DoubleAngleEq() { return kDoubleAngleEqTable; }
const Table &DoubleAngleUnEq() { return kDoubleAngleUnEqTable; }

const Table *ForCategory(int categoryIndex)
{
    // In the order of ShapeCategory::Family.
    static const Table *const kByFamily[ShapeCategory::kFamilyCount] = {
        &WShape(), &SShape(), &CShape(), &WTShape(),     &STShape(),       &HssRec(),
        &HssSqr(), &HssRnd(), &Pipe(),   &SingleAngle(), &DoubleAngleEq(), &DoubleAngleUnEq()};
    // The family's integer value indexes kByFamily directly, so the array must follow the enum
    // order. An index FamilyOf does not map gives nullptr. WTShapeDesignK is not in the array, so
    // no category index selects it.
    const std::optional<ShapeCategory::Family> family = ShapeCategory::FamilyOf(categoryIndex);
    return family ? kByFamily[static_cast<int>(*family)] : nullptr;
}

QString UsDesignationHeader() { return QStringLiteral("Standard US\nProfile"); }
QString SiDesignationHeader() { return QStringLiteral("SI Equivalent\nProfile"); }

// A column's own kind overrides the catalogue's; the S table's depth uses this to read as Plain.
Kind KindOf(const Column &column) { return column.kind.value_or(PropertyCatalogue::At(column.entry).kind); }

// The table's symbol, when set, replaces the catalogue symbol, as "HT" does for the square tube's
// entry 37.
QString LabelOf(const Column &column)
{
    return QString::fromLatin1(column.symbol ? column.symbol : PropertyCatalogue::At(column.entry).symbol);
}

// Any profile other than kProfileSI reads the US unit.
QString UnitOf(const Column &column, int profile)
{
    const PropertyCatalogue::Entry &e = PropertyCatalogue::At(column.entry);
    return QString::fromLatin1(profile == kProfileSI ? e.siUnit : e.usUnit);
}

QString HeaderText(const Column &column, int profile)
{
    const QString unit = UnitOf(column, profile);
    if (unit.isEmpty())
        return LabelOf(column);
    // A label L with unit U gives the two-line header "L", then "[U]".
    return LabelOf(column) + QStringLiteral("\n[") + unit + u']';
}

// Column-level field names override the catalogue's under each profile. Only design-depth columns
// look up a second field, KDET or xKDET by profile.
BoundColumn Bind(const Column &column, const Recordset &records, int profile)
{
    const PropertyCatalogue::Entry &e = PropertyCatalogue::At(column.entry);
    const bool si = profile == kProfileSI;
    const char *name = si ? (column.siColumn ? column.siColumn : e.siColumn)
                          : (column.usColumn ? column.usColumn : e.usColumn);
    BoundColumn bound{KindOf(column), records.ColumnIndex(QString::fromLatin1(name))};
    if (bound.kind == Kind::DesignDepth)
        bound.kdetField = records.ColumnIndex(si ? QStringLiteral("xKDET") : QStringLiteral("KDET"));
    return bound;
}

QString CellText(const BoundColumn &column, const Recordset &records, int profile, int dimStyle)
{
    // The value is read once. A missing number empties the cell whatever the kind, before any
    // second field is read.
    const std::optional<double> v = NumberAt(records, column.field);
    if (!v)
        return {};
    switch (column.kind) {
    case Kind::Plain:
    case Kind::Ratio:
    case Kind::Unitless:
        return Pattern(*v);
    case Kind::Length:
        return LengthText(*v, profile, dimStyle);
    // The design depth is the value less twice the second field: 10 and 1.5 give 7, which is then
    // written as a length. A missing second field empties the cell.
    case Kind::DesignDepth: {
        const std::optional<double> kdet = NumberAt(records, column.kdetField);
        return kdet ? LengthText(*v - 2 * *kdet, profile, dimStyle) : QString();
    }
    case Kind::PowerOfTen: {
        // Power-of-ten text is used only under SI; US values take the common pattern.
        if (profile != kProfileSI)
            return Pattern(*v);
        const QString text = Assoc_Property::Format_PowerOfTen(*v);
        return text.isEmpty() ? QString() : text + kTwoBlanks;
    }
    }
    return {};
}

// Both designations come from fixed field names of the same record, not from the catalogue.
QString UsDesignation(const Recordset &records) { return Designation(records, QStringLiteral("IDE_STD_Nomenclature")); }
QString SiDesignation(const Recordset &records)
{
    return Designation(records, QStringLiteral("xIDE_STD_Nomenclature"));
}

} // namespace ViewAll
