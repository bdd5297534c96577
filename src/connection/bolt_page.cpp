/*
 * Qt page where bolt groups are typed row by row into a grid and each row's C and C' coefficients
 * are computed. Typing goes through a floating TextBox over the current cell: key filters admit
 * characters, leaving the cell commits the text, and CalculateRow runs Bolt_Coefficients while the
 * event loop keeps turning, with per-row tickets dropping stale results. Two small grids beside
 * the picture mirror the current row. Init_cFlex sizes the grid from boltRowCount_, so
 * RestoreBoltRowCount has to run first, and Load_BoltEntries only fills rows that already exist.
 * savedEntries_ holds what was last read or written, and EntriesChanged compares it with the grid
 * when QueryClose runs.
 */
#include "bolt_page.h"

#include "connection/bolt_icr.h"
#include "connection/connection_metrics.h"
#include "connection/event_yield.h"
#include "pagekit/entry_gate.h"
#include "pagekit/main_settings.h"
#include "pagekit/page_widgets.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/vb_keys.h"
#include "shapedata/flex_procedures.h"
#include "shapedata/key_filters.h"
#include "shapedata/length_text.h"
#include "shapedata/vb_format.h"

#include <QFile>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSvgWidget>
#include <QTableView>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ConnectionMetrics;
using VbFormat::Trimmed;

namespace {

// Includes the header row 0, so the grid never has fewer than 15 entry rows.
constexpr int kMinRows = 16;
constexpr int kCols = 9;
// Columns 4 (sh) and 5 (ex) are addressed as kColSv + 1 and kColSv + 2; columns 1 to 6 are inputs
// and 7 and 8 are results.
constexpr int kColM = 1, kColN = 2, kColSv = 3, kColAngle = 6, kColC = 7, kColCPrime = 8;

const QColor kStripDark(0x40, 0x40, 0x40);
const QColor kHeaderBack(0xC0, 0xFF, 0xFF);
const QColor kRed(0xFF, 0, 0);
const QColor kBlue(0, 0, 0xFF);
const QColor kDarkBlue(0, 0, 0xC0);

const QString kHeaders[kCols] = {
    QStringLiteral("No."),
    QStringLiteral("Number of Bolt Rows on the Vertical"),
    QStringLiteral("Number of Bolt Rows on the Horizontal"),
    QStringLiteral("Bolt Spacing on the Vertical"),
    QStringLiteral("Bolt Spacing on the Horizontal"),
    QStringLiteral("Load Eccentricity"),
    QStringLiteral("Load Angle from the Vertical [degrees]"),
    QStringLiteral("Bolt Group Coefficient\n[C]"),
    QStringLiteral("Bolt Group Coefficient\n[C']"),
};
// Row labels of the two Selected Inputs grids, in the order ShowSelectedInputs fills rows 0 to 3.
const QString kCcLabels[4] = {QStringLiteral("m"), QStringLiteral("n"), QStringLiteral("sv"), QStringLiteral("sh")};
const QString kXxLabels[4] = {QStringLiteral("ex"), QStringLiteral("\u00D8"), QStringLiteral("C"),
                              QStringLiteral("C'")};

// A group that does not converge is shown as such, never as a coefficient.
const QString kNotConverged = QStringLiteral("not converged  ");

const QString kWarning = QStringLiteral("Warning:");

bool NonBlank(const QString &text) { return !VbFormat::TrimBlanks(text).isEmpty(); }

// Total inches of a length in inches, to the sixteenth: 3 1/2".
QString InchText(const QString &text) { return DataProc::FeetInchText(VbFormat::LeadingValue(text) / 12, 16, 1, 0); }

// The page's questions before rows are emptied or dropped: Yes goes on.
bool AskYesNo(QWidget *parent, const QString &question)
{
    // Closing the box any other way than with Yes counts as No.
    QMessageBox ask(QMessageBox::Critical, kWarning, question, QMessageBox::Yes | QMessageBox::No, parent);
    return ask.exec() == QMessageBox::Yes;
}

} // namespace

