#include "size_list.h"

#include "platform/connection.h"
#include "platform/list_items.h"
#include "shapedata/data_proc.h"
#include "shapedata/vb_format.h"

namespace Init_Shape {

std::optional<QStringList> ShapeSizes(const QString &typeCode, int profile)
{
    Connection connection;
    if (!DataProc::OpenShapeDatabase(connection, DataProc::ShapeDatabaseFile(), DataProc::ShapeDatabasePassword()))
        return std::nullopt;
    Recordset rs;
    DataProc::OpenShapeRecordset(rs, connection, DataProc::ShapeQuery::ByCategory(typeCode));
    QStringList sizes;
    const QString column = profile == 0 ? QStringLiteral("IDE_STD_Nomenclature") : QStringLiteral("xIDE_STD_Nomenclature");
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
    if (!sizes)
        return false;
    ReplaceListItems(sizeList, *sizes);
    return true;
}

} // namespace Init_Shape
