// The two display fields: values in the Normal, Fixed and Scientific modes, typed numbers, fractions
// and the error display with its lock. Apart from the end of a fraction entry, X is set only here.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_lists.h"
#include "calculator/engine/calc_number_text.h"
#include "shapedata/value_list.h"
#include "shapedata/vb_format.h"

#include <algorithm>
#include <cmath>

namespace Calc {

namespace {

// The most digits the display shows.
constexpr int kDisplayDigits = 15;

int Precision(const Value &p)
{
    return static_cast<int>(CalcFunctions::MaxOf(CalcFunctions::MinOf(p.toNumber(), 14), 0));
}

// A value written by the display mode (and with three decimals for a random number); `standard` is
// its general text, which the Normal mode shows.
QString ModeText(const State &s, double v, const QString &standard)
{
    if (s.RandomPending)
        return VbFormat::Format(v, u"0.000");
    if (!s.FixPrecision.isBlank())
        return VbFormat::Format(v, ZeroPattern(Precision(s.FixPrecision)));
    if (!s.SciPrecision.isBlank())
        return VbFormat::Format(v, ScientificPattern(Precision(s.SciPrecision)));
    return standard;
}

// The digits a number text has before its point once rounded to a whole number ("0" counts one):
// the length of the text written with the pattern "0", without its sign.
int WholeDigits(QStringView m)
{
    if (m.startsWith(u'-') || m.startsWith(u'+'))
        m = m.sliced(1);
    const qsizetype point = m.indexOf(u'.');
    const QStringView whole = point < 0 ? m : m.first(point);
    int n = std::max(static_cast<int>(whole.size()), 1);
    const bool roundsUp = point >= 0 && point + 1 < m.size() && m[point + 1] >= u'5';
    const bool allNines = !whole.isEmpty()
                          && std::all_of(whole.begin(), whole.end(), [](QChar c) { return c == u'9'; });
    if (roundsUp && allNines)
        ++n; // 99.5 is written 100
    return n;
}

// The digits of a number text without exponent: its characters but the sign and the point.
qsizetype Digits(QStringView t) { return t.size() - t.count(u'-') - t.count(u'.'); }

double NumberOf(const Value &v) { return v.isNumber() ? v.number() : Val(v.toText()); }

// The mantissa and exponent fields of a text with an exponent at `e`.
void ShowWithExponent(DisplayFields &d, const QString &text, qsizetype e, bool dropBlanks)
{
    QString mantissa = text.first(e);
    if (dropBlanks)
        mantissa.remove(u' ');
    if (!mantissa.contains(u'.'))
        mantissa += u'.';
    d.DisplayBox = mantissa;
    d.ExpoBox = (text.contains(u'+') ? QStringLiteral(" ") : QStringLiteral("-")) + text.right(2);
}

} // namespace

void Engine::SetValueInput(double value)
{
    if (!std::isfinite(value)) {
        RaiseError(std::isnan(value) ? ErrorText::Undefined : ErrorText::Infinity);
        return;
    }
    value += 0.0; // no negative zero
    const QString standard = NumberText(value);
    s_.PendingValue = value;
    s_.PendingFullText = ExactText(value); // the next operator takes all the digits, not the 15 shown
    s_.KeyToken = ModeText(s_, value, standard);
    s_.ValuePending = true;
    s_.RandomPending = false;
    const int e = ExponentOf(standard);
    if (e > kLargestShownExponent) {
        RaiseError(ErrorText::Infinity);
    } else if (e < -kLargestShownExponent) {
        // Below the smallest shown magnitude the value is 0, on the display and as an operand.
        s_.KeyToken = QStringLiteral("0");
        s_.PendingValue = 0;
        s_.PendingFullText = FullText(0);
    }
}

void Engine::RaiseError(const QString &message)
{
    s_.KeyToken = QStringLiteral("Error");
    s_.ErrorMessage = message;
}

void Engine::DisplayValue(const Value &value, const Value &text)
{
    if (s_.ErrorLock)
        return; // the error stays on show, and X with it, until AC
    clockRunning_ = false;
    d_.DateBox.clear();
    QString d;
    if (text.isBlank()) {
        // The value as its general text reads (15 digits), written by the mode.
        const QString standard = value.isNumber() ? NumberText(value.number()) : NumberText(Val(value.toText()));
        const bool normal = !s_.RandomPending && s_.FixPrecision.isBlank() && s_.SciPrecision.isBlank();
        d = normal ? FormatSignificant(standard) : ModeText(s_, Val(standard), standard);
    } else {
        d = text.toText();
    }
    d = LimitDigits(d);
    // A value's text read back here (d/c, a mode change, the clock stopped) may hold a three-digit
    // exponent, which the two-digit field would cut (1E+100 showed as 1. 00): the value is taken as
    // SetValueInput takes it, the error Infinity above the range and 0 below it, shown and as X.
    const int exponent = ExponentOf(d);
    if (exponent > kLargestShownExponent) {
        s_.ErrorMessage = ErrorText::Infinity;
        ShowError();
        return;
    }
    d_.ExpoBox.clear();
    if (exponent < -kLargestShownExponent) {
        d = QStringLiteral("0");
        s_.X = 0;
        s_.DisplayText = 0;
    } else {
        s_.X = !value.isBlank() ? NumberOf(value) : NumberOf(text);
        s_.DisplayText = !text.isBlank() ? text : value;
    }
    const qsizetype e = d.indexOf(u'E');
    if (e < 0) {
        if (!d.contains(u'.'))
            d += u'.';
        d_.DisplayBox = d;
        return;
    }
    ShowWithExponent(d_, d, e, false);
}

void Engine::DisplayInputText(const QString &text, const Value &extra)
{
    if (s_.ErrorLock)
        return;
    clockRunning_ = false;
    d_.DateBox.clear();
    d_.ExpoBox.clear();
    s_.X = !extra.isBlank() ? NumberOf(extra) : Val(text);
    s_.DisplayText = !text.isEmpty() ? Value(text) : extra;
    const qsizetype e = text.indexOf(u'E');
    if (e >= 0)
        ShowWithExponent(d_, text, e, true);
}

void Engine::DisplayFraction(const QString &text)
{
    if (s_.ErrorLock)
        return;
    clockRunning_ = false;
    d_.DateBox.clear();
    const QStringList parts = text.split(u'/');
    if (parts.size() == 3)
        d_.DisplayBox = parts[0].trimmed() + u' ' + parts[1].trimmed() + u'/' + parts[2].trimmed() + u'.';
    else
        d_.DisplayBox = text + u'.';
    d_.ExpoBox.clear();
}

void Engine::ShowError()
{
    const QString t = s_.ErrorMessage.isEmpty() ? QStringLiteral("*Error*") : u'*' + s_.ErrorMessage + u'*';
    SpeakText(QStringLiteral("Error :::: ") + s_.ErrorMessage);
    s_.ErrorLock = true;
    s_.ErrorMessage.clear();
    // The error is a display too: it ends a running clock, which would show its time over it.
    clockRunning_ = false;
    d_.DateBox.clear();
    d_.ExpoBox.clear();
    d_.DisplayBox = t;
}

void Engine::RefreshDisplay()
{
    if (s_.FractionEntry)
        DisplayFraction(s_.FractionText);
    else if (TypingExponent())
        DisplayInputText(s_.InputText, Value()); // shown as typed: the next digit goes on with it
    else
        DisplayValue(s_.X, Value());
    s_.KeyToken.clear();
}

QString Engine::FormatSignificant(const QString &s)
{
    const qsizetype e = s.indexOf(u'E');
    const QString m = e >= 0 ? s.first(e) : s;
    const QString x = e >= 0 ? s.sliced(e) : QString();
    const double mv = Val(m);
    // Digits before the point (the leading 0 of a value below 1 counts).
    const int n = WholeDigits(m);
    const int k = std::max(kDisplayDigits - n, 0);
    return VbFormat::Format(mv, HashPattern(k)) + x;
}

QString Engine::LimitDigits(const QString &d)
{
    const qsizetype e = d.indexOf(u'E');
    const qsizetype length = e >= 0 ? e : d.size();
    const qsizetype digits = length - (d.contains(u'-') ? 1 : 0) - (d.contains(u'.') ? 1 : 0);
    return digits > kDisplayDigits ? FitDigits(d) : d;
}

QString Engine::FitDigits(const QString &text)
{
    QString d = text;
    if (!d.contains(u'.'))
        d += u'.';
    const qsizetype point = d.indexOf(u'.');
    // The digits alone count, for both signs: -343426674922284 fits as 343426674922284 does.
    const qsizetype whole = Digits(QStringView(d).first(point));
    const qsizetype decimals = d.size() - point - 1;
    const double v = Val(d);
    if (whole + decimals <= kDisplayDigits)
        return d;
    if (whole >= 16)
        return FormatSignificant(FullText(v)); // over to scientific notation
    if (decimals >= 15)
        return FormatSignificant(PlainText(v));
    const QString t = VbFormat::Format(v, HashPattern(static_cast<int>(decimals)));
    if (Digits(t) <= kDisplayDigits)
        return t;
    return VbFormat::Format(v, HashPattern(static_cast<int>(decimals) - 1));
}

} // namespace Calc
