// The text box the pages type numbers into. A paste was fed to the key filters a character at a
// time, so that 1E+2 became 12 and three lines 1, 2, 3 became 123: a paste is judged whole by the
// box's gate and taken or refused as one change; the key filters steer typing only.
#include "platform/edit_controls.h"
#include "shapedata/key_filters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A box that takes decimal numbers with one point, as the number boxes of the pages do. Its gate
// keeps every text it judges; it takes the texts of `taken`, written as their value there, and
// refuses the others.
struct NumberBox {
    QWidget window;
    TextBox *box = new TextBox(&window);
    QMap<QString, QString> taken{{QStringLiteral("12.5"), QStringLiteral("12.5")},
                                 {QStringLiteral("1E+2"), QStringLiteral("100")},
                                 {QStringLiteral("39.25"), QStringLiteral("39.25")},
                                 {QStringLiteral("3.25"), QStringLiteral("3.25")},
                                 {QStringLiteral("77.5"), QStringLiteral("77.5")}};
    QStringList judged;
    int keyPresses = 0;
    QStringList changes;

    NumberBox()
    {
        QObject::connect(box, &TextBox::KeyPress, box, [this](int &key) {
            ++keyPresses;
            key = InputFunction::DecimalKeyFilter(key, box->text());
        });
        box->SetPasteGate([this](const QString &text) -> std::optional<QString> {
            judged << text;
            if (!taken.contains(text))
                return std::nullopt;
            return taken[text];
        });
        QObject::connect(box, &TextBox::Change, box, [this] { changes << box->text(); });
        window.resize(200, 40);
        box->setGeometry(5, 5, 190, 30);
        window.show();
        box->setFocus();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
    }
};

} // namespace

class EditControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pasteKeysAreJudgedWholeByTheGate()
    {
        for (const QKeyCombination keys :
             {QKeyCombination(Qt::ControlModifier, Qt::Key_V), QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)}) {
            NumberBox n;
            // One line end at the end goes; the rest is judged as it stands, never filtered.
            QApplication::clipboard()->setText(QStringLiteral("12.5\n"));
            QTest::keyClick(n.box, keys.key(), keys.keyboardModifiers());
            QCOMPARE(n.box->text(), QStringLiteral("12.5"));
            n.box->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("1E+2\r\n"));
            QTest::keyClick(n.box, keys.key(), keys.keyboardModifiers());
            QCOMPARE(n.box->text(), QStringLiteral("100")); // as the gate writes it
            n.box->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("1\n2\n3"));
            QTest::keyClick(n.box, keys.key(), keys.keyboardModifiers());
            QCOMPARE(n.box->text(), QStringLiteral("100")); // refused: the box keeps what it held
            QCOMPARE(n.judged, (QStringList{"12.5", "1E+2", "1\n2\n3"}));
            QCOMPARE(n.changes, (QStringList{"12.5", "100"}));
            QCOMPARE(n.keyPresses, 0);
        }
    }

    // The gate judges the text the paste leaves: the selection replaced, or the paste at the caret.
    void pasteIsJudgedInTheTextItLeaves()
    {
        NumberBox n;
        QTest::keyClicks(n.box, QStringLiteral("3.25"));
        n.box->setCursorPosition(1);
        QApplication::clipboard()->setText(QStringLiteral("9"));
        QTest::keyClick(n.box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(n.box->text(), QStringLiteral("39.25"));
        QCOMPARE(n.box->cursorPosition(), 2); // after what was pasted
        n.box->setSelection(0, 2);
        QApplication::clipboard()->setText(QStringLiteral("12."));
        QTest::keyClick(n.box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(n.judged.last(), QStringLiteral("12..25"));
        QCOMPARE(n.box->text(), QStringLiteral("39.25"));
        // A box without a gate takes every paste as it comes.
        TextBox plain;
        plain.Paste(QStringLiteral("-1 2x\n"));
        QCOMPARE(plain.text(), QStringLiteral("-1 2x"));
    }

    void contextMenuPasteGoesThroughTheGate()
    {
        NumberBox n;
        QApplication::clipboard()->setText(QStringLiteral("1E+2"));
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
        QTRY_COMPARE(n.box->text(), QStringLiteral("100"));
        QCOMPARE(n.judged, QStringList{"1E+2"});
    }

    void dropGoesThroughTheGate()
    {
        NumberBox n;
        for (const QString &text : {QStringLiteral("-1 2x"), QStringLiteral("12.5")}) {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(n.box, &enter);
            QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(n.box, &move);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(n.box, &drop);
        }
        QCOMPARE(n.judged, (QStringList{"-1 2x", "12.5"}));
        QCOMPARE(n.box->text(), QStringLiteral("12.5"));
    }

    // A gate that refuses warns; the warning takes the focus for a moment, and a cell editor that
    // commits when it loses the focus must not commit then.
    void theGatesWarningIsNoLostFocus()
    {
        NumberBox n;
        int lost = 0;
        QObject::connect(n.box, &TextBox::LostFocus, n.box, [&] { ++lost; });
        n.box->SetPasteGate([](const QString &) -> std::optional<QString> { return std::nullopt; },
                            [&] {
                                QTimer::singleShot(0, [] {
                                    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                                        box->accept();
                                });
                                QMessageBox::critical(&n.window, QStringLiteral("Warning"),
                                                      QStringLiteral("Invalid Number Input! "));
                            });
        bool tookFocus = false;
        QObject::connect(qApp, &QApplication::focusChanged, n.box,
                         [&](QWidget *old, QWidget *) { tookFocus = tookFocus || old == n.box; });
        QApplication::clipboard()->setText(QStringLiteral("x"));
        QTest::keyClick(n.box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(tookFocus);
        QCOMPARE(lost, 0);
        QCOMPARE(n.box->text(), QString());
        n.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&n.window));
        n.box->setFocus();
        n.box->clearFocus(); // leaving the box is one
        QCOMPARE(lost, 1);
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

    // A paste the gate wrote otherwise (1E+2 as 100) replaced the box's text wholesale, which emptied
    // its undo history: Ctrl+Z left 100. Any paste taken is one undo step; a refused one leaves the
    // history as it was.
    void pasteIsOneUndoStepWhateverFormItIsTakenIn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret"); // -1: all of it selected
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("taken"); // empty: refused
        QTest::newRow("written as its value") << "77" << -1 << "1E+2"
                                              << "100";
        QTest::newRow("as pasted, over a selection") << "77" << -1 << "12.5"
                                                     << "12.5";
        QTest::newRow("as pasted, at the caret") << "3.25" << 1 << "9"
                                                 << "39.25";
        QTest::newRow("at the caret after the text") << "3.2" << 3 << "5"
                                                     << "3.25";
        QTest::newRow("refused") << "77" << -1 << "1\n2\n3"
                                 << "";
    }
    void pasteIsOneUndoStepWhateverFormItIsTakenIn()
    {
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, taken);
        NumberBox n;
        QTest::keyClicks(n.box, typed);
        if (caret < 0)
            n.box->selectAll();
        else
            n.box->setCursorPosition(caret);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(n.box, Qt::Key_V, Qt::ControlModifier);
        if (taken.isEmpty()) {
            QCOMPARE(n.box->text(), typed);
            QTest::keyClick(n.box, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(n.box->text(), QString()); // the typing undone: the history is as it was
            QTest::keyClick(n.box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(n.box->text(), typed);
            return;
        }
        QCOMPARE(n.box->text(), taken);
        // What is typed next is a step of its own.
        QTest::keyClick(n.box, Qt::Key_End);
        QTest::keyClicks(n.box, QStringLiteral("1"));
        QCOMPARE(n.box->text(), taken + u'1');
        QTest::keyClick(n.box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(n.box->text(), taken);
        QTest::keyClick(n.box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(n.box->text(), typed);
        QTest::keyClick(n.box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(n.box->text(), taken);
        // The paste, the typed 1, its undo, the paste's undo and its redo: each one change.
        QCOMPARE(n.changes.mid(n.changes.size() - 5), (QStringList{taken, taken + u'1', taken, typed, taken}));
    }

    // A refused drop was accepted all the same: a move from another program then deleted the text
    // there, although nothing arrived here. It is ignored, and the warning comes once it is answered.
    void dropTellsItsSourceWhetherItWasTaken()
    {
        NumberBox n;
        int warned = 0;
        n.box->SetPasteGate(
            [&n](const QString &text) -> std::optional<QString> {
                n.judged << text;
                if (!n.taken.contains(text))
                    return std::nullopt;
                return n.taken[text];
            },
            [&warned] { ++warned; });
        QTest::keyClicks(n.box, QStringLiteral("77"));
        for (const QString &text : {QStringLiteral("x"), QStringLiteral(".5")}) {
            warned = 0;
            QMimeData data;
            data.setText(text);
            const QPoint end(n.box->width() - 2, n.box->height() / 2);
            QDragEnterEvent enter(end, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(n.box, &enter);
            QDropEvent drop(QPointF(end), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(n.box, &drop);
            const bool taken = text == QStringLiteral(".5");
            QCOMPARE(drop.isAccepted(), taken);
            QCOMPARE(drop.dropAction(), taken ? Qt::MoveAction : Qt::IgnoreAction);
            QCOMPARE(n.box->text(), taken ? QStringLiteral("77.5") : QStringLiteral("77"));
            QCOMPARE(warned, 0);
            QCoreApplication::processEvents();
            QCOMPARE(warned, taken ? 0 : 1);
        }
        QCOMPARE(n.judged, (QStringList{"77x", "77.5"}));
        QTest::keyClick(n.box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(n.box->text(), QStringLiteral("77"));
    }

    void middleButtonPasteGoesThroughTheGate()
    {
        if (!QApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection to paste");
        NumberBox n;
        QApplication::clipboard()->setText(QStringLiteral("1E+2"), QClipboard::Selection);
        QTest::mouseClick(n.box, Qt::MiddleButton);
        QCOMPARE(n.box->text(), QStringLiteral("100"));
    }
};

QTEST_MAIN(EditControlsTest)
#include "edit_controls_test.moc"
