/*
 * Formats doubles through patterns of digit placeholders and reads numbers from text, doing all
 * rounding on decimal digit strings rather than in binary. ToDecimal turns a double into a sign,
 * at most 15 significant digits and a power of ten. ParsePattern splits a pattern into prefix,
 * integer and decimal placeholders, an optional exponent and a suffix. FormatFixed or
 * FormatScientific round to what the pattern shows, and Assemble writes sign, prefix, grouped
 * whole part, fraction, exponent and suffix. ReadLeadingNumber reads the number at the start of a
 * text and where it ends; LeadingValue, IsNumeric and ReadTypedNumber build on it.
 */
#include "vb_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace VbFormat {

namespace {

// Digits beyond this are noise of the binary value; the formats round the decimal text cut here.
constexpr int kSignificantDigits = 15;

// A decimal value 0.digits x 10^exp10; an empty digit string is zero.
struct Decimal {
    bool negative = false;
    std::string digits; // no leading or trailing zeros
    // The point sits before the first digit: 123.4 is digits "1234" with exp10 3, and 0.005 is "5"
    // with exp10 -2.
    int exp10 = 0;
};

// Trailing digits of 0.digits lie after the point, so dropping zeros keeps the value and restores
// the no-trailing-zeros rule.
void StripTrailingZeros(Decimal &d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// Keeps the first `keep` digits, rounding half away from zero on the digits dropped.
void RoundToDigits(Decimal &d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    // A negative keep puts the rounding place left of the first digit, so even a 9 there cannot
    // reach the half and the value becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // Only the first dropped digit decides. The digits are exact decimal text and the sign is kept
    // apart, so this rounds half away from zero.
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // The carry runs through nines. 9.95 kept to 2 digits gives "99", both become 0, a 1 is
        // prepended and exp10 rises: "100", stripped to "1" with exp10 2, which is 10.
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp10;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    StripTrailingZeros(d);
}

Decimal ToDecimal(double value)
{
    Decimal d;
    // -0.0 is marked negative but has no digits, and Assemble writes a minus only when digits
    // remain.
    d.negative = std::signbit(value);
    value = std::fabs(value);
    if (value == 0.0)
        return d;
    char buf[64];
    // Shortest round-trip scientific text, such as "1.234e+02" for 123.4; its digits are collected
    // and exponent + 1 becomes exp10 3.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9')
            d.digits.push_back(s[i]);
    int exponent = 0;
    // The '+' is skipped because from_chars does not accept a leading plus.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    d.exp10 = exponent + 1;
    StripTrailingZeros(d);
    // 0.1 + 0.2 prints as 17 digits "30000000000000004"; cut to 15 and stripped, it becomes "3"
    // with exp10 0, which is 0.3.
    RoundToDigits(d, kSignificantDigits);
    return d;
}

char DigitAt(const Decimal &d, long long index)
{
    if (index < 0 || index >= static_cast<long long>(d.digits.size()))
        return '0';
    return d.digits[static_cast<size_t>(index)];
}

// minInt counts '0' before the point, and any ',' there sets group. maxDec counts placeholders
// after the point, and minDec is the position of the last '0' among them. "#,##0.0##" gives minInt
// 1, group, minDec 1 and maxDec 3.
struct Pattern {
    QStringView prefix;
    QStringView suffix;
    int minInt = 0;
    bool group = false;
    bool hasPoint = false;
    int minDec = 0;
    int maxDec = 0;
    bool scientific = false;
    bool alwaysSignExponent = false;
    QChar exponentChar = u'E';
    int minExpDigits = 0;
};

bool IsDigitPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

Pattern ParsePattern(QStringView text)
{
    Pattern p;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // A second point is not part of the body, so it and everything after it go to the suffix.
    auto inBody = [&](QChar c) { return IsDigitPlaceholder(c) || c == u',' || (c == u'.' && !p.hasPoint); };
    while (i < n && !inBody(text[i]))
        ++i;
    p.prefix = text.first(i);
    for (; i < n && inBody(text[i]); ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            p.hasPoint = true;
        } else if (!p.hasPoint) {
            if (c == u'0')
                ++p.minInt;
            else if (c == u',')
                p.group = true;
        } else if (IsDigitPlaceholder(c)) {
            ++p.maxDec;
            // minDec follows the last '0' after the point, so "0.#0" has minDec 2.
            if (c == u'0')
                p.minDec = p.maxDec;
        }
    }
    // An exponent needs E or e, then a sign, then a placeholder; otherwise the letter stays in the
    // suffix.
    if (i + 2 < n && (text[i] == u'E' || text[i] == u'e') && (text[i + 1] == u'+' || text[i + 1] == u'-')
        && IsDigitPlaceholder(text[i + 2])) {
        p.scientific = true;
        p.exponentChar = text[i];
        p.alwaysSignExponent = text[i + 1] == u'+';
        for (i += 2; i < n && IsDigitPlaceholder(text[i]); ++i)
            if (text[i] == u'0')
                ++p.minExpDigits;
    }
    p.suffix = text.sliced(i);
    return p;
}

// A comma goes before every digit whose count from the end is a multiple of three: "1234567"
// becomes "1,234,567".
QString GroupThousands(const QString &whole)
{
    QString out;
    const qsizetype n = whole.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += whole[i];
    }
    return out;
}