BoltPage::BoltPage(PageHost host, QString dataPath, QWidget *parent)
    : QWidget(parent), host_(std::move(host)), dataPath_(std::move(dataPath))
{
    ColorStrip(this, kBoltHeading, kStripDark, QStringLiteral("Eccentrically Loaded Bolt Groups"));
    FitToWidth(ColorStrip(this, kGridHeading, kStripDark,
                          QStringLiteral("Tabulated Bolt Data     [See Tables 7-7 to 7-14 of AISC Steel Construction "
                                         "Manual - 13th Edition]"),
                          Qt::AlignCenter));

    auto *pictureBox = new QFrame(this);
    pictureBox->setGeometry(kPictureBox);
    pictureBox->setAutoFillBackground(true);
    QPalette white = pictureBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    pictureBox->setPalette(white);
    auto *image = new QSvgWidget(QStringLiteral(":/bolts/bolt_group.svg"), pictureBox);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(kBoltImage);
    auto *selected = new QLabel(QStringLiteral("Selected Inputs:"), pictureBox);
    selected->setGeometry(kSelectedLabel);
    QPalette darkBlue = selected->palette();
    darkBlue.setColor(QPalette::WindowText, kDarkBlue);
    selected->setPalette(darkBlue);
    ccFlex_ = new FlexGrid(pictureBox);
    ccFlex_->setObjectName(QStringLiteral("ccFlex"));
    ccFlex_->setGeometry(kCcFlex);
    xxFlex_ = new FlexGrid(pictureBox);
    xxFlex_->setObjectName(QStringLiteral("xxFlex"));
    xxFlex_->setGeometry(kXxFlex);

    cFlex_ = new FlexGrid(this);
    cFlex_->setObjectName(QStringLiteral("cFlex"));
    cFlex_->setGeometry(kCFlex);
    // Tab goes to the grid's key handlers, which use it to move between input cells.
    cFlex_->SetTabKeyToHandlers(true);
    ediTxt_ = new TextBox(this);
    ediTxt_->setObjectName(QStringLiteral("EdiTxt"));
    ediTxt_->setFrame(false);
    ediTxt_->setAlignment(Qt::AlignCenter);
    ediTxt_->SetTabKeyToHandlers(true);
    // Hiding the editor hands focus back to the grid, and that focus change can raise LostFocus,
    // which the committing_ flag in cFlex_LeaveCell absorbs.
    ediTxt_->SetFocusOnHide(cFlex_);
    ediTxt_->hide();
    // The paste check asks for the column kind at paste time, so counts and numbers get different
    // rules in the same editor.
    EntryGate::GuardPastes(*ediTxt_, [this] { return ColumnKind(); }, {kInvalidNumberText, kWarning});

    clearButton_ = new QPushButton(QStringLiteral("Clear Entries"), this);
    clearButton_->setGeometry(kClearButton);
    saveButton_ = new QPushButton(QStringLiteral("Save Entries"), this);
    saveButton_->setGeometry(kSaveButton);
    remRowButton_ = new QPushButton(QStringLiteral("-"), this);
    remRowButton_->setGeometry(kRemRowButton);
    remRowButton_->setToolTip(QStringLiteral("Remove Row"));
    addRowButton_ = new QPushButton(QStringLiteral("+"), this);
    addRowButton_->setGeometry(kAddRowButton);
    addRowButton_->setToolTip(QStringLiteral("Add Row"));
    // Stays disabled until a row count above kMinRows is set through RestoreBoltRowCount or
    // SetRowCount.
    remRowButton_->setEnabled(false);

    connect(clearButton_, &QPushButton::clicked, this, &BoltPage::ClearButton_Click);
    connect(saveButton_, &QPushButton::clicked, this, &BoltPage::SaveButton_Click);
    connect(remRowButton_, &QPushButton::clicked, this, &BoltPage::RemRowButton_Click);
    connect(addRowButton_, &QPushButton::clicked, this, &BoltPage::AddRowButton_Click);
    connect(cFlex_, &FlexGrid::KeyPress, this, &BoltPage::cFlex_KeyPress);
    connect(cFlex_, &FlexGrid::KeyDown, this, &BoltPage::cFlex_KeyDown);
    connect(cFlex_, &FlexGrid::DblClick, this, &BoltPage::cFlex_DblClick);
    connect(cFlex_, &FlexGrid::LeaveCell, this, &BoltPage::cFlex_LeaveCell);
    connect(cFlex_, &FlexGrid::Scroll, this, &BoltPage::cFlex_Scroll);
    connect(cFlex_, &FlexGrid::SelChange, this, &BoltPage::ShowSelectedInputs);
    // The click position is dropped; only the button matters.
    connect(cFlex_, &FlexGrid::MouseDown, this, [this](int button, int, double, double) { cFlex_MouseDown(button); });
    connect(ediTxt_, &TextBox::KeyPress, this, &BoltPage::EdiTxt_KeyPress);
    connect(ediTxt_, &TextBox::KeyDown, this, &BoltPage::EdiTxt_KeyDown);
    // Focus leaving the editor commits it, just as leaving the cell does.
    connect(ediTxt_, &TextBox::LostFocus, this, &BoltPage::cFlex_LeaveCell);
    // The Selected Inputs follow the current row, and every change of its cells: a result written
    // after the commit, an emptied cell, a row filled or removed.
    connect(cFlex_, &QTableWidget::currentCellChanged, this, &BoltPage::ShowSelectedInputs);
    // Only a change that covers the current row refreshes the mirror grids; edits to other rows
    // leave them as they are.
    connect(cFlex_->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                const int r = cFlex_->Row();
                if (r >= topLeft.row() && r <= bottomRight.row())
                    ShowSelectedInputs();
            });
    // Both viewports send their tooltip events to eventFilter, which explains rows that hold no
    // group.
    cFlex_->viewport()->installEventFilter(this);
    xxFlex_->viewport()->installEventFilter(this);
}

