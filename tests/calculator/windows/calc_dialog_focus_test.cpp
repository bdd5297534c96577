// Every dialog of the calculator by the keyboard: Tab goes through its controls in the order they
// stand on the screen, Shift+Tab the same way back, and the control that has the focus shows it.
#include "../../common/tab_chain.h"
#include "../../platform/private_settings.h"
#include "calc_dialog_driver.h"

#include "calculator/windows/calc_about_frm.h"
#include "calculator/windows/calc_constant_frm.h"
#include "calculator/windows/calc_data_frm.h"
#include "calculator/windows/calc_help_frm.h"
#include "calculator/windows/calc_memory_frm.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace CalcTest;
using Mode = Calc::RegisterDialogMode;

namespace {

// What the dialogs show: the registers, the statistics data.
struct Holdings {
    Calc::RegisterArray registers;
    Calc::Value data = Calc::Value::List({1.0, 2.0, 4.0});
};

struct DialogCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>(Holdings &)> make;
    // What the user does first, so that every control can take the focus (a disabled button takes none).
    std::function<void(QDialog &)> ready;
    QStringList stops; // the controls as they stand on the screen
};

void PickRow(QDialog &dialog) { ClickRow(Child<QTreeWidget>(dialog, "ItemBox"), 0); }
void CheckRow(QDialog &dialog) { ToggleCheck(Child<QTreeWidget>(dialog, "ItemBox"), 0); }
void Nothing(QDialog &) {}
// A topic chosen by the keyboard: the topic text holds it and its caret.
void ShowTopic(QDialog &dialog)
{
    auto *topics = Child<QListWidget>(dialog, "MenuBox");
    topics->setFocus(Qt::TabFocusReason);
    QTest::keyClick(topics, Qt::Key_Down);
    QVERIFY(!Child<QTextEdit>(dialog, "HBox")->toPlainText().isEmpty());
}

DialogCase Registers(const char *name, Mode mode)
{
    const bool deleting = mode == Mode::Delete;
    return {name, [mode](Holdings &h) { return std::make_unique<CalcMemoryFrm>(h.registers, mode, Calc::Value(2.0)); },
            deleting ? CheckRow : PickRow,
            deleting ? QStringList{"ItemBox", "DescBox", "SelectAllButton", "CLRButton", "OKButton", "ExitButton"}
                     : QStringList{"ItemBox", "DescBox", "OKButton", "ExitButton"}};
}

const std::vector<DialogCase> &Cases()
{
    static const std::vector<DialogCase> cases = {
        Registers("Memory IN", Mode::In),
        Registers("Memory RECALL", Mode::Recall),
        Registers("Memory SWAP", Mode::Swap),
        Registers("Memory ADD", Mode::Add),
        Registers("Memory MINUS", Mode::Minus),
        Registers("Memory DELETE", Mode::Delete),
        {"Scientific Constant",
         [](Holdings &) { return std::make_unique<CalcConstantFrm>(); },
         PickRow,
         {"ItemBox", "ValueBox", "OKButton", "ExitButton"}},
        {"Data",
         [](Holdings &h) { return std::make_unique<CalcDataFrm>(h.data); },
         CheckRow,
         {"ItemBox", "AllButton", "ClearButton", "DeleteButton", "ExitButton"}},
        {"Data, none",
         [](Holdings &h) {
             h.data = Calc::Value::List();
             return std::make_unique<CalcDataFrm>(h.data);
         },
         Nothing,
         {"ItemBox", "AllButton", "ClearButton", "ExitButton"}},
        {"Calculator Help",
         [](Holdings &) { return std::make_unique<CalcHelpFrm>(VoiceFactory(), false); },
         Nothing,
         {"MenuBox", "HBox", "ExitButton"}},
        {"Calculator Help, a topic shown",
         [](Holdings &) { return std::make_unique<CalcHelpFrm>(VoiceFactory(), false); },
         ShowTopic,
         {"MenuBox", "HBox", "ExitButton"}},
        {"About", [](Holdings &) { return std::make_unique<CalcAboutFrm>(); }, Nothing, {"cmdOK"}},
    };
    return cases;
}

// A row of the test's table for each case, by the case's name, holding its index.
template <class Case>
void AddRows(const std::vector<Case> &cases)
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << static_cast<int>(i);
}

// A dialog of the table, open and ready, over holdings of its own.
struct OpenDialog {
    explicit OpenDialog(const DialogCase &c) : dialog(c.make(holdings))
    {
        Open(*dialog);
        c.ready(*dialog);
    }
    QWidget *First(const DialogCase &c) const { return Child(*dialog, qPrintable(c.stops.front())); }

    Holdings holdings;
    std::unique_ptr<QDialog> dialog;
};

} // namespace

class CalcDialogFocusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void everyControlShowsTheFocus_data();
    void everyControlShowsTheFocus();
    void focusMarkLeavesTheContentClear_data();
    void focusMarkLeavesTheContentClear();

private:
    std::unique_ptr<PrivateSettings> settings_;
};

void CalcDialogFocusTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    // A text box's caret is steady, not blinking: what a picture of it shows never depends on when
    // it was taken.
    QApplication::setCursorFlashTime(0);
}

