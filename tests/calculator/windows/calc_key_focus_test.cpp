// The calculator driven by the keyboard alone, as the window system delivers keys to its window:
// Tab reaches every key of the shown tab, every mode option and the key pad in reading order; the
// space bar presses the key with the focus as a click does and leaves the focus there; the keys of
// the keyboard map work wherever the focus is and are the calculator's alone.
#include "../../common/gui_helpers.h"
#include "../../common/tab_chain.h"
#include "../../platform/private_settings.h"
#include "calc_window_driver.h"

#include "calculator/engine/calc_keys.h"
#include "calculator/windows/calc_display_panel.h"
#include "calculator/windows/calc_main_frm.h"
#include "calculator/windows/calc_mode_page.h"
#include "shapedata/vb_format.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include <memory>

using CalcTest::PressKeys;
using CalcTest::Shown;

namespace {

// A window of its own, over a state, settings and data folder of its own: what one run of a key
// leaves behind never reaches the next run.
struct Calculator {
    Calculator()
    {
        w = std::make_unique<CalcMainFrm>(RecordingVoice::Factory(&log), false, nullptr, state);
        w->Engine().outlets().now = [] { return QDateTime(QDate(2010, 12, 13), QTime(21, 5, 7)); };
        w->show();
        if (!QTest::qWaitForWindowActive(w.get()))
            qWarning("calculator not active");
    }
    ~Calculator() { w.reset(); }
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    // A key of the window's keyboard, to the window as the window system gives it.
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) const
    {
        QTest::keyClick(w->windowHandle(), key, mods);
    }
    void Type(const QString &digits) const
    {
        for (const QChar c : digits)
            Key(static_cast<Qt::Key>(c.unicode()));
    }
    template <class T = QWidget>
    T *Child(const QString &name) const
    {
        return w->findChild<T *>(name);
    }
    QWidget *Focus() const { return w->focusWidget(); }
    // Tab, key after key, until `target` has the focus: the number of Tabs, or -1 when it never does.
    int TabTo(QWidget *target) const
    {
        for (int tabs = 1; tabs <= 60; ++tabs) {
            Key(Qt::Key_Tab);
            if (Focus() == target)
                return tabs;
        }
        return -1;
    }

    PrivateSettings settings;
    PrivateDataFolder data;
    RecordingVoice::Log log;
    Calc::State state;
    std::unique_ptr<CalcMainFrm> w;
};

// Everything a key press can change that the user sees or the calculator keeps, and what the keys
// after it then show.
struct Outcome {
    QStringList shown;
    QStringList spoken;
    QString dialog; // the title of the dialog the key opened
    double memory = 0;
    Calc::RegisterArray registers;
    Calc::Value data;

    bool operator==(const Outcome &o) const
    {
        return shown == o.shown && spoken == o.spoken && dialog == o.dialog && memory == o.memory
               && registers == o.registers && data == o.data;
    }
    QString Text() const
    {
        return QStringList{shown.join(u'|'), spoken.join(u'|'), dialog, QString::number(memory),
                           QString::number(data.items().size())}
            .join(QStringLiteral(" / "));
    }
};

const char *const kPanelFields[] = {"DisplayBox",      "ExpoBox",           "DateBox",        "Mem_Indicator",
                                    "CCalc_Indicator", "OperatorIndicator", "Mode_Indicator", "DispMode_Indicator"};

// The key names of a panel, row by row.
QStringList PanelKeys(Calc::KeyPanel panel)
{
    QStringList names;
    for (const Calc::KeyDef &key : Calc::Keys())
        if (key.panel == panel)
            names << key.Name();
    return names;
}

// The place of a key in the Tab round from the display panel: the shown tab's keys, then the pad.
int ReadingPlace(const Calc::KeyDef &key)
{
    const QStringList pad = PanelKeys(Calc::KeyPanel::Pad);
    if (key.panel == Calc::KeyPanel::Pad)
        return static_cast<int>(PanelKeys(Calc::KeyPanel::First).size()) + static_cast<int>(pad.indexOf(key.Name()))
               + 1;
    return static_cast<int>(PanelKeys(key.panel).indexOf(key.Name())) + 1;
}

QString Name(const QWidget *w) { return w ? w->objectName() : QStringLiteral("none"); }

} // namespace

class CalcKeyFocusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyKeyBySpaceAsByAClick_data();
    void everyKeyBySpaceAsByAClick();
    void tabRoundInReadingOrder_data();
    void tabRoundInReadingOrder();
    void typedKeysWhileAKeyHasTheFocus();
    void arrowsOnAKey_data();
    void arrowsOnAKey();
    void typedKeysWhileAnOptionOrTheListHasTheFocus();
    void typedCalculationOnTheModeControls_data();
    void typedCalculationOnTheModeControls();
    void arrowsOnTheModeControls_data();
    void arrowsOnTheModeControls();
    void aClickPutsTheFocusOnTheDisplayPanel();
    void registerDialogFromTheKeyboardAlone();

private:
    // Presses `key` on a new calculator holding 0.5 and three data, by a click or by Tab and Space.
    static Outcome Press(const Calc::KeyDef &key, bool byKeyboard);
};

Outcome CalcKeyFocusTest::Press(const Calc::KeyDef &key, bool byKeyboard)
{
    Calculator c;
    Outcome out;
    c.state.CalcReadOut = true;
    c.state.StatisticsData = Calc::Value::List({1.0, 2.0, 4.0});
    c.state.Registers[0] = {5, QStringLiteral("five")};
    PressKeys(*c.w, {"key_0", "key_dot", "key_5"});
    c.log.clear();
    auto *button = c.Child<QPushButton>(key.Name());
    if (key.needsDialog) {
        GuiTest::WhenModal([&out](QWidget *dialog) {
            out.dialog = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    }
    if (byKeyboard) {
        if (key.panel != Calc::KeyPanel::Pad)
            c.Key(static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(key.panel) - 1));
        [&] { QCOMPARE(c.Focus(), c.Child("Frame1")); }();
        const int tabs = c.TabTo(button);
        [&] { QCOMPARE(tabs, ReadingPlace(key)); }();
        c.Key(Qt::Key_Space);
        // The focus stays on the key, after its dialog too.
        [&] { QCOMPARE(Name(c.Focus()), key.Name()); }();
    } else {
        CalcTest::ClickKeys(*c.w, {key.Name()});
        [&] { QCOMPARE(Name(c.Focus()), QStringLiteral("Frame1")); }();
    }
    for (const char *field : kPanelFields)
        out.shown << Shown(*c.w, field);
    // What the key left for the keys after it (an angle or a fraction being entered, the first
    // operand of a conversion, a chain) shows once a digit and "=" follow.
    for (const char *next : {"key_3", "key_equal"}) {
        PressKeys(*c.w, {next});
        out.shown << Shown(*c.w, "DisplayBox") + Shown(*c.w, "ExpoBox");
    }
    for (const RecordingVoice::Utterance &u : c.log)
        out.spoken << u.text;
    out.memory = c.state.Memory;
    out.registers = c.state.Registers;
    out.data = c.state.StatisticsData;
    return out;
}

void CalcKeyFocusTest::everyKeyBySpaceAsByAClick_data()
{
    QTest::addColumn<QString>("key");
    for (const Calc::KeyDef &key : Calc::Keys())
        QTest::newRow(key.name) << key.Name();
}

// Each of the 75 keys, reached by Tab on its tab and pressed by the space bar, does what its click
// does: the same display, the same words read out, the same dialog, memory, registers and data.
void CalcKeyFocusTest::everyKeyBySpaceAsByAClick()
{
    QFETCH(QString, key);
    const Calc::KeyDef &def = *Calc::FindKey(key);
    const Outcome clicked = Press(def, false);
    if (QTest::currentTestFailed())
        return;
    const Outcome spaced = Press(def, true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(spaced == clicked,
             qPrintable(QStringLiteral("space: ") + spaced.Text() + QStringLiteral("\nclick: ") + clicked.Text()));
    QCOMPARE(clicked.dialog.isEmpty(), !def.needsDialog);
}

void CalcKeyFocusTest::tabRoundInReadingOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("fixed"); // the precision list is enabled only in Fixed and Scientific
    QTest::newRow("1st Function") << 0 << false;
    QTest::newRow("2nd Function") << 1 << false;
    QTest::newRow("3rd Function") << 2 << false;
    QTest::newRow("Calc Mode, Normal") << 3 << false;
    QTest::newRow("Calc Mode, Fixed") << 3 << true;
}

// Tab goes once round every key and option shown and back to the display panel; Shift+Tab the
// same way backward. The keys of hidden tabs and the tab bar are no stops. Every stop shows a mark
// that it loses when Tab goes on.
void CalcKeyFocusTest::tabRoundInReadingOrder()
{
    QFETCH(int, tab);
    QFETCH(bool, fixed);
    Calculator c;
    if (fixed)
        c.Key(Qt::Key_F, Qt::ControlModifier);
    c.Key(static_cast<Qt::Key>(Qt::Key_F1 + tab));
    QCOMPARE(c.Child<QTabWidget>(QStringLiteral("SelectTab"))->currentIndex(), tab);
    QStringList expected{QStringLiteral("Frame1")};
    if (tab < 3)
        expected << PanelKeys(static_cast<Calc::KeyPanel>(tab + 1));
    else
        expected << QStringList{"FxnButton", "ScnButton", "StdButton", "DegButton", "RadButton", "GradButton"};
    if (fixed)
        expected << QStringLiteral("PrecBox");
    expected << PanelKeys(Calc::KeyPanel::Pad);

    QWidget *panel = c.Child(QStringLiteral("Frame1"));
    const GuiTest::TabRound round = GuiTest::TabAround(*c.w, panel);
    QVERIFY2(round.fault.isEmpty(), qPrintable(round.fault));
    QCOMPARE(GuiTest::Names(round.forward).split(QStringLiteral(", ")), expected);

    const QList<GuiTest::FocusMark> marks = GuiTest::FocusMarks(panel, static_cast<int>(expected.size()));
    QCOMPARE(marks.size(), expected.size());
    const QString unmarked = GuiTest::Unmarked(marks);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked));
}

