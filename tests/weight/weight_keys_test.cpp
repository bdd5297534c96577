// Both weight calculators typed into as on a keyboard, each key to whichever control has the focus:
// no key lands on a button, no row is lost, and a length that is refused goes back to the value
// the cell held before the edit, never to a part of what was typed or pasted.
#include "../common/gui_helpers.h"
#include "../common/tab_chain.h"
#include "../platform/private_settings.h"
#include "weight_driver.h"

#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"
#include "weight/weight_calc.h"
#include "weight/wt_calcs_frm.h"
#include "weight/wt_calcs_frm_a.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using GuiTest::KeysToFocus;
using GuiTest::KeyToFocus;
using WeightTest::kBlanks;

namespace {

const QString kInvalid = QStringLiteral("Warning|Invalid Distance Input! ");
const QString kHuge = QString(400, u'9');

// What a grid shows in its entry rows, a line per row.
QStringList Rows(const FlexGrid &grid)
{
    QStringList rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        rows << cells.join(u'|');
    }
    return rows;
}

QPushButton *Button(QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QString::fromLatin1(name));
}

// F2 on a cell, all of the editor's text selected, and `text` pasted over it.
void PasteOver(FlexGrid &grid, TextBox &editor, int row, int col, const QString &text)
{
    GuiTest::ClickCell(grid, row, col);
    KeyToFocus(Qt::Key_F2);
    QVERIFY(editor.isVisible());
    editor.selectAll();
    QApplication::clipboard()->setText(text);
    KeyToFocus(Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class WeightKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void type1TabAfterALengthKeepsTheRows();
    void type1TabOnACellOpensItsEditor();
    void type2TabAfterALengthKeepsTheNextLength();
    void type2TabInTheSizeListTakesTheSize();
    void refusedLengthGoesBackToTheCell_data();
    void refusedLengthGoesBackToTheCell();
    void lengthsBeyondWhatTheCellsShowAreRefused();
    void malformedPasteGoesBackToTheLengthBeforeIt();
    void feetInchTextsAreReadWholeOrRefused_data();
    void feetInchTextsAreReadWholeOrRefused();
    void refusedEditKeepsTheRowItHeld_data();
    void refusedEditKeepsTheRowItHeld();
    void editorOpenedByTabTakesItsTextWhole();
    void tabReachesEveryControlBothWays();
    void ctrlTabCommitsTheCellAndLeavesTheGrid();

private:
    std::unique_ptr<PrivateSettings> settings_;
};

void WeightKeysTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

// 10' Enter 12' Enter 7' Tab Space: Tab put the focus on "Clear Entries" and Space blanked every row.
void WeightKeysTest::type1TabAfterALengthKeepsTheRows()
{
    auto w = WeightTest::Open<WtCalcsFrm>();
    QCOMPARE(w->ShapeSizeUS()->currentText(), QStringLiteral("W44X408"));
    FlexGrid &grid = *w->ImperialFlex();
    GuiTest::FocusLog focus;
    GuiTest::ClickCell(grid, 1, 1);
    KeysToFocus(QStringLiteral("10'"));
    KeyToFocus(Qt::Key_Return);
    KeysToFocus(QStringLiteral("12'"));
    KeyToFocus(Qt::Key_Return);
    KeysToFocus(QStringLiteral("7'"));
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &grid);
    QVERIFY(!w->EdiTxt()->isVisible());
    QCOMPARE(grid.Row(), 3); // the cell stays current
    QCOMPARE(grid.Col(), 1);
    KeysToFocus(QStringLiteral(" "));
    const QStringList expected = {"10'-0\"" + kBlanks + "|4,080.00" + kBlanks,
                                  "12'-0\"" + kBlanks + "|4,896.00" + kBlanks,
                                  "7'-0\"" + kBlanks + "|2,856.00" + kBlanks};
    QCOMPARE(Rows(grid).mid(0, 3), expected);
    QCOMPARE(Rows(grid)[3], kBlanks + u'|');
    QWidget *stray = focus.Stray({&grid, w->EdiTxt()});
    QVERIFY2(!stray, stray ? qPrintable(stray->objectName()) : "");
    w->ClearButton_Click();
    w->close();
}

