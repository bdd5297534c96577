/*
 * The data dialog shows each statistics value as a checkable row and deletes the checked ones. It
 * holds the caller's data by reference, so a deletion changes that Value at once. FillList
 * rebuilds the rows from data_ with filling_ raised, so the itemChanged signals of the rebuild
 * leave Delete alone. RowCheckChanged, Select All and Clear turn Delete on or off, and Delete asks
 * first, replaces data_ with WithoutChecked, then refills the list.
 */
#include "calculator/windows/calc_data_frm.h"

#include "calculator/engine/calc_statistics.h"
#include "calculator/windows/calc_dialog_parts.h"
#include "pagekit/page_widgets.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace Calc;

namespace {

// Places and sizes, in twips.
constexpr double kWidth = 4305, kHeight = 5085;
// Brown band behind the heading "Choose data to delete:".
const QColor kDarkBand(0x80, 0x40, 0x00); // &H00004080

} // namespace

// data_ refers to the caller's Value, so that Value must outlive the dialog.
CalcDataFrm::CalcDataFrm(Value &statisticsData, QWidget *parent) : QDialog(parent), data_(statisticsData)
{
    SetUpFixedWindow(*this, "CalcDataFrm", QStringLiteral("Data"), kWidth, kHeight);
    ColorStrip(this, TwipsRect(120, 120, 4050, 330), kDarkBand, QStringLiteral("Choose data to delete:"))
        ->setObjectName(QStringLiteral("Lab1"));
    itemBox_ = CalcDialog::ReportList(
        this, "ItemBox", TwipsRect(120, 480, 4065, 3690),
        {{u"   Data", 1300, Qt::AlignLeft}, {u"              Value", 2800, Qt::AlignLeft}});
    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Label1"));
    rule->setGeometry(TwipsRect(120, 4260, 4065, 30));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto *allButton = CalcDialog::Button(this, "AllButton", QStringLiteral("Select &All"), 120, 4500);
    auto *clearButton = CalcDialog::Button(this, "ClearButton", QStringLiteral("&Clear"), 1110, 4500);
    deleteButton_ = CalcDialog::Button(this, "DeleteButton", QStringLiteral("&Delete"), 2160, 4500);
    deleteButton_->setEnabled(false);
    auto *exitButton = CalcDialog::Button(this, "ExitButton", QStringLiteral("E&xit"), 3150, 4500);

    connect(allButton, &QPushButton::clicked, this, &CalcDataFrm::AllButton_Click);
    connect(clearButton, &QPushButton::clicked, this, &CalcDataFrm::ClearButton_Click);
    connect(deleteButton_, &QPushButton::clicked, this, &CalcDataFrm::DeleteButton_Click);
    connect(exitButton, &QPushButton::clicked, this, &CalcDataFrm::ExitButton_Click);
    // itemChanged fires on every change to a row, a check among them; RowCheckChanged recounts the
    // checked rows each time.
    connect(itemBox_, &QTreeWidget::itemChanged, this, [this] { RowCheckChanged(); });

    FillList();
}

void CalcDataFrm::FillList()
{
    // Rows added while this is set would raise itemChanged; the flag keeps RowCheckChanged from
    // acting on half-built lists.
    filling_ = true;
    itemBox_->clear();
    const ValueList &items = data_.items();
    for (size_t i = 0; i < items.size(); ++i)
        CalcDialog::AddRow(*itemBox_, {DataRowName(static_cast<int>(i)), DataValueText(items[i])}, true);
    filling_ = false;
}

void CalcDataFrm::RowCheckChanged()
{
    if (!filling_)
        deleteButton_->setEnabled(CalcDialog::CheckedCount(*itemBox_) > 0);
}

void CalcDataFrm::AllButton_Click()
{
    CalcDialog::SetAllChecked(*itemBox_, true);
    // With no rows, Select All checks nothing and Delete stays off.
    deleteButton_->setEnabled(itemBox_->topLevelItemCount() > 0);
}

void CalcDataFrm::ClearButton_Click()
{
    CalcDialog::SetAllChecked(*itemBox_, false);
    deleteButton_->setEnabled(false);
}

void CalcDataFrm::DeleteButton_Click()
{
    if (!CalcDialog::AskWarning(this, QStringLiteral("Are you sure you want to delete Selected Data?")))
        return;
    data_ = WithoutChecked(data_, CalcDialog::CheckedRows(*itemBox_));
    // Once every row is gone, the data is the empty text rather than a list. Delete is switched
    // off here because FillList's guard keeps RowCheckChanged from doing it.
    if (!data_.isList())
        deleteButton_->setEnabled(false);
    FillList();
}

// Exit only closes the dialog; deletions already made stay in the caller's data.
void CalcDataFrm::ExitButton_Click() { reject(); }
