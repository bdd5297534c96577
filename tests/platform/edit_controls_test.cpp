// The text box the pages type numbers into: every way of pasting goes through its key handlers, as
// typing does. Before, a paste put minus signs, letters and blanks straight into a number box.
#include "platform/edit_controls.h"
#include "shapedata/key_filters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A box that takes decimal numbers with one point, as the number boxes of the pages do.
struct NumberBox {
    QWidget window;
    TextBox *box = new TextBox(&window);

    NumberBox()
    {
        QObject::connect(box, &TextBox::KeyPress, box,
                         [this](int &key) { key = InputFunction::DecimalKeyFilter(key, box->text()); });
        window.resize(200, 40);
        box->setGeometry(5, 5, 190, 30);
        window.show();
        box->setFocus();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }
};

const QString kPasted = QStringLiteral("-1 2x.5.7\n9");
const QString kFiltered = QStringLiteral("12.579");

} // namespace

class EditControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pasteKeysGoThroughTheKeyFilter()
    {
        for (const QKeyCombination keys :
             {QKeyCombination(Qt::ControlModifier, Qt::Key_V), QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)}) {
            NumberBox n;
            QApplication::clipboard()->setText(kPasted);
            QTest::keyClick(n.box, keys.key(), keys.keyboardModifiers());
            QCOMPARE(n.box->text(), kFiltered);
        }
    }

    void pasteReplacesTheSelectionAsTypingDoes()
    {
        NumberBox n;
        QTest::keyClicks(n.box, QStringLiteral("3.25"));
        n.box->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("4.5"));
        QTest::keyClick(n.box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(n.box->text(), QStringLiteral("4.5"));
        // The handler may replace a character, as it may for a typed one.
        TextBox upper;
        QObject::connect(&upper, &TextBox::KeyPress, &upper, [](int &key) { key = QChar(key).toUpper().unicode(); });
        upper.InsertAsTyped(QStringLiteral("ab\tc"));
        QCOMPARE(upper.text(), QStringLiteral("ABC"));
    }

    void contextMenuPasteGoesThroughTheKeyFilter()
    {
        NumberBox n;
        QApplication::clipboard()->setText(kPasted);
        QTimer::singleShot(0, n.box, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
            QVERIFY(paste);
            paste->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), n.box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(n.box, &event);
        QTRY_COMPARE(n.box->text(), kFiltered);
    }

    void dropGoesThroughTheKeyFilter()
    {
        NumberBox n;
        QMimeData data;
        data.setText(kPasted);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(n.box, &enter);
        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(n.box, &move);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(n.box, &drop);
        QCOMPARE(n.box->text(), kFiltered);
    }

    // A paste fed its characters one at a time to the box's change handlers too: a handler that
    // keeps the last valid entry took a part of the paste the user never typed.
    void pasteIsOneChange()
    {
        NumberBox n;
        QTest::keyClicks(n.box, QStringLiteral("7"));
        QStringList changes;
        QObject::connect(n.box, &TextBox::Change, n.box, [&] { changes << n.box->text(); });
        QApplication::clipboard()->setText(kPasted);
        QTest::keyClick(n.box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(changes, QStringList{u'7' + kFiltered});
        QTest::keyClick(n.box, Qt::Key_Backspace); // typing: a change a key
        QCOMPARE(changes.size(), 2);
        QApplication::clipboard()->setText(QStringLiteral("x")); // a paste that brings nothing in
        QTest::keyClick(n.box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(changes.size(), 2);
    }

    // A cell editor or list keeps Tab and Shift+Tab for its handlers, and hidden while it has the
    // focus hands it to its grid: hiding it once passed the focus to the next button of the window.
    void cellControlsKeepTabAndHandTheFocusToTheirGrid()
    {
        QWidget window;
        auto *grid = new QWidget(&window);
        grid->setFocusPolicy(Qt::StrongFocus);
        auto *editor = new TextBox(&window);
        auto *list = new DropList(&window);
        auto *button = new QPushButton(QStringLiteral("Clear Entries"), &window);
        Q_UNUSED(button);
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        window.resize(300, 100);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QList<int> keys;
        const auto keep = [&](int &code, int shift) {
            if (code != 16) // the Shift key itself
                keys << code * 10 + shift;
        };
        QObject::connect(editor, &TextBox::KeyDown, editor, keep);
        QObject::connect(list, &DropList::KeyDown, list, keep);
        for (QWidget *control : {static_cast<QWidget *>(editor), static_cast<QWidget *>(list)}) {
            if (auto *e = qobject_cast<TextBox *>(control)) {
                e->SetTabKeyToHandlers(true);
                e->SetFocusOnHide(grid);
            } else {
                list->SetTabKeyToHandlers(true);
                list->SetFocusOnHide(grid);
            }
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Tab);
            QTest::keyClick(control, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), control);
            control->hide();
            QCOMPARE(QApplication::focusWidget(), grid);
        }
        QCOMPARE(keys, (QList<int>{90, 91, 90, 91}));
    }

    void middleButtonPasteGoesThroughTheKeyFilter()
    {
        if (!QApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection to paste");
        NumberBox n;
        QApplication::clipboard()->setText(kPasted, QClipboard::Selection);
        QTest::mouseClick(n.box, Qt::MiddleButton);
        QCOMPARE(n.box->text(), kFiltered);
    }
};

QTEST_MAIN(EditControlsTest)
#include "edit_controls_test.moc"
