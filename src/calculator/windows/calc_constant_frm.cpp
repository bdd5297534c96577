/*
 * The constants dialog lists every entry of ScientificConstants in a five-column report, each row
 * with a small drawn icon. Clicking a row enables Apply, writes the row's number into the label
 * and its value into a read-only box. Apply copies that box into pickedConstantText_ and accepts;
 * every reject clears it, so the caller reads an empty text unless Apply was used. The constructor
 * builds and connects the widgets, then InitConstantList sets the columns before FillConstantList
 * adds the rows.
 */
#include "calculator/windows/calc_constant_frm.h"

#include "calculator/engine/calc_constants.h"
#include "calculator/windows/calc_dialog_parts.h"
#include "pagekit/page_widgets.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

using namespace Calc;

namespace {

// Places and sizes, in twips.
constexpr double kWidth = 10020, kHeight = 5760;

// The rows' small picture: a little constant sheet drawn here.
QIcon RowIcon()
{
    // A transparent 16 by 16 pixmap with a rounded square and an italic "k"; one icon is built per
    // fill and shared by every row.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x30, 0x40, 0x80));
    p.setBrush(QColor(0xE8, 0xEE, 0xFF));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    QFont font(QStringLiteral("Serif"));
    font.setPixelSize(11);
    font.setItalic(true);
    p.setFont(font);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("k"));
    return QIcon(pixmap);
}

} // namespace

CalcConstantFrm::CalcConstantFrm(QWidget *parent) : QDialog(parent)
{
    SetUpFixedWindow(*this, "CalcConstantFrm", QStringLiteral("Scientific Constant"), kWidth, kHeight);

    auto *label2 = new QLabel(QStringLiteral("SPECIFY CONSTANT:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->move(twips(120), twips(150));
    label2->adjustSize();
    // The list is made with no columns; InitConstantList gives it its five columns.
    itemBox_ = CalcDialog::ReportList(this, "ItemBox", TwipsRect(120, 420, 9765, 4470), {});
    itemBox_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Label1"));
    rule->setGeometry(TwipsRect(120, 5040, 9765, 15));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    auto *frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(TwipsRect(120, 5100, 4465, 555));
    consLab_ = new QLabel(QStringLiteral("Constant No. ***"), frame1);
    consLab_->setObjectName(QStringLiteral("ConsLab"));
    consLab_->setGeometry(TwipsRect(120, 215, 1780, 240));
    valueBox_ = new QLineEdit(frame1);
    valueBox_->setObjectName(QStringLiteral("ValueBox"));
    valueBox_->setGeometry(TwipsRect(1920, 160, 2475, 315));
    valueBox_->setReadOnly(true);
    valueBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    okButton_ = CalcDialog::MainButton(this, "OKButton", QStringLiteral("&Apply"), 7870, 5190);
    // Apply stays off until a row is clicked, so it cannot hand back the empty value box of a
    // fresh dialog.
    okButton_->setEnabled(false);
    auto *exitButton = CalcDialog::Button(this, "ExitButton", QStringLiteral("E&xit"), 7870 + 990, 5190);

    connect(okButton_, &QPushButton::clicked, this, &CalcConstantFrm::OKButton_Click);
    connect(exitButton, &QPushButton::clicked, this, &CalcConstantFrm::ExitButton_Click);
    // The callback gets the 0-based row index.
    CalcDialog::OnRowPicked(*itemBox_, this, [this](int row) { ItemBox_ItemClick(row); });

    // Form_Load
    InitConstantList();
    FillConstantList();
}

void CalcConstantFrm::InitConstantList()
{
    itemBox_->clear();
    CalcDialog::SetColumns(*itemBox_, {
                                          {u" No.", 875, Qt::AlignLeft},
                                          {u"Symbol", 1350, Qt::AlignHCenter},
                                          {u"Description", 3150, Qt::AlignHCenter},
                                          {u"Value  ", 3100, Qt::AlignRight},
                                          {u"Unit", 1000, Qt::AlignHCenter},
                                      });
    itemBox_->setIconSize(QSize(16, 16));
}

void CalcConstantFrm::FillConstantList()
{
    // takeTopLevelItem hands each row over to this code, so each row must be deleted here; the
    // loop runs until the list is empty.
    while (itemBox_->topLevelItemCount() > 0)
        delete itemBox_->takeTopLevelItem(0);
    const QIcon icon = RowIcon();
    for (const ScientificConstant &c : ScientificConstants()) {
        // The No. column is two blanks and the number, such as "  7", which ItemBox_ItemClick
        // parses back. The column shows ConstantListValue, while the box filled on a click uses
        // ConstantValueText.
        QTreeWidgetItem *row = CalcDialog::AddRow(
            *itemBox_,
            {QStringLiteral("  ") + QString::number(c.No), c.Symbol, c.Description, ConstantListValue(c.Value), c.Unit},
            false);
        row->setIcon(0, icon);
    }
}

void CalcConstantFrm::ItemBox_ItemClick(int row)
{
    QTreeWidgetItem *item = itemBox_->topLevelItem(row);
    // A row index with no row does nothing, and Apply stays as it was.
    if (!item)
        return;
    okButton_->setEnabled(true);
    consLab_->setText(QStringLiteral("Constant No. ") + item->text(0));
    // The number is read back from the row's own text, as the user sees it.
    const int index = item->text(0).trimmed().toInt() - 1;
    if (index < 0 || index >= kConstantCount)
        return;
    valueBox_->setText(ConstantValueText(ScientificConstants()[static_cast<size_t>(index)].Value));
}

void CalcConstantFrm::OKButton_Click()
{
    // The text is taken before accept, while the box still holds the value shown.
    pickedConstantText_ = valueBox_->text();
    accept();
}

void CalcConstantFrm::ExitButton_Click() { reject(); }

// Clearing here covers every way out that rejects, Exit and Escape included, not only the Exit
// button.
void CalcConstantFrm::reject()
{
    pickedConstantText_.clear();
    QDialog::reject();
}
