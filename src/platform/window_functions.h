#pragma once
// What the windows ask of the window system: the topmost band, bringing a window to the front, and
// opening a new mail in the user's mail program.

#include <QString>

class QWidget;

namespace APIModule {

// Puts the window into the topmost band or takes it out, keeping its place and size; it stays shown.
void SetTopMost(QWidget *window, bool onTop);

} // namespace APIModule

// Restores the window when it is minimised, raises it and makes it the active window.
void BringToFront(QWidget *window);

// Asks the desktop to open a new mail to `address`; false when it could not.
bool OpenMailTo(const QString &address);
