/*
 * Keeps the 53 section properties in one constexpr array and hands them out by number. The sheet
 * tables can therefore name a property by an integer alone. Several entries share columns but
 * differ in symbol or kind. Entries 3 and 10 both read D, where 10 computes a design depth from
 * it. Entries 7 and 27 both read KDES, and 13 and 43 both read IX. Ratio entries use one column
 * for both profiles and have no units. Entries 30, 34 and 52 carry a second meaning line.
 */
#include "property_catalogue.h"

#include <cassert>

namespace PropertyCatalogue {

namespace {

using K = Kind;

// clang-format off
constexpr std::array<Entry, kCount> kEntries{{
    {1, "Wt", "Nominal Weight", nullptr, "W", "xW", K::Plain, "lb/ft", "Kg/m"},
    {2, "A", "Cross-Sectional Area", nullptr, "A", "xA", K::Plain, "in^2", "mm^2"},
    {3, "d", "Overall Depth of Member", nullptr, "D", "xD", K::Length, "in.", "mm"},
    {4, "bf", "Flange Width", nullptr, "BF", "xBF", K::Length, "in.", "mm"},
    {5, "tw", "Web Thickness", nullptr, "TW", "xTW", K::Length, "in.", "mm"},
    {6, "tf", "Flange Thickness", nullptr, "TF", "xTF", K::Length, "in.", "mm"},
    {7, "kdes", "Design value of 'k' dimension as defined in the Manual", nullptr, "KDES", "xKDES", K::Length, "in.", "mm"},
    {8, "kdet", "Detailing value of 'k' dimension as defined in the Manual", nullptr, "KDET", "xKDET", K::Length, "in.", "mm"},
    {9, "k1", "Design value of 'k1' dimension as defined in the Manual", nullptr, "K1", "xK1", K::Length, "in.", "mm"},
    {10, "T", "Design depth between the web toes of the fillets", nullptr, "D", "xD", K::DesignDepth, "in.", "mm"},
    {11, "bf / 2tf", "Slenderness Ratio", nullptr, "BF_2TF", "BF_2TF", K::Ratio, "", ""},
    {12, "h / tw", "Slenderness Ratio", nullptr, "H_TW", "H_TW", K::Ratio, "", ""},
    {13, "Ix", "Moment of Inertia about the x-axis", nullptr, "IX", "xIX", K::PowerOfTen, "in^4", "mm^4"},
    {14, "Zx", "Plastic Section Modulus about the x-axis", nullptr, "ZX", "xZX", K::PowerOfTen, "in^3", "mm^3"},
    {15, "Sx", "Elastic Section Modulus about the x-axis", nullptr, "SX", "xSX", K::PowerOfTen, "in^3", "mm^3"},
    {16, "rx", "Radius of Gyration about the x-axis", nullptr, "RX", "xRX", K::Length, "in.", "mm"},
    {17, "Iy", "Moment of Inertia about the y-axis", nullptr, "IY", "xIY", K::PowerOfTen, "in^4", "mm^4"},
    {18, "Zy", "Plastic Section Modulus about the y-axis", nullptr, "ZY", "xZY", K::PowerOfTen, "in^3", "mm^3"},
    {19, "Sy", "Elastic Section Modulus about the y-axis", nullptr, "SY", "xSY", K::PowerOfTen, "in^3", "mm^3"},
    {20, "ry", "Radius of Gyration about the y-axis", nullptr, "RY", "xRY", K::Length, "in.", "mm"},
    {21, "J", "Torsional Moment of Inertia", nullptr, "J", "xJ", K::PowerOfTen, "in^4", "mm^4"},
    {22, "Cw", "Warping Constant", nullptr, "CW", "xCW", K::PowerOfTen, "in^6", "mm^6"},
    {23, "Wno", "Normalized Warping Function", nullptr, "WNO", "xWNO", K::PowerOfTen, "in^2", "mm^2"},
    {24, "Sw", "Warping Statical Moment", nullptr, "SW", "xSW", K::PowerOfTen, "in^4", "mm^4"},
    {25, "Qf", "Statical Moment at point in Flange", nullptr, "QF", "xQF", K::PowerOfTen, "in^3", "mm^3"},
    {26, "Qw", "Statical Moment at mid-depth of the Section", nullptr, "QW", "xQW", K::PowerOfTen, "in^3", "mm^3"},
    {27, "k", "Design distance from outer face of flange to web toe of fillet", nullptr, "KDES", "xKDES", K::Length, "in.", "mm"},
    {28, "x", "Horizontal distance from designated member edge to centroidal axis", nullptr, "X", "xX", K::Length, "in.", "mm"},
    {29, "eo", "Horizontal distance from designated member edge to shear center", nullptr, "EO", "xEO", K::Length, "in.", "mm"},
    {30, "xp", "Horizontal distance from designated member edge to plastic neutral", "axis", "XP", "xXP", K::Length, "in.", "mm"},
    {31, "ro", "Polar radius of gyration about the shear center", nullptr, "RO", "xRO", K::Length, "in.", "mm"},
    {32, "H", "Flexural Constant", nullptr, "H", "xH", K::Unitless, "", ""},
    {33, "y", "Vertical distance from designated member edge to centroidal axis", nullptr, "Y", "xY", K::Length, "in.", "mm"},
    {34, "yp", "Vertical distance from designated member edge to plastic neutral", "axis", "YP", "xYP", K::Length, "in.", "mm"},
    {35, "d / tw", "Slenderness Ratio", nullptr, "H_TW", "H_TW", K::Ratio, "", ""},
    {36, "Ht", "Overall Depth of HSS", nullptr, "HT", "xHT", K::Length, "in.", "mm"},
    {37, "b", "Overall width of member", nullptr, "B", "xB", K::Length, "in.", "mm"},
    {38, "tnom", "HSS nominal wall thickness", nullptr, "TNOM", "xTNOM", K::Length, "in.", "mm"},
    {39, "tdes", "HSS design wall thickness", nullptr, "TDES", "xTDES", K::Length, "in.", "mm"},
    {40, "b / t", "B/t slenderness ratio for rectangular HSS", nullptr, "B_T", "B_T", K::Ratio, "", ""},
    {41, "h / t", "H/t slenderness ratio for rectangular HSS", nullptr, "H_T", "H_T", K::Ratio, "", ""},
    {42, "C", "HSS torsional constant", nullptr, "C", "xC", K::PowerOfTen, "in^3", "mm^3"},
    {43, "I", "Moment of Inertia for both axes", nullptr, "IX", "xIX", K::PowerOfTen, "in^4", "mm^4"},
    {44, "Z", "Plastic Section Modulus for both axes", nullptr, "ZX", "xZX", K::PowerOfTen, "in^3", "mm^3"},
    {45, "S", "Elastic Section Modulus for both axes", nullptr, "SX", "xSX", K::PowerOfTen, "in^3", "mm^3"},
    {46, "r", "Radius of Gyration for both axes", nullptr, "RX", "xRX", K::Length, "in.", "mm"},
    {47, "OD", "HSS Outside Diameter", nullptr, "OD", "xOD", K::Length, "in.", "mm"},
    {48, "D / t", "D/t slenderness ratio for round HSS", nullptr, "xD_T", "xD_T", K::Ratio, "", ""},
    {49, "ID", "HSS Inside Diameter", nullptr, "ID", "xID", K::Length, "in.", "mm"},
    {50, "t", "Thickness", nullptr, "T", "xT", K::Length, "in.", "mm"},
    {51, "rz", "Radius of Gyration about the z-axis", nullptr, "RZ", "xRZ", K::Length, "in.", "mm"},
    {52, "Tan Alpha", "Tangent of the angle between the y-y and z-z axes for single", "angle", "TAN_ALPHA", "xTAN_ALPHA", K::Unitless, "", ""},
    {53, "Qs", "Reduction factor for slender unstiffened compression element", nullptr, "QS", "xQS", K::Unitless, "", ""},
}};
// clang-format on

constexpr bool Numbered()
{
    // Compares each entry's stored number with its position plus one: kEntries[0] must be 1 and
    // kEntries[52] must be 53.
    for (int i = 0; i < kCount; ++i)
        if (kEntries[i].no != i + 1)
            return false;
    // Reached only when all 53 positions match.
    return true;
}
static_assert(Numbered(), "catalogue entries must be in number order");

} // namespace

// Returns a reference into static constexpr storage, valid for the whole program, so callers may
// keep the reference or its string pointers.
const Entry &At(int no)
{
    // Precondition: no is between 1 and kCount. The check runs only when NDEBUG is not defined.
    assert(no >= 1 && no <= kCount);
    // Numbering starts at 1, so At(1) is kEntries[0], the "Wt" entry, and At(53) is the last
    // element.
    return kEntries[no - 1];
}

} // namespace PropertyCatalogue