void CalcDialogFocusTest::tabFollowsTheScreen_data() { AddRows(Cases()); }

// The table's order is the screen's (rows from the top, each from the left); Tab goes that way
// through every control that takes the focus and Shift+Tab the exact reverse. The register dialog
// in DELETE mode went Delete, Exit, Select All, Clear.
void CalcDialogFocusTest::tabFollowsTheScreen()
{
    QFETCH(int, index);
    const DialogCase &c = Cases()[static_cast<size_t>(index)];
    OpenDialog open(c);
    QList<QWidget *> stops;
    for (const QString &name : c.stops)
        stops << Child(*open.dialog, qPrintable(name));
    QCOMPARE(GuiTest::Names(GuiTest::ScreenOrder(stops)), c.stops.join(QStringLiteral(", ")));

    const GuiTest::TabRound round = GuiTest::TabAround(*open.dialog, open.First(c));
    QVERIFY2(round.fault.isEmpty(), qPrintable(round.fault));
    QCOMPARE(GuiTest::Names(round.forward), c.stops.join(QStringLiteral(", ")));
}

void CalcDialogFocusTest::everyControlShowsTheFocus_data() { tabFollowsTheScreen_data(); }

// Each control reached by Tab shows a mark that it loses when Tab goes on: the default buttons and
// the read-only description box looked the same, the help's topic text showed only its caret, and
// the empty data list nothing.
void CalcDialogFocusTest::everyControlShowsTheFocus()
{
    QFETCH(int, index);
    const DialogCase &c = Cases()[static_cast<size_t>(index)];
    OpenDialog open(c);
    const QList<GuiTest::FocusMark> marks = GuiTest::FocusMarks(open.First(c), static_cast<int>(c.stops.size()));
    QCOMPARE(marks.size(), c.stops.size());
    const QString unmarked = GuiTest::Unmarked(marks);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked));
}

namespace {

// A box that marks its edge, and the keys pressed in it before it is pictured.
struct MarkedBoxCase {
    const char *name;
    const char *dialog; // a name of Cases()
    const char *box;
    QList<Qt::Key> keys;
};

const std::vector<MarkedBoxCase> &MarkedBoxCases()
{
    static const std::vector<MarkedBoxCase> cases = {
        {"Data: the first row at the top edge", "Data", "ItemBox", {Qt::Key_Down}},
        {"Memory DELETE: the first row at the top edge", "Memory DELETE", "ItemBox", {Qt::Key_Down}},
        {"Memory DELETE: the last row at the bottom edge", "Memory DELETE", "ItemBox", {Qt::Key_End, Qt::Key_Up}},
        {"Memory DELETE: the description", "Memory DELETE", "DescBox", {}},
        {"Scientific Constant: the list", "Scientific Constant", "ItemBox", {Qt::Key_Down}},
        {"Calculator Help: the topic text scrolled", "Calculator Help, a topic shown", "HBox", {Qt::Key_PageDown}},
    };
    return cases;
}

const DialogCase &CaseNamed(const char *name)
{
    for (const DialogCase &c : Cases())
        if (qstrcmp(c.name, name) == 0)
            return c;
    qFatal("no dialog case %s", name);
}

// Where the box itself draws something else while it has the focus, in its own pixels: a text
// box's caret, a list's current row (the style frames it).
QRect DrawnForTheFocus(QAbstractScrollArea *box)
{
    if (auto *list = qobject_cast<QTreeWidget *>(box))
        return list->visualItemRect(list->currentItem()).translated(list->viewport()->pos());
    return GuiTest::CaretPlace(box);
}

} // namespace

void CalcDialogFocusTest::focusMarkLeavesTheContentClear_data() { AddRows(MarkedBoxCases()); }

// The mark round a list or a text box is drawn beside what the box holds, never over it: the
// rows, their check boxes and the text look the same with the focus and without it (the caret and
// the current row aside). The mark's top line lay over the first row's check box.
void CalcDialogFocusTest::focusMarkLeavesTheContentClear()
{
    QFETCH(int, index);
    const MarkedBoxCase &m = MarkedBoxCases()[static_cast<size_t>(index)];
    OpenDialog open(CaseNamed(m.dialog));
    auto *box = Child<QAbstractScrollArea>(*open.dialog, m.box);
    box->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : m.keys)
        QTest::keyClick(box, key);
    const QRect drawn = DrawnForTheFocus(box);
    const QImage focused = box->grab().toImage();
    GuiTest::PressTab(box, true);
    QVERIFY(!box->hasFocus());
    const QImage unfocused = box->grab().toImage();

    const QRect content = box->viewport()->geometry();
    const int overContent = GuiTest::PixelsChanged(focused.copy(content), unfocused.copy(content),
                                                   drawn.translated(-content.topLeft()));
    QVERIFY2(overContent == 0, qPrintable(QStringLiteral("%1 pixels of the content changed").arg(overContent)));
    const GuiTest::FocusMark mark{box, GuiTest::PixelsChanged(focused, unfocused, drawn)};
    QVERIFY2(mark.Visible(), qPrintable(GuiTest::Unmarked({mark})));
}

QTEST_MAIN(CalcDialogFocusTest)
#include "calc_dialog_focus_test.moc"
