/*
 * Builds the View All page: a category list, a profile pair and a dimension-style pair of option
 * buttons, a reference strip and a grid, all placed at fixed twip positions. A new category or
 * option stores its mode and refills the grid through ViewAll::FillCategory. A selected cell is
 * written to the status bar and read out. Status and speech go through the host's callbacks, and
 * any of these callbacks may be missing. At start-up, RestoreOptions sets the options so that
 * their handlers run even when an option was already set.
 */
#include "view_all_page.h"

#include "pagekit/page_widgets.h"
#include "platform/flex_grid.h"
#include "shapedata/vb_format.h"
#include "viewall/view_all_filler.h"
#include "viewall/view_all_metrics.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using VbFormat::Trimmed;

namespace {

const QString kCategoryText = QStringLiteral("Shape Category");
const QString kProfileTitleText = QStringLiteral("Active Profile");
const QString kDimTitleText = QStringLiteral("Dimension Style");
const QString kUsProfileText = QStringLiteral("US Standard Profile");
const QString kSiProfileText = QStringLiteral("SI Equivalent Profile");
const QString kDecimalText = QStringLiteral("Decimal");
const QString kImperialText = QStringLiteral("Imperial");
const QString kReferenceText = QStringLiteral("Reference: AISC Steel Construction Manual 13th Edition");

// Sets an option as the start-up does: its handler runs, also when it was set already.
void SetOption(QPushButton *option, void (ViewAllPage::*handler)(), ViewAllPage *page)
{
    // A button that is already checked emits no toggled signal when checked again, so its handler
    // is called directly; otherwise checking it runs the handler through the toggled connection.
    if (option->isChecked())
        (page->*handler)();
    else
        option->setChecked(true);
}

} // namespace

