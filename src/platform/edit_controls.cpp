#include "edit_controls.h"

#include "platform/vb_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>

bool TextBox::event(QEvent *event)
{
    // Qt moves the focus on Tab before the key reaches keyPressEvent.
    if (tabToHandlers_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (VbKey::KeyDownSwallowed(*event, [this](int &code, int shift) { Q_EMIT KeyDown(code, shift); }))
        return;
    const int typed = VbKey::KeyAscii(*event);
    if (typed >= VbKey::kSpace) {
        int ascii = typed;
        Q_EMIT KeyPress(ascii);
        if (ascii == 0)
            return;
        if (ascii != typed) { // the handler put another character in its place
            insert(QString(QChar(ascii)));
            return;
        }
    } else if (typed != 0) {
        int ascii = typed;
        Q_EMIT KeyPress(ascii);
        if (ascii == 0)
            return;
    }
    // Enter and Esc belong to the page (they move or abandon the edit), not to a dialog's buttons;
    // so does a Tab kept for the handlers.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    if (tabToHandlers_ && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab))
        return;
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) // its own pop-up takes the focus only for a moment
        Q_EMIT LostFocus();
}

void DropList::keyPressEvent(QKeyEvent *event)
{
    if (VbKey::KeyDownSwallowed(*event, [this](int &code, int shift) { Q_EMIT KeyDown(code, shift); }))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    QComboBox::keyPressEvent(event);
}

void DropList::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT LostFocus();
}
