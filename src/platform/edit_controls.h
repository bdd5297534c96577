#pragma once
// The text box and the drop-down list that pages float over grid cells and type into: a line edit
// and a combo box that raise the key and focus events the page handlers are written against.

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // A cell editor keeps Tab and Shift+Tab for its handlers (which commit and move to another cell)
    // instead of letting them move the focus to the next control; Ctrl+Tab and Ctrl+Shift+Tab go to
    // its grid (SetFocusOnHide), which they leave.
    void SetTabKeyToHandlers(bool on) { tabToHandlers_ = on; }
    // A cell editor hidden while it has the focus hands it to its grid, never to the next control of
    // the window (a button a following key would press).
    void SetFocusOnHide(QWidget *grid) { focusOnHide_ = grid; }

    // Judges a paste by the whole text it would leave in the box: answers the text the box takes
    // (that text, or the same entry written otherwise), or nothing to refuse the paste, which then
    // leaves the box as it was, its undo history included. `refused` tells the user why; the box
    // raises no LostFocus meanwhile, so that a warning taking the focus commits nothing.
    using PasteGate = std::function<std::optional<QString>(const QString &text)>;
    void SetPasteGate(PasteGate gate, std::function<void()> refused = {});

    // Pastes `text` over the selection, or at the caret, less one line end at its end: whole, as one
    // Change and one undo step, whatever form the gate writes it in; never through the KeyPress
    // handlers, which steer typing only. A box without a gate takes every paste. True when taken.
    bool Paste(const QString &text);

Q_SIGNALS:
    // Key-down code (see VbKey); a handler that sets it to 0 swallows the key.
    void KeyDown(int &keyCode, int shift);
    // Typed character code; a handler that sets it to 0 drops it, another code replaces it.
    void KeyPress(int &keyAscii);
    void LostFocus();
    // The text changed, by the user or by the program. A paste raises it once, for the text it
    // leaves.
    void Change();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    // Every way of pasting (the keys, the context menu, the middle button, a drop) goes to Paste.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    enum class Pasted { Taken, Refused, Nothing };
    // The paste of `text` over `length` characters from `at`.
    Pasted PasteOver(const QString &text, int at, int length);
    void WarnRefused();

    bool tabToHandlers_ = false;
    bool judging_ = false;
    PasteGate pasteGate_;
    std::function<void()> refused_;
    QPointer<QWidget> focusOnHide_;
};

class DropList : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    // A list floated over a grid cell keeps Tab and Shift+Tab for its handlers, and hands the focus
    // to its grid when it is hidden, as the cell editor does.
    void SetTabKeyToHandlers(bool on) { tabToHandlers_ = on; }
    void SetFocusOnHide(QWidget *grid) { focusOnHide_ = grid; }

Q_SIGNALS:
    // Key-down code (see VbKey); a handler that sets it to 0 swallows the key.
    void KeyDown(int &keyCode, int shift);
    void LostFocus();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool tabToHandlers_ = false;
    QPointer<QWidget> focusOnHide_;
};