void BoltPage::RestoreBoltRowCount(const QString &stored)
{
    const double rows = VbFormat::LeadingValue(stored);
    // Anything not finite or not above kMinRows gives kMinRows, and the upper bound keeps the
    // count within a 16-bit row number. For example "20.5" rounds half-even to 20, and "12" gives
    // 16.
    boltRowCount_ = std::isfinite(rows) && rows > kMinRows && rows < std::numeric_limits<std::int16_t>::max()
                        ? static_cast<int>(VbFormat::RoundHalfEven(rows))
                        : kMinRows;
    // The minus button only works while there are rows above the minimum.
    remRowButton_->setEnabled(boltRowCount_ > kMinRows);
}

void BoltPage::SaveBoltRowCount()
{
    // Keeps the count under the key that RestoreBoltRowCount is handed back from the stored
    // settings.
    MainSettings::Save(QStringLiteral("cFlexRows"), MainSettings::IntText(boltRowCount_));
}

// CalculateRow reads closing_ before and after each search, and the yield callback turns it into a
// request to stop.
void BoltPage::CloseRequested() { closing_ = true; }

void BoltPage::LayoutEntryRow(int row)
{
    cFlex_->SetCellAlignment(row, 0, Qt::AlignCenter);
    cFlex_->SetCellForeColor(row, 0, kBlue);
    // Column 0 shows the row's own number, which is also the No an entry is saved under.
    cFlex_->SetTextMatrix(row, 0, QString::number(row));
    cFlex_->SetCellAlignment(row, kColM, Qt::AlignCenter);
    cFlex_->SetCellAlignment(row, kColN, Qt::AlignCenter);
    cFlex_->SetCellForeColor(row, kColC, kBlue);
    cFlex_->SetCellForeColor(row, kColCPrime, kBlue);
}

void BoltPage::Init_cFlex()
{
    // Clear wipes every cell, so the header texts and the per-row layout are written again below.
    cFlex_->Clear();
    cFlex_->SetRows(boltRowCount_);
    cFlex_->SetCols(kCols);
    cFlex_->SetFixedRows(1);
    cFlex_->SetFixedCols(1);
    cFlex_->SetRowHeightMin(kCFlexRowMin);
    cFlex_->SetColWidth(0, kCFlexNoWidth);
    for (int c = 1; c < kCols; ++c)
        cFlex_->SetColWidth(c, kCFlexColWidth);
    QFont tahoma = cFlex_->font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    cFlex_->setFont(tahoma);
    cFlex_->SetRowHeight(0, kCFlexHeader);
    // The long header texts wrap within the high header row.
    cFlex_->setWordWrap(true);
    for (QTableView *view : cFlex_->findChildren<QTableView *>())
        view->setWordWrap(true);
    for (int c = 0; c < kCols; ++c) {
        cFlex_->SetCellBackColor(0, c, kHeaderBack);
        // Input headers are red and result headers are blue.
        cFlex_->SetCellForeColor(0, c, c < kColC ? kRed : kBlue);
        cFlex_->SetCellAlignment(0, c, Qt::AlignCenter);
        cFlex_->SetTextMatrix(0, c, kHeaders[c]);
    }
    for (int r = 1; r < cFlex_->Rows(); ++r)
        LayoutEntryRow(r);
    // Starts on the C' column, which is not an input, so a key press there opens no editor.
    cFlex_->SetCurrentCell(cFlex_->Rows() - 1, kColCPrime);
}

