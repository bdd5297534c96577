/*
 * Drives one entry grid of the weight calculators. The grid has a fixed header row and a
 * row-number column, a length column edited through a floating text box, an optional size column
 * chosen from a floating drop list, and a weight column computed from these. The grid's cell
 * events open the floating controls. LeaveCell commits them back into the current cell and then
 * recalculates the row's weight through the unit weight callback. The committing_ flag guards that
 * commit against re-entry, since hiding a control or moving the focus can call LeaveCell again.
 */
#include "weight_grid.h"

#include "pagekit/entry_gate.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "platform/vb_keys.h"
#include "shapedata/flex_procedures.h"
#include "shapedata/key_filters.h"
#include "shapedata/length_text.h"
#include "shapedata/vb_format.h"
#include "weight/weight_calc.h"

#include <QEvent>
#include <QKeyEvent>

using VbFormat::Trimmed;

namespace {

// One grid row for each stored entry, plus the header row Init_Head adds, making 101 rows.
constexpr int kEntryRows = WeightCalc::kEntryCount;
constexpr double kRowHeightMin = 350, kHeaderHeight = 600;
const QColor kHeaderBack(0xC0, 0xFF, 0xFF);
const QColor kHeaderFore(0xFF, 0, 0);
const QColor kRowNumberFore(0, 0, 0xFF);

const EntryGate::Warning kInvalidLength{QStringLiteral("Invalid Distance Input! "), QStringLiteral("Warning")};

} // namespace

// sizeList may be null for a grid without a size column, and every size-list path checks it first.
WeightGrid::WeightGrid(FlexGrid &grid, TextBox &editor, DropList *sizeList, Units units, Columns columns,
                       UnitWeightFn unitWeight, QObject *parent)
    : QObject(parent),
      grid_(grid),
      editor_(editor),
      sizeList_(sizeList),
      units_(units),
      cols_(columns),
      unitWeight_(std::move(unitWeight))
{
    // Starts hidden and is shown over a cell only while a length is being typed.
    editor_.hide();
    editor_.setAlignment(Qt::AlignCenter);
    editor_.setFrame(false);
    // Tab commits and keeps the cell; neither it nor a hidden editor takes the focus to a button.
    editor_.SetTabKeyToHandlers(true);
    editor_.SetFocusOnHide(&grid_);
    grid_.SetTabKeyToHandlers(true);
    connect(&grid_, &FlexGrid::LeaveCell, this, &WeightGrid::LeaveCell);
    connect(&grid_, &FlexGrid::KeyDown, this, &WeightGrid::Grid_KeyDown);
    connect(&grid_, &FlexGrid::KeyPress, this, &WeightGrid::Grid_KeyPress);
    connect(&grid_, &FlexGrid::DblClick, this, &WeightGrid::Grid_DblClick);
    connect(&grid_, &FlexGrid::Scroll, this, &WeightGrid::Grid_Scroll);
    // Only a left-button release counts as a click that can open the size list.
    connect(&grid_, &FlexGrid::MouseUp, this, [this](int button, int, double, double) {
        if (button == VbKey::kLeftButton)
            Grid_Click();
    });
    // The filter watches the grid's own focus and Esc key; see eventFilter.
    grid_.installEventFilter(this);
    EntryGate::GuardPastes(editor_, LengthKind(), kInvalidLength);
    // Losing focus commits the editor, just as leaving the cell does.
    connect(&editor_, &TextBox::LostFocus, this, &WeightGrid::LeaveCell);
    connect(&editor_, &TextBox::KeyDown, this, &WeightGrid::EdiTxt_KeyDown);
    connect(&editor_, &TextBox::KeyPress, this, &WeightGrid::EdiTxt_KeyPress);
    if (sizeList_) {
        sizeList_->hide();
        sizeList_->SetTabKeyToHandlers(true);
        sizeList_->SetFocusOnHide(&grid_);
        connect(sizeList_, &QComboBox::currentIndexChanged, this, &WeightGrid::SizeList_Change);
        connect(sizeList_, &DropList::KeyDown, this, &WeightGrid::SizeList_KeyDown);
    }
}

