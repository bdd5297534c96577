/*
 * Builds and drives the weld tab. The constructor lays out the configuration list, picture,
 * parameter grid with its floating editor, segment-length box, log, C box and buttons, and wires
 * their signals. Choosing a configuration stores the grid's value column under the old number and
 * loads the new one's. Edits are made in ediTxtA_ and committed when the cell is left. Start and
 * Resume both go through RunSteps, which calls Run_WeldIteration synchronously. While the run
 * yields, Stop, Clear Display or a close only set stopRequested_, runAbandoned_ or closing_, and
 * the run reads these flags when it returns.
 */
#include "weld_page.h"

#include "connection/connection_metrics.h"
#include "connection/event_yield.h"
#include "connection/weld_configs.h"
#include "pagekit/entry_gate.h"
#include "pagekit/main_settings.h"
#include "pagekit/page_widgets.h"
#include "pagekit/tab_page.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "platform/focus_mark.h"
#include "platform/message_box.h"
#include "platform/vb_keys.h"
#include "shapedata/flex_procedures.h"
#include "shapedata/key_filters.h"
#include "shapedata/vb_format.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSvgWidget>
#include <QTextEdit>

#include <cmath>

using namespace ConnectionMetrics;
using VbFormat::Trimmed;

namespace {

// Rows 0 to 3 are the inputs L, kL, aL and the angle, in the order Run_WeldIteration reads into
// values[]. Rows 4 and 5 hold the derived centroid distances.
constexpr int kRows = 6;
constexpr int kInputRows = 4;
constexpr int kRowXL = 4, kRowYL = 5;

// Input captions are red and derived captions blue; the xL and yL values are red.
const QColor kStripGrey(0x40, 0x40, 0x40);
const QColor kStripBlue(0, 0, 0x80);
const QColor kRed(0xFF, 0, 0);
const QColor kBlue(0, 0, 0xFF);

const QString kCaptions[kRows] = {
    QStringLiteral("   Base Length, L"),        QStringLiteral("   Length, kL"),
    QStringLiteral("   Eccentricity, aL"),      QStringLiteral("   Load Rotation Angle,  \u00D8"),
    QStringLiteral("   Centroid Distance, xL"), QStringLiteral("   Centroid Distance, yL"),
};
// The combo index picks the same index in kSegmentsPerUnitChoices, which is why Run_WeldIteration
// accepts only indices 0 to 3.
const QString kStripEntries[4] = {QStringLiteral("  1/4\""), QStringLiteral("  1/8\""), QStringLiteral("  1/16\""),
                                  QStringLiteral("  1/32\"")};

const QString kMidpoint = QStringLiteral("             Midpoint");
// The Stop button's text doubles as state: StopIterationButton_Click and StopIfRunning branch on
// kStop versus kResume.
const QString kStop = QStringLiteral("Stop Iteration");
const QString kResume = QStringLiteral("Resume Iteration");
const QString kWarning = QStringLiteral("Warning:");
// Used only to compare old and new values at three decimals when deciding whether an edit changed
// anything.
constexpr QStringView kFixed3 = u"0.000";

QString ConfigText(int n) { return QStringLiteral("Weld Configuration ") + QString::number(n); }
// For n = 3 this gives ":/welds/weld3.svg", used for both the list icon and the large picture.
QString PicturePath(int n) { return QStringLiteral(":/welds/weld%1.svg").arg(n); }

// Only the Text role is replaced, so the C box can switch between red and black without losing the
// rest of its palette.
void SetTextColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

} // namespace

