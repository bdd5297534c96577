/*
 * Reads one category from the shape table in a single pass, collecting the US and SI designations
 * side by side. ShapeSizes keeps one of the two lists, chosen by profile, and Fill_ShapeSizeList
 * loads that list into a combo box.
 */
#include "size_list.h"

#include "platform/list_items.h"
#include "shapedata/data_proc.h"
#include "shapedata/vb_format.h"

namespace Init_Shape {

std::optional<SizeLists> ShapeSizeLists(const QString &typeCode)
{
    Recordset rs;
    if (!DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(typeCode), rs))
        return std::nullopt;
    const int usColumn = rs.ColumnIndex(QStringLiteral("IDE_STD_Nomenclature"));
    const int siColumn = rs.ColumnIndex(QStringLiteral("xIDE_STD_Nomenclature"));
    const auto add = [&rs](QStringList &sizes, int column) {
        const QVariant value = rs.Value(column);
        // Null designations are skipped in each list on its own, so the US and SI lists can differ
        // in length.
        if (!value.isNull())
            sizes << VbFormat::TrimBlanks(value.toString()).toString();
    };
    SizeLists sizes;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        add(sizes.us, usColumn);
        add(sizes.si, siColumn);
    }
    return sizes;
}

std::optional<QStringList> ShapeSizes(const QString &typeCode, int profile)
{
    std::optional<SizeLists> sizes = ShapeSizeLists(typeCode);
    if (!sizes)
        return std::nullopt;
    // Any nonzero profile picks SI. The chosen list is moved out of the local result rather than
    // copied.
    return std::move(profile == 0 ? sizes->us : sizes->si);
}

bool Fill_ShapeSizeList(QComboBox &sizeList, const QString &typeCode, int profile)
{
    const auto sizes = ShapeSizes(typeCode, profile);
    // The list is replaced even on failure, with an empty one, before the false answer is given.
    ReplaceListItems(sizeList, sizes.value_or(QStringList{}));
    return sizes.has_value();
}

} // namespace Init_Shape