// The fraction digits from `first` on, cut to maxDec and trailing zeros dropped down to minDec. Past
// the last significant digit there are only zeros, so only those up to minDec are written.
QString FractionDigits(const Decimal &d, long long first, const Pattern &p)
{
    // first may lie past the digits, which clamps count to 0, or before them, where DigitAt gives
    // zeros. For 0.005 with first -2 the result is "005".
    const long long significant = static_cast<long long>(d.digits.size()) - first;
    const int count = static_cast<int>(std::clamp<long long>(significant, 0, p.maxDec));
    QString frac;
    frac.reserve(std::max(count, p.minDec));
    for (int k = 0; k < count; ++k)
        frac += QChar::fromLatin1(DigitAt(d, first + k));
    qsizetype len = frac.size();
    // Trailing zeros are dropped, but never below minDec.
    while (len > p.minDec && frac[len - 1] == u'0')
        --len;
    frac.truncate(len);
    while (frac.size() < p.minDec)
        frac += u'0';
    return frac;
}

QString Assemble(const Decimal &d, const Pattern &p, QString whole, const QString &frac, const QString &exponent)
{
    // Padding comes before grouping so that added zeros are grouped too. With "0.0", 0.5 gets "0"
    // here; with "#.0" it prints ".5".
    while (whole.size() < p.minInt)
        whole.prepend(u'0');
    if (p.group)
        whole = GroupThousands(whole);
    QString out;
    out.reserve(1 + p.prefix.size() + whole.size() + 1 + frac.size() + exponent.size() + p.suffix.size());
    // A negative value that rounded to nothing prints unsigned: -0.004 with "0.00" rounds to no
    // digits and gives "0.00". The sign goes before the prefix.
    if (d.negative && !d.digits.empty())
        out += u'-';
    out += p.prefix;
    out += whole;
    if (p.hasPoint) {
        out += u'.';
        out += frac;
    }
    out += exponent;
    out += p.suffix;
    return out;
}

QString FormatFixed(Decimal d, const Pattern &p)
{
    // The rounding place is maxDec digits after the point. For 0.6 with "0" that is keep 0, which
    // rounds up to "1" with exp10 1.
    if (!d.digits.empty())
        RoundToDigits(d, d.exp10 + p.maxDec);
    QString whole;
    if (!d.digits.empty())
        for (int k = 0; k < d.exp10; ++k)
            whole += QChar::fromLatin1(DigitAt(d, k));
    return Assemble(d, p, whole, FractionDigits(d, d.digits.empty() ? 0 : d.exp10, p), {});
}