// Tab with no editor open moved the focus to "Clear Entries" too. It opens the editor on the cell's
// trimmed text, as F2 does, with the caret at its end.
void WeightKeysTest::type1TabOnACellOpensItsEditor()
{
    auto w = WeightTest::Open<WtCalcsFrm>();
    for (const bool metric : {false, true}) {
        w->SSTab1()->setCurrentIndex(metric ? 1 : 0);
        FlexGrid &grid = metric ? *w->MetricFlex() : *w->ImperialFlex();
        TextBox &editor = metric ? *w->EdiTxtA() : *w->EdiTxt();
        GuiTest::FocusLog focus;
        GuiTest::ClickCell(grid, 2, 1);
        KeysToFocus(QStringLiteral("25"));
        KeyToFocus(Qt::Key_Return);
        GuiTest::ClickCell(grid, 2, 1);
        const QString cell = grid.TextMatrix(2, 1);
        for (const Qt::KeyboardModifiers shift : {Qt::NoModifier, Qt::ShiftModifier}) {
            KeyToFocus(shift ? Qt::Key_Backtab : Qt::Key_Tab, shift);
            QVERIFY(editor.isVisible());
            QCOMPARE(QApplication::focusWidget(), &editor);
            QCOMPARE(editor.text(), cell.trimmed());
            QCOMPARE(editor.cursorPosition(), editor.text().size());
            KeysToFocus(QStringLiteral(" ")); // typed into the editor (or dropped by its filter)
            KeyToFocus(Qt::Key_Escape);
            QCOMPARE(grid.TextMatrix(2, 1), cell);
        }
        QWidget *stray = focus.Stray({&grid, &editor});
        QVERIFY2(!stray, stray ? qPrintable(stray->objectName()) : "");
        w->ClearButton_Click();
    }
    w->close();
}

// 7' Tab 8' Space: the 8' was lost and Space cleared the sizes, lengths and weights of every row.
void WeightKeysTest::type2TabAfterALengthKeepsTheNextLength()
{
    auto w = WeightTest::Open<WtCalcsFrmA>();
    FlexGrid &grid = *w->ImperialFlex();
    GuiTest::FocusLog focus;
    for (int row = 1; row <= 2; ++row) {
        GuiTest::ClickCell(grid, row, 1);
        QVERIFY(w->ShapeSizeUS()->isVisible());
        KeyToFocus(Qt::Key_Down);
        KeyToFocus(Qt::Key_Right);
        QCOMPARE(grid.Col(), 2);
        KeysToFocus(row == 1 ? QStringLiteral("10'") : QStringLiteral("7'"));
        KeyToFocus(row == 1 ? Qt::Key_Return : Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), &grid);
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Col(), 2);
    KeysToFocus(QStringLiteral("8' "));
    QVERIFY(w->EdiTxt()->isVisible());
    QCOMPARE(w->EdiTxt()->text(), QStringLiteral("8' "));
    KeyToFocus(Qt::Key_Return);
    const QString size = w->ShapeSizeUS()->itemText(0);
    QCOMPARE(Rows(grid).mid(0, 2), (QStringList{size + "|10'-0\"" + kBlanks + "|4,080.00" + kBlanks,
                                                size + "|8'-0\"" + kBlanks + "|3,264.00" + kBlanks}));
    QWidget *stray = focus.Stray({&grid, w->EdiTxt(), w->ShapeSizeUS()});
    QVERIFY2(!stray, stray ? qPrintable(stray->objectName()) : "");
    w->ClearButton_Click();
    w->close();
}

// Tab in the open size list moved the focus on to the window's controls and left the list open.
void WeightKeysTest::type2TabInTheSizeListTakesTheSize()
{
    auto w = WeightTest::Open<WtCalcsFrmA>();
    w->SSTab1()->setCurrentIndex(1);
    FlexGrid &grid = *w->MetricFlex();
    DropList &list = *w->ShapeSizeSI();
    GuiTest::FocusLog focus;
    GuiTest::ClickCell(grid, 3, 1);
    QVERIFY(list.isVisible());
    KeyToFocus(Qt::Key_Down);
    KeyToFocus(Qt::Key_Tab);
    QVERIFY(!list.isVisible());
    QCOMPARE(QApplication::focusWidget(), &grid);
    QCOMPARE(grid.TextMatrix(3, 1), list.itemText(0));
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 1);
    // With the list closed, Tab on the size cell opens it again, as any key does.
    KeyToFocus(Qt::Key_Tab);
    QVERIFY(list.isVisible());
    KeyToFocus(Qt::Key_Escape);
    QWidget *stray = focus.Stray({&grid, &list});
    QVERIFY2(!stray, stray ? qPrintable(stray->objectName()) : "");
    w->ClearButton_Click();
    w->close();
}

