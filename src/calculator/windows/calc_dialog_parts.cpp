/*
 * Builds the widgets the calculator's dialogs share, placed in pixels or twips. ReportList makes a
 * flat tree widget that selects whole rows and lays out its columns through SetColumns. AddRow
 * then copies each header's alignment to the new row's cells. The check helpers read or set the
 * check boxes in column 0. OnRowPicked turns both mouse clicks and keyboard moves into one row
 * callback. Buttons get a fixed size and have auto-default off, which leaves Enter to the button
 * that MainButton makes default.
 */
#include "calculator/windows/calc_dialog_parts.h"

#include "pagekit/page_widgets.h"
#include "platform/focus_mark.h"
#include "platform/twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace CalcDialog {

QTreeWidget *ReportList(QWidget *parent, const char *name, const QRect &rect, std::initializer_list<ListColumn> columns)
{
    auto *list = new FocusMarkedBox<QTreeWidget>(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(rect);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetColumns(*list, columns);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->header()->setSectionsMovable(false);
    return list;
}

void SetColumns(QTreeWidget &list, std::initializer_list<ListColumn> columns)
{
    // The columns are made to exist before the loop sets their widths and header alignments.
    list.setColumnCount(static_cast<int>(columns.size()));
    QStringList headers;
    int col = 0;
    for (const ListColumn &c : columns) {
        headers << QString::fromUtf16(c.header);
        list.setColumnWidth(col, twips(c.width_twips));
        // Vertical centring is added to the column's horizontal alignment; AddRow later copies
        // this combined value into each row's cells.
        list.headerItem()->setTextAlignment(col, c.align | Qt::AlignVCenter);
        ++col;
    }
    list.setHeaderLabels(headers);
    // The last column takes what is left of the width, so that the list never scrolls sideways.
    list.header()->setStretchLastSection(false);
    // After the loop `col` equals the column count, so three columns stretch section 2; with no
    // columns there is no section to stretch.
    if (col > 0)
        list.header()->setSectionResizeMode(col - 1, QHeaderView::Stretch);
}

QTreeWidgetItem *AddRow(QTreeWidget &list, const QStringList &texts, bool checkable)
{
    auto *item = new QTreeWidgetItem(texts);
    // Only as many cells as there are texts are aligned; the alignment is read back from the
    // header item column by column.
    for (int col = 0; col < texts.size(); ++col)
        item->setTextAlignment(col, Qt::Alignment(list.headerItem()->textAlignment(col)));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | (checkable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
    if (checkable)
        item->setCheckState(0, Qt::Unchecked);
    list.addTopLevelItem(item);
    return item;
}

void SetAllChecked(QTreeWidget &list, bool checked)
{
    // Only check states change: the rows are drawn afresh once, instead of a change signal per
    // row (the data list may hold many thousand rows).
    const bool blocked = list.model()->blockSignals(true);
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        list.topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    list.model()->blockSignals(blocked);
    // The model sent no change notice, so the viewport is repainted by hand to show the new boxes.
    list.viewport()->update();
}

std::vector<bool> CheckedRows(const QTreeWidget &list)
{
    // One entry per top-level row, in row order; an empty list gives an empty vector.
    std::vector<bool> rows(static_cast<size_t>(list.topLevelItemCount()));
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        rows[static_cast<size_t>(i)] = list.topLevelItem(i)->checkState(0) == Qt::Checked;
    return rows;
}

int CheckedCount(const QTreeWidget &list)
{
    int count = 0;
    for (const bool checked : CheckedRows(list))
        count += checked ? 1 : 0;
    return count;
}

void OnRowPicked(QTreeWidget &list, QObject *context, const std::function<void(int row)> &clicked)
{
    QObject::connect(&list, &QTreeWidget::itemClicked, context,
                     [&list, clicked](QTreeWidgetItem *item) { clicked(list.indexOfTopLevelItem(item)); });
    // A move by the keyboard picks the row too (it selects the row; the focus alone does not);
    // a mouse press is left to the click above.
    QObject::connect(&list, &QTreeWidget::itemSelectionChanged, context, [&list, clicked] {
        const QList<QTreeWidgetItem *> selected = list.selectedItems();
        // A mouse press changes the selection while a button is held, so this branch is skipped
        // and itemClicked reports the row instead; a selection of several rows calls nothing.
        if (selected.size() == 1 && QApplication::mouseButtons() == Qt::NoButton)
            clicked(list.indexOfTopLevelItem(selected.front()));
    });
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, double left_twips, double top_twips)
{
    QPushButton *button = new MarkedButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Every button gets the same 990 x 435 twips, whatever the length of its caption.
    button->setGeometry(TwipsRect(left_twips, top_twips, 990, 435));
    // With auto-default off, a button holding the focus does not take Enter away from the dialog's
    // default button.
    button->setAutoDefault(false);
    return button;
}

QPushButton *MainButton(QWidget *parent, const char *name, const QString &caption, double left_twips, double top_twips)
{
    QPushButton *button = Button(parent, name, caption, left_twips, top_twips);
    button->setDefault(true);
    return button;
}

QPlainTextEdit *MarkedTextBox(QWidget *parent, const char *name, const QRect &rect)
{
    auto *box = new FocusMarkedBox<QPlainTextEdit>(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    box->setFrameShape(QFrame::NoFrame);
    return box;
}

bool AskWarning(QWidget *parent, const QString &question)
{
    QMessageBox ask(QMessageBox::Critical, QStringLiteral("Warning"), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Any answer but Yes, Escape included, gives false.
    return ask.exec() == QMessageBox::Yes;
}

} // namespace CalcDialog
