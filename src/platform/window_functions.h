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
// Where the top-left corner of a window's `frame` (the window with its title bar and borders) goes
// for the frame to lie inside `area`, moved as little as may be. A frame wider or taller than the
// area has its left or top edge at the area's, so that its title bar and menus stay on the screen.
QPoint KeptWithin(const QRect &frame, const QRect &area);
// The same for a frame of `size` centred on `area`.
QPoint CentredWithin(const QSize &size, const QRect &area);

// Centres a window of fixed size on the available area of its screen (its parent's, when it has a
// parent), as KeptWithin does. A window not yet shown has no frame yet: the frame of its parent's
// window, or of another shown window, stands for it until the window system gives the window its
// own, and the window is placed again then, up to its first activation.
void CentreOnScreen(QWidget &window);
// Gives a window not yet shown the size `wanted`, or less where it would not fit into the available
// area of its screen, and keeps it inside that area where it opens, allowing for its frame as
// CentreOnScreen does.
void ResizeWithinScreen(QWidget &window, const QSize &wanted);

// Asks the desktop to open a new mail to `address`; false when it could not.
bool OpenMailTo(const QString &address);
