#pragma once
// What the window tests do as a user would: pick list entries, click grid cells, read the status bar.

#include "platform/flex_grid.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <QPointer>

#include <functional>

namespace GuiTest {

// Picks an entry of a drop-down list as the user does: focus, Home, Down to the entry.
inline void Pick(QComboBox *list, const QString &text)
{
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), index);
}

// Clicks the middle of a grid cell, on whichever view (frozen or scrolling) shows it.
inline void ClickCell(FlexGrid &grid, int row, int col, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint p = grid.CellRect(row, col).center();
    QWidget *target = grid.childAt(p);
    QTest::mouseClick(target, button, Qt::NoModifier, target->mapFrom(&grid, p));
}

inline QAction *Action(QObject &window, const char *name)
{
    return window.findChild<QAction *>(QString::fromLatin1(name));
}

// Panel 1 of the main window's status bar.
inline QString PanelText(QObject &window)
{
    return window.findChild<QLabel *>(QStringLiteral("StatBarPanel1"))->text();
}

// True while the window lies in the topmost band.
inline bool TopMost(QWidget &w) { return w.windowFlags() & Qt::WindowStaysOnTopHint; }

// How long a test waits for what the user is to see: reached only when it never comes, so it is long
// enough for a loaded machine.
inline constexpr int kWaitLimitMs = 60000;

// True once `window` is the active window, the one that the keyboard's keys go to. Not
// QTest::qWaitForWindowActive: Qt counts a window owned by another active while its owner is, from
// the moment it is shown, before the window system has activated it and given its first control
// the focus.
inline bool WaitUntilActive(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, kWaitLimitMs);
}

// Runs `check` on the modal window once it is open and active, as the user meets it (the call that
// opens it blocks until it closes). One that is still not active at the limit is checked all the same.
inline void WhenModal(std::function<void(QWidget *)> check)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check, shown = QElapsedTimer()]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!shown.isValid())
            shown.start();
        if (QApplication::activeWindow() != modal && !shown.hasExpired(kWaitLimitMs))
            return;
        if (QApplication::activeWindow() != modal)
            qWarning("modal window not active");
        timer->stop();
        timer->deleteLater();
        check(modal);
    });
    timer->start();
}

// The widget that has the focus. When a message box closes, a desktop gives the focus back to the
// window the box belonged to; the offscreen platform gives it to no window, so that window takes it
// back here, as before the user's next key.
inline QWidget *FocusWidget()
{
    if (QApplication::focusWidget())
        return QApplication::focusWidget();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !qobject_cast<QMessageBox *>(window) && window->focusWidget()) {
            window->activateWindow();
            if (!WaitUntilActive(window))
                qWarning("window not active");
            break;
        }
    }
    return QApplication::focusWidget();
}

// Keys as the keyboard sends them: each to whichever widget has the focus at that moment.
inline void KeysToFocus(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(FocusWidget(), c.toLatin1());
}
inline void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(FocusWidget(), key, modifiers);
}

// The Menu key as the desktop's platform delivers it: it asks the window of the focus widget for a
// menu, and then sends the key itself, which an open menu receives.
inline void PressMenuKey()
{
    QWindow *window = FocusWidget()->window()->windowHandle();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QCoreApplication::sendEvent(window, &request);
    QTest::keyClick(window, Qt::Key_Menu);
}

// Shift+F10 to the focus widget. The offscreen platform activates a pop-up's window only when the
// events waiting run; they run here, as they would before a user's next key, and not after the menu
// has closed again (its late activation would leave the window without the focus).
inline void PressShiftF10()
{
    KeyToFocus(Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::processEvents();
}

// While it lives, keeps every widget that takes the focus.
class FocusLog {
public:
    FocusLog()
    {
        connection_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget *, QWidget *now) {
            if (now)
                taken << now;
        });
    }
    ~FocusLog() { QObject::disconnect(connection_); }
    FocusLog(const FocusLog &) = delete;
    FocusLog &operator=(const FocusLog &) = delete;

    // The first widget that took the focus and is not one of `allowed` nor inside one; null if none.
    QWidget *Stray(std::initializer_list<const QWidget *> allowed) const
    {
        for (const QPointer<QWidget> &w : taken) {
            if (!w)
                continue;
            bool inside = false;
            for (const QWidget *a : allowed)
                inside = inside || w == a || a->isAncestorOf(w);
            if (!inside)
                return w;
        }
        return nullptr;
    }
    QList<QPointer<QWidget>> taken;

private:
    QMetaObject::Connection connection_;
};

} // namespace GuiTest
