/*
 * Builds what the register dialog shows and applies its answers to the engine's 100 registers. The
 * mode table and the list and preview texts feed the dialog, which is opened through the hooks
 * that InstallRegisterHooks binds. ApplyRegisterAnswer then reads the state's ChosenRegister and
 * ChosenDescription and passes the work to ApplyRegisterChoice. IN stores the exact double, while
 * SWAP, ADD and MINUS go through TextValue, whose FifteenDigitValue rounds to 15 significant
 * digits without building a text object.
 */
#include "calculator/engine/calc_registers.h"

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_number_text.h"
#include "shapedata/vb_format.h"

#include <charconv>
#include <cmath>

namespace Calc {

namespace {

// One decimal is always written and up to 100 more appear only when the value has them; the
// exponent pattern allows at most 15 optional decimals and a two-digit exponent.
const QString kPlainPattern = QStringLiteral("0.0") + QString(100, u'#');
const QString kExponentPattern = QStringLiteral("0.0") + QString(15, u'#') + QStringLiteral("E+00");
// Every list and preview text starts with these blanks.
const QString kThreeBlanks = QStringLiteral("   ");

// The modes in the order of RegisterDialogMode.
const RegisterModeTexts kModes[] = {
    {u"Memory IN", u"Choose memory address to SAVE to.", u"Save", u"Specify Description", true, false},
    {u"Memory RECALL", u"Choose memory address to RECALL value.", u"Recall", u"Description", false, false},
    {u"Memory SWAP", u"Choose memory address to SWAP value.", u"Swap", u"Specify Description", true, false},
    {u"Memory ADD", u"Choose memory address to ADD value to.", u"Apply", u"Specify Description", true, false},
    {u"Memory MINUS", u"Choose memory address to SUBTRACT value from.", u"Apply", u"Specify Description", true, false},
    {u"Memory DELETE", u"Choose memory address to DELETE value.", u"Delete", u"Description", false, true},
};

// These are the modes whose answer also replaces the register's description; RECALL and DELETE
// leave it as it is.
bool Writes(RegisterDialogMode mode)
{
    return mode == RegisterDialogMode::In || mode == RegisterDialogMode::Swap || mode == RegisterDialogMode::Add
           || mode == RegisterDialogMode::Minus;
}

} // namespace

// The enum's numbers index the table directly, so the table's order must follow them.
const RegisterModeTexts &ModeTexts(RegisterDialogMode mode) { return kModes[static_cast<int>(mode)]; }

QString RegisterName(int index) { return QStringLiteral("Reg-%1").arg(index + 1, 3, 10, QChar(u'0')); }

QString ListValueText(double value)
{
    // The whole part decides: a whole part of 15 digits or fewer is written out in full.
    const double whole = std::trunc(value);
    QString wholeText = VbFormat::NumberText(whole);
    // The blank takes the place a minus would, so the 16-character limit counts the sign position
    // for both signs; a negative zero whole part, as from -0.5, also gets the blank.
    if (!std::signbit(whole) || whole == 0.0)
        wholeText.prepend(u' ');
    if (wholeText.size() < 16)
        return kThreeBlanks + VbFormat::Format(value, kPlainPattern);
    return kThreeBlanks + VbFormat::Format(value, kExponentPattern);
}

QString PreviewText(double value) { return kThreeBlanks + VbFormat::Format(value, kPlainPattern); }

// The preview uses x exactly, while ADD, MINUS and SWAP apply x as TextValue reads it, so the last
// digits of a preview can differ from what is stored.
std::optional<double> PreviewValue(RegisterDialogMode mode, const MemoryRegister &reg, const Value &x)
{
    switch (mode) {
    case RegisterDialogMode::In:
    case RegisterDialogMode::Swap:
        return x.toNumber();
    case RegisterDialogMode::Add:
        return x.toNumber() + reg.Value;
    case RegisterDialogMode::Minus:
        return reg.Value - x.toNumber();
    case RegisterDialogMode::Recall:
    case RegisterDialogMode::Delete:
        break;
    }
    return std::nullopt;
}

QString ShownDescription(const MemoryRegister &reg) { return VbFormat::Trimmed(reg.Description); }

QString ChosenDescriptionText(const QString &boxText)
{
    const QString text = VbFormat::Trimmed(boxText);
    // A box that still shows the placeholder hands back an empty description, so the placeholder
    // is never stored.
    return text == kNoDescription ? QString() : text;
}

QString OverwriteQuestion(int index)
{
    return QStringLiteral("Do you wish to OVERWRITE ") + RegisterName(index) + QStringLiteral(" ?");
}

void ClearCheckedRegisters(RegisterArray &registers, const std::vector<bool> &checked)
{
    // A checked list shorter than 100 leaves the remaining registers untouched, and extra entries
    // are ignored; a cleared register has value 0 and counts as free again.
    for (int i = 0; i < kRegisterCount; ++i)
        if (i < static_cast<int>(checked.size()) && checked[static_cast<size_t>(i)])
            registers[static_cast<size_t>(i)] = MemoryRegister{};
}

std::optional<double> ApplyRegisterChoice(RegisterArray &registers, int index, RegisterDialogMode mode, const Value &x,
                                          const QString &description)
{
    // An index out of range changes nothing and returns no value.
    if (index < 0 || index >= kRegisterCount)
        return std::nullopt;
    MemoryRegister &reg = registers[static_cast<size_t>(index)];
    std::optional<double> shown;
    switch (mode) {
    case RegisterDialogMode::In:
        reg.Value = x.toNumber();
        break;
    case RegisterDialogMode::Recall:
        return reg.Value;
    case RegisterDialogMode::Swap:
        // The old value is read before the register is overwritten, and it is rounded the same way
        // the new one is.
        shown = FifteenDigitValue(reg.Value);
        reg.Value = TextValue(x);
        break;
    case RegisterDialogMode::Add:
        reg.Value = TextValue(x) + reg.Value;
        break;
    case RegisterDialogMode::Minus:
        reg.Value = reg.Value - TextValue(x);
        break;
    case RegisterDialogMode::Delete:
        return std::nullopt;
    }
    // An empty description clears the register's old one.
    if (Writes(mode))
        reg.Description = description;
    return shown;
}

namespace {

// The powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// This is the last index of kExactPowers; 10^22 is the largest power of ten a double holds
// exactly.
constexpr int kMaxExactPower = 22;

// The double nearest to digits x 10^power, for a whole number of at most 15 digits: both factors
// are exact, so one multiplication or division rounds correctly; other powers go through text.
double Scaled(double digits, int power)
{
    // Both operands are exact, so a single correctly rounded operation gives the nearest double.
    // The digits must be a whole number small enough to be exact.
    if (power >= 0 && power <= kMaxExactPower)
        return digits * kExactPowers[power];
    if (power < 0 && -power <= kMaxExactPower)
        return digits / kExactPowers[-power];
    // Beyond 10^22 the value is written as text, for example 123 and -30 become "123e-30", and
    // from_chars then rounds it to the nearest double; if the conversion fails, the result is 0.
    char text[48];
    const auto whole = std::to_chars(text, text + 24, static_cast<long long>(digits));
    if (whole.ec != std::errc())
        return 0.0;
    *whole.ptr = 'e';
    const auto end = std::to_chars(whole.ptr + 1, text + sizeof text, power);
    double value = 0.0;
    std::from_chars(text, end.ptr, value);
    return value;
}

} // namespace

double FifteenDigitValue(double value)
{
    // As the general text writes it: the shortest decimal text cut to 15 significant digits,
    // rounded half away from zero on that text, then read back. The statistics run this over
    // every element, so it makes no text object.
    if (!std::isfinite(value) || value == 0.0)
        return value;
    const double a = std::fabs(value);

    // Most values are the nearest double to a decimal of 15 digits or fewer: they read back as
    // themselves. (A power of ten misjudged by one only sends a value down the longer way.)
    const int power = 14 - static_cast<int>(std::floor(std::log10(a)));
    // Example: 0.1 gives power 15 and digits 100000000000000, and dividing that by 1e15 gives back
    // 0.1, so 0.1 is returned unchanged. The check on 1e15 catches a power that is off by one.
    if (std::abs(power) <= kMaxExactPower) {
        const double digits = std::nearbyint(power >= 0 ? a * kExactPowers[power] : a / kExactPowers[-power]);
        if (digits < 1e15 && Scaled(digits, -power) == a)
            return value;
    }

    char buf[48];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // for example 6.666666666666666e-01 for 2/3.
    const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    char digits[24];
    int count = 0;
    const char *p = buf;
    for (; p != res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && count < 24)
            digits[count++] = *p;
    // A shortest text of 15 digits or fewer is already its own 15-digit reading.
    if (count <= 15)
        return value;
    int exponent = 0;
    // from_chars does not accept a leading "+", so it is skipped.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    // Half away from zero on the 16th digit.
    long long whole = 0;
    // For 2/3 this gives 666666666666666; the 16th digit, 6, rounds it up to 666666666666667.
    for (int i = 0; i < 15; ++i)
        whole = whole * 10 + (digits[i] - '0');
    if (digits[15] >= '5')
        ++whole; // 10^15 when all nine: still exact, one more digit at the same power
    // The exponent drops by 14 because the point follows the first of the 15 digits: -1 - 14 =
    // -15, which gives 0.666666666666667.
    const double rounded = Scaled(static_cast<double>(whole), exponent - 14);
    // The work above is done on the magnitude, so the sign is put back here.
    return std::signbit(value) ? -rounded : rounded;
}

void ApplyRegisterAnswer(Engine &engine, RegisterDialogMode mode)
{
    State &s = engine.state();
    const int index = s.ChosenRegister;
    if (index < 0 || index >= kRegisterCount || mode == RegisterDialogMode::Delete)
        return;
    switch (mode) {
    case RegisterDialogMode::In:
        ApplyRegisterChoice(s.Registers, index, mode, s.X, s.ChosenDescription);
        return;
    case RegisterDialogMode::Recall:
        engine.ClearEntryStates();
        engine.SetValueInput(s.Registers[static_cast<size_t>(index)].Value);
        s.InputText.clear();
        return;
    case RegisterDialogMode::Swap: {
        engine.ClearEntryStates();
        // SwapTemp holds the register's old value only while the fraction commit and the exchange
        // run, and it is emptied afterwards.
        s.SwapTemp = Value(s.Registers[static_cast<size_t>(index)].Value);
        // A fraction still being typed becomes s.X before it is stored in the register.
        engine.CommitFraction();
        const std::optional<double> old = ApplyRegisterChoice(s.Registers, index, mode, s.X, s.ChosenDescription);
        // The index was checked above, so SWAP always returns the old value here.
        engine.SetValueInput(old.value_or(0.0));
        s.InputText.clear();
        s.SwapTemp = Value();
        return;
    }
    case RegisterDialogMode::Add:
    case RegisterDialogMode::Minus:
        engine.CommitFraction();
        ApplyRegisterChoice(s.Registers, index, mode, s.X, s.ChosenDescription);
        // The typed text is kept when there is one; otherwise the value shown goes on with all its
        // digits.
        s.ResultText = s.InputText.isEmpty() ? OperandText(s.X) : s.InputText;
        s.InputText.clear();
        return;
    case RegisterDialogMode::Delete:
        return;
    }
}

void InstallRegisterHooks(EngineHooks &hooks, const std::function<void(Engine &, RegisterDialogMode)> &openDialog)
{
    const std::pair<EngineHooks::Action EngineHooks::*, RegisterDialogMode> keys[] = {
        {&EngineHooks::RegisterStore, RegisterDialogMode::In},
        {&EngineHooks::RegisterRecall, RegisterDialogMode::Recall},
        {&EngineHooks::RegisterSwap, RegisterDialogMode::Swap},
        {&EngineHooks::RegisterAdd, RegisterDialogMode::Add},
        {&EngineHooks::RegisterSubtract, RegisterDialogMode::Minus},
        {&EngineHooks::RegisterDelete, RegisterDialogMode::Delete},
    };
    for (const auto &[hook, mode] : keys)
        hooks.*hook = [openDialog, mode = mode](Engine &engine) { openDialog(engine, mode); };
}

// A number is rounded to its 15 significant digits; any other value is read through toNumber.
double TextValue(const Value &value) { return value.isNumber() ? FifteenDigitValue(value.number()) : value.toNumber(); }

} // namespace Calc