void WeightKeysTest::refusedLengthGoesBackToTheCell_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<bool>("paste");
    for (const int window : {1, 2})
        for (const bool metric : {false, true})
            for (const bool paste : {false, true})
                QTest::addRow("type %d %s %s", window, metric ? "metric" : "imperial", paste ? "pasted" : "typed")
                    << window << metric << paste;
}

// A 400-digit paste restored 8333...'-0" and a weight of 1.03E308 lb: it was fed through the
// editor a character at a time, and the last of its parts that read as a length was kept as the
// last valid length. Typed, the same.
void WeightKeysTest::refusedLengthGoesBackToTheCell()
{
    QFETCH(int, window);
    QFETCH(bool, metric);
    QFETCH(bool, paste);
    std::unique_ptr<QDialog> w;
    FlexGrid *grid = nullptr;
    TextBox *editor = nullptr;
    int col = 1;
    if (window == 1) {
        auto w1 = WeightTest::Open<WtCalcsFrm>();
        grid = metric ? w1->MetricFlex() : w1->ImperialFlex();
        editor = metric ? w1->EdiTxtA() : w1->EdiTxt();
        w1->SSTab1()->setCurrentIndex(metric ? 1 : 0);
        w = std::move(w1);
    } else {
        auto w2 = WeightTest::Open<WtCalcsFrmA>();
        w2->SSTab1()->setCurrentIndex(metric ? 1 : 0);
        grid = metric ? w2->MetricFlex() : w2->ImperialFlex();
        editor = metric ? w2->EdiTxtA() : w2->EdiTxt();
        DropList &list = metric ? *w2->ShapeSizeSI() : *w2->ShapeSizeUS();
        GuiTest::ClickCell(*grid, 4, 1);
        list.setCurrentIndex(list.findText(metric ? QStringLiteral("W1100X607") : QStringLiteral("W44X408")));
        KeyToFocus(Qt::Key_Right);
        col = 2;
        w = std::move(w2);
    }
    WeightTest::BoxCloser closer;
    GuiTest::ClickCell(*grid, 4, col);
    KeysToFocus(QStringLiteral("12"));
    KeyToFocus(Qt::Key_Return);
    const QString before = Rows(*grid)[3];
    const QString length = metric ? QStringLiteral("12.00") + kBlanks : QStringLiteral("1'-0\"") + kBlanks;
    QVERIFY2(before.contains(length), qPrintable(before));
    if (paste) {
        PasteOver(*grid, *editor, 4, col, kHuge);
        QCOMPARE(closer.shown, QStringList{kInvalid}); // refused as it is pasted
        QCOMPARE(editor->text(), length.trimmed());
    } else {
        GuiTest::ClickCell(*grid, 4, col);
        KeysToFocus(kHuge);
        QCOMPARE(editor->text(), kHuge);
    }
    KeyToFocus(Qt::Key_Return);
    QCOMPARE(closer.shown, QStringList{kInvalid});
    QCOMPARE(Rows(*grid)[3], before);
    QCOMPARE(grid->Row(), 5); // Enter still moved on
    Button(*w, "ClearButton")->click();
    w->close();
}

