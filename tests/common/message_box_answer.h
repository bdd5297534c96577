#pragma once
// Answers the message box that the code under test is about to show, as the user would.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace GuiTest {

// Expect(button) before the action that shows the box (Expect(button, n) for n boxes one after the
// other); afterwards `text`, `title` and `icon` tell what the last one showed, `texts` what each
// showed, and `shown` how many boxes were answered.
struct BoxAnswer {
    QString text, title;
    QStringList texts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int shown = 0;

    void Expect(QMessageBox::StandardButton button = QMessageBox::Ok, int boxes = 1)
    {
        QTimer::singleShot(0, [this, button, boxes] { Answer(button, boxes, 200); });
    }

private:
    void Answer(QMessageBox::StandardButton button, int boxes, int triesLeft)
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                QTimer::singleShot(10, [this, button, boxes, triesLeft] { Answer(button, boxes, triesLeft - 1); });
            return;
        }
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        texts << text;
        ++shown;
        if (boxes > 1)
            QTimer::singleShot(0, [this, button, boxes] { Answer(button, boxes - 1, 200); });
        box->button(button)->click();
    }
};

} // namespace GuiTest
