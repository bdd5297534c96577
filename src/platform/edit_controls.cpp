#include "edit_controls.h"

#include "platform/vb_keys.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

namespace {

// A control floated over a grid that keeps Tab for its handlers: Tab and Shift+Tab go to them
// before Qt would move the focus; Ctrl+Tab goes to the grid, which leaves itself (the control
// commits as it loses the focus to the grid). True when the key was dealt with here.
bool KeptTab(bool tabToHandlers, QWidget *grid, QEvent *event, const std::function<void(QKeyEvent *)> &toHandlers)
{
    if (!tabToHandlers || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (grid && VbKey::IsLeaveTab(*key)) {
        QCoreApplication::sendEvent(grid, key);
        return true;
    }
    if (!VbKey::IsFocusTab(*key))
        return false;
    toHandlers(key);
    return true;
}

} // namespace

bool TextBox::event(QEvent *event)
{
    return KeptTab(tabToHandlers_, focusOnHide_, event, [this](QKeyEvent *key) { keyPressEvent(key); })
           || QLineEdit::event(event);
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

void TextBox::SetPasteGate(PasteGate gate, std::function<void()> refused)
{
    pasteGate_ = std::move(gate);
    refused_ = std::move(refused);
}

bool TextBox::Paste(const QString &text)
{
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const Pasted pasted = PasteOver(text, at, hasSelectedText() ? static_cast<int>(selectedText().size()) : 0);
    if (pasted == Pasted::Refused)
        WarnRefused();
    return pasted == Pasted::Taken;
}

TextBox::Pasted TextBox::PasteOver(const QString &text, int at, int length)
{
    if (isReadOnly())
        return Pasted::Nothing;
    QString pasted = text;
    if (pasted.endsWith(u'\n'))
        pasted.chop(1);
    if (pasted.endsWith(u'\r'))
        pasted.chop(1);
    if (pasted.isEmpty())
        return Pasted::Nothing;
    QString left = this->text();
    left.replace(at, length, pasted);
    const std::optional<QString> taken = pasteGate_ ? pasteGate_(left) : left;
    if (!taken)
        return Pasted::Refused;
    // The whole text is replaced through the selection: removing a selection begins an undo step
    // of its own, so Ctrl+Z gives back the text from before the paste in one step, also when the
    // gate wrote the entry otherwise (setText would have emptied the undo history).
    const int caret = *taken == left ? at + static_cast<int>(pasted.size()) : static_cast<int>(taken->size());
    selectAll();
    insert(*taken);
    // A caret moved ends the step, so that what is typed next is undone apart from the paste.
    if (caret > 0)
        setCursorPosition(caret - 1);
    setCursorPosition(caret);
    return Pasted::Taken;
}

void TextBox::WarnRefused()
{
    if (!refused_)
        return;
    judging_ = true;
    refused_();
    judging_ = false;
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
    const Pasted pasted = event->mimeData()->hasText()
                              ? PasteOver(event->mimeData()->text(), cursorPositionAt(event->position().toPoint()), 0)
                              : Pasted::Nothing;
    if (pasted == Pasted::Taken) {
        event->acceptProposedAction();
        return;
    }
    // Nothing arrived, so the source must not act on the drop: a move would delete its text.
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    // The warning comes once the drop is answered, not while the source waits for the answer.
    if (pasted == Pasted::Refused)
        QMetaObject::invokeMethod(this, &TextBox::WarnRefused, Qt::QueuedConnection);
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
    return KeptTab(tabToHandlers_, focusOnHide_, event, [this](QKeyEvent *key) { keyPressEvent(key); })
           || QComboBox::event(event);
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
