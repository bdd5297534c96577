/*
 * Builds and runs the type 2 weight calculator dialog, where each row names its own size. Each tab
 * page holds a grid, a floating size list and a length editor, handed to one WeightGrid; its
 * unit-weight lambda passes GetUnitWtImperial or GetUnitWtMetric either the list's current choice
 * or the row's size cell. Changing the category refills both lists and hides both grids' floating
 * controls; leaving a tab or focusing the category list hides them without committing. Form_Load
 * restores sizes, lengths and weights from the static entry store, and Form_QueryUnload writes
 * them back once on close.
 */
#include "wt_calcs_frm_a.h"

#include "pagekit/main_settings.h"
#include "pagekit/page_widgets.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "platform/twips.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "shapedata/vb_format.h"
#include "weight/weight_grid.h"
#include "weight/weight_metrics.h"
#include "weight/weight_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace WeightMetrics;
using VbFormat::Trimmed;

namespace {

const QColor kGrey(0x80, 0x80, 0x80);
// A key of its own, so this window and the type 1 window remember their categories separately.
const QString kCategoryKey = QStringLiteral("CalcWtShapeTypeA");

const QStringList kImperialHeaders{QStringLiteral("No."), QStringLiteral("PROFILE SIZE\n"),
                                   QStringLiteral("PROFILE LENGTH\n(Feet-Inches)"),
                                   QStringLiteral("PROFILE WEIGHT\n(Lbs.)")};
const QStringList kMetricHeaders{QStringLiteral("No."), QStringLiteral("PROFILE SIZE\n"),
                                 QStringLiteral("PROFILE LENGTH\n(Meter)"), QStringLiteral("PROFILE WEIGHT\n(Kg)")};
const QList<double> kWidths{700, 2350, 1700, 2000};
// Size in column 1, length in 2, weight in 3; the widths above are twips for these plus the
// row-number column.
constexpr WeightGrid::Columns kColumns{1, 2, 3};

// The grid, its size list and its length editor on one tab page.
struct TabControls {
    FlexGrid *grid;
    DropList *list;
    TextBox *editor;
};

// The tab widget takes ownership of the new page and the three controls are its children; only the
// grid is given a place here.
TabControls MakeTab(QTabWidget &tabs, const QString &caption, const char *grid, const char *list, const char *editor)
{
    auto *page = new QWidget;
    tabs.addTab(page, caption);
    TabControls c{new FlexGrid(page), new DropList(page), new TextBox(page)};
    c.grid->setObjectName(QString::fromLatin1(grid));
    c.grid->setGeometry(TwipsRect(kGridLeft, kGridTop - kTabStripHeight, kGridWidth2, kGridHeight2));
    c.list->setObjectName(QString::fromLatin1(list));
    c.editor->setObjectName(QString::fromLatin1(editor));
    return c;
}

} // namespace

// A function-local static: pipe labels read by one window stay for later ones.
WtCalcsFrmA::Members &WtCalcsFrmA::State()
{
    static Members members;
    return members;
}

// A blank label gives no weight. A label containing PIPE in any letter case is turned into its SI
// designation through State().PipeLabels, and with no match gives no weight; other labels are
// looked up as U.S. sections.
std::optional<double> WtCalcsFrmA::GetUnitWtImperial(const QString &label)
{
    const QString t = Trimmed(label);
    if (t.isEmpty())
        return std::nullopt;
    if (t.toUpper().contains(QStringLiteral("PIPE"))) {
        // Pipes are fetched by their SI designation, which is unique.
        const QString si = WeightCalc::FindPipeMetricLabel(State().PipeLabels, t);
        if (si.isEmpty())
            return std::nullopt;
        return WeightCalc::ReadUnitWeights(DataProc::ShapeQuery::ByPipeSiName(si)).w_lb_ft;
    }
    return WeightCalc::ReadUnitWeights(DataProc::ShapeQuery::BySection(t)).w_lb_ft;
}

// The metric side has no pipe branch: SI labels, pipes included, are looked up directly.
std::optional<double> WtCalcsFrmA::GetUnitWtMetric(const QString &label)
{
    const QString t = Trimmed(label);
    if (t.isEmpty())
        return std::nullopt;
    return WeightCalc::ReadUnitWeights(DataProc::ShapeQuery::BySiLabel(t)).xw_kg_m;
}

