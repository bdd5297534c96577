/*
 * Implements the tagged Value. Its list sits behind a unique_ptr, so copying is written out to
 * deep-copy the list, while a move only takes the pointer. The readers return shared empty objects
 * for the wrong kind, and equality follows the calculator's loose rules, in which an empty value
 * equals both 0 and "".
 */
#include "calculator/engine/calc_value.h"

#include "shapedata/vb_format.h"

namespace Calc {

namespace {
// These empty objects outlive every call, so text() and items() can return a reference whatever
// the kind.
const QString kNoText;
const ValueList kNoItems;
} // namespace

Value Value::List(ValueList items)
{
    Value v;
    v.kind_ = Kind::List;
    v.list_ = std::make_unique<ValueList>(std::move(items));
    return v;
}

// Deep copy: the new value gets its own ValueList, so changing a copied list never touches the
// original.
Value::Value(const Value &other)
    : kind_(other.kind_),
      number_(other.number_),
      text_(other.text_),
      list_(other.list_ ? std::make_unique<ValueList>(*other.list_) : nullptr)
{
}

// The copy is made in full before *this is replaced by a move, so *this is left as it was if
// copying throws; self-assignment is skipped.
Value &Value::operator=(const Value &other)
{
    if (this != &other) {
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

const QString &Value::text() const { return kind_ == Kind::Text ? text_ : kNoText; }

// A List whose pointer is null, as after a move, still reads as an empty list.
const ValueList &Value::items() const { return kind_ == Kind::List && list_ ? *list_ : kNoItems; }

ValueList &Value::itemsForChange()
{
    // A number or a text held here is discarded, and a moved-from list gets a fresh one, so the
    // returned reference is always valid.
    if (kind_ != Kind::List || !list_) {
        *this = List();
    }
    return *list_;
}

QString Value::toText() const
{
    switch (kind_) {
    case Kind::Number:
        return VbFormat::NumberText(number_);
    case Kind::Text:
        return text_;
    case Kind::Empty:
    case Kind::List:
        break;
    }
    return {};
}

double Value::toNumber() const
{
    switch (kind_) {
    case Kind::Number:
        return number_;
    case Kind::Text:
        return VbFormat::LeadingValue(text_);
    case Kind::Empty:
    case Kind::List:
        break;
    }
    return 0.0;
}

bool operator==(const Value &a, const Value &b)
{
    using Kind = Value::Kind;
    // Lists are checked first, so a list never equals an empty value, even when it has no items.
    if (a.kind_ == Kind::List || b.kind_ == Kind::List) {
        return a.kind_ == b.kind_ && a.items() == b.items();
    }
    if (a.kind_ == Kind::Empty || b.kind_ == Kind::Empty) {
        const Value &other = a.kind_ == Kind::Empty ? b : a;
        switch (other.kind_) {
        case Kind::Empty:
            return true;
        case Kind::Number:
            return other.number_ == 0.0;
        case Kind::Text:
            return other.text_.isEmpty();
        case Kind::List:
            break;
        }
        return false;
    }
    if (a.kind_ == Kind::Number && b.kind_ == Kind::Number) {
        return a.number_ == b.number_;
    }
    if (a.kind_ == Kind::Text && b.kind_ == Kind::Text) {
        return a.text_ == b.text_;
    }
    // A number against a text: as numbers when the text is one, else as texts.
    const Value &num = a.kind_ == Kind::Number ? a : b;
    const Value &txt = a.kind_ == Kind::Number ? b : a;
    // Example: 2 against "2" compares 2 with 2 and is equal; 2 against "abc" compares the texts
    // "2" and "abc" and is not.
    if (VbFormat::IsNumeric(txt.text_)) {
        return num.number_ == VbFormat::LeadingValue(txt.text_);
    }
    return num.toText() == txt.text_;
}

} // namespace Calc
