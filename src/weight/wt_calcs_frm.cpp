/*
 * Builds and runs the type 1 weight calculator dialog. The constructor lays out the controls in
 * twips, gives each of two WeightGrid helpers (imperial and metric) a lambda over the shared unit
 * weights in State, then calls Form_Load, which fills the grids from the entry store and selects
 * the saved category. Choosing a category refills both size lists and selects the saved size.
 * Choosing a size keeps both lists on one index, saves it, rereads the unit weights and recomputes
 * every row of both grids. On close, done runs Form_QueryUnload once, saving the category, the
 * size and the lengths.
 */
#include "wt_calcs_frm.h"

#include "pagekit/main_settings.h"
#include "pagekit/page_widgets.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "platform/twips.h"
#include "shapedata/data_proc.h"
#include "shapedata/shape_category.h"
#include "shapedata/vb_format.h"
#include "weight/weight_calc.h"
#include "weight/weight_grid.h"
#include "weight/weight_metrics.h"
#include "weight/weight_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace WeightMetrics;
using VbFormat::Trimmed;

namespace {

const QColor kGrey(0x80, 0x80, 0x80);
const QColor kLightCyan(0xC0, 0xFF, 0xFF);

const QStringList kImperialHeaders{QStringLiteral("No."), QStringLiteral("PROFILE LENGTH\n(Feet-Inches)"),
                                   QStringLiteral("PROFILE WEIGHT\n(Lbs.)")};
const QStringList kMetricHeaders{QStringLiteral("No."), QStringLiteral("PROFILE LENGTH\n(Meter)"),
                                 QStringLiteral("PROFILE WEIGHT\n(Kg)")};
const QList<double> kWidths{700, 2100, 2500};
// No size column (-1), so the grids get no size list; length is column 1 and weight column 2,
// after the row-number column 0.
constexpr WeightGrid::Columns kColumns{-1, 1, 2};

// A grey horizontal rule from x1 to x2 at height y, all in twips; its height is one pixel, not
// converted from twips.
QFrame *Line(QWidget *parent, double x1, double x2, double y)
{
    auto *line = new QFrame(parent);
    line->setGeometry(twips(x1), twips(y), twips(x2 - x1), 1);
    line->setStyleSheet(QStringLiteral("background-color: #808080;"));
    return line;
}

} // namespace

// A function-local static, so the unit weights outlive any one dialog and are seen by both grids'
// lambdas and by every instance of this window.
WtCalcsFrm::Members &WtCalcsFrm::State()
{
    static Members members;
    return members;
}

