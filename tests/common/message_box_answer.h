#pragma once
// Answers the message box that the code under test is about to show, as the user would.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QStringList>

namespace GuiTest {

// Expect(button) before the action that shows the box (Expect(button, n) for n boxes one after the
// other, Expect({first, second}) for boxes answered each with its own button); afterwards `text`,
// `title` and `icon` tell what the last one showed, `texts` what each showed, and `shown` how many
// boxes were answered. A box is answered from its own event loop once it shows, however long the
// code under test takes to show it; an expectation left over is dropped with the object.
class BoxAnswer : public QObject {
public:
    QString text, title;
    QStringList texts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int shown = 0;

    void Expect(QMessageBox::StandardButton button = QMessageBox::Ok, int boxes = 1)
    {
        Expect(QList<QMessageBox::StandardButton>(boxes, button));
    }
    void Expect(const QList<QMessageBox::StandardButton> &buttons)
    {
        buttons_ = buttons;
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = event->type() == QEvent::Show ? qobject_cast<QMessageBox *>(watched) : nullptr;
        if (!box || buttons_.isEmpty())
            return false;
        const QMessageBox::StandardButton button = buttons_.takeFirst();
        if (buttons_.isEmpty())
            qApp->removeEventFilter(this);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        texts << text;
        ++shown;
        // Shown, but its event loop is yet to start: the click waits for it.
        QAbstractButton *answer = box->button(button);
        QMetaObject::invokeMethod(
            box,
            [box, answer] {
                if (answer)
                    answer->click();
                else
                    box->reject(); // no such button: the test fails on what it reads, it does not hang
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QList<QMessageBox::StandardButton> buttons_;
};

} // namespace GuiTest
