/*
 * Compares two doubles by formatting each with a fixed-decimal pattern and reading both texts back
 * as numbers.
 */
#include "value_list.h"

#include "vb_format.h"

#include <QString>

#include <cmath>

namespace CalcFunctions {

bool EqualToDecimals(double a, double b, int decimals)
{
    // Format gives empty text for NaN and infinities, so those are compared directly instead; NaN
    // therefore never equals itself.
    if (!std::isfinite(a) || !std::isfinite(b))
        return a == b;
    const QString pattern = QStringLiteral("0.") + QString(decimals < 0 ? 0 : decimals, u'0');
    return VbFormat::LeadingValue(VbFormat::Format(a, pattern)) == VbFormat::LeadingValue(VbFormat::Format(b, pattern));
}

} // namespace CalcFunctions
