#pragma once
// Pieces the calculator's dialogs are built from: the list in report view with its columns and
// check boxes, the buttons, the text box, and the Yes/No warning question.

#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <initializer_list>
#include <vector>

class QObject;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace CalcDialog {

struct ListColumn {
    const char16_t *header;
    double width_twips;
    Qt::Alignment align;
};

// A list in report view (rows of columns, whole rows selected, no tree lines) at `rect` (pixels),
// marked along its edge while it has the focus, an empty list too.
QTreeWidget *ReportList(QWidget *parent, const char *name, const QRect &rect,
                        std::initializer_list<ListColumn> columns);

// Lays out the list's columns: headers, widths and alignments.
void SetColumns(QTreeWidget &list, std::initializer_list<ListColumn> columns);

// A row of texts; with `checkable` it carries an unchecked check box.
QTreeWidgetItem *AddRow(QTreeWidget &list, const QStringList &texts, bool checkable);

// Checks or unchecks every row at once; it reports no change of a single row.
void SetAllChecked(QTreeWidget &list, bool checked);
std::vector<bool> CheckedRows(const QTreeWidget &list);
int CheckedCount(const QTreeWidget &list);

// Calls `clicked` with the row (0-based) the user picks, by the mouse or by moving through the
// list with the keyboard; clicking the same row again calls it again.
void OnRowPicked(QTreeWidget &list, QObject *context, const std::function<void(int row)> &clicked);

// A push button 990 x 435 twips at (left, top) twips.
QPushButton *Button(QWidget *parent, const char *name, const QString &caption, double left_twips, double top_twips);
// The same as the dialog's main button: Enter presses it while it is enabled (a row chosen with
// the arrow keys, then Enter, is Recall, Save or Apply), except in a box that takes Enter itself.
QPushButton *MainButton(QWidget *parent, const char *name, const QString &caption, double left_twips, double top_twips);

// A text box without a frame at `rect` (pixels). Read-only it has no caret, so it shows the focus
// by a mark along its edge, as it does when it takes typing.
QPlainTextEdit *MarkedTextBox(QWidget *parent, const char *name, const QRect &rect);

// "Warning", Yes and No, the critical icon: true only for Yes.
bool AskWarning(QWidget *parent, const QString &question);

} // namespace CalcDialog