WtCalcsFrm::WtCalcsFrm(QWidget *parent) : QDialog(parent)
{
    WeightWindow::SetUpFrame(*this, "WtCalcsFrm", kWidth1, kHeight1);

    // Created before the size panel and the other band controls, so those later siblings are drawn
    // above it.
    WeightWindow::Banner(this, TwipsRect(kBannerLeft1, kBannerTop, kBannerWidth1, kBannerHeight));
    Line(this, 105, 5865, 105);
    Line(this, 1575, 5865, 540);
    Line(this, 105, 5865, 1730);
    WeightWindow::Caption(this, QStringLiteral("Shape Category"), kCategoryCaptionLeft1, kCategoryCaptionTop1);
    shapeType_ = new QComboBox(this);
    shapeType_->setObjectName(QStringLiteral("ShapeType"));
    shapeType_->setGeometry(TwipsRect(kShapeTypeLeft1, kShapeTypeTop1, kShapeTypeWidth1, kListHeight));
    ColorStrip(this, TwipsRect(kProfileStripLeft, kProfileStripTop, kProfileStripWidth, kProfileStripHeight), kGrey,
               QStringLiteral("Shape Profile"));

    auto *sizePanel = new QFrame(this);
    sizePanel->setFrameShape(QFrame::Box);
    // The window's colour, not the banner below, behind the size lists.
    sizePanel->setAutoFillBackground(true);
    sizePanel->setGeometry(TwipsRect(kSizePanelLeft, kSizePanelTop, kSizePanelWidth, kSizePanelHeight));
    WeightWindow::Caption(sizePanel, QStringLiteral("Standard U.S. Profile"), kSizeCaptionLeft, kUsCaptionTop);
    WeightWindow::Caption(sizePanel, QStringLiteral("SI Equivalent Profile"), kSizeCaptionLeft, kSiCaptionTop);
    shapeSizeUS_ = new QComboBox(sizePanel);
    shapeSizeUS_->setObjectName(QStringLiteral("ShapeSizeUS"));
    shapeSizeUS_->setGeometry(TwipsRect(kSizeListLeft, kUsListTop, kSizeListWidth, kListHeight));
    shapeSizeSI_ = new QComboBox(sizePanel);
    shapeSizeSI_->setObjectName(QStringLiteral("ShapeSizeSI"));
    shapeSizeSI_->setGeometry(TwipsRect(kSizeListLeft, kSiListTop, kSizeListWidth, kListHeight));
    // Only the SI list gets the light cyan base and button colours, setting it apart from the U.S.
    // list.
    QPalette cyan = shapeSizeSI_->palette();
    cyan.setColor(QPalette::Base, kLightCyan);
    cyan.setColor(QPalette::Button, kLightCyan);
    shapeSizeSI_->setPalette(cyan);

    ssTab1_ = new QTabWidget(this);
    ssTab1_->setObjectName(QStringLiteral("SSTab1"));
    ssTab1_->setGeometry(TwipsRect(kTabLeft, kTabTop1, kTabWidth1, kTabHeight1));
    auto *imperialPage = new QWidget;
    auto *metricPage = new QWidget;
    ssTab1_->addTab(imperialPage, QStringLiteral("  Imperial Input  "));
    ssTab1_->addTab(metricPage, QStringLiteral("  Metric Input  "));
    WeightWindow::SetTabIcons(*ssTab1_);
    imperialFlex_ = new FlexGrid(imperialPage);
    imperialFlex_->setObjectName(QStringLiteral("ImperialFlex"));
    // kGridTop counts from the tab widget's top; the page begins under the strip, so e.g. 540 -
    // 480 puts the grid 60 twips into the page.
    imperialFlex_->setGeometry(TwipsRect(kGridLeft, kGridTop - kTabStripHeight, kGridWidth1, kGridHeight1));
    metricFlex_ = new FlexGrid(metricPage);
    metricFlex_->setObjectName(QStringLiteral("MetricFlex"));
    metricFlex_->setGeometry(TwipsRect(kGridLeft, kGridTop - kTabStripHeight, kGridWidth1, kGridHeight1));
    // Each page gets its own editor, so the two grids never share a floating control.
    ediTxt_ = new TextBox(imperialPage);
    ediTxt_->setObjectName(QStringLiteral("EdiTxt"));
    ediTxtA_ = new TextBox(metricPage);
    ediTxtA_->setObjectName(QStringLiteral("EdiTxtA"));

    auto *buttonPanel = new QFrame(this);
    buttonPanel->setFrameShape(QFrame::Box);
    buttonPanel->setGeometry(TwipsRect(kButtonPanelLeft1, kButtonPanelTop, kButtonPanelWidth, kButtonPanelHeight));
    clearButton_ = new QPushButton(QStringLiteral("Clear Entries"), buttonPanel);
    clearButton_->setObjectName(QStringLiteral("ClearButton"));
    clearButton_->setGeometry(TwipsRect(0, 0, kClearWidth, kButtonHeight));
    // With auto-default off neither button becomes the dialog's default, so Enter does not press
    // Clear or Exit.
    clearButton_->setAutoDefault(false);
    exitButton_ = new QPushButton(QStringLiteral("Exit"), buttonPanel);
    exitButton_->setObjectName(QStringLiteral("ExitButton"));
    exitButton_->setGeometry(TwipsRect(kClearWidth, 0, kExitWidth, kButtonHeight));
    exitButton_->setAutoDefault(false);

    // Both lambdas ignore fromList: the weight comes from State, filled by Get_ShapeUnitWeight,
    // and is empty while no size is selected even if an old value is still held.
    imperial_ = new WeightGrid(
        *imperialFlex_, *ediTxt_, nullptr, WeightGrid::Units::Imperial, kColumns,
        [this](bool) { return ChosenSize() ? State().UnitWtImperial : std::nullopt; }, this);
    metric_ = new WeightGrid(
        *metricFlex_, *ediTxtA_, nullptr, WeightGrid::Units::Metric, kColumns,
        [this](bool) { return ChosenSize() ? State().UnitWtMetric : std::nullopt; }, this);

    // Connected before Form_Load, so its setCurrentIndex runs ShapeType_Change and, through it,
    // the size handlers.
    connect(shapeType_, &QComboBox::currentIndexChanged, this, &WtCalcsFrm::ShapeType_Change);
    connect(shapeSizeUS_, &QComboBox::currentIndexChanged, this, &WtCalcsFrm::ShapeSizeUS_Change);
    connect(shapeSizeSI_, &QComboBox::currentIndexChanged, this, &WtCalcsFrm::ShapeSizeSI_Change);
    connect(clearButton_, &QPushButton::clicked, this, &WtCalcsFrm::ClearButton_Click);
    connect(exitButton_, &QPushButton::clicked, this, &WtCalcsFrm::ExitButton_Click);

    Form_Load();
}

