// What the calculator window plugs into its engine: the keys that work through a dialog (with the
// window as the dialogs' owner), the Data and figure keys, paste, and the two data files read when
// the window opens and written when it closes.

#include "calculator/engine/calc_data_files.h"
#include "calculator/windows/calc_dialog_keys.h"
#include "calculator/windows/calc_main_frm.h"
#include "platform/message_box.h"

void CalcMainFrm::ConnectDataServices()
{
    CalcDialog::InstallDialogHooks(engine_, this);
    engine_.hooks().PasteFromClipboard = [this](Calc::Engine &) { PasteFromClipboard(); };
}

void CalcMainFrm::LoadFiles()
{
    for (const QString &message : Calc::LoadCalculatorFiles(engine_.state()))
        MsgBox(this, message, MsgIcon::Critical, Calc::kFileMessageTitle.toString());
}

void CalcMainFrm::SaveFiles()
{
    for (const QString &message : Calc::SaveCalculatorFiles(engine_.state()))
        MsgBox(this, message, MsgIcon::Critical, Calc::kFileMessageTitle.toString());
}
