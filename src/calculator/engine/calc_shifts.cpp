// The engineering shifts «-Eng and Eng-» (the point moved by three places and the exponent changed to
// match) and the Back key (the last typed character of a mantissa, an exponent or a fraction).

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_number_text.h"
#include "shapedata/vb_format.h"

#include <cmath>

namespace Calc {

namespace {

constexpr int kShiftDigits = 15;

const QString &ShiftPattern()
{
    static const QString pattern = QStringLiteral("#0.") + QString(100, u'#');
    return pattern;
}

// The characters of a number text but its sign and its point.
qsizetype Digits(const QString &t) { return t.size() - t.count(u'-') - t.count(u'.'); }

struct FirstShift {
    QString mantissa;
    QString exponent; // "E+00" or the value's own, "E-05"
};

// A magnitude as the first press shows it: its plain decimal with E+00 where that fits the display's
// 15 digits; below 1, cut to 15 digits as the display cuts it (1/8100); else its exponent form,
// from which the next press goes on.
FirstShift FirstShiftText(double magnitude)
{
    const QString standard = NumberText(magnitude);
    const QString plain = PlainText(magnitude);
    if (Digits(plain) <= kShiftDigits)
        return {VbFormat::Format(magnitude, ShiftPattern()), QStringLiteral("E+00")};
    if (!standard.contains(u'E'))
        return {Engine::FormatSignificant(standard), QStringLiteral("E+00")};
    const QString full = FullTextOf(standard);
    const qsizetype e = full.indexOf(u'E');
    return {VbFormat::Format(Val(full.first(e)), ShiftPattern()), full.sliced(e)};
}

} // namespace

void Engine::EngShiftLeft() { EngShift(-1); }

void Engine::EngShiftRight() { EngShift(1); }

// direction -1: the point three places left and the exponent + 3; +1: right and - 3.
void Engine::EngShift(int direction)
{
    // These keys bypass the dispatcher; under an error they must not put a number over the error
    // text while every key but AC stays locked, nor over the error of a fraction they end.
    if (s_.ErrorLock || !CommitFraction())
        return;
    const QString v = s_.DisplayText.toText();
    const double value = Val(v);
    if (value == 0)
        return;
    const bool neg = value < 0;
    const QString sign = neg ? QStringLiteral("-") : QString();
    QString m, exponent;
    const qsizetype e = v.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e < 0) {
        // The first press shows the value unshifted. Its standard text may have an exponent of its
        // own (0.00004 is 4E-05, a Fixed 1E+20 is all digits): appending E+00 to that showed 4. 00.
        const FirstShift first = FirstShiftText(std::fabs(value));
        m = sign + first.mantissa;
        exponent = first.exponent;
    } else {
        m = v.first(e);
        m.remove(u'-');
        m.remove(u' ');
        if (!m.contains(u'.'))
            m += u'.';
        const qsizetype p = m.indexOf(u'.');
        QString whole = m.first(p), fraction = m.sliced(p + 1);
        if (direction < 0) {
            while (whole.size() < 3)
                whole.prepend(u'0');
            m = whole.first(whole.size() - 3) + u'.' + whole.right(3) + fraction;
        } else {
            while (fraction.size() < 3)
                fraction += u'0';
            m = whole + fraction.first(3) + u'.' + fraction.sliced(3);
        }
        if (m.startsWith(u'.'))
            m.prepend(u'0');
        m = sign + VbFormat::Format(Val(m), ShiftPattern());
        const double ex = VbFormat::RoundHalfEven(Val(v.sliced(e + 1))) - 3 * direction;
        exponent = (ex < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + VbFormat::Format(std::fabs(ex), u"00");
        const qsizetype digits = m.size() - (neg ? 1 : 0) - (m.contains(u'.') ? 1 : 0);
        if (std::fabs(ex) >= 100 || digits > kShiftDigits)
            return;
    }
    DisplayInputText(m + u' ' + exponent, s_.X);
}

void Engine::EraseLastInput()
{
    if (s_.FractionEntry)
        EraseFractionChar();
    else if (!s_.InputText.isEmpty() && s_.InputText.contains(u'E', Qt::CaseInsensitive))
        EraseExponentDigit();
    else if (!s_.InputText.isEmpty())
        EraseMantissaDigit();
    s_.KeyToken.clear();
}

void Engine::EraseMantissaDigit()
{
    s_.ExponentEntry = false;
    s_.SignToggled = false;
    QString &in = s_.InputText;
    // One digit left, alone or after a minus (also "-0", whose value is not below 0).
    if (in.size() == 1 || (in.size() == 2 && in.startsWith(u'-'))) {
        DisplayValue(Value(), QStringLiteral("0."));
        in.clear();
        s_.ResultText = QStringLiteral("0.0");
    } else {
        in.chop(1);
        if (in.endsWith(u'.'))
            in.chop(1); // 12.5 becomes 12
        DisplayValue(Value(), in);
    }
    s_.MantissaText = in;
}

void Engine::EraseExponentDigit()
{
    const QString mantissa = SignedMantissa();
    if (Val(s_.ExponentText) == 0) {
        // The exponent is gone: the mantissa alone is typed again.
        DisplayValue(Value(), mantissa);
        s_.InputText = mantissa;
        s_.ExponentText.clear();
        s_.ExponentEntry = false;
        s_.SignToggled = false;
        s_.ExponentNegative = false;
    } else {
        // The last digit drops and the first moves into its place: +12 becomes +01.
        const QString digits = s_.ExponentText.right(2);
        s_.ExponentText = (s_.ExponentNegative ? QStringLiteral("-0") : QStringLiteral("+0")) + digits.left(1);
        s_.InputText = mantissa + u'E' + s_.ExponentText;
        DisplayInputText(s_.InputText, Value());
    }
    s_.KeyToken.clear();
}

} // namespace Calc
