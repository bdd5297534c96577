/*
 * Converts between doubles and their text forms. NumberText comes from VbFormat, and PlainText and
 * FullTextOf rework its exponent form into plain digits or a normalized d.dddE±xx form. ExactText
 * writes the shortest scientific text that reads back to the same double. ReadNumber parses
 * Basic-style input, including &H and &O whole numbers, with blanks skipped anywhere and E or D
 * for the exponent. The stricter shape tests do not skip inner blanks, and cached "0.###"-style
 * format patterns are built once per kind.
 */
#include "calculator/engine/calc_number_text.h"

#include "calculator/engine/calc_value.h"

#include "shapedata/vb_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Calc {

namespace {

// Whole numbers in hexadecimal or octal are read up to the largest a double holds exactly.
constexpr double kLargestWhole = 9007199254740992.0; // 2^53
// Exponent digits beyond this cannot change the outcome (over- or underflow either way).
constexpr long long kExponentCap = 100000;

bool IsIgnored(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Moves i past ignored characters and returns the character there (0 at the end).
QChar Next(QStringView text, qsizetype &i)
{
    while (i < text.size() && IsIgnored(text[i]))
        ++i;
    return i < text.size() ? text[i] : QChar();
}

int DigitValue(QChar c, int radix)
{
    int d = -1;
    if (IsDigit(c))
        d = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        d = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        d = c.unicode() - u'A' + 10;
    // A digit at or above the radix is rejected, so octal refuses 8, 9 and every letter.
    return d >= 0 && d < radix ? d : -1;
}

TextNumber ReadWhole(QStringView text, qsizetype i, int radix)
{
    TextNumber r;
    double v = 0;
    // Next skips blanks between digits, so "&H 1 F" reads 31; the first non-digit ends the number,
    // and no digits at all leave the default result.
    for (QChar c = Next(text, i); DigitValue(c, radix) >= 0; c = Next(text, ++i)) {
        v = v * radix + DigitValue(c, radix);
        // The test runs after each digit, so the overflow is caught before v grows further.
        if (v > kLargestWhole) {
            r.overflow = true;
            return r;
        }
    }
    r.value = v;
    return r;
}

} // namespace

QString NumberText(double value) { return VbFormat::NumberText(value); }

QString PlainText(double value)
{
    const QString t = NumberText(value);
    const qsizetype e = t.indexOf(u'E');
    if (e < 0)
        return t;
    const bool negative = t.startsWith(u'-');
    // The slice drops the sign and the exponent part, keeping only the mantissa digits.
    QString digits = t.sliced(negative ? 1 : 0, e - (negative ? 1 : 0));
    digits.remove(u'.');
    const int exponent = ExponentOf(t);
    QString out = negative ? QStringLiteral("-") : QString();
    if (exponent < 0) {
        // "1.5E-03" gives digits "15" and exponent -3, so two zeros follow "0." and the text is
        // "0.0015".
        out += QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    } else if (exponent + 1 >= digits.size()) {
        // With digits "15" and exponent 5, four zeros are appended, giving "150000".
        out += digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        // With digits "12345" and exponent 1, the point goes after two digits: "12.345".
        out += digits.first(exponent + 1) + u'.' + digits.sliced(exponent + 1);
    }
    return out;
}

int TextExponent(double value) { return ExponentOf(NumberText(value)); }

int ExponentOf(QStringView numberText)
{
    const qsizetype e = numberText.indexOf(u'E');
    return e < 0 ? 0 : numberText.sliced(e + 1).toInt();
}

namespace {

// The patterns the display asks for again and again are made once: "0." and n fill characters, then
// the suffix, for n from 0 to 15.
constexpr int kCachedPatterns = 16;
using PatternTable = std::array<QString, kCachedPatterns>;

PatternTable MakePatterns(QChar fill, QStringView suffix)
{
    PatternTable t;
    for (int i = 0; i < kCachedPatterns; ++i)
        t[static_cast<size_t>(i)] = QStringLiteral("0.") + QString(i, fill) + suffix.toString();
    return t;
}

QString Pattern(const PatternTable &table, int n, QChar fill, QStringView suffix)
{
    if (n >= 0 && n < kCachedPatterns)
        return table[static_cast<size_t>(n)];
    // A count beyond the table is built on each call; a negative count gives "0." with only the
    // suffix.
    return QStringLiteral("0.") + QString(std::max(n, 0), fill) + suffix.toString();
}

} // namespace

QString HashPattern(int n)
{
    // Function-local statics fill each table once, on the first call; HashPattern(3) is "0.###"
    // and ScientificPattern(2) is "0.00E+00".
    static const PatternTable table = MakePatterns(u'#', u"");
    return Pattern(table, n, u'#', u"");
}

QString ZeroPattern(int n)
{
    static const PatternTable table = MakePatterns(u'0', u"");
    return Pattern(table, n, u'0', u"");
}

QString ScientificPattern(int n)
{
    static const PatternTable table = MakePatterns(u'0', u"E+00");
    return Pattern(table, n, u'0', u"E+00");
}

QString FullText(double value) { return FullTextOf(NumberText(value)); }

QString FullTextOf(const QString &numberText)
{
    // The general text holds every digit the value is written with (15 at most): its digits are
    // moved behind one leading digit and the exponent adjusted.
    if (numberText.isEmpty())
        return {};
    const bool negative = numberText.startsWith(u'-');
    const qsizetype e = numberText.indexOf(u'E');
    QStringView mantissa = QStringView(numberText).sliced(negative ? 1 : 0);
    if (e >= 0)
        mantissa = mantissa.first(e - (negative ? 1 : 0));
    int exponent = e >= 0 ? ExponentOf(numberText) : 0;
    const qsizetype point = mantissa.indexOf(u'.');
    QString digits = mantissa.toString();
    if (point >= 0)
        digits.remove(point, 1);
    // The exponent grows by the digits before the point less one: "1200" gets 3.
    exponent += static_cast<int>(point >= 0 ? point : mantissa.size()) - 1;
    // Leading zeros of a value below 1 go into the exponent; a zero value has none to lose.
    qsizetype zeros = 0;
    // The loop stops one short of the end, so an all-zero value keeps a single "0".
    while (zeros + 1 < digits.size() && digits[zeros] == u'0')
        ++zeros;
    digits.remove(0, zeros);
    // "-0.0012" loses three leading zeros here, giving digits "12", exponent -3 and the text
    // "-1.2E-03".
    exponent -= static_cast<int>(zeros);
    while (digits.size() > 1 && digits.back() == u'0')
        digits.chop(1);
    // Zero is written as "0.E+00" whatever exponent the input carried.
    if (digits == u"0")
        exponent = 0;
    QString out = negative ? QStringLiteral("-") : QString();
    out += digits.front();
    out += u'.';
    out += QStringView(digits).sliced(1);
    out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    // The exponent has at least two digits; 100 is written as "E+100".
    if (std::abs(exponent) < 10)
        out += u'0';
    out += QString::number(std::abs(exponent));
    return out;
}

QString ExactText(double value)
{
    std::array<char, 32> buffer{};
    // Adding 0.0 turns -0.0 into +0.0, so zero is never written with a sign.
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, std::chars_format::scientific).ptr;
    QString out = QString::fromLatin1(buffer.data(), end - buffer.data());
    const qsizetype e = out.indexOf(u'e');
    if (e < 0)
        return out; // not finite: no value reaches the chain so
    out[e] = u'E';
    // 0.25 becomes "2.5E-01" and needs no point inserted here.
    if (!out.first(e).contains(u'.'))
        out.insert(e, u'.'); // 3.E+00, as FullText writes a whole number
    return out;
}

