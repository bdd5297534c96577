/*
 * Turns Qt key and mouse events into the numeric codes and bit masks of vb_keys.h. KeyCode and
 * KeyAscii read one key event two ways: as a key-down code and as a typed character. Shift and
 * Buttons fold modifiers and buttons into sums of bits. The Tab tests sort Tab presses by their
 * modifiers. KeyDownSwallowed feeds KeyCode and Shift to a handler the caller supplies.
 */
#include "vb_keys.h"

#include <QKeyEvent>

namespace VbKey {

int KeyCode(const QKeyEvent &event)
{
    const int key = event.key();
    // clang-format off
    switch (key) {
    case Qt::Key_Backspace: return kBack;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Key_Backtab and still gives the Tab code; the Shift shows in the shift
    // state.
    case Qt::Key_Backtab: return kTab;
    case Qt::Key_Return:
    // Key_Enter is the keypad key, and both keys give 13.
    case Qt::Key_Enter: return kReturn;
    case Qt::Key_Escape: return kEscape;
    case Qt::Key_Space: return kSpace;
    case Qt::Key_PageUp: return kPageUp;
    case Qt::Key_PageDown: return kPageDown;
    case Qt::Key_End: return kEnd;
    case Qt::Key_Home: return kHome;
    case Qt::Key_Left: return kLeft;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Right: return kRight;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return kDelete;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    // Keys not listed fall through to the range checks below: F2, for one, gives kF1 + (Key_F2 -
    // Key_F1) = 113.
    default: break;
    }
    // clang-format on
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16)
        return kF1 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key; // Qt's codes of these keys are their upper-case characters
    // Anything else, punctuation among it, gets 0 and so raises no key-down event in
    // KeyDownSwallowed.
    return 0;
}

int KeyAscii(const QKeyEvent &event)
{
    // These four keys give their control codes whatever the modifiers, so Ctrl+Enter still gives
    // 13.
    switch (event.key()) {
    case Qt::Key_Backspace:
        return kBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab types the Tab character too
        return kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kReturn;
    case Qt::Key_Escape:
        return kEscape;
    default:
        break;
    }
    // A key held with Ctrl is a command (Cut, Copy, Select All), never a typed character, whatever
    // text the event carries with it.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return 0;
    const QString text = event.text();
    // A text of no characters, or of several, gives 0.
    if (text.size() != 1)
        return 0;
    const int c = text.at(0).unicode();
    // Control characters below 32, and 127, give 0; a typed 'a' gives 97.
    return c >= 32 && c != 127 ? c : 0;
}

int Shift(Qt::KeyboardModifiers modifiers)
{
    int s = 0;
    // Ctrl+Shift gives 1 | 2 = 3; Meta is not counted.
    if (modifiers & Qt::ShiftModifier)
        s |= 1;
    if (modifiers & Qt::ControlModifier)
        s |= 2;
    if (modifiers & Qt::AltModifier)
        s |= 4;
    return s;
}

int Button(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return kLeftButton;
    case Qt::RightButton:
        return kRightButton;
    case Qt::MiddleButton:
        return kMiddleButton;
    default:
        return 0;
    }
}

int Buttons(Qt::MouseButtons buttons)
{
    int b = 0;
    // Left and middle held together give 1 | 4 = 5.
    if (buttons & Qt::LeftButton)
        b |= kLeftButton;
    if (buttons & Qt::RightButton)
        b |= kRightButton;
    if (buttons & Qt::MiddleButton)
        b |= kMiddleButton;
    return b;
}

bool IsFocusTab(const QKeyEvent &event)
{
    // Shift may be held, because Shift+Tab arrives as Backtab and counts too.
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
           && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool IsLeaveTab(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) && (event.modifiers() & Qt::ControlModifier)
           && !(event.modifiers() & Qt::AltModifier);
}

bool TabForward(const QKeyEvent &event)
{
    // Key_Backtab gives false, so Shift+Tab reads as backward in either form.
    return event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
}

bool KeyDownSwallowed(const QKeyEvent &event, const std::function<void(int &, int)> &raise)
{
    int code = KeyCode(event);
    if (code == 0)
        return false;
    raise(code, Shift(event.modifiers()));
    // The handler can clear the code through its reference; a code still non-zero means the key
    // goes on to the control.
    return code == 0;
}

} // namespace VbKey
