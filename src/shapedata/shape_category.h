#pragma once
// The 17 shape categories, in list order: the caption a category list shows and the TYPE code of
// ShapeTable. The Allowable Beam Load tab uses the first six.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ShapeCategory {

struct Entry {
    const char *caption;
    const char *code;
};

inline constexpr std::array<Entry, 17> kEntries{{
    {"W-Shape", "W"},
    {"M-Shape", "M"},
    {"HP-Shape", "HP"},
    {"S-Shape", "S"},
    {"C-Shape", "C"},
    {"MC-Shape", "MC"},
    {"WT-Shape", "WT"},
    {"MT-Shape", "MT"},
    {"ST-Shape", "ST"},
    {"Rectangular HSS", "HSS-Rec"},
    {"Square HSS", "HSS-Sqr"},
    {"Round HSS", "HSS-Rnd"},
    {"Pipe", "Pipe"},
    {"Angle (Equal Legs)", "L-Eq"},
    {"Angle (UnEqual Legs)", "L-UnEq"},
    {"Double Angle (Equal Legs)", "2L-Eq"},
    {"Double Angle (UnEqual Legs)", "2L-UnEq"},
}};

inline constexpr int kCount = static_cast<int>(kEntries.size());

// clang-format off
enum Index : int {
    W = 0, M, HP, S, C, MC, WT, MT, ST, HssRec, HssSqr, HssRnd, Pipe, LEq, LUnEq, DoubleLEq, DoubleLUnEq
};
// clang-format on

// The families whose categories share one sheet or table (M and HP are W's, MC is C's, MT is WT's,
// both single angles are one family).
enum class Family { W, S, C, WT, ST, HssRec, HssSqr, HssRnd, Pipe, SingleAngle, DoubleAngleEq, DoubleAngleUnEq };
inline constexpr int kFamilyCount = 12;

// The family of a list index; nothing outside 0..16.
std::optional<Family> FamilyOf(int index);

// The TYPE code of a list index; empty outside 0..16.
QString Code(int index);
QString Caption(int index);
QStringList Captions();

} // namespace ShapeCategory
