#include "entry_rules.h"

#include "shapedata/length_text.h"
#include "shapedata/vb_format.h"

#include <cmath>

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// An unsigned decimal number as a whole: digits with at most one point, then an optional exponent
// (E or e, an optional sign, digits). A lone point is the 0 typing gives; the exponent needs a
// digit before it.
struct NumberForm {
    bool whole = false;    // the text is such a number
    bool digits = false;   // it holds a digit before any exponent
    bool exponent = false; // it has an exponent
};

// Index past the digits from `i` on.
qsizetype SkipDigits(QStringView t, qsizetype i)
{
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    return i;
}

NumberForm ReadForm(QStringView t)
{
    NumberForm f;
    qsizetype i = SkipDigits(t, 0);
    f.digits = i > 0;
    if (i < t.size() && t[i] == u'.') {
        const qsizetype decimals = SkipDigits(t, i + 1);
        f.digits = f.digits || decimals > i + 1;
        i = decimals;
    }
    if (i == 0)
        return f;
    if (f.digits && i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
        qsizetype j = i + 1;
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-'))
            ++j;
        const qsizetype expDigits = j;
        j = SkipDigits(t, j);
        if (j == expDigits)
            return f;
        f.exponent = true;
        i = j;
    }
    f.whole = i == t.size();
    return f;
}

// `text` when it reads back as exactly `value`: a rewriting that keeps the number.
std::optional<QString> Keeping(const QString &text, double value)
{
    return VbFormat::ReadLeadingNumber(text).value == value ? std::optional(text) : std::nullopt;
}

// A number: as typed, or for an exponent form its value in plain decimal text where that text
// needs no exponent and keeps every digit of the value.
std::optional<QString> JudgeNumber(const QString &t)
{
    const NumberForm form = ReadForm(t);
    if (!form.whole)
        return std::nullopt;
    const VbFormat::LeadingNumber n = VbFormat::ReadLeadingNumber(t);
    if (!n.inRange)
        return std::nullopt;
    if (form.exponent) {
        const QString plain = VbFormat::NumberText(n.value);
        if (!plain.contains(u'E') && Keeping(plain, n.value))
            return plain;
    }
    return t;
}

std::optional<QString> JudgeCount(const QString &t)
{
    const NumberForm form = ReadForm(t);
    if (!form.whole || !form.digits)
        return std::nullopt;
    const VbFormat::LeadingNumber n = VbFormat::ReadLeadingNumber(t);
    if (!n.inRange || n.value != std::trunc(n.value))
        return std::nullopt;
    if (!form.exponent && !t.contains(u'.'))
        return t;
    return Keeping(VbFormat::Format(n.value, u"0"), n.value);
}

} // namespace

namespace EntryRules {

std::optional<QString> Judge(Kind kind, const QString &text)
{
    const QString t = VbFormat::Trimmed(text);
    if (t.isEmpty())
        return std::nullopt;
    switch (kind) {
    case Kind::Count:
        return JudgeCount(t);
    case Kind::Number:
        return JudgeNumber(t);
    case Kind::FeetInch:
        if (InputFunction::CheckFeetInchLength(t).isValid())
            return t;
        return std::nullopt;
    case Kind::Metres: {
        const std::optional<QString> number = JudgeNumber(t);
        if (number && InputFunction::CheckDecimalLength(*number).isValid())
            return number;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace EntryRules