void BoltPage::Init_valFlex()
{
    // Both grids get the same 4-by-2 shape, with a fixed label column and a value column.
    for (FlexGrid *grid : {ccFlex_, xxFlex_}) {
        const QString *labels = grid == ccFlex_ ? kCcLabels : kXxLabels;
        grid->Clear();
        grid->SetRows(4);
        grid->SetCols(2);
        grid->SetFixedRows(0);
        grid->SetFixedCols(1);
        grid->SetRowHeightMin(kValFlexRowMin);
        grid->SetColWidth(0, kValFlexLabelWidth);
        grid->SetColWidth(1, kValFlexValueWidth);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int r = 0; r < 4; ++r) {
            grid->SetCellAlignment(r, 0, Qt::AlignCenter);
            grid->SetTextMatrix(r, 0, labels[r]);
        }
    }
}

void BoltPage::ShowSelectedInputs()
{
    const int r = cFlex_->Row();
    // On the header row the mirror keeps the values it last showed.
    if (r < 1 || r >= cFlex_->Rows())
        return;
    const auto cell = [&](int col) { return cFlex_->TextMatrix(r, col); };
    // A blank input shows as blank rather than as a formatted zero or a lone unit mark.
    const auto value = [&](int col, const QString &text) { return NonBlank(cell(col)) ? text : QString(); };
    ccFlex_->SetTextMatrix(0, 1, value(kColM, Trimmed(cell(kColM)) + QStringLiteral("    ")));
    ccFlex_->SetTextMatrix(1, 1, value(kColN, Trimmed(cell(kColN)) + QStringLiteral("    ")));
    ccFlex_->SetTextMatrix(2, 1, value(kColSv, InchText(cell(kColSv)) + QStringLiteral("   ")));
    ccFlex_->SetTextMatrix(3, 1, value(kColSv + 1, InchText(cell(kColSv + 1)) + QStringLiteral("   ")));
    xxFlex_->SetTextMatrix(0, 1, value(kColSv + 2, InchText(cell(kColSv + 2)) + QStringLiteral("  ")));
    xxFlex_->SetTextMatrix(1, 1, value(kColAngle, Trimmed(cell(kColAngle)) + QStringLiteral("\u00B0  ")));
    xxFlex_->SetTextMatrix(2, 1, value(kColC, Trimmed(cell(kColC)) + QStringLiteral("   ")));
    xxFlex_->SetTextMatrix(3, 1, value(kColCPrime, Trimmed(cell(kColCPrime)) + QStringLiteral("   ")));
}

void BoltPage::ModifyTextC(TextBox &box)
{
    // Only a non-blank, in-range number is rewritten to three decimals; other text is left as
    // typed for the range check to deal with.
    const VbFormat::LeadingNumber number = VbFormat::ReadTypedNumber(box.text());
    if (NonBlank(box.text()) && number.inRange)
        box.setText(VbFormat::Format(number.value, VbFormat::kInput3));
}

void BoltPage::RefuseOutOfRange()
{
    // Passes the committing_ flag so the gate knows whether this call comes from a commit in
    // progress.
    EntryGate::RefuseAtCommit(*ediTxt_, ColumnKind(), cFlex_->TextMatrix(cFlex_->Row(), cFlex_->Col()), committing_,
                              {kInvalidNumberText, kWarning});
}

EntryRules::Kind BoltPage::ColumnKind() const
{
    // Columns m and n take whole counts; every later column takes a decimal number.
    return cFlex_->Col() <= kColN ? EntryRules::Kind::Count : EntryRules::Kind::Number;
}

void BoltPage::Calculate_C() { CalculateRow(cFlex_->Row()); }

std::array<QString, BoltFunctions::kEntryTexts> BoltPage::EntryTexts(int row) const
{
    std::array<QString, BoltFunctions::kEntryTexts> texts;
    // Reads kEntryTexts adjacent cells starting at column m, the same span WriteEntryTexts writes
    // back.
    for (int i = 0; i < BoltFunctions::kEntryTexts; ++i)
        texts[i] = cFlex_->TextMatrix(row, kColM + i);
    return texts;
}

void BoltPage::WriteEntryTexts(int row, const std::array<QString, BoltFunctions::kEntryTexts> &texts)
{
    for (int i = 0; i < BoltFunctions::kEntryTexts; ++i)
        cFlex_->SetTextMatrix(row, kColM + i, texts[i]);
}

