/*
 * Shows the registers as a list of address and value rows, with a description box, and lets the
 * given mode recall, store into or delete them. The mode picks the caption, the instruction, the
 * OK caption, whether rows carry check boxes with Select All and Clear, and whether the
 * description can be edited. A row click records the current and previous rows, enables OK and,
 * outside Delete, previews the result in the list. OK ends in chosenRegister_ and
 * chosenDescription_, except in Delete, where the checked registers are cleared and the list
 * refilled while the dialog stays open. Closing any other way sets the register to -1.
 */
#include "calculator/windows/calc_memory_frm.h"

#include "calculator/windows/calc_dialog_parts.h"
#include "pagekit/page_widgets.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

using namespace Calc;

namespace {

// Places and sizes, in twips.
constexpr double kWidth = 4305, kHeight = 6270;
const QColor kDarkBand(0x80, 0x40, 0x00); // &H00004080
const QColor kBlueBand(0x00, 0x00, 0xFF); // &H00FF0000

} // namespace

CalcMemoryFrm::CalcMemoryFrm(RegisterArray &registers, RegisterDialogMode mode, const Value &x, QWidget *parent)
    : QDialog(parent), registers_(registers), mode_(mode), x_(x)
{
    const RegisterModeTexts &texts = ModeTexts(mode);
    SetUpFixedWindow(*this, "CalcMemoryFrm", texts.caption.toString(), kWidth, kHeight);

    lab1_ = ColorStrip(this, TwipsRect(120, 120, 4050, 330), kDarkBand, texts.instruction.toString());
    lab1_->setObjectName(QStringLiteral("Lab1"));
    itemBox_ = CalcDialog::ReportList(
        this, "ItemBox", TwipsRect(120, 480, 4065, 3690),
        {{u"   Address", 1200, Qt::AlignLeft}, {u"              Value", 2900, Qt::AlignLeft}});
    itemBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    decFrame_ = ColorStrip(this, TwipsRect(120, 4320, 4065, 330), kBlueBand, texts.descTitle.toString());
    decFrame_->setObjectName(QStringLiteral("DecFrame"));
    descBox_ = CalcDialog::MarkedTextBox(this, "DescBox", TwipsRect(120, 4680, 4065, 880));
    descBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    descBox_->setPlaceholderText(kNoDescription.toString());
    descBox_->setReadOnly(!texts.descEditable);
    // Tab moves on to the buttons; Enter still breaks a line.
    descBox_->setTabChangesFocus(true);

    // The buttons are made as they stand, from the left, which is the order Tab takes them in.
    deleteFrame_ = new QWidget(this);
    deleteFrame_->setObjectName(QStringLiteral("DeleteFrame"));
    deleteFrame_->setGeometry(TwipsRect(0, 5715, 2100, 435));
    selectAllButton_ = CalcDialog::Button(deleteFrame_, "SelectAllButton", QStringLiteral("Select &All"), 120, 0);
    clrButton_ = CalcDialog::Button(deleteFrame_, "CLRButton", QStringLiteral("&Clear"), 1110, 0);
    // The Select All and Clear pair is shown only in the checkable modes.
    deleteFrame_->setVisible(texts.checkable);
    okButton_ = CalcDialog::MainButton(this, "OKButton", texts.okCaption.toString(), 2165, 5715);
    okButton_->setEnabled(false);
    exitButton_ = CalcDialog::Button(this, "ExitButton", QStringLiteral("E&xit"), 3155, 5715);

    connect(okButton_, &QPushButton::clicked, this, &CalcMemoryFrm::OKButton_Click);
    connect(exitButton_, &QPushButton::clicked, this, &CalcMemoryFrm::ExitButton_Click);
    connect(selectAllButton_, &QPushButton::clicked, this, &CalcMemoryFrm::SelectAllButton_Click);
    connect(clrButton_, &QPushButton::clicked, this, &CalcMemoryFrm::CLRButton_Click);
    // OnRowPicked gives a zero-based row, turned here into the one-based numbering that
    // currentRow_ and previousRow_ use.
    CalcDialog::OnRowPicked(*itemBox_, this, [this](int row) { ItemBox_ItemClick(row + 1); });
    connect(itemBox_, &QTreeWidget::itemChanged, this, [this] { RowCheckChanged(); });

    FillList();
}

