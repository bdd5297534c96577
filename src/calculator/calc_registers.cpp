/*
 * Provides the texts and the arithmetic behind the memory register dialog: captions for each
 * RegisterDialogMode, register names, the value texts for the list and the preview, and
 * ApplyRegisterChoice, which changes one register of a RegisterArray for the chosen mode.
 * PreviewValue works out what a write would leave in the register without changing it.
 * ApplyRegisterChoice reads x through TextValue, which first rounds it to 15 significant digits
 * with FifteenDigitValue. Descriptions are trimmed for display, and box text equal to
 * kNoDescription becomes an empty description.
 */
#include "calculator/calc_registers.h"

#include "shapedata/vb_format.h"

#include <charconv>
#include <cmath>

namespace Calc {

namespace {

// The pattern always writes at least one decimal; the 100 optional # digits show further decimals
// only where the value has them.
const QString kPlainPattern = QStringLiteral("0.0") + QString(100, u'#');
// This pattern is for large whole parts: one leading digit, up to 16 further digits, and a signed
// two-digit exponent.
const QString kExponentPattern = QStringLiteral("0.0") + QString(15, u'#') + QStringLiteral("E+00");
const QString kThreeBlanks = QStringLiteral("   ");

// The modes in the order of RegisterDialogMode.
const RegisterModeTexts kModes[] = {
    {u"Memory IN", u"Choose memory address to SAVE to.", u"Save", u"Specify Description", true, false},
    {u"Memory RECALL", u"Choose memory address to RECALL value.", u"Recall", u"Description", false, false},
    {u"Memory SWAP", u"Choose memory address to SWAP value.", u"Swap", u"Specify Description", true, false},
    {u"Memory ADD", u"Choose memory address to ADD value to.", u"Apply", u"Specify Description", true, false},
    {u"Memory MINUS", u"Choose memory address to SUBTRACT value from.", u"Apply", u"Specify Description", true,
     false},
    {u"Memory DELETE", u"Choose memory address to DELETE value.", u"Delete", u"Description", false, true},
};

// These are the modes that change a register and therefore store the description. Recall and
// Delete leave the description as it is.
bool Writes(RegisterDialogMode mode)
{
    return mode == RegisterDialogMode::In || mode == RegisterDialogMode::Swap || mode == RegisterDialogMode::Add
           || mode == RegisterDialogMode::Minus;
}

} // namespace

// The table is indexed by the enum's value, so the rows of kModes must stay in the order of
// RegisterDialogMode.
const RegisterModeTexts &ModeTexts(RegisterDialogMode mode) { return kModes[static_cast<int>(mode)]; }

// Names are one-based and zero-padded to three digits: index 0 gives Reg-001, and index 41 gives
// Reg-042.
QString RegisterName(int index) { return QStringLiteral("Reg-%1").arg(index + 1, 3, 10, QChar(u'0')); }

QString ListValueText(double value)
{
    // The whole part decides: a whole part of 15 digits or fewer is written out in full.
    const double whole = std::trunc(value);
    QString wholeText = VbFormat::NumberText(whole);
    // A non-negative whole part gets a leading blank where a negative one has its minus sign, so
    // the length test below counts a sign position in either case; -0.0 is treated as
    // non-negative.
    if (!std::signbit(whole) || whole == 0.0)
        wholeText.prepend(u' ');
    // For example, 1234.5 has the whole part " 1234", which is five characters, so the value is
    // written with the plain pattern.
    if (wholeText.size() < 16)
        return kThreeBlanks + VbFormat::Format(value, kPlainPattern);
    return kThreeBlanks + VbFormat::Format(value, kExponentPattern);
}

QString PreviewText(double value) { return kThreeBlanks + VbFormat::Format(value, kPlainPattern); }

// Add and Minus preview the register after the operation. In and Swap preview x itself, the value
// the register would then hold. Recall and Delete write nothing, so they have no preview.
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
    return text == kNoDescription ? QString() : text;
}

QString OverwriteQuestion(int index)
{
    return QStringLiteral("Do you wish to OVERWRITE ") + RegisterName(index) + QStringLiteral(" ?");
}

// Only registers whose flag is set are reset to an empty MemoryRegister. A flag list shorter than
// kRegisterCount leaves the remaining registers untouched, and flags beyond kRegisterCount are
// ignored.
void ClearCheckedRegisters(RegisterArray &registers, const std::vector<bool> &checked)
{
    for (int i = 0; i < kRegisterCount; ++i)
        if (i < static_cast<int>(checked.size()) && checked[static_cast<size_t>(i)])
            registers[static_cast<size_t>(i)] = MemoryRegister{};
}

// An out-of-range index changes nothing and returns empty. A value is returned only for Recall,
// which gives the register's value, and for Swap, which gives the register's old value rounded to
// 15 digits. Delete changes nothing here.
std::optional<double> ApplyRegisterChoice(RegisterArray &registers, int index, RegisterDialogMode mode,
                                          const Value &x, const QString &description)
{
    if (index < 0 || index >= kRegisterCount)
        return std::nullopt;
    MemoryRegister &reg = registers[static_cast<size_t>(index)];
    std::optional<double> shown;
    switch (mode) {
    case RegisterDialogMode::In:
        // In stores x as it is, while Swap, Add and Minus use the 15-digit TextValue.
        reg.Value = x.toNumber();
        break;
    case RegisterDialogMode::Recall:
        return reg.Value;
    case RegisterDialogMode::Swap:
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
    // The description is replaced only for modes that change the register's value.
    if (Writes(mode))
        reg.Description = description;
    return shown;
}

double FifteenDigitValue(double value)
{
    // As the general text writes it: the shortest decimal text cut to 15 significant digits,
    // rounded half away from zero on that text, then read back. Most values have 15 digits or
    // fewer and read back as themselves; the rest are rounded here without making a text object,
    // as the statistics run this over every element.
    if (!std::isfinite(value) || value == 0.0)
        return value;
    char buf[48];
    // Scientific format without a precision gives the shortest text that reads back exactly. For
    // example, 0.1+0.2 gives 3.0000000000000004e-01, which has 17 digits.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    char digits[24];
    int count = 0;
    const char *p = buf;
    for (; p != res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && count < 24)
            digits[count++] = *p;
    if (count <= 15)
        return value;
    int exponent = 0;
    // The exponent is read after the 'e', skipping a '+' sign, because from_chars for integers
    // accepts '-' but not '+'.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    count = 15;
    // The rounding is half away from zero on the digit text: a 16th digit of 5 or more carries
    // into the first 15. For example, 0.9999999999999999 has 16 nines; the carry turns every kept
    // digit to 0, so digits[0] becomes 1 and the exponent rises from -1 to 0, giving 1.0.
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits[0] = '1';
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    // "d.dddddddddddddde<exponent>"
    char text[48];
    char *t = text;
    *t++ = digits[0];
    *t++ = '.';
    for (int i = 1; i < count; ++i)
        *t++ = digits[i];
    *t++ = 'e';
    t = std::to_chars(t, text + sizeof text, exponent).ptr;
    double rounded = 0.0;
    std::from_chars(text, t, rounded);
    // The digits were taken from the absolute value, so the sign is applied again here.
    return std::signbit(value) ? -rounded : rounded;
}

double TextValue(const Value &value)
{
    // Values that are not numbers go through toNumber without the 15-digit rounding.
    return value.isNumber() ? FifteenDigitValue(value.number()) : value.toNumber();
}

} // namespace Calc
