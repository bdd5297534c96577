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

#include <QApplication>
#include <QImage>
#include <QTest>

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
        {"Calculator Help",
         [](Holdings &) { return std::make_unique<CalcHelpFrm>(VoiceFactory(), false); },
         Nothing,
         {"MenuBox", "HBox", "ExitButton"}},
        {"About", [](Holdings &) { return std::make_unique<CalcAboutFrm>(); }, Nothing, {"cmdOK"}},
    };
    return cases;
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

void CalcDialogFocusTest::tabFollowsTheScreen_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < Cases().size(); ++i)
        QTest::newRow(Cases()[i].name) << static_cast<int>(i);
}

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

// Each control reached by Tab looks different from the same control once Tab has gone on: the
// default buttons and the read-only description box looked the same.
void CalcDialogFocusTest::everyControlShowsTheFocus()
{
    QFETCH(int, index);
    const DialogCase &c = Cases()[static_cast<size_t>(index)];
    OpenDialog open(c);
    QWidget *first = open.First(c);
    first->setFocus(Qt::TabFocusReason);
    // Once round first: the window then knows the keyboard moves its focus, as after any Tab.
    for (int i = 0; i < c.stops.size(); ++i)
        GuiTest::PressTab(QApplication::focusWidget(), true);
    QCOMPARE(QApplication::focusWidget(), first);
    QStringList unmarked;
    for (int i = 0; i < c.stops.size(); ++i) {
        QWidget *control = QApplication::focusWidget();
        QVERIFY(control);
        const QImage focused = control->grab().toImage();
        GuiTest::PressTab(control, true);
        if (QApplication::focusWidget() == control) // the dialog's only control
            control->clearFocus();
        if (control->grab().toImage() == focused)
            unmarked << control->objectName();
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral(", "))));
}

QTEST_MAIN(CalcDialogFocusTest)
#include "calc_dialog_focus_test.moc"
