#pragma once
// Key and mouse codes as the event handlers receive them: key-down codes (13 Enter, 27 Esc,
// 37..40 arrows, 113 F2, letters and digits as their upper-case character), key-press character
// codes, mouse buttons (1 left, 2 right, 4 middle) and the shift state (1 Shift, 2 Ctrl, 4 Alt).

#include <Qt>

#include <functional>

class QKeyEvent;

namespace VbKey {

inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;
inline constexpr int kF2 = 113;

// Bits of the shift state.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The key-down code of a key event; 0 for a key without one.
int KeyCode(const QKeyEvent &event);
// The key-press character code: the typed character, or 8, 9, 13, 27 for Backspace, Tab, Enter
// and Esc; 0 when the key types nothing (a key held with Ctrl types nothing).
int KeyAscii(const QKeyEvent &event);
int Shift(Qt::KeyboardModifiers modifiers);
int Button(Qt::MouseButton button);
int Buttons(Qt::MouseButtons buttons);

// Tab or Shift+Tab without Ctrl or Alt: the keys with which Qt moves the focus before the control
// that has it sees them.
bool IsFocusTab(const QKeyEvent &event);
// Ctrl+Tab or Ctrl+Shift+Tab (without Alt): the way out of a control that keeps Tab for itself.
bool IsLeaveTab(const QKeyEvent &event);
// The direction of a Tab key: forward, or backward with Shift.
bool TabForward(const QKeyEvent &event);

// Raises a control's key-down event for a key event that has a key-down code; true when the handler
// swallowed the key by setting the code to 0.
bool KeyDownSwallowed(const QKeyEvent &event, const std::function<void(int &keyCode, int shift)> &raise);

} // namespace VbKey