QString FormatScientific(Decimal d, const Pattern &p)
{
    // The exponent is taken after rounding. 1234.5 with "0.00E+00" rounds to "123" with exp10 4,
    // giving exponent 3 and the text "1.23E+03".
    const int intDigits = std::max(1, p.minInt);
    int exponent = 0;
    if (!d.digits.empty()) {
        RoundToDigits(d, intDigits + p.maxDec); // a carry raises exp10, so take the exponent after it
        exponent = d.exp10 - intDigits;
    }
    QString whole;
    for (int k = 0; k < intDigits; ++k)
        whole += QChar::fromLatin1(DigitAt(d, k));
    QString expText(p.exponentChar);
    if (exponent < 0)
        expText += u'-';
    else if (p.alwaysSignExponent)
        expText += u'+';
    QString expDigits = QString::number(std::abs(exponent));
    while (expDigits.size() < p.minExpDigits)
        expDigits.prepend(u'0');
    expText += expDigits;
    return Assemble(d, p, whole, FractionDigits(d, intDigits, p), expText);
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

QString Format(double value, QStringView pattern)
{
    // NaN and infinities give empty text.
    if (!std::isfinite(value))
        return {};
    const Pattern p = ParsePattern(pattern);
    const Decimal d = ToDecimal(value);
    return p.scientific ? FormatScientific(d, p) : FormatFixed(d, p);
}

QString NumberText(double value)
{
    if (!std::isfinite(value))
        return {};
    const Decimal d = ToDecimal(value);
    if (d.digits.empty())
        return QStringLiteral("0");
    QString out;
    if (d.negative)
        out += u'-';
    const int exponent = d.exp10 - 1;
    const QString digits = QString::fromLatin1(d.digits.data(), static_cast<qsizetype>(d.digits.size()));
    // Plain text unless the exponent is 15 or more, or below -4. 0.0001 prints as "0.0001",
    // 0.00001 as "1E-05", 1e15 as "1E+15" and 1200 as "1200"; the exponent has at least two
    // digits.
    if (exponent >= kSignificantDigits || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1)
            out += u'.' + digits.sliced(1);
        out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QChar(u'0'));
    } else if (d.exp10 <= 0) {
        out += QStringLiteral("0.") + QString(-d.exp10, u'0') + digits;
    } else if (d.exp10 >= digits.size()) {
        out += digits + QString(d.exp10 - digits.size(), u'0');
    } else {
        out += digits.first(d.exp10) + u'.' + digits.sliced(d.exp10);
    }
    return out;
}

// Only spaces are skipped, then an optional sign, digits, an optional point and digits. At least
// one digit is needed, so "-" or "." alone is not found. "12.5 in" reads 12.5 and ends at 4.
LeadingNumber ReadLeadingNumber(QStringView text)
{
    LeadingNumber r;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string whole, frac;
    while (i < n && IsAsciiDigit(text[i]))
        whole.push_back(static_cast<char>(text[i++].unicode()));
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && IsAsciiDigit(text[i]))
            frac.push_back(static_cast<char>(text[i++].unicode()));
    }
    if (whole.empty() && frac.empty())
        return r;
    r.found = true;
    long long exponent = 0;
    // The exponent is consumed only when a digit follows, so "2E" and "2E+" end before the E.
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            expNegative = text[j] == u'-';
            ++j;
        }
        if (j < n && IsAsciiDigit(text[j])) {
            for (; j < n && IsAsciiDigit(text[j]); ++j)
                exponent = std::min(exponent * 10 + (text[j].unicode() - u'0'), 1000000000LL);
            if (expNegative)
                exponent = -exponent;
            i = j;
        }
    }
    r.end = i;

    // Only '-' is written, because from_chars rejects a leading '+'.
    std::string number = negative ? "-" : "";
    number += whole.empty() ? "0" : whole;
    if (!frac.empty()) {
        number += '.';
        number += frac;
    }
    number += 'e';
    number += std::to_string(exponent);
    double value = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range either way: too large, or so small that it is zero.
        const size_t firstWhole = whole.find_first_not_of('0');
        long long order = 0;
        if (firstWhole != std::string::npos)
            order = static_cast<long long>(whole.size() - firstWhole) + exponent;
        else
            order = -static_cast<long long>(frac.find_first_not_of('0')) + exponent;
        r.inRange = order <= 0;
        value = 0.0;
    }
    r.value = value;
    return r;
}

// Every space is removed before reading, so "1 234.5" reads 1234.5. end counts positions in the
// packed text, not in the given one.
LeadingNumber ReadTypedNumber(QStringView text)
{
    QString packed;
    packed.reserve(text.size());
    for (const QChar c : text)
        if (c != u' ')
            packed += c;
    return ReadLeadingNumber(packed);
}

double LeadingValue(QStringView text) { return ReadLeadingNumber(text).value; }

// The whole trimmed text must be one in-range number: "2.5" is numeric, but "2.5in" and "1e400"
// are not.
bool IsNumeric(QStringView text)
{
    const QStringView t = TrimBlanks(text);
    const LeadingNumber r = ReadLeadingNumber(t);
    return r.found && r.inRange && r.end == t.size();
}

// Only U+0020 is trimmed; tabs and other blanks stay.
QStringView TrimBlanks(QStringView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.sliced(b, e - b);
}

double RoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1.0;
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5, floor is -3, fmod
    // is -1, and the result is -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

} // namespace VbFormat