void CalcKeyFocusTest::typedKeysWhileAKeyHasTheFocus()
{
    Calculator c;
    auto *square = c.Child<QPushButton>(QStringLiteral("key_Sqr"));
    QCOMPARE(c.TabTo(square), 7);
    c.Type(QStringLiteral("12"));
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("12."));
    QCOMPARE(c.Focus(), square); // typed keys leave the focus on the key
    c.Key(Qt::Key_Space);
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("144."));
    QCOMPARE(c.Focus(), square);
    c.Key(Qt::Key_Space); // the next press goes on from there
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("20736."));

    // Up is x^y only: the focus does not move up to the previous key. Enter is "=" only: the
    // key with the focus is not pressed too (2^3 squared would be 64).
    c.Key(Qt::Key_Escape);
    c.Type(QStringLiteral("2"));
    c.Key(Qt::Key_Up);
    QCOMPARE(Shown(*c.w, "OperatorIndicator"), QStringLiteral("^"));
    c.Type(QStringLiteral("3"));
    c.Key(Qt::Key_Return);
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("8."));
    QCOMPARE(c.Focus(), square);
    // Escape is C, and neither Escape nor Enter closes the window.
    c.Type(QStringLiteral("7"));
    c.Key(Qt::Key_Escape);
    c.Key(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(c.w->isVisible());
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("0."));
    // Tab and Shift+Tab go on from the key to its neighbours.
    c.Key(Qt::Key_Tab);
    QCOMPARE(Name(c.Focus()), QStringLiteral("key_iTan"));
    c.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(c.Focus(), square);
}

void CalcKeyFocusTest::arrowsOnAKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("shown"); // after 2, the arrow, 3 and Enter
    const struct {
        const char *name;
        Qt::Key key;
        const char *shown;
    } arrows[] = {{"Up", Qt::Key_Up, "8."},
                  {"Down", Qt::Key_Down, "23."},
                  {"Left", Qt::Key_Left, "23."},
                  {"Right", Qt::Key_Right, "23."}};
    for (const char *key : {"key_5", "key_Sqr", "key_Ln", "key_Ave"})
        for (const auto &a : arrows)
            QTest::addRow("%s on %s", a.name, key)
                << QString::fromLatin1(key) << int(a.key) << QString::fromLatin1(a.shown);
}

