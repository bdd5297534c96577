/*
 * Holds the table of the calculator's 75 keys and the code that turns key presses into work for
 * the Engine. Each key has a name, caption, tool tip, panel position, action, engine token, spoken
 * word, operator indicator and two flags. KeyboardKey translates a Qt key event into Windows
 * virtual-key codes as on a US layout, with VirtualKey doing the translation, and then maps that
 * code to a table key or a panel tab. PressKey carries out a key: a Token key goes through
 * ProcessKey, with the indicator and speech around it, and every other action calls an Engine
 * method or hook. PasteKey and PressRegisterKey replace Engine hooks just for the length of one
 * press, so that a caller with no window can supply the clipboard text or the register answer, and
 * then put the window's hooks back.
 */
#include "calculator/engine/calc_keys.h"

#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_registers.h"

#include <array>

namespace Calc {

namespace {

using enum KeyPanel;
using A = KeyAction;

// clang-format off
constexpr std::array<KeyDef, 75> kKeys{{
    // name            caption      tool tip                                  panel  r  c  action               token    word                              ind.    top    dialog
    {"key_7",         u"7",        u"Numeral 7",                              Pad,   1, 1, A::Token,            "7",     u"7",                             nullptr, false, false},
    {"key_8",         u"8",        u"Numeral 8",                              Pad,   1, 2, A::Token,            "8",     u"8",                             nullptr, false, false},
    {"key_9",         u"9",        u"Numeral 9",                              Pad,   1, 3, A::Token,            "9",     u"9",                             nullptr, false, false},
    {"key_C",         u"C",        u"Cancel Input",                           Pad,   1, 4, A::Token,            "C",     u"",                              nullptr, false, false},
    {"key_AC",        u"AC",       u"Clear Calculation",                      Pad,   1, 5, A::Token,            "AC",    u"",                              u"",     false, false},
    {"key_4",         u"4",        u"Numeral 4",                              Pad,   2, 1, A::Token,            "4",     u"4",                             nullptr, false, false},
    {"key_5",         u"5",        u"Numeral 5",                              Pad,   2, 2, A::Token,            "5",     u"5",                             nullptr, false, false},
    {"key_6",         u"6",        u"Numeral 6",                              Pad,   2, 3, A::Token,            "6",     u"6",                             nullptr, false, false},
    {"key_multiply",  u"x",        u"Multiply",                               Pad,   2, 4, A::Token,            "*",     u"times",                         u"x",    false, false},
    {"key_divide",    u"÷",        u"Divide",                                 Pad,   2, 5, A::Token,            "/",     u"divided by",                    u"÷",    false, false},
    {"key_1",         u"1",        u"Numeral One",                            Pad,   3, 1, A::Token,            "1",     u"1",                             nullptr, false, false},
    {"key_2",         u"2",        u"Numeral Two",                            Pad,   3, 2, A::Token,            "2",     u"2",                             nullptr, false, false},
    {"key_3",         u"3",        u"Numeral 3",                              Pad,   3, 3, A::Token,            "3",     u"3",                             nullptr, false, false},
    {"key_plus",      u"+",        u"Plus",                                   Pad,   3, 4, A::Token,            "+",     u"+",                             u"+",    false, false},
    {"key_minus",     u"-",        u"Minus",                                  Pad,   3, 5, A::Token,            "-",     u"minus",                         u"-",    false, false},
    {"key_0",         u"0",        u"Numeral Zero",                           Pad,   4, 1, A::Token,            "0",     u"0",                             nullptr, false, false},
    {"key_dot",       u".",        u"Decimal Point",                          Pad,   4, 2, A::Token,            "dot",   u".",                             nullptr, false, false},
    {"key_exp",       u"EXP",      u"Exponent  [F8]",                         Pad,   4, 3, A::Token,            "exp",   u"exponent",                      nullptr, false, false},
    {"key_equal",     u"=",        u"Equals",                                 Pad,   4, 4, A::Token,            "=",     nullptr,                          nullptr, false, false},
    {"key_PI",        u"PI",       u"Constant PI  [F9]",                      Pad,   4, 5, A::Token,            "PI",    u"pi",                            nullptr, false, false},

    {"key_Rcp",       u"¹/x",      u"Reciprocal",                             First, 1, 1, A::Token,            "rcp",   u"reciprocal",                    nullptr, false, false},
    {"key_Kin",       u"Kin",      u"Memory In",                              First, 1, 2, A::RegisterIn,       "",      nullptr,                          nullptr, true,  true},
    {"key_Kout",      u"Kout",     u"Memory Recall",                          First, 1, 3, A::Token,            "ko",    nullptr,                          nullptr, true,  true},
    {"key_Root",      u"Root",     u"Root Extractor",                         First, 1, 4, A::Token,            "root",  u"root",                          nullptr, false, false},
    {"key_Xy",        u"x^y",      u"Raise to the Power",                     First, 1, 5, A::Token,            "xy",    u"to the power",                  u"^",    false, false},
    {"key_Sqrt",      u"x¹/²",     u"Square Root",                            First, 2, 1, A::Token,            "sqrt",  u"square root",                   nullptr, false, false},
    {"key_Sqr",       u"x²",       u"Square",                                 First, 2, 2, A::Token,            "sqr",   u"squared",                       nullptr, false, false},
    {"key_iTan",      u"iTan",     u"Inverse Tangent",                        First, 2, 3, A::Token,            "iTan",  u"inverse tangent",               nullptr, false, false},
    {"key_iSin",      u"iSin",     u"Inverse Sine",                           First, 2, 4, A::Token,            "iSin",  u"inverse sine",                  nullptr, false, false},
    {"key_iCos",      u"iCos",     u"Inverse Cosine",                         First, 2, 5, A::Token,            "iCos",  u"inverse cosine",                nullptr, false, false},
    {"key_Sexa",      u"Sexa",     u"Angle Input",                            First, 3, 1, A::Token,            "sexa",  nullptr,                          nullptr, false, false},
    {"key_Asex",      u"Asex",     u"Angular Display",                        First, 3, 2, A::Token,            "asex",  nullptr,                          nullptr, false, false},
    {"key_Tan",       u"Tan",      u"Tangent",                                First, 3, 3, A::Token,            "tan",   u"tangent",                       nullptr, false, false},
    {"key_Sin",       u"Sin",      u"Sine",                                   First, 3, 4, A::Token,            "sin",   u"sine",                          nullptr, false, false},
    {"key_Cos",       u"Cos",      u"Cosine",                                 First, 3, 5, A::Token,            "cos",   u"cosine",                        nullptr, false, false},
    {"key_Frc",       u"ab/c",     u"Fraction Input",                         First, 4, 1, A::Token,            "frc",   nullptr,                          nullptr, false, false},
    {"key_PM",        u"+/-",      u"Toogle Number Sign",                     First, 4, 2, A::Token,            "pm",    u"negative",                      nullptr, false, false},
    {"key_Ers",       u"Back",     u"Erase Input",                            First, 4, 3, A::Token,            "ers",   nullptr,                          nullptr, false, false},
    {"key_Min",       u"Min",      u"Memory In",                              First, 4, 4, A::MemoryIn,         "",      u"memory in",                     nullptr, false, false},
    {"key_Mr",        u"MR",       u"Memory Recall",                          First, 4, 5, A::Token,            "mo",    u"memory recall",                 nullptr, false, false},

    {"key_Time",      u"Time",     u"Display CLock",                          Second, 1, 1, A::Clock,           "",      nullptr,                          nullptr, false, false},
    {"key_Log",       u"Log",      u"Logarithm",                              Second, 1, 2, A::Token,           "log",   u"log",                           nullptr, false, false},
    {"key_Ln",        u"Ln",       u"Natural Logarithm",                      Second, 1, 3, A::Token,           "ln",    u"ln",                            nullptr, false, false},
    {"com_Random",    u"Rnd#",     u"Random number generator",                Second, 1, 4, A::Token,           "rand",  nullptr,                          nullptr, false, false},
    {"key_KAC",       u"KAC",      u"Memory Delete",                          Second, 1, 5, A::RegisterDelete,  "",      nullptr,                          nullptr, true,  true},
    {"key_Cubt",      u"x¹/³",     u"Cube Root",                              Second, 2, 1, A::Token,           "cubt",  u"cube root",                     nullptr, false, false},
    {"key_aLog",      u"aLog",     u"Anti-Logarithm ",                        Second, 2, 2, A::Token,           "alog",  u"anti log",                      nullptr, false, false},
    {"key_aLn",       u"aLn",      u"Anti-Natural Logarithm",                 Second, 2, 3, A::Token,           "aln",   u"anti ln",                       nullptr, false, false},
    {"key_RtoP",      u"R>P",      u"Rectangular to Polar",                   Second, 2, 4, A::RectToPolar,     "",      nullptr,                          nullptr, false, false},
    {"key_PtoR",      u"P>R",      u"Polar to Rectangular",                   Second, 2, 5, A::PolarToRect,     "",      nullptr,                          nullptr, false, false},
    {"key_Cube",      u"x³",       u"Cube",                                   Second, 3, 1, A::Token,           "cube",  u"cube",                          nullptr, false, false},
    {"key_Fact",      u"x!",       u"Factorial",                              Second, 3, 2, A::Token,           "fact",  u"factorial",                     nullptr, false, false},
    {"key_Cnst",      u"Cnst",     u"Scientific Constant",                    Second, 3, 3, A::Token,           "cnst",  nullptr,                          nullptr, true,  true},
    {"key_XtoK",      u"X>K",      u"Memory Swap",                            Second, 3, 4, A::Token,           "xk",    nullptr,                          nullptr, true,  true},
    {"key_XtoY",      u"X>Y",      u"Input Swap",                             Second, 3, 5, A::Token,           "x-y",   nullptr,                          nullptr, false, false},
    {"key_Dc",        u"d/c",      u"Fraction Converter",                     Second, 4, 1, A::FractionConvert, "",      nullptr,                          nullptr, false, false},
    {"key_EngR",      u"Eng-»",    nullptr,                                   Second, 4, 2, A::EngRight,        "",      nullptr,                          nullptr, false, false},
    {"key_EngL",      u"«-Eng",    nullptr,                                   Second, 4, 3, A::EngLeft,         "",      nullptr,                          nullptr, false, false},
    {"key_Mplus",     u"M+",       u"Memory Plus",                            Second, 4, 4, A::RegisterAdd,     "",      nullptr,                          nullptr, true,  true},
    {"key_Mminus",    u"M-",       u"Memory Minus",                           Second, 4, 5, A::RegisterSubtract,"",      nullptr,                          nullptr, true,  true},

    {"key_Tanh",      u"Tanh",     u"Hyperbolic Tangent",                     Third, 2, 1, A::Token,            "tanh",  u"hyperbolic tangent",            nullptr, false, false},
    {"key_ArcTanh",   u"iTanh",    u"Inverse Hyperbolic Tangent",             Third, 2, 2, A::Token,            "itanh", u"inverse hyperbolic tangent",    nullptr, false, false},
    {"key_Sqr2",      u"Sx2",      u"Sum of square of data",                  Third, 2, 3, A::Token,            "sqr2",  nullptr,                          nullptr, false, false},
    {"key_Sqr1",      u"Sx1",      u"Sum of data raise to the power 2",       Third, 2, 4, A::Token,            "sqr1",  nullptr,                          nullptr, false, false},
    {"key_Dts",       u"Sx",       u"Sum of data",                            Third, 2, 5, A::Token,            "dts",   nullptr,                          nullptr, false, false},
    {"key_Sinh",      u"Sinh",     u"Hyperbolic Sine",                        Third, 3, 1, A::Token,            "sinh",  u"hyperbolic sine",               nullptr, false, false},
    {"key_ArcSinh",   u"iSinh",    u"Inverse Hyperbolic Sine",                Third, 3, 2, A::Token,            "isinh", u"inverse hyperbolic sine",       nullptr, false, false},
    {"key_Ave",       u"Mean",     u"Data mean",                              Third, 3, 3, A::Token,            "ave",   nullptr,                          nullptr, false, false},
    {"key_Strd1",     u"Sdxn",     u"Sample standard deviation",              Third, 3, 4, A::Token,            "strd1", nullptr,                          nullptr, false, false},
    {"key_Strd0",     u"Sdx",      u"Population standard deviation",          Third, 3, 5, A::Token,            "strd0", nullptr,                          nullptr, false, false},
    {"key_Cosh",      u"Cosh",     u"Hyperbolic Cosine",                      Third, 4, 1, A::Token,            "cosh",  u"hyperbolic cosine",             nullptr, false, false},
    {"key_ArcCosh",   u"iCosh",    u"Inverse Hyperbolic Cosine",              Third, 4, 2, A::Token,            "icosh", u"inverse hyperbolic cosine",     nullptr, false, false},
    {"key_Dtn",       u"Cnt",      u"Data count",                             Third, 4, 3, A::Token,            "dtn",   nullptr,                          nullptr, false, false},
    {"key_Del",       u"Del",      u"Delete data",                            Third, 4, 4, A::DataDelete,       "",      nullptr,                          nullptr, true,  true},
    {"key_Data",      u"Data",     u"Add data",                               Third, 4, 5, A::Token,            "data",  nullptr,                          nullptr, false, false},
}};
// clang-format on

const KeyDef &Key(const char *name)
{
    // Every name passed here is a literal in this file and has to match a name in kKeys. The
    // assertion catches a misspelt name in debug builds.
    const KeyDef *k = FindKey(QString::fromLatin1(name));
    Q_ASSERT(k);
    return *k;
}

// Windows virtual-key codes of the keys the map names; the map is written in them.
// clang-format off
enum Vk : int {
    VkBack = 8, VkEnter = 13, VkEscape = 27, VkUp = 38, VkDelete = 46,
    VkNumpad0 = 96, VkMultiply = 106, VkAdd = 107, VkSeparator = 108, VkSubtract = 109, VkDecimal = 110,
    VkDivide = 111, VkF1 = 112, VkF8 = 119, VkF9 = 120, VkEqualKey = 187, VkMinusKey = 189, VkPeriodKey = 190,
    VkSlashKey = 191,
};
// clang-format on

// The virtual-key code of a Qt key as on a US layout. A shifted symbol is the key it lies on, with
// Shift held, whatever layout typed it.
struct VirtualKeyCode {
    // vk 0 means the Qt key has no mapping. shifted means that on a US layout the symbol needs
    // Shift on the key vk names.
    int vk = 0;
    bool shifted = false;
};

// Keypad keys are tried first, because on the keypad a digit or operator has its own code. Keypad
// Enter becomes VkSeparator rather than VkEnter, and any keypad key not listed falls through to
// the main-keyboard mapping. Keys that nothing maps to return {0, false}.
VirtualKeyCode VirtualKey(int qtKey, bool keypad)
{
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return {VkNumpad0 + (qtKey - Qt::Key_0)};
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return {VkMultiply};
        case Qt::Key_Plus:
            return {VkAdd};
        case Qt::Key_Minus:
            return {VkSubtract};
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return {VkDecimal};
        case Qt::Key_Slash:
            return {VkDivide};
        case Qt::Key_Enter:
            return {VkSeparator};
        default:
            break;
        }
    }
    // Qt::Key_0 to Qt::Key_9 are the ASCII digits '0' to '9', which are also the virtual-key codes
    // of the top-row digits, so the Qt code is returned as it is.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return {qtKey};
    // The F keys are consecutive in both schemes. F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return {VkF1 + (qtKey - Qt::Key_F1)};
    // clang-format off
    switch (qtKey) {
    // Each shifted symbol is reported as the US-layout key it sits on, with shifted set. For
    // example, ')' is Shift+0 and '+' is Shift plus the '=' key.
    case Qt::Key_ParenRight: return {'0', true};
    case Qt::Key_Exclam: return {'1', true};
    case Qt::Key_At: return {'2', true};
    case Qt::Key_NumberSign: return {'3', true};
    case Qt::Key_Dollar: return {'4', true};
    case Qt::Key_Percent: return {'5', true};
    case Qt::Key_AsciiCircum: return {'6', true};
    case Qt::Key_Ampersand: return {'7', true};
    case Qt::Key_Asterisk: return {'8', true};
    case Qt::Key_ParenLeft: return {'9', true};
    case Qt::Key_Equal: return {VkEqualKey};
    case Qt::Key_Plus: return {VkEqualKey, true};
    case Qt::Key_Minus: return {VkMinusKey};
    case Qt::Key_Underscore: return {VkMinusKey, true};
    case Qt::Key_Period: return {VkPeriodKey};
    case Qt::Key_Greater: return {VkPeriodKey, true};
    case Qt::Key_Slash: return {VkSlashKey};
    case Qt::Key_Question: return {VkSlashKey, true};
    case Qt::Key_Backspace: return {VkBack};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {VkEnter};
    case Qt::Key_Escape: return {VkEscape};
    case Qt::Key_Up: return {VkUp};
    case Qt::Key_Delete: return {VkDelete};
    // A zero code matches no case in KeyboardKey, so the key does nothing.
    default: return {};
    }
    // clang-format on
}

