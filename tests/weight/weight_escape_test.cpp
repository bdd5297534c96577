// Esc in both weight calculators: an open length editor or size list takes it first and cancels its
// edit; from every other control it closes the window, which keeps the rows as every close does.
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
#include <QComboBox>
#include <QDialog>
#include <QTabWidget>
#include <QTest>

#include <memory>

using GuiTest::KeysToFocus;
using GuiTest::KeyToFocus;

namespace {

// A weight calculator of either type opened on one of its tabs, with the controls of that tab.
struct Calculator {
    int type = 1;
    int tab = 0;
    std::unique_ptr<QDialog> window;
    FlexGrid *grid = nullptr;
    TextBox *editor = nullptr;
    QComboBox *categories = nullptr;
    DropList *sizeList = nullptr; // the type 2 window's list over the size cells
    int lengthCol = 1;

    Calculator(int type_, int tab_) : type(type_), tab(tab_)
    {
        if (type == 1)
            Take(WeightTest::Open<WtCalcsFrm>());
        else
            Take(WeightTest::Open<WtCalcsFrmA>());
    }

    // Types `keys` into the length cell of `row` and commits them with Enter; the cell's text after.
    QString TypeLength(int row, const QString &keys)
    {
        GuiTest::ClickCell(*grid, row, lengthCol);
        KeysToFocus(keys);
        KeyToFocus(Qt::Key_Return);
        return grid->TextMatrix(row, lengthCol);
    }

    // The length of `row` that the window left in the store when it closed.
    QString StoredLength(int row) const
    {
        if (type == 1) {
            const WeightCalc::WtCalcEntry &e = WeightCalc::WtCalcEntries().at(row - 1);
            return tab == 0 ? e.ImperialLength : e.MetricLength;
        }
        const WeightCalc::WtCalcEntryA &e = WeightCalc::WtCalcEntriesA().at(row - 1);
        return tab == 0 ? e.ImperialLength : e.MetricLength;
    }

    bool Closed() const { return !window->isVisible() && window->result() == QDialog::Rejected; }

private:
    template <class Window>
    void Take(std::unique_ptr<Window> w)
    {
        w->SSTab1()->setCurrentIndex(tab);
        grid = tab == 0 ? w->ImperialFlex() : w->MetricFlex();
        editor = tab == 0 ? w->EdiTxt() : w->EdiTxtA();
        categories = w->ShapeType();
        if constexpr (std::is_same_v<Window, WtCalcsFrmA>) {
            sizeList = tab == 0 ? w->ShapeSizeUS() : w->ShapeSizeSI();
            lengthCol = 2;
        }
        window = std::move(w);
    }
};

// A length of its own for each opening, so that a row kept from an earlier close cannot pass for it.
QString Keys(int tab, int n)
{
    return tab == 0 ? QString::number(n) + u'\'' : QString::number(n) + QStringLiteral(".5");
}

} // namespace

class WeightEscapeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void escapeClosesFromEveryControl_data();
    void escapeClosesFromEveryControl();
    void escapeInTheLengthEditorCancelsItThenCloses_data();
    void escapeInTheLengthEditorCancelsItThenCloses();
    void escapeInTheSizeListCancelsItThenCloses();
    void escapeInAnOpenListClosesTheListFirst();

private:
    std::unique_ptr<PrivateSettings> settings_;
};

void WeightEscapeTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

void WeightEscapeTest::escapeClosesFromEveryControl_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("tab");
    for (const int type : {1, 2})
        for (const int tab : {0, 1})
            QTest::addRow("type %d, tab %d", type, tab) << type << tab;
}

// Esc on the grid did nothing: only the lists, the tabs and the buttons passed it on to the window.
void WeightEscapeTest::escapeClosesFromEveryControl()
{
    QFETCH(int, type);
    QFETCH(int, tab);
    const qsizetype controls = GuiTest::TabStops(*Calculator(type, tab).window).size();
    QVERIFY(controls >= 5);
    for (int i = 0; i < controls; ++i) {
        Calculator c(type, tab);
        const QString typed = c.TypeLength(1, Keys(tab, i + 2));
        QWidget *control = GuiTest::TabStops(*c.window).at(i);
        const QString name = GuiTest::Names({control});
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        KeyToFocus(Qt::Key_Escape);
        QVERIFY2(c.Closed(), qPrintable(name));
        QVERIFY2(c.StoredLength(1) == typed.trimmed(), qPrintable(name + QStringLiteral(": ") + c.StoredLength(1)));
    }
    Calculator c(type, tab);
    QVERIFY(GuiTest::TabStops(*c.window).contains(c.grid));
    c.grid->setFocus();
    KeyToFocus(Qt::Key_Escape);
    QVERIFY(c.Closed());
}