// The user may go on editing while a group iterates, the row's own inputs included: a result is
// written only while the row still holds the inputs it was computed from. A row changed meanwhile is
// computed again, unless a calculation started since for the row has taken it over.
void BoltPage::CalculateRow(int r)
{
    // The yield callback runs the event loop, and the page may be destroyed during it; the
    // QPointer turns null when that happens.
    QPointer<BoltPage> alive(this);
    const auto inputsOf = [this](int row) {
        std::array<QString, BoltFunctions::kInputTexts> inputs;
        for (int i = 0; i < BoltFunctions::kInputTexts; ++i)
            inputs[i] = cFlex_->TextMatrix(row, kColM + i);
        return inputs;
    };
    // Each pass ends in a write, or follows a change the user made while the previous pass ran.
    for (;;) {
        if (closing_ || r < 1 || r >= cFlex_->Rows())
            return;
        // A commit for the same row during the search starts a nested pass with a higher ticket.
        // For example, this pass holds 3 and the nested one 4: when this pass returns,
        // calculations_[r] is 4, so it leaves the row to the newer pass.
        const unsigned ticket = ++calculations_[r];
        // Snapshot of the input cells, compared after the search to catch edits made while it ran.
        const auto inputs = inputsOf(r);
        // The pair of other inputs never shows, neither while this group iterates nor when it has none.
        cFlex_->SetTextMatrix(r, kColC, QString());
        cFlex_->SetTextMatrix(r, kColCPrime, QString());
        BoltFunctions::BoltGroup group;
        BoltFunctions::NoGroupReason why;
        if (!BoltFunctions::ReadBoltRow(EntryTexts(r), group, &why)) {
            // The brief reason takes the C cell; eventFilter shows the full sentence as the
            // tooltip over that cell.
            cFlex_->SetTextMatrix(r, kColC, why.brief);
            return;
        }
        // Each yield also emits Yielded, and it asks the search to stop once the page is gone or
        // closing.
        const Icr::YieldCallback yield = EventYield::Throttled([alive] {
            if (alive)
                Q_EMIT alive->Yielded();
            return !alive || alive->closing_;
        });
        const BoltFunctions::BoltResult result = BoltFunctions::Bolt_Coefficients(group, yield);
        // Rows can be removed during the search, so r is checked against the current row count
        // again.
        if (!alive || closing_ || r >= cFlex_->Rows() || calculations_[r] != ticket)
            return;
        // The inputs changed and no newer pass took over, so the row is computed again from its
        // new inputs.
        if (inputsOf(r) != inputs)
            continue;
        switch (result.status) {
        case Icr::Status::Converged:
            cFlex_->SetTextMatrix(r, kColC, VbFormat::Format(result.c, VbFormat::kGrouped3));
            cFlex_->SetTextMatrix(r, kColCPrime, VbFormat::Format(result.cprime, VbFormat::kGrouped3));
            return;
        case Icr::Status::NotConverged:
            // C' does not depend on the search, so it is still shown beside the not-converged
            // text.
            cFlex_->SetTextMatrix(r, kColC, kNotConverged);
            cFlex_->SetTextMatrix(r, kColCPrime, VbFormat::Format(result.cprime, VbFormat::kGrouped3));
            return;
        default: // no coefficients: the row stays blank
            return;
        }
    }
}

bool BoltPage::InputColumn() const { return cFlex_->Col() >= kColM && cFlex_->Col() <= kColAngle; }

void BoltPage::cFlex_KeyPress(int &keyAscii)
{
    if (keyAscii == VbKey::kEscape || !InputColumn())
        return;
    // Counts accept digits only; the decimal filter also looks at the cell's current text. A
    // filtered key of 0 means the key was refused.
    const int key = cFlex_->Col() <= kColN
                        ? InputFunction::DigitKeyFilter(keyAscii)
                        : InputFunction::DecimalKeyFilter(keyAscii, cFlex_->TextMatrix(cFlex_->Row(), cFlex_->Col()));
    if (key == 0)
        return;
    // The editor opens over the cell, seeded with the admitted key.
    FlexProcedures::ShowCellEditor(*cFlex_, *ediTxt_, key, true);
    // Tab moves from cell to cell here: a cell opened by Tab is taken whole, so that a number typed
    // next replaces its value instead of running on from it.
    if (key == VbKey::kTab)
        ediTxt_->selectAll();
}

void BoltPage::cFlex_KeyDown(int &keyCode, int)
{
    // F2 opens the editor on an input cell without typing into it.
    if (keyCode == VbKey::kF2) {
        if (InputColumn())
            FlexProcedures::ShowCellEditor(*cFlex_, *ediTxt_, VbKey::kSpace, true);
    } else if (keyCode == VbKey::kDelete) {
        if (InputColumn()) {
            cFlex_->SetTextMatrix(cFlex_->Row(), cFlex_->Col(), QString());
            ediTxt_->setText(QString());
        }
        // Runs even outside the input columns, so Delete on a result cell recomputes and rewrites
        // the row.
        Calculate_C();
    }
}