WtCalcsFrmA::WtCalcsFrmA(QWidget *parent) : QDialog(parent)
{
    WeightWindow::SetUpFrame(*this, "WtCalcsFrmA", kWidth2, kHeight2);

    WeightWindow::Banner(this, TwipsRect(kBannerLeft2, kBannerTop, kWidth2, kBannerHeight));
    // Right-aligned with the tab widget: 105 + 7200 - 2610 = 4695 twips, and the grey strip runs
    // from the tab's left edge to 60 twips short of the list, 4695 - 105 - 60 = 4530 wide.
    const double typeLeft = kTabLeft + kTabWidth2 - kShapeTypeWidth2;
    ColorStrip(this, TwipsRect(kTabLeft, kShapeTypeTop2, typeLeft - kTabLeft - 60, kListHeight), kGrey,
               QStringLiteral("Shape Category"));
    shapeType_ = new QComboBox(this);
    shapeType_->setObjectName(QStringLiteral("ShapeType"));
    shapeType_->setGeometry(TwipsRect(typeLeft, kShapeTypeTop2, kShapeTypeWidth2, kListHeight));
    // Lets eventFilter see the category list take the focus.
    shapeType_->installEventFilter(this);

    ssTab1_ = new QTabWidget(this);
    ssTab1_->setObjectName(QStringLiteral("SSTab1"));
    ssTab1_->setGeometry(TwipsRect(kTabLeft, kTabTop2, kTabWidth2, kTabHeight2));
    // Unlike type 1, each size list lives on its grid's page and serves as that grid's floating
    // list.
    const TabControls us = MakeTab(*ssTab1_, QStringLiteral("  Standard U.S. Profile  "), "ImperialFlex", "ShapeSizeUS",
                                   "EdiTxt");
    const TabControls si = MakeTab(*ssTab1_, QStringLiteral("  SI Equivalent Profile  "), "MetricFlex", "ShapeSizeSI",
                                   "EdiTxtA");
    WeightWindow::SetTabIcons(*ssTab1_);
    imperialFlex_ = us.grid;
    shapeSizeUS_ = us.list;
    ediTxt_ = us.editor;
    metricFlex_ = si.grid;
    shapeSizeSI_ = si.list;
    ediTxtA_ = si.editor;

    // Right-aligned with the tab widget: 105 + 7200 - 1500 - 1450 = 4355 twips.
    const double buttonsLeft = kTabLeft + kTabWidth2 - kClearWidth - kExitWidth;
    clearButton_ = new QPushButton(QStringLiteral("Clear Entries"), this);
    clearButton_->setObjectName(QStringLiteral("ClearButton"));
    clearButton_->setGeometry(TwipsRect(buttonsLeft, kButtonPanelTop, kClearWidth, kButtonHeight));
    clearButton_->setAutoDefault(false);
    exitButton_ = new QPushButton(QStringLiteral("Exit"), this);
    exitButton_->setObjectName(QStringLiteral("ExitButton"));
    exitButton_->setGeometry(TwipsRect(buttonsLeft + kClearWidth, kButtonPanelTop, kExitWidth, kButtonHeight));
    exitButton_->setAutoDefault(false);

    imperial_ = new WeightGrid(
        *imperialFlex_, *ediTxt_, shapeSizeUS_, WeightGrid::Units::Imperial, kColumns,
        [this](bool fromList) {
            return GetUnitWtImperial(fromList ? shapeSizeUS_->currentText()
                                              : imperialFlex_->TextMatrix(imperialFlex_->Row(), 1));
        },
        this);
    metric_ = new WeightGrid(
        *metricFlex_, *ediTxtA_, shapeSizeSI_, WeightGrid::Units::Metric, kColumns,
        [this](bool fromList) {
            return GetUnitWtMetric(fromList ? shapeSizeSI_->currentText()
                                            : metricFlex_->TextMatrix(metricFlex_->Row(), 1));
        },
        this);

    connect(shapeType_, &QComboBox::currentIndexChanged, this, &WtCalcsFrmA::ShapeType_Change);
    // currentChanged reports the new tab, so the tab being left is kept in shownTab_ and handed
    // over before it is updated.
    connect(ssTab1_, &QTabWidget::currentChanged, this, [this](int tab) {
        SSTab1_Click(shownTab_);
        shownTab_ = tab;
    });
    connect(clearButton_, &QPushButton::clicked, this, &WtCalcsFrmA::ClearButton_Click);
    connect(exitButton_, &QPushButton::clicked, this, &WtCalcsFrmA::ExitButton_Click);

    Form_Load();
}

WtCalcsFrmA::~WtCalcsFrmA() = default;

void WtCalcsFrmA::Init_PipeLabels()
{
    // A failed read keeps whatever labels an earlier window stored.
    if (auto labels = WeightCalc::ReadPipeLabels())
        State().PipeLabels = std::move(*labels);
}