// Creates the child widgets at fixed geometries; their contents are filled later by
// Initialize_WeldRoutines and the Restore calls.
WeldPage::WeldPage(PageHost host, QWidget *parent) : QWidget(parent), host_(std::move(host))
{
    ColorStrip(this, kWeldListHeading, kStripGrey, QStringLiteral("Weld Configurations"));
    weldView_ = new QListWidget(this);
    weldView_->setObjectName(QStringLiteral("WeldView"));
    weldView_->setGeometry(kWeldView);
    FitToWidth(ColorStrip(this, kWeldReference, kStripGrey, QStringLiteral("Reference:  AISC 13th Edition")));

    weldImage_ = new QSvgWidget(this);
    weldImage_->setObjectName(QStringLiteral("WeldImage"));
    weldImage_->setGeometry(kWeldImage);
    QLabel *parameters = ColorStrip(this, kParamHeading, kStripGrey, QStringLiteral("Parameters:"));
    // The elapsed-time label sits inside the Parameters strip, right-aligned with a 4 px margin
    // and sharing the strip's colours.
    elapsedIndicator_ = new QLabel(parameters);
    elapsedIndicator_->setObjectName(QStringLiteral("ElapsedIndicator"));
    elapsedIndicator_->setGeometry(parameters->rect().adjusted(0, 0, -4, 0));
    elapsedIndicator_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    elapsedIndicator_->setPalette(parameters->palette());
    weldFlex_ = new FlexGrid(this);
    weldFlex_->setObjectName(QStringLiteral("WeldFlex"));
    weldFlex_->setGeometry(kWeldFlex);
    // Tab is passed to the key handlers, which test for VbKey::kTab themselves.
    weldFlex_->SetTabKeyToHandlers(true);
    ediTxtA_ = new TextBox(this);
    ediTxtA_->setObjectName(QStringLiteral("EdiTxtA"));
    ediTxtA_->setFrame(false);
    ediTxtA_->setAlignment(Qt::AlignCenter);
    ediTxtA_->SetTabKeyToHandlers(true);
    // When the editor hides, the focus goes back to the grid.
    ediTxtA_->SetFocusOnHide(weldFlex_);
    ediTxtA_->hide();
    // Pasted text is checked as a number, and the page warns when it is refused.
    EntryGate::GuardPastes(*ediTxtA_, EntryRules::Kind::Number, {kInvalidNumberText, kWarning});

    FitToWidth(ColorStrip(this, kStripHeading, kStripGrey, QStringLiteral("Weld Segment Iteration Length")));
    weldStripBox_ = new QComboBox(this);
    weldStripBox_->setObjectName(QStringLiteral("WeldStripBox"));
    weldStripBox_->setGeometry(kWeldStripBox);
    // Read-only, the log has no caret: it marks its edge while it has the focus.
    iterationDisplayBox_ = new FocusMarkedBox<QTextEdit>(this);
    iterationDisplayBox_->setObjectName(QStringLiteral("IterationDisplayBox"));
    iterationDisplayBox_->setGeometry(kLogBox);
    iterationDisplayBox_->setReadOnly(true);
    FitToWidth(ColorStrip(this, kCHeading, kStripBlue, QStringLiteral("Weld Group Coefficient,  C")));
    cBox_ = new QLineEdit(this);
    cBox_->setObjectName(QStringLiteral("CBox"));
    cBox_->setGeometry(kCBox);
    cBox_->setReadOnly(true);
    cBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    clearDisplayButton_ = new QPushButton(QStringLiteral("Clear Display"), this);
    clearDisplayButton_->setGeometry(kClearDisplayButton);
    stopIterationButton_ = new QPushButton(kStop, this);
    stopIterationButton_->setGeometry(kStopButton);
    stopIterationButton_->setEnabled(false);
    startIterationButton_ = new QPushButton(QStringLiteral("Start Iteration"), this);
    startIterationButton_->setGeometry(kStartButton);

    connect(weldView_, &QListWidget::itemClicked, this, &WeldPage::WeldView_ItemClick);
    // An arrow key, Home or End that moves the highlight chooses that configuration as a click
    // does; otherwise the list would show one configuration while the page computes another. A
    // mouse press is left to the click above.
    connect(weldView_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *current) {
        if (current && QApplication::mouseButtons() == Qt::NoButton)
            WeldView_ItemClick(current);
    });
    connect(weldStripBox_, &QComboBox::currentIndexChanged, this, &WeldPage::WeldStripBox_Change);
    connect(clearDisplayButton_, &QPushButton::clicked, this, &WeldPage::ClearDisplayButton_Click);
    connect(stopIterationButton_, &QPushButton::clicked, this, &WeldPage::StopIterationButton_Click);
    connect(startIterationButton_, &QPushButton::clicked, this, &WeldPage::StartIterationButton_Click);
    connect(weldFlex_, &FlexGrid::KeyPress, this, &WeldPage::WeldFlex_KeyPress);
    connect(weldFlex_, &FlexGrid::KeyDown, this, &WeldPage::WeldFlex_KeyDown);
    connect(weldFlex_, &FlexGrid::DblClick, this, &WeldPage::WeldFlex_DblClick);
    connect(weldFlex_, &FlexGrid::LeaveCell, this, &WeldPage::WeldFlex_LeaveCell);
    connect(weldFlex_, &FlexGrid::Scroll, this, &WeldPage::WeldFlex_Scroll);
    connect(ediTxtA_, &TextBox::KeyPress, this, &WeldPage::EdiTxtA_KeyPress);
    connect(ediTxtA_, &TextBox::KeyDown, this, &WeldPage::EdiTxtA_KeyDown);
    // Losing focus commits the editor exactly as leaving the cell does.
    connect(ediTxtA_, &TextBox::LostFocus, this, &WeldPage::WeldFlex_LeaveCell);
}