QString OperandText(const Value &value) { return value.isNumber() ? ExactText(value.number()) : value.toText(); }

TextNumber ReadNumber(QStringView text)
{
    qsizetype i = 0;
    QChar c = Next(text, i);
    // The letter must directly follow "&", and case does not matter; any other text after "&"
    // falls through to the decimal reading.
    if (c == u'&' && i + 1 < text.size()) {
        const QChar kind = text[i + 1].toUpper();
        if (kind == u'H')
            return ReadWhole(text, i + 2, 16);
        if (kind == u'O')
            return ReadWhole(text, i + 2, 8);
    }
    std::string number;
    if (c == u'+' || c == u'-') {
        if (c == u'-')
            number.push_back('-');
        // Only one sign is taken; a second sign ends the number with no digits.
        c = Next(text, ++i);
    }
    bool digits = false, point = false;
    std::string mantissa;
    for (;; c = Next(text, ++i)) {
        if (IsDigit(c)) {
            mantissa.push_back(static_cast<char>(c.unicode()));
            digits = true;
        } else if (c == u'.' && !point) {
            mantissa.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    TextNumber r;
    if (!digits)
        return r;
    long long exponent = 0;
    const QChar e = c.toUpper();
    // A letter with no exponent digits after it leaves the exponent at 0, so "3E" reads 3.
    if (e == u'E' || e == u'D') {
        qsizetype j = i + 1;
        QChar s = Next(text, j);
        bool negative = false;
        if (s == u'+' || s == u'-') {
            negative = s == u'-';
            s = Next(text, ++j);
        }
        for (; IsDigit(s); s = Next(text, ++j))
            exponent = std::min(exponent * 10 + (s.unicode() - u'0'), kExponentCap);
        if (negative)
            exponent = -exponent;
    }
    // After this insertion the mantissa always begins with a digit.
    if (mantissa.front() == '.')
        mantissa.insert(mantissa.begin(), '0');
    number += mantissa;
    number += 'e';
    number += std::to_string(exponent);
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large, or so small that it is zero: the sign of the decimal exponent tells which.
        const size_t first = mantissa.find_first_of("123456789");
        if (first != std::string::npos) {
            const size_t pointAt = mantissa.find('.');
            const long long wholeDigits = static_cast<long long>(pointAt == std::string::npos ? mantissa.size()
                                                                                              : pointAt);
            // The order is the decimal place of the first nonzero digit: "1e400" gives 1 - 0 + 400
            // = 401, an overflow, while "0.001e-400" gives 1 - 4 - 400, which reads as 0.
            const long long order = wholeDigits - static_cast<long long>(first) + exponent;
            r.overflow = order > 0;
        }
        value = 0;
    }
    // An overflow yields value 0 together with the flag.
    r.value = r.overflow ? 0 : value;
    return r;
}

double Val(QStringView text) { return ReadNumber(text).value; }

// Only a sign, digits and at most one point are allowed, with no exponent and no inner blanks:
// "-.5" passes, while "." and "1 2" fail.
bool ReadsAsNumber(QStringView text)
{
    const QStringView t = VbFormat::TrimBlanks(text);
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (IsDigit(t[i]))
            digits = true;
        else if (t[i] == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

bool IsNumberText(QStringView text)
{
    // An optional sign, digits with at most one point (one digit at least), then an optional
    // exponent: E, an optional sign and digits. Blanks around it are allowed.
    const QStringView t = VbFormat::TrimBlanks(text);
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (IsDigit(t[i]))
            digits = true;
        else if (t[i] == u'.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return false;
    // "1e5" and ".5E-3" pass, but "1e" fails because the exponent has no digits.
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        const qsizetype first = i;
        while (i < n && IsDigit(t[i]))
            ++i;
        if (i == first)
            return false;
    }
    // Anything left after the number, such as "1x", makes the whole text fail.
    return i == n;
}

bool HasDecimalPoint(QStringView text) { return VbFormat::TrimBlanks(text).contains(u'.'); }

} // namespace Calc
