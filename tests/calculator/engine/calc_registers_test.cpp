// The memory registers: the dialog's mode texts, the list's value texts and previews, and the
// operations that apply the dialog's answer.
#include "calculator/engine/calc_registers.h"

#include "../../shapedata/qstring_print.h"
#include "shapedata/vb_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace Calc;
using Mode = RegisterDialogMode;

// For each of the six dialog modes ModeTexts gives a caption, an instruction, an OK caption, a
// description title and two flags. In the table only Delete is checkable, and only Recall and
// Delete have a description that cannot be edited.
TEST(CalcRegisters, ModeTexts)
{
    struct Case {
        Mode mode;
        const char16_t *caption, *instruction, *ok, *descTitle;
        bool editable, checkable;
    } cases[] = {
        {Mode::In, u"Memory IN", u"Choose memory address to SAVE to.", u"Save", u"Specify Description", true, false},
        {Mode::Recall, u"Memory RECALL", u"Choose memory address to RECALL value.", u"Recall", u"Description", false,
         false},
        {Mode::Swap, u"Memory SWAP", u"Choose memory address to SWAP value.", u"Swap", u"Specify Description", true,
         false},
        {Mode::Add, u"Memory ADD", u"Choose memory address to ADD value to.", u"Apply", u"Specify Description", true,
         false},
        {Mode::Minus, u"Memory MINUS", u"Choose memory address to SUBTRACT value from.", u"Apply",
         u"Specify Description", true, false},
        {Mode::Delete, u"Memory DELETE", u"Choose memory address to DELETE value.", u"Delete", u"Description", false,
         true},
    };
    for (const Case &c : cases) {
        const RegisterModeTexts &t = ModeTexts(c.mode);
        EXPECT_EQ(t.caption, QStringView(c.caption));
        EXPECT_EQ(t.instruction, QStringView(c.instruction));
        EXPECT_EQ(t.okCaption, QStringView(c.ok));
        EXPECT_EQ(t.descTitle, QStringView(c.descTitle));
        // The caption is added to a failure message so that it shows which mode's flag differed.
        EXPECT_EQ(t.descEditable, c.editable) << t.caption.toString().toStdString();
        EXPECT_EQ(t.checkable, c.checkable) << t.caption.toString().toStdString();
    }
}

TEST(CalcRegisters, NamesAndQuestion)
{
    // The index counts from 0 and the name from 1 with three digits: index 0 is Reg-001 and index
    // 99 is Reg-100. OverwriteQuestion uses the same name, so index 4 asks about Reg-005.
    EXPECT_EQ(RegisterName(0), QStringLiteral("Reg-001"));
    EXPECT_EQ(RegisterName(41), QStringLiteral("Reg-042"));
    EXPECT_EQ(RegisterName(99), QStringLiteral("Reg-100"));
    EXPECT_EQ(OverwriteQuestion(4), QStringLiteral("Do you wish to OVERWRITE Reg-005 ?"));
}