// Must run before RestoreWeldStrip and RestoreWeldConfig, which select entries these lists and the
// grid must already hold.
void WeldPage::Initialize_WeldRoutines()
{
    Initialize_WeldView();
    Initialize_WeldStripBox();
    Initialize_WeldFlex();
}

void WeldPage::Initialize_WeldView()
{
    weldView_->clear();
    weldView_->setViewMode(QListView::IconMode);
    weldView_->setIconSize(QSize(kWeldIconPx, kWeldIconPx));
    weldView_->setResizeMode(QListView::Adjust);
    weldView_->setMovement(QListView::Static);
    weldView_->setWordWrap(true);
    // Row n-1 is configuration n; WeldView_ItemClick and RestoreWeldConfig rely on this offset.
    for (int n = 1; n <= WeldFunctions::kWeldConfigCount; ++n)
        new QListWidgetItem(QIcon(PicturePath(n)), ConfigText(n), weldView_);
}

void WeldPage::Initialize_WeldStripBox()
{
    // Blocked, so refilling does not overwrite weldStripIndex_ through WeldStripBox_Change; index
    // -1 leaves no choice until RestoreWeldStrip.
    const QSignalBlocker quiet(weldStripBox_);
    weldStripBox_->clear();
    for (const QString &entry : kStripEntries)
        weldStripBox_->addItem(entry);
    weldStripBox_->setCurrentIndex(-1);
}

void WeldPage::Initialize_WeldFlex()
{
    weldFlex_->Clear();
    weldFlex_->SetRows(kRows);
    weldFlex_->SetCols(2);
    weldFlex_->SetFixedRows(0);
    weldFlex_->SetFixedCols(1);
    weldFlex_->SetRowHeightMin(kWeldFlexRowMin);
    weldFlex_->SetColWidth(0, kWeldFlexCaptionWidth);
    weldFlex_->SetColWidth(1, kWeldFlexValueWidth);
    weldFlex_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    weldFlex_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < kRows; ++r) {
        weldFlex_->SetCellAlignment(r, 0, Qt::AlignLeft | Qt::AlignVCenter);
        weldFlex_->SetTextMatrix(r, 0, kCaptions[r]);
        weldFlex_->SetCellForeColor(r, 0, r < kInputRows ? kRed : kBlue);
    }
    weldFlex_->SetCellForeColor(kRowXL, 1, kRed);
    weldFlex_->SetCellForeColor(kRowYL, 1, kRed);
    // The starting cell is the yL value, which is not an input cell, so no editor opens until the
    // user moves.
    weldFlex_->SetCurrentCell(kRowYL, 1);
}

void WeldPage::RestoreWeldStrip(const QString &stored)
{
    // No index, or a negative one, falls back to entry 1.
    if (const auto index = MainSettings::IndexRule(stored, weldStripBox_->count()); index && *index >= 0)
        weldStripBox_->setCurrentIndex(*index);
    else // keep a valid segment length: the stored default
        weldStripBox_->setCurrentIndex(1);
    // Called directly because setCurrentIndex emits no signal when the index is unchanged, and
    // weldStripIndex_ must still follow the box.
    WeldStripBox_Change();
}

