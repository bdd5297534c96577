#pragma once
// The calculator's 75 keys as data: name, caption, tool tip, place on its panel, what a press does
// (a token for the dispatcher, or a routine called directly), the word read out and the operator
// symbol shown. Also the keyboard map and the press of a key on the engine, shared by the window
// and the check tool, and Paste with a given clipboard and the register keys with a given answer of
// their dialog for the check tool and the tests.

#include <QString>
#include <Qt>

#include <optional>
#include <span>

namespace Calc {

class Engine;

enum class KeyPanel { Pad, First, Second, Third };

// clang-format off
enum class KeyAction {
    Token,           // sends the token to the dispatcher
    MemoryIn,        // Min
    RegisterIn,      // Kin
    Clock,           // Time
    RegisterDelete,  // KAC
    RectToPolar,     // R>P
    PolarToRect,     // P>R
    FractionConvert, // d/c
    EngRight,        // Eng-»
    EngLeft,         // «-Eng
    RegisterAdd,     // M+
    RegisterSubtract,// M-
    DataDelete,      // Del
};
// clang-format on

struct KeyDef {
    const char *name; // the button's name, e.g. "key_7"
    const char16_t *caption;
    const char16_t *toolTip; // nullptr: none
    KeyPanel panel;
    int row, col; // 1-based, r1c1 top left
    KeyAction action;
    const char *token;         // for KeyAction::Token
    const char16_t *word;      // read out after the press; nullptr: none
    const char16_t *indicator; // operator symbol shown before the press; nullptr: none
    bool dropsTopmost;         // the window leaves the topmost band while the key works (dialogs)
    bool needsDialog;          // the key opens a dialog

    QString Name() const { return QString::fromLatin1(name); }
};

// Every key, the main pad first, then the three function tabs.
std::span<const KeyDef> Keys();
const KeyDef *FindKey(QStringView name);

// The keyboard: what a key press (Qt's key code and modifiers, as on a US layout) does.
struct KeyboardAction {
    const KeyDef *key = nullptr; // the key whose press it runs
    int tab = -1;                // or the tab to show (F1 to F4)
};
KeyboardAction KeyboardKey(int qtKey, Qt::KeyboardModifiers modifiers);

// A press of the key on the engine, as a click runs it: the operator indicator, the token or the
// routine, the word read out. Opening a dialog and the topmost band are the window's.
void PressKey(Engine &engine, const KeyDef &key);

// The window's Paste as the engine sees it, with the clipboard holding that text (nothing: no text)
// and without the window's message box. True when a value was pasted; false when the paste failed,
// or when the dispatcher did not reach the paste routine (an error shown). For the check tool and
// the tests; the window reads its clipboard in the paste hook.
bool PasteKey(Engine &engine, const std::optional<QString> &clipboardText);

// The keys whose register dialog answers with one register: Kin, Kout, X>K, M+ and M- (KAC's
// dialog clears registers itself).
bool AnswersWithRegister(const KeyDef &key);

// A press of such a key with its dialog answering register `chosenRegister` (0 to 99), its
// description box left as the dialog shows it, or left without a choice (-1). For the check tool
// and the tests; the window opens the dialog in the register hooks.
void PressRegisterKey(Engine &engine, const KeyDef &key, int chosenRegister);

} // namespace Calc
