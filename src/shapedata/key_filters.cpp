/*
 * Each filter returns the key code to accept the key or 0 to drop it. Backspace, Tab and Enter
 * pass every filter, so editing and moving on still work.
 */
#include "key_filters.h"

namespace InputFunction {

namespace {

bool IsDigitOrControl(int keyCode)
{
    return (keyCode >= '0' && keyCode <= '9') || keyCode == kBackspace || keyCode == kTab || keyCode == kEnter;
}

} // namespace

int DigitKeyFilter(int keyCode) { return IsDigitOrControl(keyCode) ? keyCode : 0; }

int DecimalKeyFilter(int keyCode, QStringView boxText)
{
    if (IsDigitOrControl(keyCode))
        return keyCode;
    // A point is dropped only when the box already holds one: with 3.5 in the box, a further point
    // is refused.
    if (keyCode == kFullStop && !TextHasDecimalPoint(boxText))
        return keyCode;
    return 0;
}

int NumericKeyFilter(int keyCode) { return IsDigitOrControl(keyCode) || keyCode == kFullStop ? keyCode : 0; }

int DistanceKeyFilter(int keyCode, QStringView /*boxText*/)
{
    switch (keyCode) {
    case kBlank:
    case kDoubleQuote:
    case kApostrophe:
    case kHyphenMinus:
    case kSlash:
        return keyCode;
    default:
        return NumericKeyFilter(keyCode);
    }
}

bool TextHasDecimalPoint(QStringView boxText) { return boxText.contains(u'.'); }

} // namespace InputFunction