void WeldPage::RestoreWeldConfig(const QString &stored)
{
    // A stored "9.6" rounds to 10, which is out of range, so configuration 1 is used.
    const double n = VbFormat::RoundHalfEven(VbFormat::LeadingValue(stored));
    // Out of range only after a damaged setting: the first configuration then.
    weldConfig_ = n >= 1 && n <= WeldFunctions::kWeldConfigCount ? static_cast<int>(n) : 1;
    {
        // Blocked so the currentItemChanged handler does not run the click path, with its status
        // text and read-out, during start-up.
        const QSignalBlocker quiet(weldView_);
        weldView_->setCurrentRow(weldConfig_ - 1);
    }
    Update_WeldCentroid();
    Show_WeldImage(weldConfig_);
}

void WeldPage::SaveWeldChoices()
{
    // These two values are what RestoreWeldStrip and RestoreWeldConfig read back.
    MainSettings::Save(QStringLiteral("WeldStrip"), MainSettings::IntText(weldStripIndex_));
    MainSettings::Save(QStringLiteral("WeldView"), MainSettings::IntText(weldConfig_));
}

void WeldPage::CloseRequested()
{
    // closing_ makes RunSteps, ShowStep and Run_WeldIteration return without touching widgets;
    // stopRequested_ makes the yield hook end the run.
    closing_ = true;
    stopRequested_ = true;
}

QString WeldPage::SelectionText() const { return StatusText::Selection(ConfigText(weldConfig_)); }

void WeldPage::StopIfRunning()
{
    // Acts only when the button reads Stop and is enabled, as RunSteps leaves it for a run. A
    // Resume button or a disabled one is left alone.
    if (stopIterationButton_->text() == kStop && stopIterationButton_->isEnabled())
        StopIterationButton_Click();
}

void WeldPage::WeldStripBox_Change() { weldStripIndex_ = weldStripBox_->currentIndex(); }

// ---- configuration choice

void WeldPage::WeldView_ItemClick(QListWidgetItem *item)
{
    if (!item)
        return;
    host_.setStatusText(StatusText::Selection(item->text()));
    host_.readOut(Trimmed(item->text()));
    // weldConfig_ is 0 until a configuration is restored, so nothing is stored before then.
    if (weldConfig_ >= 1 && weldConfig_ <= WeldFunctions::kWeldConfigCount)
        for (int r = 0; r < kRows; ++r)
            weldParams_[weldConfig_][r] = weldFlex_->TextMatrix(r, 1);
    const int chosen = weldView_->row(item) + 1;
    // Clicking the configuration already shown keeps the result and log; any other choice clears
    // both.
    if (chosen != weldConfig_) {
        ClearResults();
        ClearDisplayButton_Click();
    }
    weldConfig_ = chosen;
    // A configuration never shown before loads empty strings from its default slot.
    for (int r = 0; r < kRows; ++r)
        weldFlex_->SetTextMatrix(r, 1, weldParams_[weldConfig_][r]);
    Show_WeldImage(weldConfig_);
    Update_WeldCentroid();
}

void WeldPage::Show_WeldImage(int n)
{
    // Emptied first, so a number out of range leaves the picture blank instead of showing the
    // previous one.
    weldImage_->load(QByteArray());
    if (n >= 1 && n <= WeldFunctions::kWeldConfigCount)
        weldImage_->load(PicturePath(n));
}

