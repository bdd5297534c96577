#include "find_page.h"

#include "find/find_filler.h"
#include "find/find_metrics.h"
#include "find/find_properties.h"
#include "find/find_search.h"
#include "pagekit/entry_gate.h"
#include "pagekit/main_settings.h"
#include "pagekit/page_widgets.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "platform/list_items.h"
#include "platform/message_box.h"
#include "platform/vb_keys.h"
#include "shapedata/key_filters.h"
#include "shapedata/shape_category.h"
#include "shapedata/vb_format.h"
#include "viewall/view_all_filler.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

using VbFormat::Trimmed;

namespace {

const QString kSearchForText = QStringLiteral("Search for");
const QString kWithText = QStringLiteral("With");
const QString kGoText = QStringLiteral("Go");
const QString kProfileTitleText = QStringLiteral("Active Profile -->");
const QString kDimTitleText = QStringLiteral("Dimension Style -->");
const QString kUsProfileText = QStringLiteral("US Standard Profile");
const QString kSiProfileText = QStringLiteral("SI Equivalent Profile");
const QString kDecimalText = QStringLiteral("Decimal");
const QString kImperialText = QStringLiteral("Imperial");
const QString kIncompleteText = QStringLiteral("Incomplete search parameter!  \n\n");
const QString kWarningTitle = QStringLiteral("Warning:");

const QString kCriterionKey = QStringLiteral("fCriterion");
const QString kPopertyKey = QStringLiteral("fPoperty");
const QString kValueKey = QStringLiteral("fValue");

QString Key(const QString &prefix, int category) { return prefix + MainSettings::IntText(category); }

// The whole number a stored index reads as; a text that is no number reads as 0.
int StoredIndex(const QString &key)
{
    return static_cast<int>(
        VbFormat::RoundHalfEven(VbFormat::LeadingValue(MainSettings::Get(key, QStringLiteral("0")))));
}

// Selects `index` as the user does, so the list's handler runs when the selection changes; an index
// the list does not hold is skipped.
void SelectIndex(QComboBox &list, int index)
{
    if (index >= -1 && index < list.count())
        list.setCurrentIndex(index);
}

QComboBox *ColouredList(QWidget *parent, const QRect &rect, const QColor &back)
{
    auto *list = new QComboBox(parent);
    list->setGeometry(rect);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Button, back);
    list->setPalette(p);
    return list;
}

// Sets an option as the start-up does: its handler runs, also when it was set already.
void SetOption(QPushButton *option, const std::function<void()> &handler)
{
    if (option->isChecked())
        handler();
    else
        option->setChecked(true);
}

} // namespace

FindPage::FindPage(Host host, QWidget *parent) : QWidget(parent), host_(std::move(host))
{
    using namespace FindMetrics;
    setMinimumSize(kPage);

    (new QLabel(kSearchForText, this))->setGeometry(kSearchForLabel);
    fShapeType_ = new QComboBox(this);
    fShapeType_->setGeometry(kShapeType);
    (new QLabel(kWithText, this))->setGeometry(kWithLabel);
    fPoperty_ = ColouredList(this, kPoperty, kPopertyBack);
    fCriterion_ = ColouredList(this, kCriterion, kCriterionBack);
    fValue_ = ColouredList(this, kValue, kValueBack);
    fValue_->setEditable(true);
    fValue_->setInsertPolicy(QComboBox::NoInsert);
    auto *valueEdit = new TextBox(fValue_);
    fValue_->setLineEdit(valueEdit);
    valueEdit->installEventFilter(this);
    // Only an unsigned number can be typed; a paste that is none is refused, not searched for a part.
    EntryGate::GuardPastes(*valueEdit, EntryRules::Kind::Number, {kInvalidNumberText, kWarningTitle});
    // What is typed is searched as typed: no completion from the listed values.
    fValue_->setCompleter(nullptr);
    unitLabel_ = new QLabel(this);
    unitLabel_->setGeometry(kUnitLabel);
    findButton_ = new QPushButton(kGoText, this);
    findButton_->setGeometry(kFindButton);

    fShapeFlex_ = new FlexGrid(this);
    fShapeFlex_->setObjectName(QStringLiteral("fShapeFlex"));
    fShapeFlex_->setGeometry(kShapeFlex);

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    ColorStrip(this, kProfileTitle, kTitleGrey, kProfileTitleText, left)->setIndent(twips(kTitleTextLeft));
    ColorStrip(this, kDimTitle, kTitleGrey, kDimTitleText, left)->setIndent(twips(kTitleTextLeft));
    auto *profileGroup = new QButtonGroup(this);
    fProfileOption1_ = OptionButton(this, kProfileOption1, kUsProfileText, profileGroup);
    fProfileOption2_ = OptionButton(this, kProfileOption2, kSiProfileText, profileGroup);
    auto *dimGroup = new QButtonGroup(this);
    fDimOption1_ = OptionButton(this, kDimOption1, kDecimalText, dimGroup);
    fDimOption2_ = OptionButton(this, kDimOption2, kImperialText, dimGroup);

    connect(fShapeType_, &QComboBox::currentIndexChanged, this, [this] { fShapeType_Change(); });
    connect(fPoperty_, &QComboBox::currentIndexChanged, this, [this] { fPoperty_Change(); });
    connect(fCriterion_, &QComboBox::currentIndexChanged, this, [this] { fCriterion_Change(); });
    connect(fValue_, &QComboBox::editTextChanged, this, [this] { fValue_Change(); });
    connect(valueEdit, &TextBox::KeyDown, this, &FindPage::fValue_KeyDown);
    connect(valueEdit, &TextBox::KeyPress, this, &FindPage::fValue_KeyPress);
    connect(findButton_, &QPushButton::clicked, this, [this] { FindButton_Click(); });
    // An option's handler runs when the option becomes set, not when a set option is clicked again.
    auto onSet = [this](QPushButton *option, std::function<void()> handler) {
        connect(option, &QPushButton::toggled, this, [handler = std::move(handler)](bool on) {
            if (on)
                handler();
        });
    };
    onSet(fProfileOption1_, [this] { fProfileOption_Click(0); });
    onSet(fProfileOption2_, [this] { fProfileOption_Click(1); });
    onSet(fDimOption1_, [this] { fDimOption_Click(0); });
    onSet(fDimOption2_, [this] { fDimOption_Click(1); });
    connect(fShapeFlex_, &FlexGrid::SelChange, this, [this] { fShapeFlex_SelChange(); });
    connect(fShapeFlex_, &FlexGrid::MouseDown, this, &FindPage::fShapeFlex_MouseDown);
}

