#pragma once
// The 53 section properties the section tabs show: symbol, meaning, the ShapeTable columns of the
// US and SI values, the kind of value text and the units. Fixed data, numbered as the sheets,
// tables and grids refer to them.

#include <array>

namespace PropertyCatalogue {

enum class Kind {
    Plain,       // the number pattern under both profiles
    Length,      // feet-inch text under the US profile in the imperial style
    DesignDepth, // D - 2 KDET, written as a length
    PowerOfTen,  // the SI value in "x10^" form
    Ratio,       // one column under both profiles, no unit
    Unitless,    // US or SI column, no unit
};

struct Entry {
    int no;
    const char *symbol;
    const char *meaning;  // without the four leading blanks
    const char *meaning2; // the second line of a two-line meaning, or nullptr
    const char *usColumn;
    const char *siColumn;
    Kind kind;
    const char *usUnit; // "" for none
    const char *siUnit;
};

inline constexpr int kCount = 53;

// Entry `no` (1 to 53).
const Entry &At(int no);

} // namespace PropertyCatalogue
