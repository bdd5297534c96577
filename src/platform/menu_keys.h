#pragma once
// Shift+F10 opens the menu of the control that has the focus, as the Menu key does. For the Menu key
// the desktop's platform asks the window for a menu, and Qt hands that keyboard request to the focus
// widget at its caret or current item; Shift+F10 sends the window the same request. So every control
// with a menu (its own contextMenuEvent, a context-menu policy, or a filter that answers a keyboard
// QContextMenuEvent) answers both keys alike, in any window of the program.

#include <QObject>

class QWidget;

class MenuKeys : public QObject {
    Q_OBJECT

public:
    // Installs the filter on the application; once is enough, later calls do nothing.
    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    // Asks the window of `widget` for the menu of its focus widget, as the Menu key does.
    static void RequestMenu(QWidget &widget);
};
