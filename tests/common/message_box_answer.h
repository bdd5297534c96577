#pragma once
// Answers the message box that the code under test is about to show, as the user would.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace GuiTest {

// Expect(button) before the action that shows the box; afterwards `text`, `title` and `icon` tell
// what it showed and `shown` how many boxes were answered.
struct BoxAnswer {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int shown = 0;

    void Expect(QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        QTimer::singleShot(0, [this, button] { Answer(button, 200); });
    }

private:
    void Answer(QMessageBox::StandardButton button, int triesLeft)
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                QTimer::singleShot(10, [this, button, triesLeft] { Answer(button, triesLeft - 1); });
            return;
        }
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        ++shown;
        box->button(button)->click();
    }
};

} // namespace GuiTest
