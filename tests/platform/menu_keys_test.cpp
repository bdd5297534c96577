// Shift+F10 opens the menu of the control that has the focus, as the Menu key does. Text boxes
// opened their menu by the Menu key only.
#include "../common/gui_helpers.h"

#include "platform/edit_controls.h"
#include "platform/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// A window with a text box holding "12.5", the caret at its end, and a button after it.
struct Window {
    QWidget window;
    TextBox *box = new TextBox(&window);
    QPushButton *button = new QPushButton(QStringLiteral("OK"), &window);
    QList<int> keyDowns;

    Window()
    {
        // The keys' own codes, not Shift's or Ctrl's.
        QObject::connect(box, &TextBox::KeyDown, box, [this](int &code, int) {
            if (code != 16 && code != 17)
                keyDowns << code;
        });
        window.resize(240, 80);
        box->setGeometry(5, 5, 190, 30);
        button->setGeometry(5, 40, 80, 30);
        box->setText(QStringLiteral("12.5"));
        window.show();
        box->setFocus();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }
};

QMenu *OpenMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

int ShownMenus()
{
    int shown = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        shown += qobject_cast<QMenu *>(w) && w->isVisible() ? 1 : 0;
    return shown;
}

void CloseMenu()
{
    if (QMenu *menu = OpenMenu())
        QTest::keyClick(menu, Qt::Key_Escape);
}

} // namespace

class MenuKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { MenuKeys::Install(); }
    void cleanup() { CloseMenu(); }

    void bothKeysOpenATextBoxsOwnMenuAtItsCaret_data()
    {
        QTest::addColumn<bool>("shiftF10");
        QTest::newRow("Shift+F10") << true;
        QTest::newRow("Menu key") << false;
    }

    // The menu opens at the caret, and an entry chosen with the arrows and Enter does what a click
    // does: here Paste, the first entry that can be chosen, pastes at the caret.
    void bothKeysOpenATextBoxsOwnMenuAtItsCaret()
    {
        QFETCH(bool, shiftF10);
        Window w;
        QApplication::clipboard()->setText(QStringLiteral("3"));
        shiftF10 ? GuiTest::PressShiftF10() : GuiTest::PressMenuKey();
        QMenu *menu = OpenMenu();
        QVERIFY(menu);
        QVERIFY(menu->findChild<QAction *>(QStringLiteral("edit-paste")));
        QCOMPARE(menu->pos(), w.box->mapToGlobal(w.box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
        QVERIFY(w.keyDowns.isEmpty()); // the key opened the menu and went nowhere else
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("edit-paste"));
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!OpenMenu());
        QCOMPARE(w.box->text(), QStringLiteral("12.53"));
        QCOMPARE(QApplication::focusWidget(), w.box);
    }

    // Only Shift+F10: F10 alone and with Ctrl stay the box's keys; an open menu keeps the key.
    void onlyShiftF10AndNotTwice()
    {
        Window w;
        GuiTest::KeyToFocus(Qt::Key_F10);
        GuiTest::KeyToFocus(Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!OpenMenu());
        QCOMPARE(w.keyDowns, (QList<int>{121, 121}));
        GuiTest::PressShiftF10();
        QMenu *menu = OpenMenu();
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(OpenMenu(), menu);
        QCOMPARE(ShownMenus(), 1);
    }

    // A control without a menu: nothing opens, and the key presses nothing.
    void aControlWithoutAMenuIgnoresIt()
    {
        Window w;
        int clicks = 0;
        QObject::connect(w.button, &QPushButton::clicked, w.button, [&] { ++clicks; });
        w.button->setFocus();
        GuiTest::PressShiftF10();
        QVERIFY(!OpenMenu());
        QCOMPARE(clicks, 0);
        QCOMPARE(QApplication::focusWidget(), w.button);
    }
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_test.moc"
