#pragma once
// The calculator keys that work through a dialog, plugged into the engine: Kin, Kout, X>K, M+, M-
// and KAC open the register dialog, Cnst the constants dialog and Del the data dialog, each modal
// over the calculator window; the answer is applied to the engine afterwards. The Data key and
// the seven figure keys, which need no dialog, are plugged in as well.

#include "calculator/engine/calc_registers.h"

class QWidget;

namespace Calc {
class Engine;
}

namespace CalcDialog {

void InstallDialogHooks(Calc::Engine &engine, QWidget *window);

// One key's dialog: opened over `window`, the answer applied.
void RegisterKey(Calc::Engine &engine, Calc::RegisterDialogMode mode, QWidget *window);
void ConstantKey(Calc::Engine &engine, QWidget *window);
void DeleteDataKey(Calc::Engine &engine, QWidget *window);

} // namespace CalcDialog
