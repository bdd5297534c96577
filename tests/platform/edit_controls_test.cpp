// The text box the pages type numbers into: every way of pasting goes through its key handlers, as
// typing does. Before, a paste put minus signs, letters and blanks straight into a number box.
#include "platform/edit_controls.h"
#include "shapedata/key_filters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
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
