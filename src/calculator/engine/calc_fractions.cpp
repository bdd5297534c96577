// Common fractions and mixed numbers typed with ab/c, the d/c conversion of a value to a fraction
// (repeating decimals included, alternating between the mixed and the improper form), and Back
// while a fraction is typed.

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_exact_quotient.h"
#include "calculator/engine/calc_number_text.h"
#include "shapedata/vb_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Calc {

namespace {

// The d/c key shows nothing longer.
constexpr int kLongestFraction = 15;
// The divisor search of 32-bit values ends long before this.
constexpr int kMaxGcdSteps = 100;

bool HasDigit(const QString &text)
{
    for (QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

QString Text(double v) { return NumberText(v); }

// A part of a fraction text as typing builds it: an optional minus, then digits.
struct FractionPart {
    bool negative = false;
    QStringView digits;
};

FractionPart PartOf(QStringView part)
{
    part = part.trimmed();
    FractionPart p;
    p.negative = part.startsWith(u'-');
    if (p.negative || part.startsWith(u'+'))
        part = part.sliced(1);
    qsizetype n = 0;
    while (n < part.size() && part[n] >= u'0' && part[n] <= u'9')
        ++n;
    p.digits = part.first(n);
    return p;
}

bool IsZero(QStringView digits)
{
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0'; });
}

// A repeating block of zeros is no repeating decimal but the end of the decimals (the leading
// zeros of 5.7E-13 or of 2.000000000001), and one of nines is the next whole number, which the
// value is not: neither gives a fraction that stands for the value.
bool IsRepeatingFraction(const RepeatingDigits &r)
{
    const auto all = [&r](QChar digit) {
        return std::all_of(r.block.begin(), r.block.end(), [digit](QChar c) { return c == digit; });
    };
    return r.period != -1 && !all(u'0') && !all(u'9');
}

} // namespace

void Engine::EnterFraction()
{
    QString &f = s_.FractionText;
    if (f.count(u'/') == 2 && s_.KeyToken == u"/")
        s_.KeyToken.clear(); // a third part is refused
    // The whole number typed before ab/c is the first part; a number with a point or an exponent
    // cannot start a fraction.
    const QString &in = s_.InputText;
    if (f.isEmpty() && !in.isEmpty() && !HasDecimalPoint(in) && !in.contains(u'E') && Val(in) != 0)
        f = in;
    if (f.isEmpty()) {
        s_.FractionEntry = false;
        return;
    }
    if (s_.KeyToken == u"/" && f.endsWith(u'/')) {
        // ab/c twice adds one "/"
    } else if (s_.KeyToken == u"-") {
        if (f.startsWith(u'-'))
            f.remove(0, 1);
        else
            f.prepend(u'-');
    } else {
        f += s_.KeyToken;
    }
    DisplayFraction(f);
}

bool Engine::CommitFraction()
{
    bool evaluated = true;
    if (s_.FractionEntry) {
        const Value v = EvaluateFraction(s_.FractionText);
        if (v.isNumber() && std::isfinite(v.number())) {
            s_.X = v;
            const QString text = Text(v.number());
            const bool mixed = s_.FractionText.count(u'/') == 2;
            if (!mixed && Val(text) == v.number() && !text.contains(u'E') && LimitDigits(text) == text) {
                // A value that typing gives exactly (3/4 is 0.75) is typed on by a key that keeps
                // the entry (Min, M+, the register keys); an exponent goes onto this value, not
                // onto the whole number typed before ab/c.
                s_.InputText = text;
                s_.MantissaText = text;
            } else {
                // Any other value is taken as a computed one: whole by the next operator (4/3 is
                // not its 15 digits 1.33333333333333), while the next digit starts a new number.
                // So is a mixed number: the display shows its parts, never a number to type on.
                s_.InputText.clear();
                s_.SignToggled = false; // nothing typed is left for EXP to go on with
                s_.ResultText = OperandText(v);
            }
            s_.DisplayText = s_.X;
        } else if (v.isText() && v.text() != u"Error" && !v.text().isEmpty()) {
            s_.X = Val(v.text());
            s_.InputText = v.text();
            s_.DisplayText = s_.X;
        } else {
            s_.X = QStringLiteral("Error");
            s_.InputText.clear();
            s_.ErrorMessage = v.isNumber() ? ErrorText::Infinity : ErrorText::DivideByZero;
            ShowError();
            evaluated = false;
        }
    }
    s_.FractionText.clear();
    s_.FractionEntry = false;
    return evaluated;
}

Value Engine::EvaluateFraction(const QString &text)
{
    const Value error(QStringLiteral("Error"));
    QStringList parts = text.split(u'/');
    if (parts.size() == 1)
        return Value(text);
    if (parts.size() > 3 || (parts.size() == 3 && !HasDigit(parts[0])))
        return error;
    if (parts.back().trimmed().isEmpty())
        parts.back() = QStringLiteral("0");
    const bool mixed = parts.size() == 3;
    const FractionPart first = PartOf(parts.at(0));
    // The exact quotient of the digits typed, rounded once: 4/3 times 3 is 4 again.
    const std::optional<double> magnitude = ExactQuotient(mixed ? first.digits : QStringView(),
                                                          mixed ? PartOf(parts.at(1)).digits : first.digits,
                                                          PartOf(parts.constLast()).digits);
    if (!magnitude)
        return error;
    if (mixed) {
        const double w = Val(parts[0]), n = Val(parts[1]), d = Val(parts[2]);
        improperFractionText_ = (w < 0 ? QStringLiteral("-") : QString())
                                + Text(std::fabs(w) * std::fabs(d) + std::fabs(n)) + u'/' + parts[2].trimmed();
    } else {
        improperFractionText_ = parts[0].trimmed() + u'/' + parts[1].trimmed();
    }
    // A mixed number takes the sign of its whole part, which is none for a whole part 0.
    if (mixed && IsZero(first.digits))
        return Value(0.0);
    const double sign = first.negative ? -1 : 1;
    return Value(sign * *magnitude + 0.0); // infinite beyond the range of a double; never -0
}

std::optional<long> Engine::GreatestCommonDivisor(double a, double b)
{
    if (b == 0)
        return 0;
    constexpr double kLongMax = std::numeric_limits<int32_t>::max();
    constexpr double kLongMin = std::numeric_limits<int32_t>::min();
    const double ra = VbFormat::RoundHalfEven(a), rb = VbFormat::RoundHalfEven(b);
    if (!(ra >= kLongMin && ra <= kLongMax && rb >= kLongMin && rb <= kLongMax) || rb == 0)
        return std::nullopt;
    double x = std::fmod(ra, rb);
    a = ra;
    b = rb;
    for (int step = 0; x != 0 && step < kMaxGcdSteps; ++step) {
        a = b;
        b = x;
        x = std::fmod(a, b);
    }
    return static_cast<long>(VbFormat::RoundHalfEven(b));
}

RepeatingDigits Engine::FindRepeatingDigits(double x)
{
    RepeatingDigits r;
    const QString s = VbFormat::Format(std::fabs(x), ZeroPattern(15));
    const QString h = s.sliced(s.indexOf(u'.') + 1).first(14); // the rounded 15th digit is dropped
    for (qsizetype length = 1; length <= h.size(); ++length) {
        const qsizetype blocks = h.size() / length;
        if (blocks <= 1)
            continue;
        bool same = true;
        for (qsizetype i = 0; i + 1 < blocks && same; ++i)
            same = h.sliced(i * length, length) == h.sliced((i + 1) * length, length);
        if (same) {
            r.period = static_cast<int>(length);
            r.block = h.first(length);
            break;
        }
    }
    return r;
}

void Engine::ConvertFraction()
{
    if (s_.ErrorLock)
        return; // as the shift keys: the error stays on show until AC
    bool neg = false;
    QString text;
    if (s_.FractionEntry) {
        const Value v = EvaluateFraction(s_.FractionText);
        if (!v.isNumber())
            return;
        neg = v.number() < 0;
        const QStringList parts = s_.FractionText.split(u'/');
        const double a = std::fabs(Val(parts.value(0))), b = std::fabs(Val(parts.value(1)));
        if (parts.size() == 2) {
            const std::optional<long> g = GreatestCommonDivisor(a, b);
            if (!g || *g == 0)
                return;
            if (b == a) {
                DisplayFraction((neg ? QStringLiteral("-") : QString()) + u'1');
                return;
            }
            text = Text(a / *g) + u'/' + Text(b / *g);
        } else {
            const double c = std::fabs(Val(parts.value(2)));
            const std::optional<long> g = GreatestCommonDivisor(b, c);
            if (!g || *g == 0)
                return;
            if (c == b) {
                // A whole number, written out: 999999999999999 4/4 is 1000000000000000, which, as
                // every converted text over 15 characters, is not shown (its text form 1E+15 was).
                const QString whole = (neg ? QStringLiteral("-") : QString()) + PlainText(1 + a);
                if (whole.size() <= kLongestFraction)
                    DisplayFraction(whole);
                return;
            }
            text = Text(a) + u'/' + Text(b / *g) + u'/' + Text(c / *g);
        }
    } else {
        s_.DisplayText = s_.X;
        const double x = s_.X.toNumber();
        neg = x < 0;
        const double r = RoundNearInteger(x);
        if (r == std::trunc(r)) {
            DisplayValue(s_.X, Text(r));
            return;
        }
        const QString t = VbFormat::Format(std::fabs(x), HashPattern(100));
        const qsizetype p = t.indexOf(u'.');
        const QString digits = t.sliced(p + 1);
        if (digits.isEmpty()) { // a whole number to 15 digits
            DisplayValue(s_.X, Text(Val(t)));
            return;
        }
        const RepeatingDigits rep = FindRepeatingDigits(x);
        double numerator = 0, denominator = 0;
        if (!IsRepeatingFraction(rep)) {
            numerator = Val(digits);
            denominator = std::pow(10.0, static_cast<double>(digits.size()));
        } else {
            numerator = Val(rep.block);
            denominator = Val(QString(rep.period, u'9'));
        }
        const std::optional<long> g = GreatestCommonDivisor(numerator, denominator);
        if (!g || *g == 0)
            return;
        const double w = Val(t.first(p));
        text = Text(numerator / *g) + u'/' + Text(denominator / *g);
        if (w != 0)
            text = Text(w) + u'/' + text;
    }
    if (neg)
        text.prepend(u'-');
    if (text.size() > kLongestFraction)
        return;
    DisplayFraction(text);
    dcState_ = dcState_ + 1 > 2 ? 1 : dcState_ + 1;
    if (dcState_ == 2) {
        // The improper form replaces it.
        if (!EvaluateFraction(text).isNumber())
            return;
        const QStringList nd = improperFractionText_.split(u'/');
        const double n = Val(nd.value(0)), d = Val(nd.value(1));
        const std::optional<long> g = GreatestCommonDivisor(std::fabs(n), d);
        if (!g || *g == 0)
            return;
        const double den = std::fabs(d / *g);
        DisplayFraction(Text(n / *g) + (den != 1 ? u'/' + Text(den) : QString()));
    }
}

void Engine::EraseFractionChar()
{
    QString t = s_.FractionText;
    const bool neg = t.startsWith(u'-');
    if (neg)
        t.remove(0, 1);
    s_.ExponentEntry = false;
    s_.SignToggled = false;
    if (t.size() < 2) {
        DisplayValue(Value(), QStringLiteral("0.")); // X is the 0 shown
        s_.ResultText = QStringLiteral("0.0");
        s_.FractionText.clear();
        s_.InputText.clear();
        s_.FractionEntry = false;
        return;
    }
    t.chop(1);
    s_.FractionText = (neg ? QStringLiteral("-") : QString()) + t;
    if (s_.FractionText.contains(u'/')) {
        DisplayFraction(s_.FractionText);
        return;
    }
    // The remaining digits are an ordinary typed number, and X is what they show: the sign
    // toggled in the fraction included (3 ab/c +/- Back is -3 for every key, not only for +).
    s_.InputText = s_.FractionText;
    s_.MantissaText = s_.InputText;
    s_.FractionText.clear();
    s_.FractionEntry = false;
    DisplayValue(Value(), s_.InputText);
}

} // namespace Calc
