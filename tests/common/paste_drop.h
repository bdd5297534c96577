#pragma once
// A paste undone and redone, and a text dropped from another program, as a user does them on a box
// that judges what it is given whole.

#include "message_box_answer.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace GuiTest {

// What the box showed after each key of: `typed` typed over its text, Ctrl+A, Ctrl+V of `pasted`,
// Ctrl+Z, Ctrl+Shift+Z; and the warnings the paste brought ("title|text").
struct PasteUndo {
    QString pasted, undone, redone;
    QStringList warnings;
};

inline PasteUndo PasteThenUndo(QLineEdit *box, const QString &typed, const QString &pasted)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(pasted);
    BoxAnswer answer;
    answer.Expect();
    PasteUndo shown;
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    shown.pasted = box->text();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    shown.undone = box->text();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    shown.redone = box->text();
    if (answer.shown > 0)
        shown.warnings << answer.title + u'|' + answer.text;
    return shown;
}

// What a drop told its source, what the box holds after it, and the warnings it brought.
struct DropReport {
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
    QString text;
    QStringList warnings;
};

// `text` dragged from another program as a move (the source deletes its text when the drop reports
// a move), over the box and dropped after the box's text.
inline DropReport DropAsMove(QLineEdit *box, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(box->width() - 2, box->height() / 2);
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    BoxAnswer answer;
    answer.Expect();
    QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    DropReport report{drop.isAccepted(), drop.dropAction(), box->text(), {}};
    QCoreApplication::processEvents(); // a warning comes once the drop is answered
    if (answer.shown > 0)
        report.warnings << answer.title + u'|' + answer.text;
    return report;
}

} // namespace GuiTest