// digit must be 0 to 9, because the index is not checked. Both callers derive it from a code
// already checked to be in that range.
const char *DigitKey(int digit)
{
    static const char *const names[] = {"key_0", "key_1", "key_2", "key_3", "key_4",
                                        "key_5", "key_6", "key_7", "key_8", "key_9"};
    return names[digit];
}

} // namespace

// The span covers the static table, so it stays valid for the whole program.
std::span<const KeyDef> Keys() { return kKeys; }

// A linear search by exact, case-sensitive name that returns the first match, or nullptr for an
// unknown name.
const KeyDef *FindKey(QStringView name)
{
    for (const KeyDef &k : kKeys)
        if (name == QLatin1StringView(k.name))
            return &k;
    return nullptr;
}

// Only Shift, Ctrl and Alt are counted. The keypad flag only picks the keypad mapping, and a
// shifted symbol adds Shift even if the event lacks it. Digits 3 and 4 map whatever the modifiers,
// so '#' (Shift+3) types 3. Shift alone on 6 or 8 gives EXP or multiply, so '^' and '*' work.
// Other digits map only with no modifiers, so '!' gives no key. F1 to F4 select a panel tab rather
// than a key.
KeyboardAction KeyboardKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const VirtualKeyCode code = VirtualKey(qtKey, modifiers.testFlag(Qt::KeypadModifier));
    // Masking out the keypad flag and every other modifier means, for example, that keypad 5 with
    // Num Lock still counts as "none".
    Qt::KeyboardModifiers mask = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (code.shifted)
        mask |= Qt::ShiftModifier;
    const bool none = mask == Qt::NoModifier;
    const bool shiftAlone = mask == Qt::ShiftModifier;
    const int vk = code.vk;
    KeyboardAction a;
    // key fills in a and returns a copy. When a is returned unchanged, it is the KeyboardAction as
    // constructed, with no key set.
    auto key = [&a](const char *name) {
        a.key = &Key(name);
        return a;
    };
    if (vk >= '0' && vk <= '9') {
        const int digit = vk - '0';
        if (digit == 3 || digit == 4)
            return key(DigitKey(digit));
        if (digit == 6)
            return key(shiftAlone ? "key_exp" : "key_6");
        if (digit == 8)
            return key(shiftAlone ? "key_multiply" : "key_8");
        return none ? key(DigitKey(digit)) : a;
    }
    // Keypad digits map whatever the modifiers are.
    if (vk >= VkNumpad0 && vk <= VkNumpad0 + 9)
        return key(DigitKey(vk - VkNumpad0));
    // The range F1 to F4 gives tab 0 to 3, so F1 is tab 0. F8 and F9 are outside this range and
    // reach the switch; F5 to F7 and F10 to F12 give nothing.
    if (vk >= VkF1 && vk < VkF1 + 4) {
        a.tab = vk - VkF1;
        return a;
    }
    // clang-format off
    switch (vk) {
    case VkDecimal:
    case VkPeriodKey: return key("key_dot");
    case VkDelete: return key("key_AC");
    case VkBack: return key("key_Ers");
    case VkEscape: return key("key_C");
    case VkEnter:
    case VkSeparator: return key("key_equal");
    // '+' on the main keyboard arrives as {VkEqualKey, shifted}. With Shift alone it is plus. With
    // Ctrl or Alt also held, shiftAlone is false and the key is equals.
    case VkEqualKey: return key(shiftAlone ? "key_plus" : "key_equal");
    case VkAdd: return key("key_plus");
    case VkSlashKey:
    case VkDivide: return key("key_divide");
    case VkMultiply: return key("key_multiply");
    case VkSubtract: return key("key_minus");
    // Only the unmodified '-' is minus. Shift+'-', which is '_', gives no key.
    case VkMinusKey: return none ? key("key_minus") : a;
    case VkF8: return key("key_exp");
    case VkF9: return key("key_PI");
    // The up arrow is the x^y power key.
    case VkUp: return key("key_Xy");
    default: return a;
    }
    // clang-format on
}