WtCalcsFrm::~WtCalcsFrm() = default;

void WtCalcsFrm::Form_Load()
{
    imperial_->Init_Head(kImperialHeaders, kWidths);
    metric_->Init_Head(kMetricHeaders, kWidths);
    // Padding to kEntryCount lets a first opening, with nothing stored, index every row; grid row
    // r maps to entry r - 1, since row 0 is the header.
    auto &entries = WeightCalc::WtCalcEntries();
    entries.resize(WeightCalc::kEntryCount);
    for (int r = 1; r <= WeightCalc::kEntryCount; ++r) {
        // Form_QueryUnload trims the appended margin off again when it saves.
        imperialFlex_->SetTextMatrix(r, 1, Trimmed(entries[r - 1].ImperialLength) + WeightCalc::kMargin);
        metricFlex_->SetTextMatrix(r, 1, Trimmed(entries[r - 1].MetricLength) + WeightCalc::kMargin);
    }
    Init_ShapeTypeList(*shapeType_);
    // When IndexRule gives no value, setCurrentIndex is skipped and the list keeps whatever
    // selection Init_ShapeTypeList left.
    const auto index = MainSettings::IndexRule(
        MainSettings::Get(QStringLiteral("CalcWtShapeType"), QStringLiteral("0")), ShapeCategory::kCount);
    if (index)
        shapeType_->setCurrentIndex(*index);
}

void WtCalcsFrm::ShapeType_Change()
{
    // An index of -1 (nothing selected) or one past the category table is ignored, so Code is only
    // called with a valid category.
    const int category = shapeType_->currentIndex();
    if (category < 0 || category >= ShapeCategory::kCount)
        return;
    // The lists are refilled first because the saved size is checked against the new U.S. list's
    // count.
    WeightWindow::Init_ShapeSizeLists(*shapeSizeUS_, *shapeSizeSI_, ShapeCategory::Code(category));
    const auto size = MainSettings::IndexRule(MainSettings::Get(WeightWindow::SizeKey(category), QStringLiteral("0")),
                                              shapeSizeUS_->count());
    // E.g. saved "3" with ten sizes selects index 3; the lists came back unselected, so this emits
    // currentIndexChanged and ShapeSizeUS_Change does the recalculation, which is why the call
    // below runs only when no size is selected.
    if (size && *size >= 0)
        shapeSizeUS_->setCurrentIndex(*size);
    // Without a size no weight of the size before may stay in the grids.
    if (!ChosenSize())
        RecalculateRows();
}

