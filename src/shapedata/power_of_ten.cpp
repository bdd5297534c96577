/*
 * Writes a value as its rounded whole digits with the trailing zeros moved, three at a time, into
 * a power-of-ten exponent.
 */
#include "power_of_ten.h"

#include "vb_format.h"

#include <cmath>

namespace Assoc_Property {

QString Format_PowerOfTen(double value)
{
    if (!std::isfinite(value))
        return {};
    const QString digits = VbFormat::Format(value, u"####################");
    if (digits.isEmpty())
        return QStringLiteral("0.00");
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[digits.size() - 1 - zeros] == u'0')
        ++zeros;
    // Any remainder of the zeros stays in the digits: 1090000000 has 7 zeros, so 2 groups are
    // stripped and "1090x10^6" is left.
    const qsizetype groups = zeros / 3;
    if (groups == 0)
        return VbFormat::Format(value, VbFormat::kCommon);
    return digits.first(digits.size() - 3 * groups) + QStringLiteral("x10^") + QString::number(3 * groups);
}

} // namespace Assoc_Property