// On a key of the pad or of any tab, Up is x^y and nothing else; Down, Left and Right do nothing.
// None moves the focus: they moved it between the keys, so that a user arrowing round the keys
// pressed x^y with Up.
void CalcKeyFocusTest::arrowsOnAKey()
{
    QFETCH(QString, key);
    QFETCH(int, arrow);
    QFETCH(QString, shown);
    Calculator c;
    const Calc::KeyDef &def = *Calc::FindKey(key);
    if (def.panel != Calc::KeyPanel::Pad)
        c.Key(static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(def.panel) - 1));
    auto *button = c.Child<QPushButton>(key);
    QCOMPARE(c.TabTo(button), ReadingPlace(def));
    c.Type(QStringLiteral("2"));
    c.Key(static_cast<Qt::Key>(arrow));
    QCOMPARE(c.Focus(), button);
    QCOMPARE(Shown(*c.w, "OperatorIndicator"), arrow == Qt::Key_Up ? QStringLiteral("^") : QString());
    c.Type(QStringLiteral("3"));
    c.Key(Qt::Key_Return);
    QCOMPARE(Shown(*c.w, "DisplayBox"), shown);
    QCOMPARE(c.Focus(), button);
}

void CalcKeyFocusTest::typedKeysWhileAnOptionOrTheListHasTheFocus()
{
    Calculator c;
    CalcModePage &modes = *c.w->ModePage();
    c.Key(Qt::Key_F4);
    QCOMPARE(c.TabTo(modes.ScnButton), 2);
    c.Key(Qt::Key_Space);
    QVERIFY(modes.ScnButton->isChecked());
    QCOMPARE(Shown(*c.w, "DispMode_Indicator"), QStringLiteral("SCI"));
    // The calculator's keys work while the option has the focus; Enter is "=" once.
    c.Type(QStringLiteral("2"));
    c.Key(Qt::Key_Plus);
    c.Type(QStringLiteral("3"));
    c.Key(Qt::Key_Return);
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("5."));
    QCOMPARE(Shown(*c.w, "ExpoBox"), QStringLiteral(" 00"));
    QVERIFY(modes.ScnButton->isChecked());
    QCOMPARE(c.Focus(), modes.ScnButton);
    // Every option is a stop of its own, the selected one or not.
    QCOMPARE(c.TabTo(modes.RadButton), 3);
    c.Key(Qt::Key_Space);
    QVERIFY(modes.RadButton->isChecked());
    QCOMPARE(Shown(*c.w, "Mode_Indicator"), QStringLiteral("RADIAN"));
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("5."));

    // A digit typed on the precision list is the calculator's digit alone: it picks no precision.
    QCOMPARE(c.TabTo(modes.PrecBox), 2);
    QCOMPARE(modes.PrecBox->currentIndex(), 0);
    c.Type(QStringLiteral("5"));
    QCOMPARE(modes.PrecBox->currentIndex(), 0);
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("5."));
    QCOMPARE(c.Focus(), modes.PrecBox);
    // Down is no calculator key: it picks the next precision.
    c.Key(Qt::Key_Down);
    QCOMPARE(modes.PrecBox->currentIndex(), 1);
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("5.0"));
}

