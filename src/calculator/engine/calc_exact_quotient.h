#pragma once
// The value a typed fraction stands for: the double nearest to the quotient of whole numbers typed
// digit by digit, whatever their length, as one division of two doubles gives it when both fit.

#include <QStringView>

#include <optional>

namespace Calc {

// whole + numerator / denominator, each part its decimal digits ("" counts as 0), rounded once to
// the nearest double (half to even); infinity beyond the range of a double. Nothing when the
// denominator is 0.
std::optional<double> ExactQuotient(QStringView whole, QStringView numerator, QStringView denominator);

} // namespace Calc
