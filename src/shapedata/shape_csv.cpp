/*
 * Reads the cells of the shapes CSV. SplitCsv walks a line once, toggling a quoted state at each
 * quote mark, and ParseCell turns one field into null or a double. Decimals are scaled by shifting
 * the point within the digit text before a single from_chars conversion, so 10^n adds no binary
 * rounding. Fractions and mixed numbers are divided out and then multiplied by ten once per
 * exponent step. ParseWhole accepts only unsigned whole numbers, for the parts of a fraction.
 */
#include "shape_csv.h"

#include <QStringList>

#include <charconv>
#include <optional>
#include <string>

namespace ShapeImport {

namespace {

// Digits with an optional sign and decimal point, scaled by 10^exp in the text itself.
std::optional<double> ParseDecimal(const std::string &text, int exp)
{
    // The sign is taken off first so that the digit check below sees only digits and at most one
    // point. "-" or "." alone leaves both parts empty and is rejected.
    std::string s = text;
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.erase(0, 1);
    }
    const size_t dot = s.find('.');
    std::string intPart = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    if (intPart.empty() && frac.empty())
        return std::nullopt;
    // Any second point lands in frac and fails here, as does an exponent letter or a space:
    // "1.2.3" gives frac "2.3".
    for (char c : intPart + frac)
        if (c < '0' || c > '9')
            return std::nullopt;
    // Each step moves one fraction digit, or a zero, into the integer part. For "32.8" at 9 the
    // steps give "328" and then eight zeros. A negative exp moves nothing.
    while (exp > 0) {
        intPart += frac.empty() ? '0' : frac[0];
        if (!frac.empty())
            frac.erase(0, 1);
        --exp;
    }
    std::string out = negative ? std::string("-") : std::string();
    out += intPart.empty() ? std::string("0") : intPart;
    if (!frac.empty())
        out += "." + frac;
    double v = 0;
    // With digits only, the conversion fails only when out of range; the end check makes sure the
    // whole text was read.
    const auto [ptr, ec] = std::from_chars(out.data(), out.data() + out.size(), v);
    if (ec != std::errc() || ptr != out.data() + out.size())
        return std::nullopt;
    return v;
}

std::optional<long long> ParseWhole(const QString &text)
{
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    // toLongLong accepts an explicit sign, so signs are refused here; "-0" passes v < 0 and is
    // caught only by the prefix test.
    if (!ok || v < 0 || text.startsWith(u'+') || text.startsWith(u'-'))
        return std::nullopt;
    return v;
}

} // namespace

// A quote anywhere opens quoting, not just at a field's start: ab"c,d" is the single field abc,d.
// An unclosed quote runs to the end of the line.
std::vector<QString> SplitCsv(const QString &line)
{
    std::vector<QString> fields;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted) {
            if (ch == u'"') {
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += ch;
            }
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == u',') {
            fields.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // The last field is pushed unconditionally, so an empty line gives one empty field and a
    // trailing comma gives an empty last field.
    fields.push_back(cur);
    return fields;
}

bool ParseCell(const QString &cell, int scaleExponent, bool &isNull, double &value)
{
    const QString t = cell.trimmed();
    // isNull is set before any return, so on a false answer isNull is false and value is 0.
    isNull = t.isEmpty() || t == QStringLiteral("\u2013");
    value = 0;
    if (isNull)
        return true;
    // Runs of spaces count as one separator: "1  3/4" gives "1" and "3/4", and a third part fails.
    const QStringList parts = t.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() > 2)
        return false;
    double whole = 0;
    QString fraction = parts.back();
    if (parts.size() == 2) {
        const auto w = ParseWhole(parts[0]);
        if (!w)
            return false;
        whole = double(*w);
    }
    const qsizetype slash = fraction.indexOf(u'/');
    if (slash < 0) {
        // A whole number followed by a non-fraction, such as "1 5", is not a number.
        if (parts.size() == 2)
            return false;
        const auto v = ParseDecimal(fraction.toStdString(), scaleExponent);
        if (!v)
            return false;
        value = *v;
        return true;
    }
    // "3/4/5" fails because its denominator text "4/5" is not whole; "/4" fails on the empty
    // numerator. "1 3/4" gives 1.75.
    const auto num = ParseWhole(fraction.left(slash));
    const auto den = ParseWhole(fraction.mid(slash + 1));
    if (!num || !den || *den == 0)
        return false;
    value = whole + double(*num) / double(*den);
    for (int i = 0; i < scaleExponent; ++i)
        value *= 10; // fractions appear only among lengths, which are never scaled
    return true;
}

} // namespace ShapeImport