bool FindPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fValue_->lineEdit() && event->type() == QEvent::FocusIn)
        KeepValueBeforeEdit();
    return QWidget::eventFilter(watched, event);
}

void FindPage::RestoreOptions(int profileOption, int dimOption)
{
    SetOption(profileOption == 1 ? fProfileOption2_ : fProfileOption1_,
              [this, profileOption] { fProfileOption_Click(profileOption == 1 ? 1 : 0); });
    SetOption(dimOption == 1 ? fDimOption2_ : fDimOption1_,
              [this, dimOption] { fDimOption_Click(dimOption == 1 ? 1 : 0); });
}

void FindPage::Init_ShapeTypeList() { ::Init_ShapeTypeList(*fShapeType_); }

void FindPage::SelectCategory(int index) { SelectIndex(*fShapeType_, index); }

void FindPage::Init_CriterionList() { ReplaceListItems(*fCriterion_, Find::CriterionTexts()); }

void FindPage::RestoreCriteria()
{
    const int i = CategoryIndex();
    if (const auto c = MainSettings::IndexRule(MainSettings::Get(Key(kCriterionKey, i), QStringLiteral("0")),
                                               fCriterion_->count()))
        SelectIndex(*fCriterion_, *c);
    if (const auto p = MainSettings::IndexRule(MainSettings::Get(Key(kPopertyKey, i), QStringLiteral("0")),
                                               fPoperty_->count()))
        SelectIndex(*fPoperty_, *p);
    ShowSavedValue();
}

void FindPage::SaveCriteria() const
{
    const int i = CategoryIndex();
    if (i < 0)
        return;
    MainSettings::Save(Key(kCriterionKey, i), MainSettings::IntText(fCriterion_->currentIndex()));
    MainSettings::Save(Key(kPopertyKey, i), MainSettings::IntText(fPoperty_->currentIndex()));
    SaveValue();
}

void FindPage::SaveValue() const
{
    // A number too large for a double is no value to keep, nor is any part of it typed on the way:
    // the value before the edit began is saved instead.
    VbFormat::LeadingNumber value = VbFormat::ReadTypedNumber(fValue_->currentText());
    if (!value.inRange)
        value = VbFormat::ReadTypedNumber(valueBeforeEdit_);
    MainSettings::Save(Key(kValueKey, CategoryIndex()), VbFormat::NumberText(value.value));
}

void FindPage::KeepValueBeforeEdit()
{
    if (VbFormat::ReadTypedNumber(fValue_->currentText()).inRange)
        valueBeforeEdit_ = fValue_->currentText();
}

int FindPage::CategoryIndex() const { return fShapeType_->currentIndex(); }

void FindPage::SetStatus(const QString &text)
{
    if (host_.setStatusText)
        host_.setStatusText(text);
}

void FindPage::ReadOut(const QString &text)
{
    if (host_.readOut)
        host_.readOut(text);
}

void FindPage::SetUnitCaption()
{
    unitLabel_->setText(Assoc_Property::Property_UnitText(fPoperty_->currentText(), fProfileMode_));
    unitLabel_->adjustSize();
}

void FindPage::ShowSavedValue()
{
    const double saved = VbFormat::LeadingValue(MainSettings::Get(Key(kValueKey, CategoryIndex()), QString()));
    fValue_->setEditText(saved == 0 ? QString() : VbFormat::NumberText(saved));
    KeepValueBeforeEdit();
}