void CalcKeyFocusTest::typedCalculationOnTheModeControls_data()
{
    QTest::addColumn<QString>("control");
    for (const char *control :
         {"FxnButton", "ScnButton", "StdButton", "DegButton", "RadButton", "GradButton", "PrecBox"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

// Fixed with precision 4, and a calculation typed while an option or the precision list has the
// focus: the calculator computes it, and the precision and every option stay as they were. On the
// list, each digit picked a precision by the list's own search (53+1= showed 54.0000000000, the 1
// having picked 10); a digit with Ctrl or Alt, no calculator key, picked one too.
void CalcKeyFocusTest::typedCalculationOnTheModeControls()
{
    QFETCH(QString, control);
    Calculator c;
    CalcModePage &modes = *c.w->ModePage();
    c.Key(Qt::Key_F, Qt::ControlModifier); // Fixed, on the " Calc Mode" tab
    QVERIFY(c.TabTo(modes.PrecBox) > 0);
    c.Key(Qt::Key_Home);
    for (int i = 0; i < 4; ++i)
        c.Key(Qt::Key_Down);
    QCOMPARE(modes.PrecBox->currentIndex(), 4);
    QWidget *target = c.Child(control);
    if (target != modes.PrecBox)
        QVERIFY(c.TabTo(target) > 0);
    const auto modesNow = [&] {
        QStringList now{QString::number(modes.PrecBox->currentIndex()), Shown(*c.w, "DispMode_Indicator"),
                        Shown(*c.w, "Mode_Indicator")};
        for (QWidget *w : modes.TabStops())
            if (auto *option = qobject_cast<QRadioButton *>(w); option && option->isChecked())
                now << option->objectName();
        return now.join(u' ');
    };
    const QString before = modesNow();
    QCOMPARE(before, QStringLiteral("4 FIX DEGREE FxnButton DegButton"));

    const struct {
        const char *typed;
        const char *shown;
    } lines[] = {{"53+1=", "54.0000"}, {"250", "250."}, {"+12", "12."}, {"=", "262.0000"}, {"1.5/3=", "0.5000"}};
    for (const auto &line : lines) {
        c.Type(QString::fromLatin1(line.typed));
        QCOMPARE(Shown(*c.w, "DisplayBox"), QString::fromLatin1(line.shown));
        QCOMPARE(modesNow(), before);
        QCOMPARE(c.Focus(), target);
    }
    // Enter is "=" only.
    c.Type(QStringLiteral("6*7"));
    c.Key(Qt::Key_Return);
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("42.0000"));
    QCOMPARE(modesNow(), before);
    for (const Qt::KeyboardModifier mod : {Qt::ControlModifier, Qt::AltModifier})
        for (const Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_9}) {
            c.Key(digit, mod);
            QCOMPARE(modesNow(), before);
        }
    QCOMPARE(c.Focus(), target);
}

void CalcKeyFocusTest::arrowsOnTheModeControls_data()
{
    QTest::addColumn<QString>("control"); // selected with the space bar, or the list at precision 2
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("focus");    // the option or list with the focus then
    QTest::addColumn<QString>("selected"); // the option selected then, or the precision
    QTest::addColumn<QString>("indicator");
    QTest::newRow("Up on Scientific") << "ScnButton" << int(Qt::Key_Up) << "FxnButton"
                                      << "FxnButton"
                                      << "^";
    QTest::newRow("Down on Scientific") << "ScnButton" << int(Qt::Key_Down) << "StdButton"
                                        << "StdButton"
                                        << "";
    QTest::newRow("Up on Radian") << "RadButton" << int(Qt::Key_Up) << "DegButton"
                                  << "DegButton"
                                  << "^";
    QTest::newRow("Down on Radian") << "RadButton" << int(Qt::Key_Down) << "GradButton"
                                    << "GradButton"
                                    << "";
    QTest::newRow("Up on the list") << "PrecBox" << int(Qt::Key_Up) << "PrecBox"
                                    << "1"
                                    << "^";
    QTest::newRow("Down on the list") << "PrecBox" << int(Qt::Key_Down) << "PrecBox"
                                      << "3"
                                      << "";
}

// The keyboard map looks at a key before the control with the focus and leaves it to the control:
// on the mode options and the precision list, Up is x^y and moves the option or the precision
// too, as Down does. Up was x^y only there.
void CalcKeyFocusTest::arrowsOnTheModeControls()
{
    QFETCH(QString, control);
    QFETCH(int, arrow);
    QFETCH(QString, focus);
    QFETCH(QString, selected);
    QFETCH(QString, indicator);
    Calculator c;
    CalcModePage &modes = *c.w->ModePage();
    c.Key(Qt::Key_F, Qt::ControlModifier); // Fixed, on the " Calc Mode" tab
    QWidget *start = c.Child(control);
    QVERIFY(c.TabTo(start) > 0);
    if (start == modes.PrecBox) {
        c.Key(Qt::Key_Down);
        c.Key(Qt::Key_Down);
        QCOMPARE(modes.PrecBox->currentIndex(), 2);
    } else {
        c.Key(Qt::Key_Space);
        QVERIFY(qobject_cast<QRadioButton *>(start)->isChecked());
    }
    c.Type(QStringLiteral("2"));
    c.Key(static_cast<Qt::Key>(arrow));
    QCOMPARE(Name(c.Focus()), focus);
    if (start == modes.PrecBox)
        QCOMPARE(QString::number(modes.PrecBox->currentIndex()), selected);
    else
        QVERIFY2(c.Child<QRadioButton>(selected)->isChecked(), qPrintable(selected));
    QCOMPARE(Shown(*c.w, "OperatorIndicator"), indicator);
    // x^y was pressed once: 2 to the power 3.
    c.Type(QStringLiteral("3"));
    c.Key(Qt::Key_Return);
    QCOMPARE(VbFormat::LeadingValue(Shown(*c.w, "DisplayBox")), indicator.isEmpty() ? 23.0 : 8.0);
}

void CalcKeyFocusTest::aClickPutsTheFocusOnTheDisplayPanel()
{
    Calculator c;
    auto *root = c.Child<QPushButton>(QStringLiteral("key_Root"));
    QCOMPARE(c.TabTo(root), 4);
    CalcTest::ClickKeys(*c.w, {"key_9", "key_Sqrt"});
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("3."));
    QCOMPARE(Name(c.Focus()), QStringLiteral("Frame1"));
    // The panel marks the focus only when Tab brought it there: a click gives it back after every key.
    auto *panel = c.Child<CalcDisplayPanel>(QStringLiteral("Frame1"));
    QVERIFY(!panel->ShowsFocusMark());
    QCOMPARE(c.TabTo(panel), 1 + 20 + 20); // round the 1st tab's keys and the key pad
    QVERIFY(panel->ShowsFocusMark());
    CalcTest::ClickKeys(*c.w, {"key_C"});
    QCOMPARE(c.Focus(), panel);
    QVERIFY(!panel->ShowsFocusMark());
    // A clicked option leaves the focus where it was.
    c.Key(Qt::Key_F4);
    QTest::mouseClick(c.w->ModePage()->GradButton, Qt::LeftButton);
    QVERIFY(c.w->ModePage()->GradButton->isChecked());
    QCOMPARE(Name(c.Focus()), QStringLiteral("Frame1"));
}

