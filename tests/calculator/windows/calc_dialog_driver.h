#pragma once
// What the calculator dialog tests do as a user would: open a dialog, click a row of its list,
// check a row with the space bar, press a button, and read the list's texts.

#include "../../common/gui_helpers.h"
#include "../../common/message_box_answer.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace CalcTest {

inline void Open(QDialog &dialog)
{
    dialog.show();
    dialog.activateWindow();
    if (!GuiTest::WaitUntilActive(&dialog))
        qWarning("dialog not active");
}

template <class T = QWidget>
T *Child(QWidget &dialog, const char *name)
{
    T *child = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// Clicks the middle of row `row` (0-based) of a report list.
inline void ClickRow(QTreeWidget *list, int row)
{
    QTreeWidgetItem *item = list->topLevelItem(row);
    list->scrollToItem(item);
    const QPoint p = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// Moves to row `row` with the keyboard and toggles its check box with the space bar.
inline void ToggleCheck(QTreeWidget *list, int row)
{
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(row));
    QTest::keyClick(list, Qt::Key_Space);
}

// Chooses the second row with the arrow key, from the first that the focus makes current, and
// presses Enter there, as a user does without the mouse (in a dialog that is active: Open and
// GuiTest::WhenModal wait for that).
inline void ChooseSecondRowAndEnter(QTreeWidget *list)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
}

inline void Press(QWidget &dialog, const char *button)
{
    QPushButton *b = Child<QPushButton>(dialog, button);
    QVERIFY(b && b->isEnabled() && b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
}

// The three ways out that hand back no answer.
enum class Leave { Exit, Esc, CloseBox };

inline void AddLeaveRows()
{
    QTest::addColumn<Leave>("how");
    QTest::newRow("Exit") << Leave::Exit;
    QTest::newRow("Esc") << Leave::Esc;
    QTest::newRow("close box") << Leave::CloseBox;
}

inline void LeaveDialog(QDialog &dialog, Leave how)
{
    if (how == Leave::Exit)
        Press(dialog, "ExitButton");
    else if (how == Leave::Esc)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

inline QString Cell(QTreeWidget *list, int row, int col) { return list->topLevelItem(row)->text(col); }

} // namespace CalcTest

Q_DECLARE_METATYPE(CalcTest::Leave)
