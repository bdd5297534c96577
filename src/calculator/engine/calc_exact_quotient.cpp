// Whole numbers of any length in base 2^32, just enough of them for one correctly rounded quotient:
// a fraction's parts read through a double would be rounded once each and then again by the
// division, and a mixed number's whole part added afterwards once more.

#include "calculator/engine/calc_exact_quotient.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Calc {

namespace {

// Little-endian limbs, no zero limb on top; the empty vector is 0.
using Whole = std::vector<std::uint32_t>;

// The significand of a double and the two bits below it that rounding needs.
constexpr int kSignificandBits = 53;
constexpr int kQuotientBits = kSignificandBits + 2;

void Trim(Whole &a)
{
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

// a = a * factor + addend
void MultiplyAdd(Whole &a, std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t &limb : a) {
        const std::uint64_t t = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0)
        a.push_back(static_cast<std::uint32_t>(carry));
}

Whole FromDigits(QStringView digits)
{
    Whole a;
    for (const QChar c : digits)
        MultiplyAdd(a, 10, static_cast<std::uint32_t>(c.unicode() - u'0'));
    return a;
}

Whole Multiply(const Whole &a, const Whole &b)
{
    Whole product(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    Trim(product);
    return product;
}

void Add(Whole &a, const Whole &b)
{
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    std::uint64_t carry = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t t = std::uint64_t{a[i]} + (i < b.size() ? b[i] : 0) + carry;
        a[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0)
        a.push_back(static_cast<std::uint32_t>(carry));
}

// a = a - b, with a >= b
void Subtract(Whole &a, const Whole &b)
{
    std::int64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        std::int64_t t = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
        borrow = t < 0 ? 1 : 0;
        if (t < 0)
            t += std::int64_t{1} << 32;
        a[i] = static_cast<std::uint32_t>(t);
    }
    Trim(a);
}

int Compare(const Whole &a, const Whole &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

int BitLength(const Whole &a)
{
    return a.empty() ? 0 : static_cast<int>(32 * (a.size() - 1)) + std::bit_width(a.back());
}

Whole ShiftLeft(const Whole &a, int bits)
{
    if (a.empty())
        return a;
    const size_t limbs = static_cast<size_t>(bits / 32);
    const int rest = bits % 32;
    Whole shifted(limbs, 0);
    std::uint32_t carry = 0;
    for (const std::uint32_t limb : a) {
        shifted.push_back(rest == 0 ? limb : (limb << rest) | carry);
        carry = rest == 0 ? 0 : limb >> (32 - rest);
    }
    if (carry != 0)
        shifted.push_back(carry);
    return shifted;
}

// n / d rounded to the nearest double, d not 0.
double Quotient(const Whole &n, const Whole &d)
{
    if (n.empty())
        return 0;
    // Scaled so that the whole quotient q has kQuotientBits or one more: the significand, the
    // rounding bit and one below it; what the division leaves over is the sticky rest.
    const int shift = kQuotientBits - (BitLength(n) - BitLength(d));
    Whole rest = shift > 0 ? ShiftLeft(n, shift) : n;
    const Whole divisor = shift < 0 ? ShiftLeft(d, -shift) : d;
    std::uint64_t q = 0;
    for (int bit = kQuotientBits; bit >= 0; --bit) {
        const Whole step = ShiftLeft(divisor, bit);
        if (Compare(rest, step) >= 0) {
            Subtract(rest, step);
            q |= std::uint64_t{1} << bit;
        }
    }
    const int extra = std::bit_width(q) - kSignificandBits;
    std::uint64_t significand = q >> extra;
    const std::uint64_t below = q & ((std::uint64_t{1} << extra) - 1);
    const std::uint64_t half = std::uint64_t{1} << (extra - 1);
    if (below > half || (below == half && (!rest.empty() || (significand & 1) != 0)))
        ++significand;
    // Far below the display's smallest magnitude a subnormal result may round twice; the display
    // shows 0 there either way.
    return std::ldexp(static_cast<double>(significand), extra - shift);
}

} // namespace

std::optional<double> ExactQuotient(QStringView whole, QStringView numerator, QStringView denominator)
{
    const Whole d = FromDigits(denominator);
    if (d.empty())
        return std::nullopt;
    Whole n = FromDigits(numerator);
    const Whole w = FromDigits(whole);
    if (!w.empty())
        Add(n, Multiply(w, d));
    return Quotient(n, d);
}

} // namespace Calc