void BoltPage::cFlex_DblClick()
{
    if (InputColumn())
        FlexProcedures::ShowCellEditor(*cFlex_, *ediTxt_, VbKey::kSpace, true);
}

void BoltPage::cFlex_LeaveCell()
{
    // Blocks re-entry while the commit below is running, for example through LostFocus when the
    // editor hides.
    if (committing_)
        return;
    ShowSelectedInputs();
    if (!InputColumn() || !ediTxt_->isVisible())
        return;
    committing_ = true;
    const int row = cFlex_->Row();
    RefuseOutOfRange();
    // Spacings, eccentricity and angle are reformatted on commit; counts keep their text.
    if (cFlex_->Col() >= kColSv)
        ModifyTextC(*ediTxt_);
    cFlex_->SetTextMatrix(row, cFlex_->Col(), ediTxt_->text());
    ediTxt_->hide();
    committing_ = false;
    // During Return or Tab only the row is recorded; EdiTxt_KeyDown computes it after the move.
    if (deferCalculation_)
        deferredRow_ = row;
    else
        CalculateRow(row);
}

void BoltPage::cFlex_Scroll()
{
    // Moves the open editor along with its cell when the grid scrolls.
    if (InputColumn() && ediTxt_->isVisible())
        FlexProcedures::ShowCellEditor(*cFlex_, *ediTxt_, VbKey::kSpace, false);
}

void BoltPage::cFlex_MouseDown(int button)
{
    if (button == VbKey::kLeftButton)
        ShowSelectedInputs();
}

void BoltPage::EdiTxt_KeyPress(int &keyAscii)
{
    // Setting the key to 0 here drops it before it reaches the editor.
    keyAscii = cFlex_->Col() <= kColN ? InputFunction::DigitKeyFilter(keyAscii)
                                      : InputFunction::DecimalKeyFilter(keyAscii, ediTxt_->text());
}

void BoltPage::EdiTxt_KeyDown(int &keyCode, int shift)
{
    switch (keyCode) {
    case VbKey::kReturn:
    case VbKey::kTab: {
        RefuseOutOfRange();
        if (cFlex_->Col() >= kColSv)
            ModifyTextC(*ediTxt_);
        // The row is calculated once the current cell has moved, so that what the user types
        // meanwhile goes to the cell the key moved to.
        deferCalculation_ = true;
        // 0 means nothing is pending, since the header row is never computed.
        deferredRow_ = 0;
        if (keyCode == VbKey::kTab) {
            // Tab cycles through the input block only: rows 1 to the last, columns m to angle,
            // committing as it leaves each cell.
            Launcher::Flex_TabKey(*cFlex_, {1, cFlex_->Rows() - 1, kColM, kColAngle}, shift,
                                  [this] { cFlex_LeaveCell(); });
        } else {
            Launcher::Flex_KeyNavigate(*cFlex_, *ediTxt_, keyCode, shift);
            cFlex_LeaveCell();
        }
        deferCalculation_ = false;
        // The key is consumed, so the editor does not handle it as well.
        keyCode = 0;
        if (deferredRow_ != 0)
            CalculateRow(deferredRow_);
        return;
    }
    case VbKey::kLeft:
        // Inside the text the arrow moves the cursor; only at the edge does it move to the next
        // cell.
        if (ediTxt_->cursorPosition() > 0)
            return;
        break;
    case VbKey::kRight:
        if (ediTxt_->cursorPosition() < ediTxt_->text().size())
            return;
        break;
    default:
        break;
    }
    const int code = keyCode;
    if (code == VbKey::kLeft || code == VbKey::kRight || code == VbKey::kUp || code == VbKey::kDown)
        RefuseOutOfRange(); // before the grid takes the focus and the edit is committed
    // Arrows and Escape are zeroed so that the editor ignores them; the navigation call below
    // still gets the original code.
    if (code == VbKey::kLeft || code == VbKey::kRight || code == VbKey::kUp || code == VbKey::kDown
        || code == VbKey::kEscape)
        keyCode = 0;
    Launcher::Flex_KeyNavigate(*cFlex_, *ediTxt_, code, shift);
}

void BoltPage::SetRowCount()
{
    cFlex_->SetRows(boltRowCount_);
    remRowButton_->setEnabled(boltRowCount_ > kMinRows);
}