// Kin reached by Tab and pressed by the space bar; in the register dialog a row is chosen with the
// arrow keys and a description of two lines typed, Tab moving on to Save; the focus is back on Kin.
void CalcKeyFocusTest::registerDialogFromTheKeyboardAlone()
{
    Calculator c;
    c.Type(QStringLiteral("42"));
    auto *kin = c.Child<QPushButton>(QStringLiteral("key_Kin"));
    QCOMPARE(c.TabTo(kin), 2);
    QString fault;
    const GuiTest::FocusLog focusLog;
    GuiTest::WhenModal([&fault, &focusLog](QWidget *dialog) {
        auto step = [&fault](bool ok, const char *what) {
            if (!ok && fault.isEmpty())
                fault = QString::fromLatin1(what) + QStringLiteral(" (focus: ") + Name(QApplication::focusWidget())
                        + QStringLiteral(")");
        };
        // From the moment the dialog takes keys the list has the focus, and no other control had it
        // before; Down goes on from the first row, which the focus made current.
        step(QApplication::activeWindow() == dialog, "dialog active");
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("ItemBox"));
        auto *desc = dialog->findChild<QPlainTextEdit *>(QStringLiteral("DescBox"));
        step(QApplication::focusWidget() == list && !focusLog.Stray({list}), "the list has the focus first");
        GuiTest::KeyToFocus(Qt::Key_Down);
        GuiTest::KeyToFocus(Qt::Key_Tab);
        step(QApplication::focusWidget() == desc, "Tab to the description");
        GuiTest::KeysToFocus(QStringLiteral("span"));
        GuiTest::KeyToFocus(Qt::Key_Return);
        GuiTest::KeysToFocus(QStringLiteral("B3"));
        GuiTest::KeyToFocus(Qt::Key_Tab);
        step(Name(QApplication::focusWidget()) == u"OKButton", "Tab from the description to Save");
        GuiTest::KeyToFocus(Qt::Key_Tab);
        step(Name(QApplication::focusWidget()) == u"ExitButton", "Tab on to Exit");
        GuiTest::KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        GuiTest::KeyToFocus(Qt::Key_Space); // Save
        step(!dialog->isVisible(), "Save closes the dialog");
        if (auto *open = qobject_cast<QDialog *>(dialog); open && open->isVisible())
            open->reject(); // a failed step above must not leave the test waiting
    });
    c.Key(Qt::Key_Space);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(c.state.Registers[1], (Calc::MemoryRegister{42, QStringLiteral("span\nB3")}));
    QCOMPARE(c.Focus(), kin);
    QCOMPARE(Shown(*c.w, "DisplayBox"), QStringLiteral("42."));
}

QTEST_MAIN(CalcKeyFocusTest)
#include "calc_key_focus_test.moc"
