#include "menu_keys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

void MenuKeys::Install()
{
    if (!qApp || qApp->findChild<MenuKeys *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new MenuKeys(qApp));
}

void MenuKeys::RequestMenu(QWidget &widget)
{
    QWindow *window = widget.window()->windowHandle();
    if (!window)
        return;
    // The window puts the menu at the focus widget's caret or current item, whatever place is given.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), widget.mapToGlobal(QPoint()));
    QCoreApplication::sendEvent(window, &request);
}

bool MenuKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F10 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return false;
    // An open menu keeps its keys.
    if (QApplication::activePopupWidget())
        return false;
    RequestMenu(*static_cast<QWidget *>(watched));
    return true;
}