void WeldPage::Update_WeldCentroid()
{
    const int n = weldConfig_;
    if (n < 1 || n > WeldFunctions::kWeldConfigCount)
        return;
    // Configurations 1 to 5 show Midpoint for xL and 1 to 7 for yL. The others start blank until
    // computed.
    weldFlex_->SetTextMatrix(kRowXL, 1, n <= 5 ? kMidpoint : QString());
    weldFlex_->SetTextMatrix(kRowYL, 1, n <= 7 ? kMidpoint : QString());
    const QString l = weldFlex_->TextMatrix(0, 1), k = weldFlex_->TextMatrix(1, 1);
    // For n = 6 or 7 only xL is computed and yL keeps Midpoint; for 8 and 9 both are computed. A
    // blank L or kL leaves the presets.
    if (n <= 5 || Trimmed(l).isEmpty() || Trimmed(k).isEmpty())
        return;
    const WeldFunctions::WeldCentroid c = WeldFunctions::WeldGroup_Centroid(n, VbFormat::LeadingValue(l),
                                                                            VbFormat::LeadingValue(k));
    if (!c.valid) // L of 0: the presets stay
        return;
    weldFlex_->SetTextMatrix(kRowXL, 1, VbFormat::Format(c.xL, VbFormat::kFixed3Wide));
    if (n >= 8)
        weldFlex_->SetTextMatrix(kRowYL, 1, VbFormat::Format(c.yL, VbFormat::kFixed3Wide));
}

// ---- parameter grid

void WeldPage::ModifyTextWeld(QLineEdit &box)
{
    const VbFormat::LeadingNumber number = VbFormat::ReadTypedNumber(box.text());
    // Blank text, or a number refused as out of range, is left exactly as typed.
    if (!Trimmed(box.text()).isEmpty() && number.inRange)
        box.setText(VbFormat::Format(number.value, VbFormat::kFixed3Wide));
}

bool WeldPage::InputCell() const
{
    // Only column 1 of rows 0 to 3 accepts edits; the centroid rows are derived.
    return weldFlex_->Col() == 1 && weldFlex_->Row() >= 0 && weldFlex_->Row() < kInputRows;
}

// While a run goes on "Clear Display" is disabled and the grid takes no edit.
bool WeldPage::Editable() const { return clearDisplayButton_->isEnabled(); }

void WeldPage::WeldFlex_KeyPress(int &keyAscii)
{
    if (!Editable() || keyAscii == VbKey::kEscape || !InputCell())
        return;
    // The filter returns 0 for a refused key; an accepted key opens the editor with that key.
    const int key = InputFunction::NumericKeyFilter(keyAscii);
    if (key == 0)
        return;
    FlexProcedures::ShowCellEditor(*weldFlex_, *ediTxtA_, key, true);
    if (key == VbKey::kTab) // as on the bolt grid: a cell opened by Tab is taken whole
        ediTxtA_->selectAll();
}

void WeldPage::WeldFlex_KeyDown(int &keyCode, int)
{
    if (!Editable() || !InputCell())
        return;
    if (keyCode == VbKey::kF2) {
        FlexProcedures::ShowCellEditor(*weldFlex_, *ediTxtA_, VbKey::kSpace, true);
    } else if (keyCode == VbKey::kDelete) {
        // Clears both the cell and the hidden editor, so the editor cannot commit stale text
        // afterwards.
        weldFlex_->SetTextMatrix(weldFlex_->Row(), 1, QString());
        ediTxtA_->setText(QString());
    }
}

void WeldPage::WeldFlex_DblClick()
{
    if (Editable() && InputCell())
        FlexProcedures::ShowCellEditor(*weldFlex_, *ediTxtA_, VbKey::kSpace, true);
}

void WeldPage::WeldFlex_LeaveCell()
{
    // committing_ stops re-entry: hiding the editor returns the focus to the grid, and the
    // LostFocus signal is connected back to this slot.
    if (!Editable() || committing_)
        return;
    // Leaving a non-input cell only refreshes the centroid rows.
    if (!InputCell()) {
        Update_WeldCentroid();
        return;
    }
    if (!ediTxtA_->isVisible())
        return;
    committing_ = true;
    // The range check comes first, so a refused value is replaced by the cell's old text before
    // formatting and writing back.
    RefuseOutOfRange();
    ModifyTextWeld(*ediTxtA_);
    weldFlex_->SetTextMatrix(weldFlex_->Row(), 1, ediTxtA_->text());
    ediTxtA_->hide();
    committing_ = false;
    Update_WeldCentroid();
}

