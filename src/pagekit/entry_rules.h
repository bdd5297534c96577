#pragma once
// What a number box, a length box or a grid cell takes as an entry, judged on the whole text it
// would hold: taken as meant, or refused. Typing, pasting and the commits of the boxes all ask here;
// the key filters only steer typing. No widgets.

#include <QString>

#include <optional>

namespace EntryRules {

enum class Kind {
    Count,    // a whole number of things, in digits (bolt rows)
    Number,   // an unsigned decimal number (spacings, angles, factors, search values)
    FeetInch, // a feet-inch length above zero and below the limit of lengths (spans, member lengths)
    Metres,   // a length in decimal metres, within the same bounds
};

// The text a box of `kind` holds for the entry `text`, the blanks around it trimmed: the text
// itself, or a number in exponent form written as its value (1E+2 is 100; a count is always
// written in digits). Nothing when the box refuses the entry: a text that is not one whole entry
// of its kind (a sign, a letter, a second number on another line), a number too large for a
// double, a length out of bounds. A blank text is no entry either.
std::optional<QString> Judge(Kind kind, const QString &text);

} // namespace EntryRules