// Lengths of 100,000 ft (or m) or more are refused as malformed lengths are; the longest taken
// shows whole in the narrowest length cell, the type 2 grid's.
void WeightKeysTest::lengthsBeyondWhatTheCellsShowAreRefused()
{
    auto w = WeightTest::Open<WtCalcsFrmA>();
    FlexGrid &grid = *w->ImperialFlex();
    GuiTest::ClickCell(grid, 1, 1);
    w->ShapeSizeUS()->setCurrentIndex(w->ShapeSizeUS()->findText(QStringLiteral("W36X925")));
    KeyToFocus(Qt::Key_Right);
    WeightTest::BoxCloser closer;
    const QString longest = QStringLiteral("99999'-11 15/16\"");
    KeysToFocus(longest);
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(grid.TextMatrix(1, 2), longest + kBlanks);
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("92,499,995.18") + kBlanks); // W 925 lb/ft
    // Shown whole, the cell's inner margins left free (the trailing blanks are a margin too).
    const QFontMetrics metrics(grid.font());
    const auto fits = [&](const FlexGrid &g, int col) {
        return metrics.horizontalAdvance(g.TextMatrix(1, col).trimmed()) < g.CellRect(1, col).width() - 8;
    };
    QVERIFY(fits(grid, 2));
    QVERIFY(fits(grid, 3));
    QVERIFY(closer.shown.isEmpty());
    for (const QString &tooLong : {QStringLiteral("100000'"), QStringLiteral("99999'-12"), QStringLiteral("1200000")}) {
        KeyToFocus(Qt::Key_F2);
        w->EdiTxt()->selectAll();
        KeysToFocus(tooLong);
        KeyToFocus(Qt::Key_Tab);
        QCOMPARE(closer.shown, QStringList{kInvalid});
        closer.shown.clear();
        QCOMPARE(grid.TextMatrix(1, 2), longest + kBlanks);
    }
    w->SSTab1()->setCurrentIndex(1);
    FlexGrid &metric = *w->MetricFlex();
    GuiTest::ClickCell(metric, 1, 1);
    w->ShapeSizeSI()->setCurrentIndex(w->ShapeSizeSI()->findText(QStringLiteral("W920X1377")));
    KeyToFocus(Qt::Key_Right);
    KeysToFocus(QStringLiteral("99999.99"));
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(metric.TextMatrix(1, 2), QStringLiteral("99999.99") + kBlanks);
    QCOMPARE(metric.TextMatrix(1, 3), QStringLiteral("137,999,986.20") + kBlanks); // xW 1380 kg/m
    QVERIFY(fits(metric, 3));
    KeyToFocus(Qt::Key_F2);
    w->EdiTxtA()->selectAll();
    KeysToFocus(QStringLiteral("100000"));
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(closer.shown, QStringList{kInvalid});
    QCOMPARE(metric.TextMatrix(1, 2), QStringLiteral("99999.99") + kBlanks);
    w->ClearButton_Click();
    w->SSTab1()->setCurrentIndex(0);
    w->ClearButton_Click();
    w->close();
}

// A malformed paste went back to the last of its parts that read as a length (5'-6" of 5'-6'-),
// which the user never typed; three lines 1', 2', 3' kept 1'-0" and dropped the rest without a
// word. A paste is one change, refused whole with the warning: the editor keeps the length before it.
void WeightKeysTest::malformedPasteGoesBackToTheLengthBeforeIt()
{
    auto w = WeightTest::Open<WtCalcsFrm>();
    FlexGrid &grid = *w->ImperialFlex();
    WeightTest::BoxCloser closer;
    GuiTest::ClickCell(grid, 1, 1);
    KeysToFocus(QStringLiteral("3'"));
    KeyToFocus(Qt::Key_Return);
    for (const QString &pasted : {QStringLiteral("5'-6'-"), QStringLiteral("1'\n2'\n3'")}) {
        PasteOver(grid, *w->EdiTxt(), 1, 1, pasted);
        QCOMPARE(closer.shown, QStringList{kInvalid});
        closer.shown.clear();
        QCOMPARE(w->EdiTxt()->text(), QStringLiteral("3'-0\""));
        KeyToFocus(Qt::Key_Return);
        QVERIFY(closer.shown.isEmpty());
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("3'-0\"") + kBlanks);
    }
    // A length pasted whole with its line end is taken, in the notation the reader now reads.
    PasteOver(grid, *w->EdiTxt(), 1, 1, QStringLiteral("11'5\n"));
    KeyToFocus(Qt::Key_Return);
    QVERIFY(closer.shown.isEmpty());
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("11'-5\"") + kBlanks);
    w->ClearButton_Click();
    w->close();
}

namespace {

// The imperial grid of a type 1 window on W44X408 (408 lb/ft), or of a type 2 window whose rows
// 1 to 4 hold W44X408: the grid and the column of its lengths.
struct ImperialRows {
    std::unique_ptr<QDialog> window;
    FlexGrid *grid = nullptr;
    TextBox *editor = nullptr;
    int col = 1;

