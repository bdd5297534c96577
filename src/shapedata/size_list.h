#pragma once
// The size list filler: every section of one category, in the database's order, as US or SI
// designations, into a drop-down list.

#include <QStringList>

#include <optional>

class QComboBox;

namespace Init_Shape {

// The designations of the category's sections in SEQ order: IDE_STD_Nomenclature for profile 0,
// xIDE_STD_Nomenclature otherwise, each trimmed; a section without one is left out. Empty when the
// category has no section; nothing at all when the database cannot be opened or read.
std::optional<QStringList> ShapeSizes(const QString &typeCode, int profile);

// Both lists of ShapeSizes (profile 0, then SI) from one read of the category, for the windows that
// fill a US and an SI list together: each read takes the whole category.
struct SizeLists {
    QStringList us;
    QStringList si;
};
std::optional<SizeLists> ShapeSizeLists(const QString &typeCode);

// Replaces the list's entries with ShapeSizes, leaving no entry selected and running no handler.
// When the category cannot be read the list is emptied, so that no size of another category stays
// on offer, and the answer is false.
bool Fill_ShapeSizeList(QComboBox &sizeList, const QString &typeCode, int profile);

} // namespace Init_Shape
