#pragma once
// The one gate of each number box, length box and cell editor: pastes are judged whole, and so is
// the text a cell editor commits. What the gate refuses brings the page's warning, and the box
// keeps what it held: a paste leaves the box as it was, a commit puts back the cell's own text.

#include "pagekit/entry_rules.h"

#include <QString>

#include <functional>

class QLineEdit;
class TextBox;

namespace EntryGate {

// The page's warning of a refused entry (critical icon, OK button).
struct Warning {
    QString text;
    QString title;
};

// Every paste into `box` (keys, context menu, middle button, drop) is taken whole when the text it
// leaves is an entry of the kind `kind` answers at that moment, as EntryRules::Judge writes it; else
// it is refused with `warning`.
void GuardPastes(TextBox &box, std::function<EntryRules::Kind()> kind, Warning warning);
void GuardPastes(TextBox &box, EntryRules::Kind kind, Warning warning);

// The commit of a shown cell editor whose text is not blank and no entry of `kind`: the editor takes
// back `cellText` (trimmed), the value before the edit began, and the page warns. The warning takes
// the focus, so `committing` is held meanwhile: the editor's LostFocus must not commit. True when
// it refused.
bool RefuseAtCommit(QLineEdit &editor, EntryRules::Kind kind, const QString &cellText, bool &committing,
                    const Warning &warning);

} // namespace EntryGate