    explicit ImperialRows(int type)
    {
        if (type == 1) {
            auto w = WeightTest::Open<WtCalcsFrm>();
            w->ShapeSizeUS()->setCurrentIndex(w->ShapeSizeUS()->findText(QStringLiteral("W44X408")));
            grid = w->ImperialFlex();
            editor = w->EdiTxt();
            window = std::move(w);
            return;
        }
        auto w = WeightTest::Open<WtCalcsFrmA>();
        grid = w->ImperialFlex();
        editor = w->EdiTxt();
        for (int row = 1; row <= 4; ++row) {
            GuiTest::ClickCell(*grid, row, 1);
            w->ShapeSizeUS()->setCurrentIndex(w->ShapeSizeUS()->findText(QStringLiteral("W44X408")));
            KeyToFocus(Qt::Key_Return);
        }
        col = 2;
        window = std::move(w);
    }
    ~ImperialRows()
    {
        Button(*window, "ClearButton")->click();
        window->close();
    }
    // The row's length and weight as shown.
    QString Row(int row) const { return grid->TextMatrix(row, col) + u'|' + grid->TextMatrix(row, col + 1); }
    // Keys typed on the row's length cell (the first opens the editor), then Enter.
    void Type(int row, const QString &keys)
    {
        GuiTest::ClickCell(*grid, row, col);
        KeysToFocus(keys);
        KeyToFocus(Qt::Key_Return);
    }
    // F2, Ctrl+A, the keys, Enter: all of the row's length typed over.
    void TypeOver(int row, const QString &keys)
    {
        GuiTest::ClickCell(*grid, row, col);
        KeyToFocus(Qt::Key_F2);
        KeyToFocus(Qt::Key_A, Qt::ControlModifier);
        KeysToFocus(keys);
        KeyToFocus(Qt::Key_Return);
    }
};

const QString k11ft5 = QStringLiteral("11'-5\"") + kBlanks + u'|' + QStringLiteral("4,658.00") + kBlanks;

} // namespace

void WeightKeysTest::feetInchTextsAreReadWholeOrRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken"); // as 11'-5"
    for (const int type : {1, 2}) {
        for (const char *typed : {"11'5", "11'5\"", "11' 5\"", "11'-5", "11' - 5\""})
            QTest::addRow("type %d %s", type, typed) << type << QString::fromLatin1(typed) << true;
        for (const char *typed : {"11 5", "1'2'", "6 7", "11'5-", "5\"6'"})
            QTest::addRow("type %d %s", type, typed) << type << QString::fromLatin1(typed) << false;
    }
}

// 11'5 gave 11'-0" (4,488.00 lb of W44X408 instead of 4,658.00), 11 5 gave 11", 1'2' gave 1'-0";
// 11'5" and 11' 5", the ordinary ways to write 11 ft 5 in, were refused.
void WeightKeysTest::feetInchTextsAreReadWholeOrRefused()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    ImperialRows rows(type);
    WeightTest::BoxCloser closer;
    rows.Type(1, typed);
    if (taken) {
        QVERIFY(closer.shown.isEmpty());
        QCOMPARE(rows.Row(1), k11ft5);
    } else {
        QCOMPARE(closer.shown, QStringList{kInvalid});
        QCOMPARE(rows.Row(1).trimmed(), QStringLiteral("|")); // the empty row stays empty
    }
}

void WeightKeysTest::refusedEditKeepsTheRowItHeld_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    for (const int type : {1, 2})
        for (const char *typed : {"11-5", "5/0", "6\"6", "1 1/0\"", "-2'", "0", "0.00001"})
            QTest::addRow("type %d %s", type, typed) << type << QString::fromLatin1(typed);
}

// A refused length went back to the last valid length the editor held on the way: a row of 11'-5"
// typed over with 11-5 showed 11" / 374.00, a value never typed; an empty row after a row of 12'-0"
// showed 12'-0"; 0.00001 showed 0" / 0.00 after a warning about 0". The row keeps what it held.
void WeightKeysTest::refusedEditKeepsTheRowItHeld()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    ImperialRows rows(type);
    WeightTest::BoxCloser closer;
    rows.Type(1, QStringLiteral("11'5"));
    QCOMPARE(rows.Row(1), k11ft5);
    rows.TypeOver(1, typed);
    QCOMPARE(closer.shown, QStringList{kInvalid});
    QCOMPARE(rows.Row(1), k11ft5);
    closer.shown.clear();
    rows.Type(2, QStringLiteral("12'"));
    const QString empty = rows.Row(3);
    QCOMPARE(empty.trimmed(), QStringLiteral("|"));
    rows.TypeOver(3, typed);
    QCOMPARE(closer.shown, QStringList{kInvalid});
    QCOMPARE(rows.Row(3).trimmed(), QStringLiteral("|"));
}

