/*
 * Ties EntryRules::Judge to the text boxes and cell editors. Pastes go through the box's paste
 * gate: a judge callback plus a refusal callback that shows the page's warning. A cell editor's
 * commit is checked here before the page takes it.
 */
#include "entry_gate.h"

#include "platform/edit_controls.h"
#include "platform/message_box.h"
#include "shapedata/vb_format.h"

namespace EntryGate {

void GuardPastes(TextBox &box, std::function<EntryRules::Kind()> kind, Warning warning)
{
    // The judge owns its copy of `kind` and calls it at each paste, so a kind that changes with
    // the page is judged as it stands at that moment. The warning callback holds `box` by
    // reference.
    box.SetPasteGate(
        [kind = std::move(kind)](const QString &text) { return EntryRules::Judge(kind(), text); },
        [&box, warning = std::move(warning)] { MsgBox(box.window(), warning.text, MsgIcon::Critical, warning.title); });
}

void GuardPastes(TextBox &box, EntryRules::Kind kind, Warning warning)
{
    // A fixed kind is wrapped as a callable that gives it back every time, so both overloads share
    // one gate.
    const auto always = [kind] { return kind; };
    GuardPastes(box, always, std::move(warning));
}

bool RefuseAtCommit(QLineEdit &editor, EntryRules::Kind kind, const QString &cellText, bool &committing,
                    const Warning &warning)
{
    // A hidden editor, a blank text or a text Judge accepts leaves nothing to refuse, so the
    // commit goes on.
    if (!editor.isVisible() || VbFormat::Trimmed(editor.text()).isEmpty() || EntryRules::Judge(kind, editor.text()))
        return false;
    editor.setText(VbFormat::Trimmed(cellText));
    // The flag is saved and put back rather than cleared, so a caller that already held it still
    // holds it after the warning closes.
    const bool wasCommitting = committing;
    committing = true;
    MsgBox(editor.window(), warning.text, MsgIcon::Critical, warning.title);
    committing = wasCommitting;
    return true;
}

} // namespace EntryGate
