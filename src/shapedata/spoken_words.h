#pragma once
// Property symbols, units and texts turned into words a speech engine reads well.

#include <QString>

namespace Assoc_Property {

// One symbol ("H/TW" is "H OVER T W") or one value: a feet-inch value is worded as a length,
// a power-of-ten value has its "x10^" spoken; any other text comes back as it is.
QString SpokenSymbol(const QString &text);

// A unit in the number that fits the value shown beside it: ("lb/ft", "1.00  ") is
// "POUND PER FOOT", ("lb/ft", "2.5") "POUNDS PER FOOT". An unknown unit gives an empty text.
QString SpokenUnit(const QString &unit, const QString &value);

// A text of several words, each spoken as SpokenSymbol speaks it.
QString SpokenText(const QString &text);

} // namespace Assoc_Property