// For "=", the operator indicator is cleared before the token runs, and the result is spoken
// instead of a word. Other tokens put up their indicator before ProcessKey and speak after it. The
// MemoryIn and register or data actions go through Engine methods or the hooks the window
// installed.
void PressKey(Engine &engine, const KeyDef &key)
{
    // clang-format off
    switch (key.action) {
    case KeyAction::Token: {
        const QString token = QString::fromLatin1(key.token);
        if (token == u"=") {
            engine.ClearOperatorIndicator();
            engine.ProcessKey(token);
            engine.SpeakResult();
            return;
        }
        if (key.indicator)
            engine.ShowOperatorIndicator(QString::fromUtf16(key.indicator));
        engine.ProcessKey(token);
        // The display is read after ProcessKey, so the word is said only when the toggle left a
        // negative number. Toggling back to positive is silent.
        if (token == u"pm") {
            // Said only when the number became negative.
            if (engine.display().DisplayBox.startsWith(u'-'))
                engine.SpeakText(QString::fromUtf16(key.word));
        } else if (key.word) {
            engine.SpeakText(QString::fromUtf16(key.word));
        }
        return;
    }
    case KeyAction::MemoryIn:
        // If the clock is running, the same TimeKey that the Time key calls runs first, and only
        // then is the value stored.
        if (engine.ClockRunning())
            engine.TimeKey();
        engine.MemoryStore();
        engine.SpeakText(QString::fromUtf16(key.word));
        return;
    case KeyAction::RegisterIn: engine.RegisterStoreKey(); return;
    case KeyAction::Clock: engine.TimeKey(); return;
    case KeyAction::RegisterDelete: engine.RunHook(engine.hooks().RegisterDelete); return;
    case KeyAction::RegisterAdd: engine.RunHook(engine.hooks().RegisterAdd); return;
    case KeyAction::RegisterSubtract: engine.RunHook(engine.hooks().RegisterSubtract); return;
    case KeyAction::DataDelete: engine.RunHook(engine.hooks().DeleteData); return;
    case KeyAction::RectToPolar: engine.BeginRectToPolar(); return;
    case KeyAction::PolarToRect: engine.BeginPolarToRect(); return;
    case KeyAction::FractionConvert: engine.ConvertFraction(); return;
    case KeyAction::EngRight: engine.EngShiftRight(); return;
    case KeyAction::EngLeft: engine.EngShiftLeft(); return;
    }
    // clang-format on
}