void BoltPage::AddRowButton_Click()
{
    ++boltRowCount_;
    SetRowCount();
    const int row = cFlex_->Rows() - 1;
    // Scrolls so the new last row shows with about ten rows above it, never into the header.
    cFlex_->SetTopRow(std::max(cFlex_->FixedRows(), cFlex_->Rows() - 11));
    LayoutEntryRow(row);
    cFlex_->SetCurrentCell(row, kColCPrime);
    // A row number that has an entry in memory gets that entry back, for example one added again
    // after removal or one beyond the grid at load.
    Fill_cFlexRow(row);
}

void BoltPage::RemRowButton_Click()
{
    const int last = cFlex_->Rows() - 1;
    // Only a last row with some input asks first; an empty row goes without a question.
    if (boltRowCount_ > kMinRows && RowHasEntry(last)
        && !AskYesNo(this, QStringLiteral("Are you sure you really want to remove Row %1 and its Entries?").arg(last)))
        return;
    // Never drops below kMinRows; the removed row's texts leave the grid but stay in boltEntries_.
    boltRowCount_ = std::max(kMinRows, boltRowCount_ - 1);
    SetRowCount();
}

bool BoltPage::RowHasEntry(int row) const
{
    // Only the input columns count; a row holding only results counts as empty.
    for (int c = kColM; c <= kColAngle; ++c)
        if (NonBlank(cFlex_->TextMatrix(row, c)))
            return true;
    return false;
}

int BoltPage::CountEntryRows() const
{
    int count = 0;
    for (int r = 1; r < cFlex_->Rows(); ++r)
        count += RowHasEntry(r) ? 1 : 0;
    return count;
}

BoltFunctions::BoltEntryList BoltPage::RowEntries() const
{
    BoltFunctions::BoltEntryList entries;
    // Stops at the largest 16-bit value, since that is the type of an entry's No.
    for (int r = 1; r < cFlex_->Rows() && r <= std::numeric_limits<std::int16_t>::max(); ++r) {
        if (!RowHasEntry(r))
            continue;
        BoltFunctions::BoltEntry entry;
        entry.No = static_cast<std::int16_t>(r);
        entry.Texts = EntryTexts(r);
        // A row without coefficients stores none, whatever it showed.
        entries.push_back(BoltFunctions::WithValidResults(std::move(entry)));
    }
    return entries;
}

BoltFunctions::WriteOutcome BoltPage::WriteEntries()
{
    // The list in memory keeps the new entries even when the file cannot be written.
    boltEntries_ = RowEntries();
    // savedEntries_ moves only on a successful write, so a failed save still counts as unsaved in
    // EntriesChanged.
    const BoltFunctions::WriteOutcome written = BoltFunctions::Write_BoltInputData(boltEntries_, dataPath_);
    if (written.written)
        savedEntries_ = boltEntries_;
    return written;
}

void BoltPage::SaveButton_Click()
{
    // A grid with no input at all is not written.
    if (CountEntryRows() < 1) {
        MsgBox(this, QStringLiteral("No Entries to Save ! "), MsgIcon::Exclamation, QStringLiteral("For Your Info:"));
        return;
    }
    const BoltFunctions::WriteOutcome written = WriteEntries();
    if (written.written)
        MsgBox(this, QStringLiteral("Entries succesfully Saved ! "), MsgIcon::Information, kWarning);
    else
        MsgBox(this, written.message, MsgIcon::Critical, kWarning);
}

void BoltPage::ClearButton_Click()
{
    if (CountEntryRows() == 0) {
        MsgBox(this, QStringLiteral("No Entries to Clear ! "), MsgIcon::Exclamation, kWarning);
        return;
    }
    if (!AskYesNo(this, QStringLiteral("Are you sure you really want to clear Entries?")))
        return;
    // Hiding without a commit throws away whatever was being typed.
    ediTxt_->hide();
    for (int r = 1; r < cFlex_->Rows(); ++r)
        for (int c = kColM; c <= kColCPrime; ++c)
            cFlex_->SetTextMatrix(r, c, QString());
    // If the file is still there after the delete, savedEntries_ is kept, so the grid shows as
    // changed against what remains on disk.
    QFile::remove(dataPath_);
    if (!QFile::exists(dataPath_))
        savedEntries_.clear();
}

