#pragma once
// Large SI section constants written as a whole number times a power of ten (415x10^6).

#include <QString>

namespace Assoc_Property {

// The value's nearest whole number (a half away from zero) with its trailing zeros taken in
// groups of three into the exponent: 415000000 is "415x10^6", 1090000000 is "1090x10^6".
// Only the trailing run of zeros counts. A whole number ending in fewer than three zeros is
// written with "0.00##  " (41500 is "41500.00  "); one that rounds to zero is "0.00".
// A NaN or an infinity gives an empty text.
QString Format_PowerOfTen(double value);

} // namespace Assoc_Property