// Rebuilds the grid from scratch: 100 entry rows under one fixed header row, and one column per
// header. Widths are taken from widths_twips by column, and a missing width reads as 0 through
// QList::value.
void WeightGrid::Init_Head(const QStringList &headers, const QList<double> &widths_twips)
{
    grid_.Clear();
    grid_.SetRows(kEntryRows + 1);
    grid_.SetCols(static_cast<int>(headers.size()));
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(1);
    grid_.SetRowHeightMin(kRowHeightMin);
    QFont font = grid_.font();
    font.setFamily(QStringLiteral("Tahoma"));
    grid_.setFont(font);
    QFont bold = font;
    bold.setBold(true);
    grid_.SetRowHeight(0, kHeaderHeight);
    for (int c = 0; c < grid_.Cols(); ++c) {
        grid_.SetColWidth(c, widths_twips.value(c));
        grid_.SetTextMatrix(0, c, headers[c]);
        grid_.SetCellFont(0, c, bold);
        grid_.SetCellBackColor(0, c, kHeaderBack);
        grid_.SetCellForeColor(0, c, kHeaderFore);
        grid_.SetCellAlignment(0, c, Qt::AlignCenter);
    }
    for (int r = 1; r <= kEntryRows; ++r) {
        grid_.SetTextMatrix(r, 0, QString::number(r));
        grid_.SetCellForeColor(r, 0, kRowNumberFore);
        grid_.SetCellAlignment(r, 0, Qt::AlignCenter);
        // A negative size column means there is none, so only grids that have one centre it.
        if (cols_.size >= 0)
            grid_.SetCellAlignment(r, cols_.size, Qt::AlignCenter);
    }
    // Starts on the first entry cell, to the right of the row numbers.
    grid_.SetCurrentCell(1, 1);
}

void WeightGrid::CalcRowWeight(bool fromList)
{
    // Works on the current row. A blank length, or a blank size when the call is not from the
    // list, clears the weight without asking for a unit weight. From the list, the size cell may
    // still be blank, so that check is skipped and fromList is passed on to the callback.
    const int row = grid_.Row();
    const QString length = grid_.TextMatrix(row, cols_.length);
    std::optional<double> unit;
    if (Trimmed(length).isEmpty()
        || (!fromList && cols_.size >= 0 && Trimmed(grid_.TextMatrix(row, cols_.size)).isEmpty())) {
        grid_.SetTextMatrix(row, cols_.weight, QString());
        return;
    }
    unit = unitWeight_(fromList);
    grid_.SetTextMatrix(row, cols_.weight,
                        units_ == Units::Imperial ? WeightCalc::ImperialWeightText(length, unit)
                                                  : WeightCalc::MetricWeightText(length, unit));
}

void WeightGrid::LeaveCell()
{
    // Commits only the floating control of the current column, and only while it is visible, so
    // repeated calls do nothing. The flag is held while hiding, because hiding moves the focus to
    // the grid, whose FocusIn would call back in. The weight is computed after the flag drops.
    if (committing_)
        return;
    const int col = grid_.Col();
    if (sizeList_ && col == cols_.size) {
        if (!sizeList_->isVisible())
            return;
        committing_ = true;
        const QString chosen = Trimmed(sizeList_->currentText());
        // An empty choice leaves the cell's previous size in place.
        if (!chosen.isEmpty())
            grid_.SetTextMatrix(grid_.Row(), col, sizeList_->currentText());
        sizeList_->hide();
        committing_ = false;
        CalcRowWeight(false);
    } else if (col == cols_.length) {
        if (!editor_.isVisible())
            return;
        committing_ = true;
        // ModifyText may refuse the text or rewrite it in standard form before it is written to
        // the cell.
        ModifyText();
        grid_.SetTextMatrix(grid_.Row(), col, editor_.text());
        editor_.hide();
        committing_ = false;
        CalcRowWeight(false);
    }
}

