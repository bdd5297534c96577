#pragma once
// The calculator's 128 scientific constants and unit factors: the table as record texts (number,
// symbol, description, value, unit joined by "<+>"), their parsed records, and the texts the
// constants dialog shows of a value. No widgets here.

#include <QString>
#include <QStringView>

#include <array>

namespace Calc {

class Engine;

inline constexpr int kConstantCount = 128;
inline constexpr QStringView kFieldSeparator = u"<+>";

struct ScientificConstant {
    int No = 0; // 1 to 128
    QString Symbol;
    QString Description;
    double Value = 0.0; // in `Unit`
    QString Unit;
    bool operator==(const ScientificConstant &) const = default;
};

// Record k holds constant number k + 1, e.g. "7<+>kn<+>knot<+>5.14444E-01<+>m/s".
const std::array<QStringView, kConstantCount> &ConstantText();

// One record split at "<+>": the number, the trimmed symbol, description and unit, and the value
// read in the C locale.
ScientificConstant ParseConstantRecord(QStringView record);

// The 128 parsed records, index k holding number k + 1.
const std::array<ScientificConstant, kConstantCount> &ScientificConstants();

// The list's value column: grouped thousands, 2 to 22 decimals ("149,598,000,000.00", "0.0174533").
QString ConstantListValue(double value);

// The value box and the text handed back: the general number text and two blanks ("-17.7778  ").
QString ConstantValueText(double value);

// The Cnst key on the engine once the constants dialog has closed: the state's PickedConstantText,
// when the user applied one, becomes the value shown (its leading number).
void EnterPickedConstant(Engine &engine);

} // namespace Calc