// After 3'-4 1/2" Tab, Tab opened the editor with its text and the caret at the end, so that a typed
// 7 was appended (3'-4 1/2"7) and refused. The editor that Tab opens has its text selected, as in
// the bolt and weld grids.
void WeightKeysTest::editorOpenedByTabTakesItsTextWhole()
{
    for (const int type : {1, 2}) {
        ImperialRows rows(type);
        WeightTest::BoxCloser closer;
        for (const QString &first : {QStringLiteral("3'-4 1/2\""), QStringLiteral("7'")}) {
            GuiTest::ClickCell(*rows.grid, 1, rows.col);
            KeysToFocus(first);
            KeyToFocus(Qt::Key_Tab);
            QVERIFY(!rows.editor->isVisible());
            KeysToFocus(QStringLiteral(" ")); // no key the grid opens the editor on
            KeyToFocus(Qt::Key_Tab);
            QVERIFY(rows.editor->isVisible());
            QCOMPARE(rows.editor->selectedText(), rows.editor->text());
            KeysToFocus(QStringLiteral("7"));
            KeyToFocus(Qt::Key_Return);
            QVERIFY(closer.shown.isEmpty());
            QCOMPARE(rows.Row(1), QStringLiteral("7\"") + kBlanks + u'|' + QStringLiteral("238.00") + kBlanks);
        }
    }
}

namespace {

// Tab from the window's first control around the window and back, with the tab `tab` shown: every
// control once, Shift+Tab the other way round; Ctrl+Tab leaves the grid, which keeps Tab.
template <class Window>
void WalkAround(int tab)
{
    auto w = WeightTest::Open<Window>();
    w->SSTab1()->setCurrentIndex(tab);
    const GuiTest::TabRound round = GuiTest::TabAround(*w, GuiTest::TabStops(*w).first());
    QVERIFY2(round.fault.isEmpty(), qPrintable(round.fault));
    FlexGrid *grid = tab == 0 ? w->ImperialFlex() : w->MetricFlex();
    QVERIFY(round.forward.contains(grid));
    QVERIFY(GuiTest::CurrentCellShown(*grid));
    w->close();
}

} // namespace

// The grids once kept Tab for good: no key reached Clear Entries or Exit from them.
void WeightKeysTest::tabReachesEveryControlBothWays()
{
    for (const int tab : {0, 1}) {
        WalkAround<WtCalcsFrm>(tab);
        WalkAround<WtCalcsFrmA>(tab);
    }
}

// Ctrl+Tab (Ctrl+Shift+Tab) in the open length editor or size list: what it holds goes into the
// cell, as a click elsewhere would put it, and the focus goes where Ctrl+Tab from the grid goes.
void WeightKeysTest::ctrlTabCommitsTheCellAndLeavesTheGrid()
{
    for (const int type : {1, 2}) {
        for (const bool forward : {true, false}) {
            ImperialRows rows(type);
            GuiTest::ClickCell(*rows.grid, 1, rows.col);
            GuiTest::PressTab(rows.grid, forward, true);
            QWidget *beside = QApplication::focusWidget();
            QVERIFY(beside != rows.grid && !rows.grid->isAncestorOf(beside));
            GuiTest::ClickCell(*rows.grid, 1, rows.col);
            KeysToFocus(QStringLiteral("11'5"));
            QCOMPARE(QApplication::focusWidget(), rows.editor);
            GuiTest::PressTab(rows.editor, forward, true);
            QCOMPARE(QApplication::focusWidget(), beside);
            QVERIFY(!rows.editor->isVisible());
            QCOMPARE(rows.Row(1), k11ft5);
            if (type == 2) { // the size list of row 2, a size chosen in it
                auto *w = static_cast<WtCalcsFrmA *>(rows.window.get());
                GuiTest::ClickCell(*rows.grid, 2, 1);
                QCOMPARE(QApplication::focusWidget(), w->ShapeSizeUS());
                KeyToFocus(Qt::Key_Down);
                const QString chosen = w->ShapeSizeUS()->currentText();
                GuiTest::PressTab(w->ShapeSizeUS(), forward, true);
                QCOMPARE(QApplication::focusWidget(), beside);
                QVERIFY(!w->ShapeSizeUS()->isVisible());
                QCOMPARE(rows.grid->TextMatrix(2, 1), chosen);
            }
        }
    }
}

QTEST_MAIN(WeightKeysTest)
#include "weight_keys_test.moc"
