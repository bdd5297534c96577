/*
 * Ties a searched property to the columns of a ShapeTable record set and reads its value record by
 * record. BindSearched resolves the column indexes once, ValueOf reads the current record through
 * them, and DistinctValues runs both over a category query to build the value list. For W, M, HP,
 * S, C and MC, the design depth T is computed from D and KDET instead of read.
 */
#include "find_search.h"

#include "find/find_properties.h"
#include "platform/connection.h"
#include "shapedata/data_proc.h"
#include "shapedata/vb_format.h"

#include <QStringList>

namespace Find {

namespace {

std::optional<double> NumberAt(const Recordset &records, int field)
{
    if (field < 0)
        return std::nullopt;
    const QVariant v = records.Value(field);
    // Only these three variant types count as numbers; a null field or text reads as no value, so
    // that record is skipped.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return v.toDouble();
    return std::nullopt;
}

constexpr int kProfileSI = 1;

} // namespace

SearchedProperty BindSearched(const Recordset &records, const QString &typeCode, const QString &propertyLabel,
                              int profile)
{
    const QString column = Assoc_Property::Property_FieldName(propertyLabel, profile);
    SearchedProperty p;
    p.scale = Assoc_Property::Property_UnitScale(propertyLabel, profile);
    // Only the six categories of HasDesignDepth compute T; in any other category T or xT is bound
    // like an ordinary column.
    p.designDepth = IsDesignDepthColumn(column) && HasDesignDepth(typeCode);
    if (p.designDepth) {
        const bool si = profile == kProfileSI;
        p.field = records.ColumnIndex(si ? QStringLiteral("xD") : QStringLiteral("D"));
        p.kdetField = records.ColumnIndex(si ? QStringLiteral("xKDET") : QStringLiteral("KDET"));
    } else if (!DataProc::ShapeTableColumn(column).isEmpty()) {
        p.field = records.ColumnIndex(column);
    }
    return p;
}

std::optional<double> ValueOf(const SearchedProperty &property, const Recordset &records)
{
    const std::optional<double> v = NumberAt(records, property.field);
    if (!v)
        return std::nullopt;
    if (property.designDepth) {
        const std::optional<double> kdet = NumberAt(records, property.kdetField);
        if (!kdet)
            return std::nullopt;
        // D - 2 KDET is not passed through InCaptionUnits. T's captions, in and mm, carry no power
        // of ten, so the scale would be 0 anyway.
        return *v - 2 * *kdet;
    }
    return InCaptionUnits(*v, property.scale);
}

std::optional<std::vector<double>> DistinctValues(const QString &typeCode, const QString &propertyLabel, int profile)
{
    const QString column = Assoc_Property::Property_FieldName(propertyLabel, profile);
    // T and xT are listed in the order of D in every category, the angles' stored thickness too.
    // Only a column of ShapeTable may stand in the ORDER BY.
    const QString sortColumn = DataProc::ShapeTableColumn(IsDesignDepthColumn(column) ? QStringLiteral("D") : column);
    // A property without a sortable column gives an empty list, not a read failure, and no query
    // is run.
    if (sortColumn.isEmpty())
        return std::vector<double>{};

    Recordset records;
    if (!DataProc::ReadShapeTable(DataProc::ShapeQuery::ByCategoryOrdered(typeCode, sortColumn), records))
        return std::nullopt;
    const SearchedProperty property = BindSearched(records, typeCode, propertyLabel, profile);
    std::vector<double> values;
    QStringList texts;
    for (records.MoveFirst(); !records.Eof(); records.MoveNext()) {
        const std::optional<double> v = ValueOf(property, records);
        if (!v)
            continue;
        // One item per text: a computed depth whose text reads back as another double is still one.
        const QString text = VbFormat::NumberText(*v);
        if (texts.contains(text))
            continue;
        texts << text;
        values.push_back(*v);
    }
    return values;
}

} // namespace Find