void CalcMemoryFrm::FillList()
{
    // filling_ makes RowCheckChanged ignore any itemChanged raised while the rows are rebuilt.
    filling_ = true;
    itemBox_->clear();
    const bool checkable = ModeTexts(mode_).checkable;
    for (int i = 0; i < kRegisterCount; ++i)
        CalcDialog::AddRow(*itemBox_, {RegisterName(i), ListValueText(registers_[static_cast<size_t>(i)].Value)},
                           checkable);
    filling_ = false;
}

void CalcMemoryFrm::ItemBox_ItemClick(int row)
{
    if (row < 1 || row > kRegisterCount)
        return;
    okButton_->setEnabled(true);
    previousRow_ = currentRow_;
    currentRow_ = row;
    // In Delete the OK button follows the checked rows, not the click, e.g. clicking a row while
    // nothing is checked leaves it disabled.
    if (mode_ == RegisterDialogMode::Delete)
        okButton_->setEnabled(CalcDialog::CheckedCount(*itemBox_) > 0);
    else
        ShowPreview();
    descBox_->setPlainText(ShownDescription(registers_[static_cast<size_t>(row - 1)]));
}

void CalcMemoryFrm::ShowPreview()
{
    // Only the list's text changes, never a register.
    const MemoryRegister &reg = registers_[static_cast<size_t>(currentRow_ - 1)];
    const std::optional<double> preview = PreviewValue(mode_, reg, x_);
    if (!preview || !std::isfinite(*preview))
        return;
    // Moving to another row puts the previous row back to its register's own value before the new
    // row shows its preview; a missing or non-finite preview leaves every row as it was.
    if (previousRow_ > 0 && previousRow_ != currentRow_)
        itemBox_->topLevelItem(previousRow_ - 1)
            ->setText(1, PreviewText(registers_[static_cast<size_t>(previousRow_ - 1)].Value));
    itemBox_->topLevelItem(currentRow_ - 1)->setText(1, PreviewText(*preview));
}

void CalcMemoryFrm::RowCheckChanged()
{
    if (!filling_ && mode_ == RegisterDialogMode::Delete)
        okButton_->setEnabled(CalcDialog::CheckedCount(*itemBox_) > 0);
}

void CalcMemoryFrm::OKButton_Click()
{
    chosenDescription_.clear();
    if (mode_ == RegisterDialogMode::Recall) {
        chosenRegister_ = currentRow_ - 1;
        accept();
        return;
    }
    // The confirmation comes before any register is cleared; afterwards the dialog stays open on
    // the refilled list with OK disabled.
    if (mode_ == RegisterDialogMode::Delete) {
        if (!CalcDialog::AskWarning(this, QStringLiteral("Are you sure you want to delete Selected Data?")))
            return;
        okButton_->setEnabled(false);
        ClearCheckedRegisters(registers_, CalcDialog::CheckedRows(*itemBox_));
        FillList();
        return;
    }
    if (currentRow_ < 1)
        return;
    // A declined overwrite keeps the dialog open with no register chosen.
    if (AsksOverwrite(registers_[static_cast<size_t>(currentRow_ - 1)])
        && !CalcDialog::AskWarning(this, OverwriteQuestion(currentRow_ - 1))) {
        chosenRegister_ = -1;
        return;
    }
    chosenDescription_ = ChosenDescriptionText(descBox_->toPlainText());
    chosenRegister_ = currentRow_ - 1;
    accept();
}

void CalcMemoryFrm::SelectAllButton_Click()
{
    CalcDialog::SetAllChecked(*itemBox_, true);
    descBox_->clear();
    okButton_->setEnabled(true);
}

void CalcMemoryFrm::CLRButton_Click()
{
    CalcDialog::SetAllChecked(*itemBox_, false);
    descBox_->clear();
    okButton_->setEnabled(false);
}

void CalcMemoryFrm::ExitButton_Click() { reject(); }

// Exit, Escape and the close box all end here, so a cancelled dialog never reports an earlier
// choice.
void CalcMemoryFrm::reject()
{
    chosenRegister_ = -1;
    chosenDescription_.clear();
    QDialog::reject();
}