TEST(CalcRegisters, ListValueTexts)
{
    // Each list text starts with three blanks, and a whole number gets ".0". Up to 15 significant
    // digits are kept, so 1/3 gives 0.333333333333333. E notation is used only when the whole part
    // would be too wide, and a minus sign takes the place of the blank.
    struct Case {
        double value;
        const char *text;
    } cases[] = {
        {0, "   0.0"},
        {2, "   2.0"},
        {-1.5, "   -1.5"},
        {1.0 / 3.0, "   0.333333333333333"},
        {7.25e-9, "   0.00000000725"},
        // A whole part of 15 digits needs 16 characters with its blank: E notation.
        {1.23456789012345E+14, "   1.23456789012345E+14"},
        // 14 nines fit in plain notation, with one decimal.
        {99999999999999.0, "   99999999999999.0"},
        // A negative whole part of 14 digits has its sign in the place of the blank.
        {-99999999999999.0, "   -99999999999999.0"},
        {-999999999999999.0, "   -9.99999999999999E+14"},
        // A whole part whose general text is short is written out, however large.
        {-2.5e20, "   -250000000000000000000.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ListValueText(c.value), QString::fromLatin1(c.text)) << c.text;
    // The preview keeps the plain form for every size.
    EXPECT_EQ(PreviewText(1.23456789012345E+14), QStringLiteral("   123456789012345.0"));
    // A small whole number previews as in the list: 7 gives "   7.0".
    EXPECT_EQ(PreviewText(7), QStringLiteral("   7.0"));
}

TEST(CalcRegisters, PreviewPerMode)
{
    // Register 5 with x = 2: In and Swap would hold x (2), Add would hold 5 + 2 = 7, and Minus
    // would hold 5 - 2 = 3. Recall and Delete store nothing, so they have no preview.
    const MemoryRegister reg{5, QStringLiteral("five")};
    const Value x(2.0);
    struct Case {
        Mode mode;
        std::optional<double> preview;
    } cases[] = {
        {Mode::In, 2.0},
        {Mode::Swap, 2.0},
        {Mode::Add, 7.0},
        {Mode::Minus, 3.0},
        {Mode::Recall, std::nullopt},
        {Mode::Delete, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PreviewValue(c.mode, reg, x), c.preview) << static_cast<int>(c.mode);
}

TEST(CalcRegisters, ApplyingTheAnswer)
{
    // ApplyRegisterChoice writes the chosen register and returns a value to show, or nullopt. In
    // stores 1/3 exactly, but Swap stores its 15-digit value 0.333333333333333 and shows the old
    // 4. Recall shows 6 and keeps the old description; each other mode sets the description to
    // "new".
    const double third = 1.0 / 3.0;
    struct Case {
        const char *name;
        Mode mode;
        MemoryRegister before;
        Value x;
        MemoryRegister after;
        std::optional<double> shown;
    } cases[] = {
        {"IN stores x exactly", Mode::In, {9, "old"}, Value(third), {third, "new"}, std::nullopt},
        {"SWAP stores x's 15 digits and shows the old value",
         Mode::Swap,
         {4, "old"},
         Value(third),
         {0.333333333333333, "new"},
         4.0},
        {"ADD: 5 + 2", Mode::Add, {5, "old"}, Value(2.0), {7, "new"}, std::nullopt},
        {"MINUS: 5 - 2", Mode::Minus, {5, "old"}, Value(2.0), {3, "new"}, std::nullopt},
        {"ADD reads a text x as its number", Mode::Add, {1, ""}, Value(u"2.5"), {3.5, "new"}, std::nullopt},
        {"RECALL changes nothing", Mode::Recall, {6, "keep"}, Value(1.0), {6, "keep"}, 6.0},
    };
    for (const Case &c : cases) {
        // A fresh array for each case, with only index 10 set, so the check of index 9 shows that
        // no other register was touched.
        RegisterArray regs;
        regs[10] = c.before;
        const std::optional<double> shown = ApplyRegisterChoice(regs, 10, c.mode, c.x, QStringLiteral("new"));
        EXPECT_EQ(regs[10], c.after) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(regs[9], MemoryRegister{}) << c.name;
    }
    RegisterArray regs;
    // Index -1 and index kRegisterCount lie outside the array: nothing is shown and no register
    // changes.
    EXPECT_EQ(ApplyRegisterChoice(regs, -1, Mode::In, Value(1.0), {}), std::nullopt);
    EXPECT_EQ(ApplyRegisterChoice(regs, kRegisterCount, Mode::In, Value(1.0), {}), std::nullopt);
    EXPECT_EQ(regs, RegisterArray{});
}

TEST(CalcRegisters, DescriptionsAndClearing)
{
    // The description shown is trimmed, and a missing description shows as an empty text.
    EXPECT_EQ(ShownDescription({1, QStringLiteral("  load case 2  ")}), QStringLiteral("load case 2"));
    EXPECT_EQ(ShownDescription({1, {}}), QString());
    // The placeholder that the box shows while empty is no description.
    EXPECT_EQ(ChosenDescriptionText(QStringLiteral(" No specified description ")), QString());
    // Only the outer blanks are trimmed; a line break inside the text is kept.
    EXPECT_EQ(ChosenDescriptionText(QStringLiteral(" span\nlength ")), QStringLiteral("span\nlength"));

    RegisterArray regs;
    // Register i holds i + 1, so a cleared register (the default MemoryRegister) differs from
    // every untouched one.
    for (int i = 0; i < kRegisterCount; ++i)
        regs[static_cast<size_t>(i)] = {double(i + 1), QStringLiteral("r")};
    std::vector<bool> checked(kRegisterCount, false);
    // Only indexes 0 and 57 are checked; index 1 keeps its value 2.
    checked[0] = checked[57] = true;
    ClearCheckedRegisters(regs, checked);
    EXPECT_EQ(regs[0], MemoryRegister{});
    EXPECT_EQ(regs[57], MemoryRegister{});
    EXPECT_EQ(regs[1].Value, 2);
    // With every flag set, the whole array returns to its default.
    ClearCheckedRegisters(regs, std::vector<bool>(kRegisterCount, true));
    EXPECT_EQ(regs, RegisterArray{});
}

// The fast 15-digit reading agrees with writing the general text and reading it back.
TEST(CalcRegisters, FifteenDigitValueAgreesWithTheGeneralText)
{
    // A fixed seed makes the 60000 random values the same on every run.
    std::mt19937_64 random(20240607);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    // Edge values: a sum with 17 significant digits, the largest finite double, the smallest
    // subnormal, a value just below 1, and both zeros.
    std::vector<double> values = {0.1 + 0.2, 1.0 / 3.0,           2.0 / 3.0,          1e308 * 1.7976931348623157,
                                  5e-324,    0.99999999999999994, 123456789012345.67, -0.0,
                                  0.0};
    // Random magnitudes: a mantissa in (-10, 10) scaled by a power of ten from -30 to 30.
    for (int i = 0; i < 20000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    // Values with few digits, and their squares (which mostly have 17).
    std::uniform_int_distribution<long long> digits(-99999999, 99999999);
    // Numbers of up to 8 digits are moved by 0 to 11 decimal places; their squares and their
    // products with 1e18 add values with more digits and large exponents.
    for (int i = 0; i < 20000; ++i) {
        const double v = static_cast<double>(digits(random)) / std::pow(10.0, i % 12);
        values.push_back(v);
        values.push_back(v * v);
        values.push_back(v * 1e18);
    }
    for (const double v : values) {
        // The reference writes v as its general text and reads the leading number back.
        // FifteenDigitValue must give the very same double.
        const double viaText = VbFormat::LeadingValue(VbFormat::NumberText(v));
        EXPECT_EQ(FifteenDigitValue(v), viaText) << v;
    }
    // A text that is no number, and an empty Value, both count as 0.
    EXPECT_EQ(TextValue(Value(u"abc")), 0.0);
    EXPECT_EQ(TextValue(Value()), 0.0);
}

} // namespace