void WeldPage::WeldFlex_Scroll()
{
    // ShowCellEditor is called again for the open editor after the grid scrolls.
    if (Editable() && InputCell() && ediTxtA_->isVisible())
        FlexProcedures::ShowCellEditor(*weldFlex_, *ediTxtA_, VbKey::kSpace, false);
}

void WeldPage::RefuseOutOfRange()
{
    // The cell's committed text is what the editor falls back to.
    EntryGate::RefuseAtCommit(*ediTxtA_, EntryRules::Kind::Number, weldFlex_->TextMatrix(weldFlex_->Row(), 1),
                              committing_, {kInvalidNumberText, kWarning});
}

void WeldPage::EdiTxtA_KeyPress(int &keyAscii)
{
    // The filter sees the current text, so it can judge each key against what is already typed,
    // and may change the key or zero it.
    keyAscii = InputFunction::DecimalKeyFilter(keyAscii, ediTxtA_->text());
}

void WeldPage::EdiTxtA_KeyDown(int &keyCode, int shift)
{
    const int code = keyCode;
    // Left leaves only with the caret at 0 and Right only at the end: with "12.5" and the caret at
    // 4, Right leaves the cell.
    const bool leaving = code == VbKey::kReturn || code == VbKey::kTab || code == VbKey::kUp || code == VbKey::kDown
                         || (code == VbKey::kLeft && ediTxtA_->cursorPosition() == 0)
                         || (code == VbKey::kRight && ediTxtA_->cursorPosition() >= ediTxtA_->text().size());
    // Refused before the value is compared and committed: it changes nothing.
    if (leaving)
        RefuseOutOfRange();
    // "2" and "2.0001" both become "2.000", so that edit does not count as a change and keeps the
    // results.
    const auto rounded = [](const QString &text) { return VbFormat::Format(VbFormat::LeadingValue(text), kFixed3); };
    const bool changed = rounded(ediTxtA_->text())
                         != rounded(weldFlex_->TextMatrix(weldFlex_->Row(), weldFlex_->Col()));
    bool leaves = false;
    switch (code) {
    case VbKey::kReturn:
    case VbKey::kTab:
        ModifyTextWeld(*ediTxtA_);
        if (code == VbKey::kTab) {
            // Tab moves within rows 0 to 3 of column 1 and commits through the WeldFlex_LeaveCell
            // callback.
            Launcher::Flex_TabKey(*weldFlex_, {0, kInputRows - 1, 1, 1}, shift, [this] { WeldFlex_LeaveCell(); });
        } else {
            // Return navigates first and then commits the cell.
            Launcher::Flex_KeyNavigate(*weldFlex_, *ediTxtA_, code, shift);
            WeldFlex_LeaveCell();
        }
        // A zero key code marks the key as handled.
        keyCode = 0;
        leaves = true;
        break;
    case VbKey::kLeft:
    case VbKey::kRight:
        if (!leaving) // the caret only moves
            return;
        leaves = true;
        break;
    case VbKey::kUp:
    case VbKey::kDown:
        leaves = true;
        break;
    default:
        break;
    }
    // Other keys are handed to the grid navigation; a leaving arrow or Escape is zeroed first.
    if (code != VbKey::kReturn && code != VbKey::kTab) {
        if (leaves || code == VbKey::kEscape)
            keyCode = 0;
        Launcher::Flex_KeyNavigate(*weldFlex_, *ediTxtA_, code, shift);
    }
    // A changed value gives up the result on show and a stopped run's resumability.
    if (changed && leaves) {
        ClearResults();
        ClearDisplayButton_Click();
    }
}

// ---- run

void WeldPage::ClearResults()
{
    // Unlike ClearDisplayButton_Click, this also empties C but leaves the buttons and resume state
    // as they are.
    cBox_->clear();
    iterationDisplayBox_->clear();
    elapsedIndicator_->clear();
}

