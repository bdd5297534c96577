#pragma once
// Smallest and largest of a list of values, and equality to a number of decimals.

#include <concepts>

namespace CalcFunctions {

// The smallest of one or more values (a clamp is MaxOf(MinOf(x, hi), lo)); a NaN first stays.
template <typename... Rest>
double MinOf(double first, Rest... rest) requires(std::convertible_to<Rest, double> &&...)
{
    double m = first;
    ((m = static_cast<double>(rest) < m ? static_cast<double>(rest) : m), ...);
    return m;
}

// The largest of one or more values (a floor is MaxOf(x, floor)).
template <typename... Rest>
double MaxOf(double first, Rest... rest) requires(std::convertible_to<Rest, double> &&...)
{
    double m = first;
    ((m = static_cast<double>(rest) > m ? static_cast<double>(rest) : m), ...);
    return m;
}

// True when a and b written with `decimals` decimals ("0.000" for 3; a negative count is 0),
// halves away from zero, read back as the same number.
bool EqualToDecimals(double a, double b, int decimals);

} // namespace CalcFunctions