void WtCalcsFrmA::Form_Load()
{
    Init_PipeLabels();
    imperial_->Init_Head(kImperialHeaders, kWidths);
    metric_->Init_Head(kMetricHeaders, kWidths);
    auto &entries = WeightCalc::WtCalcEntriesA();
    entries.resize(WeightCalc::kEntryCount);
    for (int r = 1; r <= WeightCalc::kEntryCount; ++r) {
        const WeightCalc::WtCalcEntryA &e = entries[r - 1];
        // Size texts get no margin, unlike the length and weight columns.
        imperialFlex_->SetTextMatrix(r, 1, Trimmed(e.SizeUS));
        metricFlex_->SetTextMatrix(r, 1, Trimmed(e.SizeSI));
        imperialFlex_->SetTextMatrix(r, 2, Trimmed(e.ImperialLength) + WeightCalc::kMargin);
        // Weights are restored as stored text, not recalculated, so each row shows the weight from
        // its last commit.
        imperialFlex_->SetTextMatrix(r, 3, Trimmed(e.ImperialWeight) + WeightCalc::kMargin);
        metricFlex_->SetTextMatrix(r, 2, Trimmed(e.MetricLength) + WeightCalc::kMargin);
        metricFlex_->SetTextMatrix(r, 3, Trimmed(e.MetricWeight) + WeightCalc::kMargin);
    }
    Init_ShapeTypeList(*shapeType_);
    const auto index = MainSettings::IndexRule(MainSettings::Get(kCategoryKey, QStringLiteral("0")),
                                               ShapeCategory::kCount);
    if (index)
        shapeType_->setCurrentIndex(*index);
}

void WtCalcsFrmA::ShapeType_Change()
{
    // An out-of-range category leaves the size lists as they are but still hides both grids'
    // floating controls.
    const int category = shapeType_->currentIndex();
    if (category >= 0 && category < ShapeCategory::kCount) {
        WeightWindow::Init_ShapeSizeLists(*shapeSizeUS_, *shapeSizeSI_, ShapeCategory::Code(category));
    }
    // Drops any open list or editor that may still show a size of the old category.
    imperial_->HideFloating();
    metric_->HideFloating();
}

bool WtCalcsFrmA::eventFilter(QObject *watched, QEvent *event)
{
    // The category list taking the focus drops an open size list without its choice.
    if (watched == shapeType_ && event->type() == QEvent::FocusIn) {
        imperial_->HideFloating();
        metric_->HideFloating();
    }
    // The base result is returned, so the focus event still reaches the list.
    return QDialog::eventFilter(watched, event);
}

// The tab being left has its floating controls hidden without committing them.
void WtCalcsFrmA::SSTab1_Click(int previousTab) { (previousTab == 0 ? imperial_ : metric_)->HideFloating(); }

// Clears only the grid on the visible tab; tab 0 is the U.S. one.
void WtCalcsFrmA::ClearButton_Click() { (ssTab1_->currentIndex() == 0 ? imperial_ : metric_)->ClearEntries(); }

void WtCalcsFrmA::done(int result)
{
    // Saving runs before QDialog::done hides the dialog.
    Form_QueryUnload();
    QDialog::done(result);
}

void WtCalcsFrmA::Form_QueryUnload()
{
    // Runs once per dialog even if done comes again.
    if (unloaded_)
        return;
    unloaded_ = true;
    MainSettings::Save(kCategoryKey, MainSettings::IntText(shapeType_->currentIndex()));
    auto &entries = WeightCalc::WtCalcEntriesA();
    // Rebuilt from the grids, six texts per row, each trimmed as Form_Load trimmed it on the way
    // in; blank rows are stored blank.
    entries.assign(WeightCalc::kEntryCount, {});
    for (int r = 1; r <= WeightCalc::kEntryCount; ++r) {
        WeightCalc::WtCalcEntryA &e = entries[r - 1];
        e.SizeUS = Trimmed(imperialFlex_->TextMatrix(r, 1));
        e.SizeSI = Trimmed(metricFlex_->TextMatrix(r, 1));
        e.ImperialLength = Trimmed(imperialFlex_->TextMatrix(r, 2));
        e.MetricLength = Trimmed(metricFlex_->TextMatrix(r, 2));
        e.ImperialWeight = Trimmed(imperialFlex_->TextMatrix(r, 3));
        e.MetricWeight = Trimmed(metricFlex_->TextMatrix(r, 3));
    }
}