void WeldPage::ClearDisplayButton_Click()
{
    // A run still ending after a stop belongs to what was on show: it leaves nothing behind.
    if (running_)
        runAbandoned_ = true;
    // Whatever was cleared cannot be resumed: the button goes back to a disabled Stop.
    resumeIteration_ = false;
    stopIterationButton_->setText(kStop);
    stopIterationButton_->setEnabled(false);
    iterationDisplayBox_->clear();
    elapsedIndicator_->clear();
}

void WeldPage::StartIterationButton_Click()
{
    // Start can be clicked again while the run yields; a second run is refused.
    if (running_)
        return;
    resumeIteration_ = false;
    RunSteps();
}

void WeldPage::StopIterationButton_Click()
{
    if (stopIterationButton_->text() == kResume) {
        // A resume pressed while the stopped run still ends is ignored: one run at a time.
        if (running_)
            return;
        // Resume runs with resumeIteration_ set, so Run_WeldIteration passes the saved centre and
        // mirroring.
        stopIterationButton_->setText(kStop);
        stopIterationButton_->setEnabled(true);
        resumeIteration_ = true;
        stopRequested_ = false;
        RunSteps();
        return;
    }
    // A stop only sets flags; the run ends at its next yield. The controls are re-enabled now, so
    // a clear or another configuration chosen meanwhile sets runAbandoned_.
    stopIterationButton_->setText(kResume);
    resumeIteration_ = false;
    stopRequested_ = true;
    clearDisplayButton_->setEnabled(true);
    weldStripBox_->setEnabled(true);
    weldView_->setEnabled(true);
    stopIterationButton_->setEnabled(true);
}

void WeldPage::RunSteps()
{
    weldFlex_->SetTopRow(0);
    // Disabling the focused Start button would hand the focus to the next window control (a tab
    // button); it goes to Stop instead, and back to the page when the run ends.
    const bool focusInPage = isAncestorOf(QApplication::focusWidget());
    stopIterationButton_->setEnabled(true);
    stopIterationButton_->setText(kStop);
    if (startIterationButton_->hasFocus())
        stopIterationButton_->setFocus();
    clearDisplayButton_->setEnabled(false);
    weldStripBox_->setEnabled(false);
    weldView_->setEnabled(false);
    startIterationButton_->setEnabled(false);
    // The page can be destroyed while the run yields; after that no member is touched.
    QPointer<WeldPage> alive(this);
    running_ = true;
    runAbandoned_ = false;
    Run_WeldIteration();
    if (!alive)
        return;
    running_ = false;
    // On closing, the controls stay disabled.
    if (closing_)
        return;
    clearDisplayButton_->setEnabled(true);
    weldStripBox_->setEnabled(true);
    weldView_->setEnabled(true);
    startIterationButton_->setEnabled(true);
    // The focus is brought back only if it was in the page before the run and has since left it.
    if (focusInPage && !isAncestorOf(QApplication::focusWidget()))
        startIterationButton_->setFocus();
}

void WeldPage::AppendLog(const QString &text)
{
    // The caret is moved to the end first, so the text is appended even if the user clicked
    // elsewhere in the read-only log.
    QTextCursor end = iterationDisplayBox_->textCursor();
    end.movePosition(QTextCursor::End);
    iterationDisplayBox_->setTextCursor(end);
    iterationDisplayBox_->insertPlainText(text);
    // The newest line shows, the closing text's last one included.
    iterationDisplayBox_->ensureCursorVisible();
}

void WeldPage::ShowStep(double x0, double y0, double scale, bool computed)
{
    if (closing_ || runAbandoned_)
        return;
    // Judged before any wipe, as Show_IterationStep expects.
    const bool blank = Trimmed(iterationDisplayBox_->toPlainText()).isEmpty();
    const WeldFunctions::LogUpdate u = WeldFunctions::Show_IterationStep(clock_, QDateTime::currentMSecsSinceEpoch(),
                                                                         blank, x0, y0, scale, computed);
    if (u.wipe)
        iterationDisplayBox_->setPlainText(u.wipeText);
    AppendLog(u.append);
    elapsedIndicator_->setText(u.elapsedCaption);
}