// Hides both controls without committing either; the flag keeps the focus change from running
// LeaveCell.
void WeightGrid::HideFloating()
{
    committing_ = true;
    editor_.hide();
    if (sizeList_)
        sizeList_->hide();
    committing_ = false;
}

void WeightGrid::ClearEntries()
{
    // Hides the controls first, so no open editor writes back into a cleared row. Then it blanks
    // every cell right of the row numbers on all entry rows, keeping the header row.
    HideFloating();
    for (int r = 1; r <= kEntryRows; ++r)
        for (int c = 1; c < grid_.Cols(); ++c)
            grid_.SetTextMatrix(r, c, QString());
}

bool WeightGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Focus returning to the grid commits whichever control was open.
    if (watched == &grid_ && event->type() == QEvent::FocusIn)
        LeaveCell();
    // Esc cancels an open editor or size list, which has the focus then; on the grid itself it has
    // nothing to cancel and goes on to the window, which closes, as from every other control.
    if (watched == &grid_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        // The event is filtered out unaccepted, so the grid never handles it while Qt still passes
        // it up to the parent.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

EntryRules::Kind WeightGrid::LengthKind() const
{
    return units_ == Units::Imperial ? EntryRules::Kind::FeetInch : EntryRules::Kind::Metres;
}

void WeightGrid::ModifyText()
{
    // A length that is no length, not above zero (a member has one) or too large is refused: the
    // editor takes back the cell's own text, the value it held before the edit began, never a
    // length the user did not type (a part of what was typed on the way).
    EntryGate::RefuseAtCommit(editor_, LengthKind(), grid_.TextMatrix(grid_.Row(), cols_.length), committing_,
                              kInvalidLength);
    // An empty editor stays empty. A valid length is rewritten in its standard form, followed by
    // the margin.
    const QString text = Trimmed(editor_.text());
    if (text.isEmpty())
        return;
    const bool metric = units_ == Units::Metric;
    if (const InputFunction::LengthEntry length = WeightCalc::CheckLength(text, metric); length.isValid())
        editor_.setText(WeightCalc::StandardLength(length.value, metric));
}

void WeightGrid::OpenSizeList()
{
    if (sizeList_)
        FlexProcedures::ShowCellCombo(grid_, *sizeList_, true);
}

void WeightGrid::Grid_KeyDown(int &keyCode, int)
{
    const int col = grid_.Col();
    // Delete clears the current cell and the matching control's state, then recalculates, which
    // empties the weight. F2 opens the control, as a double-click does.
    if (keyCode == VbKey::kDelete) {
        if (sizeList_ && col == cols_.size) {
            grid_.SetTextMatrix(grid_.Row(), col, QString());
            sizeList_->setCurrentIndex(-1);
        } else if (col == cols_.length) {
            grid_.SetTextMatrix(grid_.Row(), col, QString());
            editor_.setText(QString());
        }
        CalcRowWeight(false);
    } else if (keyCode == VbKey::kF2) {
        Grid_DblClick();
    }
}

void WeightGrid::Grid_KeyPress(int &keyAscii)
{
    // Esc is left for the window. In the length column, only keys the numeric filter lets through
    // open the editor, and the key is passed on to ShowCellEditor.
    if (keyAscii == VbKey::kEscape)
        return;
    const int col = grid_.Col();
    if (sizeList_ && col == cols_.size) {
        keyAscii = 0; // the key opens the list; it is not typed into it
        OpenSizeList();
    } else if (col == cols_.length) {
        const int key = InputFunction::NumericKeyFilter(keyAscii);
        if (key == 0)
            return;
        FlexProcedures::ShowCellEditor(grid_, editor_, key, true);
        // Tab moves from cell to cell here: a cell opened by Tab is taken whole, so that a length
        // typed next replaces it instead of running on from it.
        if (key == VbKey::kTab)
            editor_.selectAll();
    }
}

void WeightGrid::Grid_DblClick()
{
    const int col = grid_.Col();
    if (sizeList_ && col == cols_.size)
        OpenSizeList();
    else if (col == cols_.length)
        FlexProcedures::ShowCellEditor(grid_, editor_, VbKey::kSpace, true);
}

void WeightGrid::Grid_Click()
{
    // Clicks on the header row are ignored.
    if (sizeList_ && grid_.Col() == cols_.size && grid_.Row() >= grid_.FixedRows())
        OpenSizeList();
}

void WeightGrid::Grid_Scroll()
{
    // On scroll, an open size list is hidden without committing, while an open length editor is
    // shown again over its cell.
    const int col = grid_.Col();
    if (sizeList_ && col == cols_.size && sizeList_->isVisible())
        sizeList_->hide();
    else if (col == cols_.length && editor_.isVisible())
        FlexProcedures::ShowCellEditor(grid_, editor_, VbKey::kSpace, false);
}

void WeightGrid::EdiTxt_KeyDown(int &keyCode, int shift)
{
    // Setting keyCode to 0 marks the key as handled. Return rewrites the text in standard form,
    // moves to another cell and commits.
    switch (keyCode) {
    case VbKey::kReturn:
        ModifyText();
        Launcher::Flex_KeyNavigate(grid_, editor_, keyCode, shift);
        LeaveCell();
        keyCode = 0;
        break;
    case VbKey::kTab:
        // Commits and the cell stays current.
        ModifyText();
        Launcher::Flex_CommitInPlace(grid_, [this] { LeaveCell(); });
        keyCode = 0;
        break;
    case VbKey::kLeft:
        // Left and Right leave the cell only from the start or end of the text; elsewhere they
        // move the caret.
        if (editor_.cursorPosition() == 0) {
            Launcher::Flex_KeyNavigate(grid_, editor_, keyCode, shift);
            keyCode = 0;
        }
        break;
    case VbKey::kRight:
        if (editor_.cursorPosition() >= editor_.text().size()) {
            Launcher::Flex_KeyNavigate(grid_, editor_, keyCode, shift);
            keyCode = 0;
        }
        break;
    case VbKey::kUp:
    case VbKey::kDown:
    case VbKey::kEscape:
        Launcher::Flex_KeyNavigate(grid_, editor_, keyCode, shift);
        keyCode = 0;
        break;
    default:
        break;
    }
}

void WeightGrid::EdiTxt_KeyPress(int &keyAscii)
{
    // The filter's result replaces the key, and the current text is passed along with it. Imperial
    // lengths are checked as feet-inch text, metric ones as decimals.
    keyAscii = units_ == Units::Imperial ? InputFunction::DistanceKeyFilter(keyAscii, editor_.text())
                                         : InputFunction::DecimalKeyFilter(keyAscii, editor_.text());
}

void WeightGrid::SizeList_Change()
{
    // Recalculates while the list is open and shows a non-blank choice, before LeaveCell writes
    // that choice into the cell.
    if (sizeList_->isVisible() && !Trimmed(sizeList_->currentText()).isEmpty())
        CalcRowWeight(true);
}

void WeightGrid::SizeList_KeyDown(int &keyCode, int shift)
{
    if (keyCode == VbKey::kTab) {
        // Takes the choice into the cell, which stays current, as Tab in the length editor does.
        Launcher::Flex_CommitInPlace(grid_, [this] { LeaveCell(); });
        keyCode = 0;
        return;
    }
    // Esc is noted before CellComboKeyDown, which may change keyCode. It then triggers a
    // recalculation from the cell's own size.
    const bool escape = keyCode == VbKey::kEscape;
    FlexProcedures::CellComboKeyDown(grid_, *sizeList_, keyCode, shift);
    if (escape)
        CalcRowWeight(false);
}
