/*
 * Looks up each category's family, code and caption by list index. All three lookups follow the
 * order of kEntries, and each returns nothing or empty outside 0..kCount-1.
 */
#include "shape_category.h"

namespace ShapeCategory {

std::optional<Family> FamilyOf(int index)
{
    // clang-format off
    static constexpr Family kFamilies[kCount] = {
        Family::W,      Family::W,      Family::W,           Family::S,           Family::C,
        Family::C,      Family::WT,     Family::WT,          Family::ST,          Family::HssRec,
        Family::HssSqr, Family::HssRnd, Family::Pipe,        Family::SingleAngle, Family::SingleAngle,
        Family::DoubleAngleEq, Family::DoubleAngleUnEq};
    // clang-format on
    if (index < 0 || index >= kCount)
        return std::nullopt;
    // kFamilies is sized by kCount and matched to kEntries position by position, so a category
    // added there needs its family at the same index. Any missing trailing entry is
    // value-initialised to Family::W.
    return kFamilies[index];
}

QString Code(int index) { return index >= 0 && index < kCount ? QString::fromLatin1(kEntries[index].code) : QString(); }

QString Caption(int index)
{
    return index >= 0 && index < kCount ? QString::fromLatin1(kEntries[index].caption) : QString();
}

QStringList Captions()
{
    QStringList list;
    // The captions come in kEntries order, so a list position is the same index that Code, Caption
    // and FamilyOf take.
    for (const Entry &e : kEntries)
        list << QString::fromLatin1(e.caption);
    return list;
}

} // namespace ShapeCategory
