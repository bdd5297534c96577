#pragma once
// The calculator's tagged value: empty, a number, a text or a list of tagged values. The
// calculator's state keeps values that may be any of these (the current value, the operand list,
// the statistics data), and they compare as the calculator expects: an empty value equals both ""
// and 0.

#include <QString>

#include <memory>
#include <vector>

namespace Calc {

class Value;
using ValueList = std::vector<Value>;

class Value {
public:
    enum class Kind { Empty, Number, Text, List };

    Value() = default;
    Value(double number) : kind_(Kind::Number), number_(number) {}
    Value(int number) : kind_(Kind::Number), number_(number) {}
    Value(const QString &text) : kind_(Kind::Text), text_(text) {}
    Value(const char16_t *text) : kind_(Kind::Text), text_(QString::fromUtf16(text)) {}
    static Value List(ValueList items = {});

    Value(const Value &other);
    Value(Value &&other) noexcept = default;
    Value &operator=(const Value &other);
    Value &operator=(Value &&other) noexcept = default;
    ~Value() = default;

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }

    // The stored number (0 unless a number), text ("" unless a text), list (empty unless a list).
    double number() const { return kind_ == Kind::Number ? number_ : 0.0; }
    const QString &text() const;
    const ValueList &items() const;
    // The list's elements for change; turns any other value into an empty list first.
    ValueList &itemsForChange();

    // The text form: "" when empty, the general number text of a number (15 significant digits),
    // the text itself, "" for a list.
    QString toText() const;
    // The number a value reads as: 0 when empty, the number, a text's leading number (0 when it
    // has none or it is too large), 0 for a list.
    double toNumber() const;

    // "Is not set" in the calculator's sense: empty, or the empty text.
    bool isBlank() const { return kind_ == Kind::Empty || (kind_ == Kind::Text && text_.isEmpty()); }

    // Equality as the calculator compares: empty equals "" and 0; a number and a text compare
    // as numbers when the text is numeric, else as texts; lists compare element by element.
    friend bool operator==(const Value &a, const Value &b);

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0.0;
    QString text_;
    std::unique_ptr<ValueList> list_;
};

} // namespace Calc
