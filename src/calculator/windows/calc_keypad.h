#pragma once
// The key panels of the calculator window, built from the key table: the main pad and the three
// function tabs, each four rows of five buttons (the third tab's first row holds two header bars).

#include "calculator/engine/calc_keys.h"

#include <QRect>

#include <functional>

class QColor;
class QWidget;

namespace CalcKeypad {

using KeyHandler = std::function<void(const Calc::KeyDef &)>;

// A panel of `back` colour at `rect` (pixels) holding the keys of `panel`; a click calls `pressed`.
// The buttons never take the focus.
QWidget *KeyPanel(QWidget *parent, const char *name, const QRect &rect, const QColor &back, Calc::KeyPanel panel,
                  const KeyHandler &pressed);

} // namespace CalcKeypad
