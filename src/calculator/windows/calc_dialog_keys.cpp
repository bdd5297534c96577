/*
 * Connects the engine's dialog hooks to modal Qt dialogs over the calculator window. Each handler
 * opens its dialog with exec(), copies the user's answer into the engine state, then has the
 * engine apply it; the data dialog instead changes the statistics data in place.
 */
#include "calculator/windows/calc_dialog_keys.h"

#include "calculator/engine/calc_constants.h"
#include "calculator/engine/calc_engine.h"
#include "calculator/engine/calc_statistics.h"
#include "calculator/windows/calc_constant_frm.h"
#include "calculator/windows/calc_data_frm.h"
#include "calculator/windows/calc_memory_frm.h"

#include <QPointer>

namespace CalcDialog {

using Calc::Engine;
using Calc::RegisterDialogMode;

void RegisterKey(Engine &engine, RegisterDialogMode mode, QWidget *window)
{
    Calc::State &s = engine.state();
    // The dialog is handed the state's field, not `mode`, so the mode is stored there before the
    // dialog is built.
    s.RegisterDialogMode = mode;
    CalcMemoryFrm dialog(s.Registers, s.RegisterDialogMode, s.X, window);
    dialog.exec();
    s.ChosenRegister = dialog.ChosenRegister();
    s.ChosenDescription = dialog.ChosenDescription();
    Calc::ApplyRegisterAnswer(engine, s.RegisterDialogMode);
}

void ConstantKey(Engine &engine, QWidget *window)
{
    CalcConstantFrm dialog(window);
    dialog.exec();
    engine.state().PickedConstantText = dialog.PickedConstantText();
    Calc::EnterPickedConstant(engine);
}

void DeleteDataKey(Engine &engine, QWidget *window)
{
    CalcDataFrm dialog(engine.state().StatisticsData, window);
    dialog.exec();
}

void InstallDialogHooks(Engine &engine, QWidget *window)
{
    Calc::EngineHooks &hooks = engine.hooks();
    Calc::InstallDataHooks(hooks);
    // A QPointer turns null once the window is destroyed, so a hook called after that opens its
    // dialog without a parent instead of over a deleted widget.
    const QPointer<QWidget> owner(window);
    Calc::InstallRegisterHooks(hooks, [owner](Engine &e, RegisterDialogMode mode) { RegisterKey(e, mode, owner); });
    hooks.PickConstant = [owner](Engine &e) { ConstantKey(e, owner); };
    hooks.DeleteData = [owner](Engine &e) { DeleteDataKey(e, owner); };
}

} // namespace CalcDialog