bool BoltPage::EntriesChanged() const
{
    // Per row of the grid, the inputs that hold something; a row is keyed by its number alone.
    using Inputs = std::array<QString, BoltFunctions::kInputTexts>;
    // Only the first kInputTexts texts are compared, so a difference in results alone is not a
    // change.
    const auto inputsOf = [](const BoltFunctions::BoltEntry &entry) {
        Inputs inputs;
        std::copy_n(entry.Texts.begin(), inputs.size(), inputs.begin());
        return inputs;
    };
    const auto hasInput = [](const Inputs &inputs) {
        return std::any_of(inputs.begin(), inputs.end(), [](const QString &t) { return NonBlank(t); });
    };
    std::map<int, Inputs> saved, shown;
    for (const BoltFunctions::BoltEntry &entry : savedEntries_) {
        const Inputs inputs = inputsOf(entry);
        // The first entry of a number is the one a row shows.
        if (entry.No >= 1 && entry.No < cFlex_->Rows() && !saved.count(entry.No) && hasInput(inputs))
            saved.emplace(entry.No, inputs);
    }
    for (const BoltFunctions::BoltEntry &entry : RowEntries())
        shown.emplace(entry.No, inputsOf(entry));
    // Equal maps require the same row numbers with the same input texts. For example, a saved row
    // 3 that is now emptied is missing from shown, so the maps differ.
    return saved != shown;
}

bool BoltPage::QueryClose()
{
    // As a click elsewhere would: what is being typed is part of the rows.
    cFlex_LeaveCell();
    // Returning true lets the close go ahead.
    if (!EntriesChanged())
        return true;
    QMessageBox ask(QMessageBox::Warning, MainSettings::AppTitle(),
                    QStringLiteral("Do you want to save the changes to the bolt entries (Connection Design) before "
                                   "closing?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setInformativeText(QStringLiteral("Your changes will be lost if you don't save them."));
    ask.button(QMessageBox::Discard)->setText(QStringLiteral("Don't Save"));
    ask.setDefaultButton(QMessageBox::Save);
    ask.setEscapeButton(QMessageBox::Cancel);
    switch (ask.exec()) {
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Save: {
        const BoltFunctions::WriteOutcome written = WriteEntries();
        if (!written.written)
            MsgBox(this, written.message, MsgIcon::Critical, kWarning);
        // A failed save keeps the page open after the error is shown.
        return written.written;
    }
    default:
        // Cancel and Escape keep the page open.
        return false;
    }
}

QString BoltPage::NoGroupSentence(int row) const
{
    BoltFunctions::BoltGroup group;
    BoltFunctions::NoGroupReason why;
    // Empty for rows outside the grid and for rows that read as a valid group, so no tooltip
    // appears there.
    if (row < 1 || row >= cFlex_->Rows() || BoltFunctions::ReadBoltRow(EntryTexts(row), group, &why))
        return {};
    return why.sentence;
}

bool BoltPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    int row = -1;
    if (watched == cFlex_->viewport()) {
        const QModelIndex at = cFlex_->indexAt(help->pos());
        // Only the C column of the entry grid explains a row.
        if (at.column() == kColC)
            row = at.row();
    } else if (watched == xxFlex_->viewport()) {
        if (xxFlex_->indexAt(help->pos()).row() == 2) // the C value
            row = cFlex_->Row();
    }
    const QString why = NoGroupSentence(row);
    if (why.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // The event is consumed in both branches, so the grids show no tooltips of their own.
        QToolTip::showText(help->globalPos(), why, static_cast<QWidget *>(watched));
    }
    return true;
}

void BoltPage::Load_BoltEntries()
{
    const BoltFunctions::ReadOutcome read = BoltFunctions::Read_BoltInputData(boltEntries_, dataPath_);
    // Damaged and failed reads are reported; any other status that is not Loaded leaves the grid
    // and savedEntries_ as they are, without a message.
    if (read.status == BoltFunctions::ReadStatus::Damaged || read.status == BoltFunctions::ReadStatus::Failed)
        MsgBox(this, read.message, MsgIcon::Critical, kWarning);
    if (read.status != BoltFunctions::ReadStatus::Loaded)
        return;
    savedEntries_ = boltEntries_;
    for (const BoltFunctions::BoltEntry &entry : boltEntries_) {
        // Entries numbered beyond the current rows stay only in boltEntries_, where Fill_cFlexRow
        // can pick them up when rows are added.
        if (entry.No >= 1 && entry.No < cFlex_->Rows())
            WriteEntryTexts(entry.No, BoltFunctions::WithValidResults(entry).Texts);
    }
}

void BoltPage::Fill_cFlexRow(int row)
{
    // The first entry with the row's number wins; without one the row is left untouched.
    for (const BoltFunctions::BoltEntry &entry : boltEntries_) {
        if (entry.No != row)
            continue;
        WriteEntryTexts(row, BoltFunctions::WithValidResults(entry).Texts);
        return;
    }
}
