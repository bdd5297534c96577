#pragma once
// Which typed keys a number box accepts. A key-press handler passes the key's character code and
// replaces it with the result; 0 drops the key. Pure functions of the code and the box's text.

#include <QStringView>

namespace InputFunction {

// Character codes the filters know.
enum KeyCode : int {
    kBackspace = 8,
    kTab = 9,
    kEnter = 13,
    kBlank = 32,
    kDoubleQuote = 34,
    kApostrophe = 39,
    kHyphenMinus = 45,
    kFullStop = 46,
    kSlash = 47,
};

// Whole numbers: digits, Backspace, Tab, Enter.
int DigitKeyFilter(int keyCode);
// Decimal numbers with one point: as DigitKeyFilter, and "." while `boxText` holds none.
// The whole text counts, a selected part that the key would replace included.
int DecimalKeyFilter(int keyCode, QStringView boxText);
// Decimal numbers with no limit on points.
int NumericKeyFilter(int keyCode);
// Feet-inch lengths: as NumericKeyFilter, and the blank, ", ', - and /. The text is not used.
int DistanceKeyFilter(int keyCode, QStringView boxText = {});

bool TextHasDecimalPoint(QStringView boxText);

} // namespace InputFunction