// Each pair of options has its own QButtonGroup, which is exclusive by default, so the profile
// pair and the dimension pair switch separately.
ViewAllPage::ViewAllPage(Host host, QWidget *parent) : QWidget(parent), host_(std::move(host))
{
    using namespace ViewAllMetrics;
    setMinimumSize(kPage);

    auto *categoryLabel = new QLabel(kCategoryText, this);
    categoryLabel->setGeometry(kCategoryLabel);
    xShapeType_ = new QComboBox(this);
    xShapeType_->setGeometry(kShapeType);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    ColorStrip(this, kProfileTitle, kTitleGrey, kProfileTitleText, left)->setIndent(twips(kTitleTextLeft));
    ColorStrip(this, kDimTitle, kTitleGrey, kDimTitleText, left)->setIndent(twips(kTitleTextLeft));
    auto *profileGroup = new QButtonGroup(this);
    xProfileOption1_ = OptionButton(this, kProfileOption1, kUsProfileText, profileGroup);
    xProfileOption2_ = OptionButton(this, kProfileOption2, kSiProfileText, profileGroup);
    auto *dimGroup = new QButtonGroup(this);
    xDimOption1_ = OptionButton(this, kDimOption1, kDecimalText, dimGroup);
    xDimOption2_ = OptionButton(this, kDimOption2, kImperialText, dimGroup);
    FitToWidth(ColorStrip(this, kReferenceStrip, kStripGrey, kReferenceText, Qt::AlignCenter));

    xShapeFlex_ = new FlexGrid(this);
    xShapeFlex_->setObjectName(QStringLiteral("xShapeFlex"));
    xShapeFlex_->setGeometry(kShapeFlex);

    connect(xShapeType_, &QComboBox::currentIndexChanged, this, [this] { xShapeType_Change(); });
    // An option's handler runs when the option becomes set, not when a set option is clicked again.
    auto onSet = [this](QPushButton *option, void (ViewAllPage::*handler)()) {
        // When a button in a group is switched, both buttons emit toggled; only the one turned on
        // runs its handler, so one switch refills the grid once.
        connect(option, &QPushButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onSet(xProfileOption1_, &ViewAllPage::xProfileOption1_Click);
    onSet(xProfileOption2_, &ViewAllPage::xProfileOption2_Click);
    onSet(xDimOption1_, &ViewAllPage::xDimOption1_Click);
    onSet(xDimOption2_, &ViewAllPage::xDimOption2_Click);
    connect(xShapeFlex_, &FlexGrid::SelChange, this, [this] { xShapeFlex_SelChange(); });
    connect(xShapeFlex_, &FlexGrid::MouseDown, this, &ViewAllPage::xShapeFlex_MouseDown);
}

// Draws the two separator lines on top of the widget's own painting.
void ViewAllPage::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(ViewAllMetrics::kStripGrey);
    p.drawLine(ViewAllMetrics::kTopLine);
    p.drawLine(ViewAllMetrics::kCategoryLine);
}

void ViewAllPage::Init_ShapeTypeList() { ::Init_ShapeTypeList(*xShapeType_); }

int ViewAllPage::CategoryIndex() const { return xShapeType_->currentIndex(); }

// An index outside the list is ignored, and the current category stays selected.
void ViewAllPage::SelectCategory(int index)
{
    if (index >= 0 && index < xShapeType_->count())
        xShapeType_->setCurrentIndex(index);
}

// A value of 1 picks the second option of its pair; every other value picks the first.
void ViewAllPage::RestoreOptions(int profileOption, int dimOption)
{
    if (profileOption == 1)
        SetOption(xProfileOption2_, &ViewAllPage::xProfileOption2_Click, this);
    else
        SetOption(xProfileOption1_, &ViewAllPage::xProfileOption1_Click, this);
    if (dimOption == 1)
        SetOption(xDimOption2_, &ViewAllPage::xDimOption2_Click, this);
    else
        SetOption(xDimOption1_, &ViewAllPage::xDimOption1_Click, this);
}

void ViewAllPage::SetStatus(const QString &text)
{
    if (host_.setStatusText)
        host_.setStatusText(text);
}

void ViewAllPage::ReadOut(const QString &text)
{
    if (host_.readOut)
        host_.readOut(text);
}

void ViewAllPage::xShapeType_Change()
{
    // The category caption is spoken with its parentheses removed, and the status of the last
    // selected cell is cleared before the refill.
    ReadOut(Trimmed(xShapeType_->currentText()).remove(u'(').remove(u')'));
    SetStatus(StatusText::kNone);
    // An index outside the list (none selected) leaves the table as it is.
    ViewAll::FillCategory(*xShapeFlex_, CategoryIndex(), xProfileMode_, xDimMode_);
    // After the refill the view scrolls back to the first section row, just below the header.
    xShapeFlex_->SetTopRow(1);
}

void ViewAllPage::RefreshQuietly()
{
    // Speech is held off during the refill, so a profile change does not speak the category name,
    // and the earlier state is put back afterwards. With no suspend callback, false is passed to
    // resume.
    const bool wasOn = host_.suspendReadOut ? host_.suspendReadOut() : false;
    xShapeType_Change();
    if (host_.resumeReadOut)
        host_.resumeReadOut(wasOn);
}

void ViewAllPage::xProfileOption1_Click()
{
    xProfileMode_ = 0;
    // The dimension styles apply again under the US profile.
    xDimOption1_->setEnabled(true);
    xDimOption2_->setEnabled(true);
    RefreshQuietly();
}

void ViewAllPage::xProfileOption2_Click()
{
    xProfileMode_ = 1;
    // No feet-inch texts under the SI profile; the style chosen is kept for the US profile.
    xDimOption1_->setEnabled(false);
    xDimOption2_->setEnabled(false);
    RefreshQuietly();
}

// A dimension change calls xShapeType_Change directly, so unlike a profile change it does read the
// category name out.
void ViewAllPage::xDimOption1_Click()
{
    xDimMode_ = 0;
    xShapeType_Change();
}

void ViewAllPage::xDimOption2_Click()
{
    xDimMode_ = 1;
    xShapeType_Change();
}

// Describes the grid's current row and column; a blank row or a cell outside the table clears the
// status.
void ViewAllPage::xShapeFlex_SelChange()
{
    const std::optional<ViewAll::CellDescription> d = ViewAll::DescribeCell(*xShapeFlex_, xShapeFlex_->Row(),
                                                                            xShapeFlex_->Col());
    if (!d) {
        SetStatus(StatusText::kNone);
        return;
    }
    SetStatus(StatusText::Selection(d->status));
    ReadOut(d->spoken);
}

// Only button 1 counts, and it describes the current cell again even when the selection did not
// change.
void ViewAllPage::xShapeFlex_MouseDown(int button, int, double, double)
{
    // The main window marks the press as a grid selection for its copy menu.
    if (button == 1)
        xShapeFlex_SelChange();
}