void WeldPage::Run_WeldIteration()
{
    const int index = weldStripBox_->currentIndex();
    // With no entry chosen, the previous segmentsPerUnit_ (8 at first) is kept.
    if (index >= 0 && index < 4)
        segmentsPerUnit_ = WeldFunctions::kSegmentsPerUnitChoices[index];
    double values[kInputRows];
    for (int r = 0; r < kInputRows; ++r) {
        const QString text = weldFlex_->TextMatrix(r, 1);
        // A blank input stops the run before it starts, with a message, and the Stop button is
        // disabled.
        if (Trimmed(text).isEmpty()) {
            MsgBox(this, QStringLiteral("Incomplete Parameter Input ! "), MsgIcon::Critical, kWarning);
            stopIterationButton_->setEnabled(false);
            return;
        }
        values[r] = VbFormat::LeadingValue(text);
    }
    // Reset so a stop from an earlier run does not end this one at its first yield.
    stopRequested_ = false;
    ClearResults();

    WeldFunctions::WeldIcrOptions options;
    options.segmentsPerUnit = segmentsPerUnit_;
    options.resume = resumeIteration_;
    options.resumeCentreX = savedCentreX_;
    options.resumeMirrored = savedMirrored_;
    WeldFunctions::WeldHooks hooks;
    QPointer<WeldPage> alive(this);
    // The hook returns true to end the run: when stop was requested or the page is gone. Yielded
    // is emitted only while the page exists.
    hooks.yield = EventYield::Throttled([this, alive] {
        if (alive)
            Q_EMIT Yielded();
        return !alive || stopRequested_;
    });
    // The clock restarts at the start of every run, resumed or not, so elapsed time counts from
    // that call.
    hooks.started = [this] { WeldFunctions::StartLogClock(clock_, QDateTime::currentMSecsSinceEpoch()); };
    hooks.step = [this](double x0, double y0, double scale, bool computed) { ShowStep(x0, y0, scale, computed); };
    const WeldFunctions::WeldGroupResult result = WeldFunctions::WeldGroup_Coefficient(
        weldConfig_, values[0], values[1], values[2], values[3], options, hooks);
    // A run that was abandoned, closed or outlived its page shows nothing and leaves the saved
    // resume state as it was.
    if (!alive || closing_ || runAbandoned_)
        return;
    // Kept for a later Resume of a stopped run.
    savedCentreX_ = result.savedCentreX;
    savedMirrored_ = result.mirrored;

    const QString c = VbFormat::Format(result.c, VbFormat::kFixed5);
    // A stopped run shows its partial C in red behind "** " and leaves Stop, now reading Resume,
    // enabled.
    if (stopRequested_ || result.status == Icr::Status::Stopped) {
        AppendLog(WeldFunctions::ClosingText(WeldFunctions::RunEnd::Aborted));
        SetTextColor(cBox_, kRed);
        cBox_->setText(QStringLiteral("** ") + c);
        stopIterationButton_->setEnabled(true);
        return;
    }
    // Every other end disables the button, so that run cannot be resumed.
    stopIterationButton_->setEnabled(false);
    switch (result.status) {
    case Icr::Status::Converged:
        // Only runs that report a load sense other than LoadSense::One get the governing-sense
        // line.
        if (result.sense != WeldFunctions::LoadSense::One)
            AppendLog(WeldFunctions::GoverningSenseText(result.sense));
        AppendLog(WeldFunctions::ClosingText(WeldFunctions::RunEnd::Located));
        SetTextColor(cBox_, Qt::black);
        cBox_->setText(c);
        break;
    case Icr::Status::NotConverged:
        // Never shown as a coefficient.
        AppendLog(WeldFunctions::ClosingText(WeldFunctions::RunEnd::NotConverged));
        SetTextColor(cBox_, kRed);
        cBox_->setText(QStringLiteral("not converged  "));
        break;
    // Any other status means there was no group to compute; the reason is derived from the same
    // inputs and segment count.
    default:
        AppendLog(WeldFunctions::ClosingText(
            WeldFunctions::RunEnd::NoGroup,
            WeldFunctions::NoGroupReason(weldConfig_, values[0], values[1], values[2], values[3], segmentsPerUnit_)));
        cBox_->clear();
        break;
    }
}
