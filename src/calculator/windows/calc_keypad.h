#pragma once
// The key panels of the calculator window, built from the key table: the main pad and the three
// function tabs, each four rows of five buttons (the third tab's first row holds two header bars).

#include "calculator/engine/calc_keys.h"

#include <QList>
#include <QRect>

#include <functional>

class QColor;
class QPushButton;
class QWidget;

namespace CalcKeypad {

// How a key was pressed: a click puts the focus on the display panel; a key pressed from the
// keyboard (the space bar on a key, or a key of the keyboard map) leaves it where it is.
enum class Origin { Click, Keyboard };

using KeyHandler = std::function<void(const Calc::KeyDef &, Origin)>;

// A panel of `back` colour at `rect` (pixels) holding the keys of `panel`; a click, or the space
// bar on a key, calls `pressed`. The buttons take the focus by Tab only, never by a click, and the
// arrow keys do not move it between them.
QWidget *KeyPanel(QWidget *parent, const char *name, const QRect &rect, const QColor &back, Calc::KeyPanel panel,
                  const KeyHandler &pressed);

// The key buttons of a panel made by KeyPanel, row by row.
QList<QPushButton *> Keys(const QWidget *panel);

} // namespace CalcKeypad
