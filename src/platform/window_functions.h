#pragma once
// What the windows ask of the window system: the topmost band, bringing a window to the front,
// keeping a window inside the screen, and opening a new mail in the user's mail program.

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

namespace APIModule {

// Puts the window into the topmost band or takes it out, keeping its place and size; it stays shown.
void SetTopMost(QWidget *window, bool onTop);

} // namespace APIModule

// Restores the window when it is minimised, raises it and makes it the active window.
void BringToFront(QWidget *window);

// The size of a window's inside, at most `wanted`, that lets the window with its `frame` (title bar
// and borders) lie inside `area`.
QSize FitWithin(const QSize &wanted, const QRect &area, const QMargins &frame);
// Gives a window not yet shown the size `wanted`, or less where it would not fit into the available
// area of its screen (its parent's screen, when it has a parent). A window not yet shown has no frame
// yet: the frame the window system gives the parent's window, or another shown window, stands for it.
void ResizeWithinScreen(QWidget &window, const QSize &wanted);

// Asks the desktop to open a new mail to `address`; false when it could not.
bool OpenMailTo(const QString &address);
