#pragma once
// Small routines the calculator's parts share: splitting a text at a delimiter, list routines over
// tagged values, zero and sign tests, and the snap of a value to exactly 1 or 0. None of them shows
// anything or touches the calculator's state.

#include "calculator/engine/calc_value.h"

#include <QString>

#include <vector>

namespace Calc {

// Positions (counted from 1) of every `delimiter` in `text`, in order; count is their number, -1 for
// an empty text. "12/3/4" gives count 2 and positions 3, 5.
struct SplitResult {
    int count = -1;
    std::vector<int> positions;
};
SplitResult SplitPositions(const QString &text, QChar delimiter);

// Reverses a list in place; any other value stays.
void ReverseArray(Value &list);
// Combines every element with itself: "&" doubles the text, "+" doubles the value, "*" squares it.
void SelfApplyElements(Value &list, const QString &operation);
// "&": the elements joined and read as a number; "+": their sum from 0; "*": their product from the
// first element; anything else 0.
double ReduceArray(const Value &list, const QString &operation);

inline bool IsZero(double x) { return x == 0; }
inline bool IsNegative(double x) { return x < 0; }

// True when an element of the list, trimmed and in capitals, equals the value trimmed and in capitals.
bool IsInList(const Value &value, const Value &list);

// Exactly 1 or 0 when a equals that at `decimals` decimals, else a.
double SnapToUnitOrZero(double a, int decimals);

// The number an element's text form reads as.
double ElementValue(const Value &element);

} // namespace Calc

namespace CalcProcs {

// The most values a list holds: its indexes fit a 16-bit signed integer.
inline constexpr int kMaxListSize = 32768;

// True when the value is a list whose upper bound fits a 16-bit signed integer.
bool IsArrayDimensioned(const Calc::Value &list);
// Appends one element; anything that is no list becomes the one-element list. A full list keeps
// its elements and takes no more (false).
bool AppendToArray(Calc::Value &list, const Calc::Value &value);

} // namespace CalcProcs
