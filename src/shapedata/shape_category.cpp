#include "shape_category.h"

namespace ShapeCategory {

QString Code(int index)
{
    return index >= 0 && index < kCount ? QString::fromLatin1(kEntries[index].code) : QString();
}

QString Caption(int index)
{
    return index >= 0 && index < kCount ? QString::fromLatin1(kEntries[index].caption) : QString();
}

QStringList Captions()
{
    QStringList list;
    for (const Entry &e : kEntries)
        list << QString::fromLatin1(e.caption);
    return list;
}

} // namespace ShapeCategory
