#include "size_list.h"

#include "platform/list_items.h"
#include "shapedata/data_proc.h"
#include "shapedata/vb_format.h"

namespace Init_Shape {

std::optional<QStringList> ShapeSizes(const QString &typeCode, int profile)
{
    Recordset rs;
    if (!DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategory(typeCode), rs))
        return std::nullopt;
    QStringList sizes;
    const QString column = profile == 0 ? QStringLiteral("IDE_STD_Nomenclature")
                                        : QStringLiteral("xIDE_STD_Nomenclature");
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QVariant value = rs.Value(column);
        if (!value.isNull())
            sizes << VbFormat::TrimBlanks(value.toString()).toString();
    }
    return sizes;
}

bool Fill_ShapeSizeList(QComboBox &sizeList, const QString &typeCode, int profile)
{
    const auto sizes = ShapeSizes(typeCode, profile);
    ReplaceListItems(sizeList, sizes.value_or(QStringList{}));
    return sizes.has_value();
}

} // namespace Init_Shape