void WeightEscapeTest::escapeInTheLengthEditorCancelsItThenCloses_data() { escapeClosesFromEveryControl_data(); }

// The first Esc takes the edit back, the cell keeps its length; the next one, on the grid, closes.
void WeightEscapeTest::escapeInTheLengthEditorCancelsItThenCloses()
{
    QFETCH(int, type);
    QFETCH(int, tab);
    Calculator c(type, tab);
    const QString typed = c.TypeLength(1, Keys(tab, 40));
    GuiTest::ClickCell(*c.grid, 1, c.lengthCol);
    KeysToFocus(QStringLiteral("9"));
    QVERIFY(c.editor->isVisible());
    QCOMPARE(c.editor->text(), QStringLiteral("9"));

    KeyToFocus(Qt::Key_Escape);
    QVERIFY(c.window->isVisible());
    QVERIFY(!c.editor->isVisible());
    QCOMPARE(QApplication::focusWidget(), c.grid);
    QCOMPARE(c.grid->TextMatrix(1, c.lengthCol), typed);

    KeyToFocus(Qt::Key_Escape);
    QVERIFY(c.Closed());
    QCOMPARE(c.StoredLength(1), typed.trimmed());
}

// The size list over a type 2 size cell: Esc drops the size being chosen, then closes.
void WeightEscapeTest::escapeInTheSizeListCancelsItThenCloses()
{
    for (const int tab : {0, 1}) {
        Calculator c(2, tab);
        const QString size = c.grid->TextMatrix(2, 1);
        GuiTest::ClickCell(*c.grid, 2, 1);
        QVERIFY(c.sizeList->isVisible());
        KeyToFocus(Qt::Key_Down);
        QVERIFY(!c.sizeList->currentText().isEmpty());

        KeyToFocus(Qt::Key_Escape);
        QVERIFY(c.window->isVisible());
        QVERIFY(!c.sizeList->isVisible());
        QCOMPARE(QApplication::focusWidget(), c.grid);
        QCOMPARE(c.grid->TextMatrix(2, 1), size);

        KeyToFocus(Qt::Key_Escape);
        QVERIFY(c.Closed());
        const WeightCalc::WtCalcEntryA &stored = WeightCalc::WtCalcEntriesA().at(1);
        QCOMPARE(tab == 0 ? stored.SizeUS : stored.SizeSI, size.trimmed());
    }
}

// A list dropped open (Alt+Down) closes on the first Esc; the window stays until the next one.
void WeightEscapeTest::escapeInAnOpenListClosesTheListFirst()
{
    for (const int type : {1, 2}) {
        Calculator c(type, 0);
        QList<QComboBox *> lists{c.categories};
        if (c.sizeList)
            lists << c.sizeList;
        for (QComboBox *list : lists) {
            if (list == c.sizeList)
                GuiTest::ClickCell(*c.grid, 3, 1);
            else
                list->setFocus(Qt::TabFocusReason);
            KeyToFocus(Qt::Key_Down, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
            const int index = list->currentIndex();

            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
            QVERIFY(c.window->isVisible());
            QVERIFY(list->isVisible());
            QCOMPARE(list->currentIndex(), index);
            QCOMPARE(QApplication::focusWidget(), list);
            if (list == c.sizeList) { // the next Esc drops the size list, as above
                KeyToFocus(Qt::Key_Escape);
                QVERIFY(c.window->isVisible());
                QCOMPARE(QApplication::focusWidget(), c.grid);
            }
        }
        KeyToFocus(Qt::Key_Escape);
        QVERIFY(c.Closed());
    }
}

QTEST_MAIN(WeightEscapeTest)
#include "weight_escape_test.moc"
