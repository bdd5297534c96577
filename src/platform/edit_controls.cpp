#include "edit_controls.h"

#include "platform/vb_keys.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

bool TextBox::event(QEvent *event)
{
    // Qt moves the focus on Tab before the key reaches keyPressEvent.
    if (tabToHandlers_ && event->type() == QEvent::KeyPress && VbKey::IsFocusTab(*static_cast<QKeyEvent *>(event))) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (VbKey::KeyDownSwallowed(*event, [this](int &code, int shift) { Q_EMIT KeyDown(code, shift); }))
        return;
    if (event->matches(QKeySequence::Paste)) {
        Paste(QGuiApplication::clipboard()->text());
        return;
    }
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
    if (tabToHandlers_ && VbKey::IsFocusTab(*event))
        return;
    QLineEdit::keyPressEvent(event);
}

void TextBox::Paste(const QString &text)
{
    if (isReadOnly())
        return;
    QString pasted = text;
    if (pasted.endsWith(u'\n'))
        pasted.chop(1);
    if (pasted.endsWith(u'\r'))
        pasted.chop(1);
    if (pasted.isEmpty())
        return;
    QString left = this->text();
    const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
    left.replace(at, hasSelectedText() ? selectedText().size() : 0, pasted);
    std::optional<QString> taken = left;
    if (pasteGate_) {
        judging_ = true;
        taken = pasteGate_(left);
        judging_ = false;
    }
    if (!taken)
        return;
    if (*taken == left)
        insert(pasted); // the caret after the paste, and the paste undone as one step
    else
        setText(*taken);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The standard menu's paste entry, found by its caption before the shortcut text.
    for (QAction *paste : menu->actions()) {
        if (paste->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        paste->disconnect();
        paste->setObjectName(QStringLiteral("edit-paste"));
        connect(paste, &QAction::triggered, this, [this] { Paste(QGuiApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the text selected elsewhere, where the platform has such a selection.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    Paste(event->mimeData()->text());
    event->acceptProposedAction();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Its own pop-up takes the focus only for a moment, and so does the warning of its paste gate.
    if (event->reason() != Qt::PopupFocusReason && !judging_)
        Q_EMIT LostFocus();
}

bool DropList::event(QEvent *event)
{
    if (tabToHandlers_ && event->type() == QEvent::KeyPress && VbKey::IsFocusTab(*static_cast<QKeyEvent *>(event))) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QComboBox::event(event);
}

void DropList::keyPressEvent(QKeyEvent *event)
{
    if (VbKey::KeyDownSwallowed(*event, [this](int &code, int shift) { Q_EMIT KeyDown(code, shift); }))
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    if (tabToHandlers_ && VbKey::IsFocusTab(*event))
        return;
    QComboBox::keyPressEvent(event);
}

namespace {

// Qt moves the focus of a control being hidden with the control's focusNextPrevChild; a control
// with a place to hand the focus to (its grid) hands it there. True when it did.
bool HandFocusOnHide(const QWidget &control, QWidget *home)
{
    if (!home || control.isVisible() || !home->isVisible())
        return false;
    home->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace

bool TextBox::focusNextPrevChild(bool next)
{
    return HandFocusOnHide(*this, focusOnHide_) || QLineEdit::focusNextPrevChild(next);
}

bool DropList::focusNextPrevChild(bool next)
{
    return HandFocusOnHide(*this, focusOnHide_) || QComboBox::focusNextPrevChild(next);
}

void DropList::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT LostFocus();
}