void WtCalcsFrm::ShapeSizeUS_Change()
{
    // The SI list follows the U.S. index; ShapeSizeSI_Change then finds the indexes equal and does
    // not set the U.S. list back, which ends the exchange.
    shapeSizeSI_->setCurrentIndex(shapeSizeUS_->currentIndex());
    const int category = shapeType_->currentIndex();
    // With no category there is no key to save the size under.
    if (category >= 0)
        MainSettings::Save(WeightWindow::SizeKey(category), MainSettings::IntText(shapeSizeUS_->currentIndex()));
    RecalculateRows();
}

// Moving the current cell to each row is how CalcRowWeight is told which row to write; the unit
// weights are reread first so every row uses the new size.
void WtCalcsFrm::RecalculateRows()
{
    Get_ShapeUnitWeight();
    for (int r = 1; r <= WeightCalc::kEntryCount; ++r) {
        imperialFlex_->SetCurrentCell(r, 1);
        imperial_->CalcRowWeight(false);
        metricFlex_->SetCurrentCell(r, 1);
        metric_->CalcRowWeight(false);
    }
}

bool WtCalcsFrm::ChosenSize() const { return shapeSizeUS_->currentIndex() >= 0; }

void WtCalcsFrm::ShapeSizeSI_Change()
{
    // The guard stops the loop with ShapeSizeUS_Change, which sets this list to the same index.
    if (shapeSizeUS_->currentIndex() != shapeSizeSI_->currentIndex())
        shapeSizeUS_->setCurrentIndex(shapeSizeSI_->currentIndex());
}

void WtCalcsFrm::Get_ShapeUnitWeight()
{
    Members &m = State();
    // A size that cannot be read leaves its weights empty, never those of the size before.
    m.UnitWtImperial.reset();
    m.UnitWtMetric.reset();
    if (shapeSizeUS_->currentIndex() < 0)
        return;
    // Pipes are looked up by their SI name, other categories by the U.S. section; the lists share
    // an index, so both name the same section.
    const bool pipe = shapeType_->currentIndex() == ShapeCategory::Pipe;
    const WeightCalc::UnitWeights unit = WeightCalc::ReadUnitWeights(
        pipe ? DataProc::ShapeQuery::ByPipeSiName(shapeSizeSI_->currentText())
             : DataProc::ShapeQuery::BySection(shapeSizeUS_->currentText()));
    m.UnitWtImperial = unit.w_lb_ft;
    m.UnitWtMetric = unit.xw_kg_m;
}

void WtCalcsFrm::ClearButton_Click()
{
    // Only the grid on the visible tab is cleared; tab 0 is the imperial one.
    WeightGrid *grid = ssTab1_->currentIndex() == 0 ? imperial_ : metric_;
    grid->ClearEntries();
}

void WtCalcsFrm::done(int result)
{
    // Saving runs before QDialog::done hides the dialog and sets its result.
    Form_QueryUnload();
    QDialog::done(result);
}

void WtCalcsFrm::Form_QueryUnload()
{
    // The flag keeps the save to one run even if done is called again on the same dialog.
    if (unloaded_)
        return;
    unloaded_ = true;
    const int category = shapeType_->currentIndex();
    MainSettings::Save(QStringLiteral("CalcWtShapeType"), MainSettings::IntText(category));
    if (category >= 0)
        MainSettings::Save(WeightWindow::SizeKey(category), MainSettings::IntText(shapeSizeUS_->currentIndex()));
    auto &entries = WeightCalc::WtCalcEntries();
    // Rebuilt from scratch, so a row left blank is stored blank rather than keeping older text.
    entries.assign(WeightCalc::kEntryCount, {});
    for (int r = 1; r <= WeightCalc::kEntryCount; ++r) {
        // Only lengths are stored; weights come back on the next opening only through
        // RecalculateRows once a size is selected.
        entries[r - 1].ImperialLength = Trimmed(imperialFlex_->TextMatrix(r, 1));
        entries[r - 1].MetricLength = Trimmed(metricFlex_->TextMatrix(r, 1));
    }
}
