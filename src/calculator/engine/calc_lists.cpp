/*
 * Implements the shared list and text helpers over tagged values: splitting at a delimiter,
 * reversing, combining each element with itself, reducing a list to one number, case-blind
 * membership and the snap to 1 or 0, plus the bounded list growth in CalcProcs. Elements are read
 * as numbers through their text form with Val.
 */
#include "calculator/engine/calc_lists.h"

#include "calculator/engine/calc_number_text.h"
#include "shapedata/value_list.h"
#include "shapedata/vb_format.h"

#include <algorithm>

namespace Calc {

SplitResult SplitPositions(const QString &text, QChar delimiter)
{
    SplitResult r;
    // An empty text keeps count -1; any other text starts at 0, so "abc" gives count 0.
    if (text.isEmpty())
        return r;
    r.count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == delimiter) {
            ++r.count;
            r.positions.push_back(static_cast<int>(i + 1));
        }
    }
    return r;
}

void ReverseArray(Value &list)
{
    if (list.isList())
        std::reverse(list.itemsForChange().begin(), list.itemsForChange().end());
}

double ElementValue(const Value &element) { return Val(element.toText()); }

void SelfApplyElements(Value &list, const QString &operation)
{
    if (!list.isList())
        return;
    for (Value &e : list.itemsForChange()) {
        // An operation other than the three leaves every element as it was.
        if (operation == u"&")
            e = Value(e.toText() + e.toText());
        else if (operation == u"+")
            e = Value(ElementValue(e) + ElementValue(e));
        else if (operation == u"*")
            e = Value(ElementValue(e) * ElementValue(e));
    }
}

double ReduceArray(const Value &list, const QString &operation)
{
    const ValueList &items = list.items();
    if (operation == u"&") {
        QString joined;
        for (const Value &e : items)
            joined += e.toText();
        // Elements 1, 2 and 3 join to "123", which reads as 123.
        return Val(VbFormat::TrimBlanks(joined));
    }
    if (operation == u"+") {
        double sum = 0;
        for (const Value &e : items)
            sum += ElementValue(e);
        return sum;
    }
    // An empty list with "*" falls through to 0, not 1.
    if (operation == u"*" && !items.empty()) {
        double product = ElementValue(items.front());
        for (size_t i = 1; i < items.size(); ++i)
            product *= ElementValue(items[i]);
        return product;
    }
    return 0;
}

bool IsInList(const Value &value, const Value &list)
{
    // An empty list gives false.
    const QString wanted = VbFormat::TrimBlanks(value.toText()).toString().toUpper();
    return std::any_of(list.items().begin(), list.items().end(),
                       [&](const Value &e) { return VbFormat::TrimBlanks(e.toText()).toString().toUpper() == wanted; });
}

double SnapToUnitOrZero(double a, int decimals)
{
    // 1 is tested first, so a value matching both at coarse precision snaps to 1.
    if (CalcFunctions::EqualToDecimals(a, 1, decimals))
        return 1;
    if (CalcFunctions::EqualToDecimals(a, 0, decimals))
        return 0;
    return a;
}

} // namespace Calc

namespace CalcProcs {

bool IsArrayDimensioned(const Calc::Value &list)
{
    return list.isList() && list.items().size() <= static_cast<size_t>(kMaxListSize);
}

bool AppendToArray(Calc::Value &list, const Calc::Value &value)
{
    // A text, a number or an oversized list is replaced outright, losing its old content.
    if (!IsArrayDimensioned(list)) {
        list = Calc::Value::List({value});
        return true;
    }
    // A list of exactly kMaxListSize elements is full.
    if (list.items().size() >= static_cast<size_t>(kMaxListSize))
        return false;
    list.itemsForChange().push_back(value);
    return true;
}

} // namespace CalcProcs
