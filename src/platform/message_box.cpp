/*
 * Shows a modal message box with the given title and prompt, one OK button and the icon matching
 * the MsgIcon value, returning once it is closed.
 */
#include "message_box.h"

#include <QMessageBox>

void MsgBox(QWidget *parent, const QString &prompt, MsgIcon icon, const QString &title)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(prompt);
    // Plain text, so any markup in the prompt shows as typed.
    box.setTextFormat(Qt::PlainText);
    // clang-format off
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    // clang-format on
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