// The lambda captures clipboardText and pasted by reference, so it must not outlive this call.
// That is why the window's hook is saved first and put back straight after ProcessKey. The result
// is true only if the hook ran during the "xtract" token and PasteText reported Pasted.
bool PasteKey(Engine &engine, const std::optional<QString> &clipboardText)
{
    EngineHooks &hooks = engine.hooks();
    const EngineHooks::Action windowPaste = hooks.PasteFromClipboard;
    bool pasted = false;
    hooks.PasteFromClipboard = [&](Engine &e) { pasted = e.PasteText(clipboardText) == Engine::PasteOutcome::Pasted; };
    engine.StopClock(); // Paste stops the clock and then acts on its token
    engine.ProcessKey(QStringLiteral("xtract"));
    hooks.PasteFromClipboard = windowPaste;
    return pasted;
}

// True for the RegisterIn, RegisterAdd and RegisterSubtract actions and for the "ko" and "xk"
// tokens. RegisterDelete is not among them.
bool AnswersWithRegister(const KeyDef &key)
{
    const QLatin1StringView token(key.token);
    return key.action == KeyAction::RegisterIn || key.action == KeyAction::RegisterAdd
           || key.action == KeyAction::RegisterSubtract || token == QLatin1StringView("ko")
           || token == QLatin1StringView("xk");
}

// The whole hooks struct is copied and then restored after the press, so every hook
// InstallRegisterHooks replaces gets its window version back. The installed answer sets the dialog
// mode, the chosen register and its description, then applies the answer. A chosenRegister outside
// 0 to kRegisterCount - 1, such as -1 or kRegisterCount, gives register -1 and an empty
// description.
void PressRegisterKey(Engine &engine, const KeyDef &key, int chosenRegister)
{
    EngineHooks &hooks = engine.hooks();
    const EngineHooks windowHooks = hooks;
    InstallRegisterHooks(hooks, [chosenRegister](Engine &e, RegisterDialogMode mode) {
        State &s = e.state();
        s.RegisterDialogMode = mode;
        // The range check runs before the Registers index on the next line, so an out-of-range
        // number is never used as an index.
        const bool chosen = chosenRegister >= 0 && chosenRegister < kRegisterCount;
        s.ChosenRegister = chosen ? chosenRegister : -1;
        s.ChosenDescription = chosen ? ShownDescription(s.Registers[static_cast<size_t>(chosenRegister)]) : QString();
        ApplyRegisterAnswer(e, mode);
    });
    PressKey(engine, key);
    hooks = windowHooks;
}

} // namespace Calc
