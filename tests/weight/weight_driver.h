#pragma once
// What the weight calculator tests do as a user would: open a window, type a length into a cell.

#include "platform/edit_controls.h"
#include "platform/flex_grid.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

namespace WeightTest {

inline const QString kBlanks = QStringLiteral("     ");

template <class Window>
std::unique_ptr<Window> Open()
{
    auto window = std::make_unique<Window>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    return window;
}

// The first key on the grid opens the editor, the rest are typed into it, then Enter.
inline void TypeLength(FlexGrid &grid, TextBox &editor, int row, int col, const QString &text)
{
    grid.SetCurrentCell(row, col);
    grid.setFocus();
    QTest::keyClick(&grid, text[0].toLatin1());
    QVERIFY(editor.isVisible());
    QTest::keyClicks(&editor, text.mid(1));
    QTest::keyClick(&editor, Qt::Key_Return);
}

// While it lives, answers every message box with OK and keeps its title and text ("title|text").
class BoxCloser {
public:
    BoxCloser()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown << box->windowTitle() + u'|' + box->text();
                box->accept();
            }
        });
        timer_.start();
    }
    QStringList shown;

private:
    QTimer timer_;
};

} // namespace WeightTest