void FindPage::fShapeType_Change()
{
    findDone_ = false;
    ReadOut(Trimmed(fShapeType_->currentText()).remove(u'(').remove(u')'));
    const int i = CategoryIndex();
    Find::FillCategory(*fShapeFlex_, i, fProfileMode_, fDimMode_, false, QString(), QString(), 0);
    ReplaceListItems(*fPoperty_, Find_Fill_Property::PropertyLabels(ShapeCategory::Code(i)));
    SelectIndex(*fCriterion_, std::max(0, StoredIndex(Key(kCriterionKey, i))));
    SelectIndex(*fPoperty_, std::max(0, StoredIndex(Key(kPopertyKey, i))));
    ShowSavedValue();
}

void FindPage::fPoperty_Change()
{
    findDone_ = false;
    const int i = CategoryIndex();
    if (i >= 0)
        MainSettings::Save(Key(kPopertyKey, i), MainSettings::IntText(fPoperty_->currentIndex()));
    Refresh_FindValues();
    SetUnitCaption();
    ShowSavedValue();
}

void FindPage::fCriterion_Change()
{
    findDone_ = false;
    const int i = CategoryIndex();
    if (i < 0)
        return;
    MainSettings::Save(Key(kCriterionKey, i), MainSettings::IntText(fCriterion_->currentIndex()));
}

void FindPage::fValue_Change()
{
    findDone_ = false;
    const int i = CategoryIndex();
    if (i < 0)
        return;
    SaveValue();
}

void FindPage::fValue_KeyDown(int &keyCode, int)
{
    if (keyCode == VbKey::kReturn)
        Find_Sections();
}

void FindPage::fValue_KeyPress(int &keyAscii)
{
    keyAscii = InputFunction::DecimalKeyFilter(keyAscii, fValue_->currentText());
}

void FindPage::FindButton_Click()
{
    if (Trimmed(fValue_->currentText()).isEmpty()) {
        MsgBox(this, kIncompleteText, MsgIcon::Critical, kWarningTitle);
        return;
    }
    if (Find_Sections())
        fShapeFlex_->SetTopRow(1);
}

bool FindPage::Find_Sections()
{
    // A number too large for a double is refused as an incomplete search, never searched as 0: the
    // box takes back the value it held before the edit began (never a part of the number typed).
    const VbFormat::LeadingNumber value = VbFormat::ReadTypedNumber(fValue_->currentText());
    if (!value.inRange) {
        MsgBox(this, kIncompleteText, MsgIcon::Critical, kWarningTitle);
        fValue_->setEditText(valueBeforeEdit_);
        return false;
    }
    KeepValueBeforeEdit();
    findDone_ = true;
    const int i = CategoryIndex();
    if (i < 0 || i >= ShapeCategory::kCount)
        return true;
    Find::FillCategory(*fShapeFlex_, i, fProfileMode_, fDimMode_, true, fPoperty_->currentText(),
                       fCriterion_->currentText(), value.value);
    return true;
}

void FindPage::Refresh_FindValues()
{
    if (CategoryIndex() >= 0)
        Populate_ValueList();
    SetStatus(StatusText::kNone);
}

void FindPage::Populate_ValueList()
{
    const std::optional<std::vector<double>> values = Find::DistinctValues(ShapeCategory::Code(CategoryIndex()),
                                                                           fPoperty_->currentText(), fProfileMode_);
    // A database that cannot be read leaves the list empty: the values of the previous category or
    // property are not this one's.
    QStringList items;
    for (double v : values.value_or(std::vector<double>{}))
        items << VbFormat::NumberText(v);
    // Emptying the list empties the box too, without counting as a change of the value.
    const QSignalBlocker quiet(fValue_);
    ReplaceListItems(*fValue_, items);
    fValue_->setEditText(QString());
    KeepValueBeforeEdit();
}

void FindPage::fDimOption_Click(int mode)
{
    fDimMode_ = mode;
    if (findDone_)
        Find_Sections();
    SetStatus(StatusText::kNone);
}

void FindPage::fProfileOption_Click(int mode)
{
    fProfileMode_ = mode;
    // No feet-inch texts under the SI profile; the style chosen is kept for the US profile.
    fDimOption1_->setEnabled(mode == 0);
    fDimOption2_->setEnabled(mode == 0);
    SetUnitCaption();
    Refresh_FindValues();
    if (findDone_) {
        // The search runs again on the category's saved value rather than on the emptied box.
        ShowSavedValue();
        Find_Sections();
        return;
    }
    const bool wasOn = host_.suspendReadOut ? host_.suspendReadOut() : false;
    fShapeType_Change();
    if (host_.resumeReadOut)
        host_.resumeReadOut(wasOn);
}

void FindPage::fShapeFlex_SelChange()
{
    const std::optional<ViewAll::CellDescription> d = ViewAll::DescribeCell(*fShapeFlex_, fShapeFlex_->Row(),
                                                                            fShapeFlex_->Col());
    if (!d) {
        SetStatus(StatusText::kNone);
        return;
    }
    SetStatus(StatusText::Selection(d->status));
    ReadOut(d->spoken);
}

void FindPage::fShapeFlex_MouseDown(int button, int, double, double)
{
    // The main window marks the press as a grid selection for its copy menu.
    if (button == VbKey::kLeftButton)
        fShapeFlex_SelChange();
}
