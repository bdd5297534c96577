#pragma once
// What a search compares: the value of the searched property for one record of the category, in
// the unit of the caption beside the value box; and the distinct values the value list offers.

#include <QString>

#include <optional>
#include <vector>

class Recordset;

namespace Find {

// The searched property tied to the fields of one record set, found once for a whole search.
struct SearchedProperty {
    int field = -1;     // -1: no such column, so no record has a value
    int kdetField = -1; // set for the design depth D - 2 KDET
    bool designDepth = false;
    int scale = 0; // power of ten the SI caption divides by
};
SearchedProperty BindSearched(const Recordset &records, const QString &typeCode, const QString &propertyLabel,
                              int profile);
// The current record's value; nothing when a field is empty or missing.
std::optional<double> ValueOf(const SearchedProperty &property, const Recordset &records);

// The distinct values of a property over a category, as the value list shows them: ascending by the
// property's column (by D for T and xT), the first occurrence deciding the place, each
// once. Nothing when the database cannot be read; an empty list when the property has no column.
std::optional<std::vector<double>> DistinctValues(const QString &typeCode, const QString &propertyLabel, int profile);

} // namespace Find
