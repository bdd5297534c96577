#pragma once
// The calculator's 100 described memory registers and what the register dialog shows of them: the
// six dialog modes with their texts, the list's value texts and previews, the overwrite question,
// and the operations that apply the dialog's answer. No widgets here.

#include "calculator/engine/calc_value.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Calc {

class Engine;
struct EngineHooks;

inline constexpr int kRegisterCount = 100;

struct MemoryRegister {
    double Value = 0.0;  // 0 counts as free: writing into it asks nothing
    QString Description; // empty when none
    bool operator==(const MemoryRegister &) const = default;
};
using RegisterArray = std::array<MemoryRegister, kRegisterCount>;

// The mode the register dialog opens in; the numbers are the ones the calculator state keeps.
enum class RegisterDialogMode { In = 0, Recall = 1, Swap = 2, Add = 3, Minus = 4, Delete = 5 };

// What the dialog shows in a mode.
struct RegisterModeTexts {
    QStringView caption;     // window caption
    QStringView instruction; // the band over the list
    QStringView okCaption;   // the action button
    QStringView descTitle;   // the band over the description box
    bool descEditable;       // the description box takes typing
    bool checkable;          // rows carry check boxes (several registers at once)
};
const RegisterModeTexts &ModeTexts(RegisterDialogMode mode);

// The text the description box shows while it is empty; it is never stored as a description.
inline constexpr QStringView kNoDescription = u"No specified description";

// "Reg-001" for register 0 to "Reg-100" for register 99.
QString RegisterName(int index);

// A stored value as a list shows it: three blanks, then the value with at least one decimal, in
// E notation when its whole part needs more than 15 characters ("   2.0", "   1.23456789012345E+14").
QString ListValueText(double value);

// A previewed value: three blanks and the plain form with at least one decimal, whatever its size.
QString PreviewText(double value);

// The value a row previews when the user clicks it, or none (RECALL and DELETE show none).
std::optional<double> PreviewValue(RegisterDialogMode mode, const MemoryRegister &reg, const Value &x);

// What the description box shows for a register: its description trimmed of blanks (empty when
// there is none; the box then shows kNoDescription greyed).
QString ShownDescription(const MemoryRegister &reg);

// The description the dialog hands back from the box's text: trimmed; the placeholder text is no
// description.
QString ChosenDescriptionText(const QString &boxText);

// "Do you wish to OVERWRITE Reg-005 ?"
QString OverwriteQuestion(int index);
inline bool AsksOverwrite(const MemoryRegister &reg) { return reg.Value != 0.0; }

// Clears the registers whose rows are checked (all of them when every row is checked).
void ClearCheckedRegisters(RegisterArray &registers, const std::vector<bool> &checked);

// Applies the dialog's answer of an IN, SWAP, ADD or MINUS dialog to register `index`:
// IN stores `x` exactly; SWAP stores `x` as its 15-digit text reads and returns the register's old
// value read the same way; ADD adds and MINUS subtracts `x` as its text reads. RECALL returns the
// register's value and changes nothing. DELETE does nothing here (the dialog itself clears).
std::optional<double> ApplyRegisterChoice(RegisterArray &registers, int index, RegisterDialogMode mode, const Value &x,
                                          const QString &description);

// What a register key does on the engine once its dialog has answered (the state's
// ChosenRegister and ChosenDescription): Kin stores the value shown; Kout shows the register's
// value; X>K exchanges the two; M+ and M- add to and subtract from the register, the display
// staying. Nothing happens without a chosen register, and DELETE has done its work in the dialog.
void ApplyRegisterAnswer(Engine &engine, RegisterDialogMode mode);

// Plugs the six register keys (Kin, Kout, X>K, M+, M-, KAC) into the engine: each calls
// `openDialog` with its mode, which asks the user and applies the answer.
void InstallRegisterHooks(EngineHooks &hooks, const std::function<void(Engine &, RegisterDialogMode)> &openDialog);

// The number a value's general text reads as: a number rounded to its 15 significant digits, a
// text's leading number (0 when none).
double TextValue(const Value &value);
double FifteenDigitValue(double value);

} // namespace Calc
