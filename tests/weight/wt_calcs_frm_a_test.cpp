// The type 2 weight calculator driven as a user drives it, over the real shape database.
#include "../platform/private_settings.h"
#include "weight_driver.h"

#include "pagekit/main_settings.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"
#include "weight/weight_calc.h"
#include "weight/wt_calcs_frm_a.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

using WeightTest::kBlanks;

std::unique_ptr<WtCalcsFrmA> Open() { return WeightTest::Open<WtCalcsFrmA>(); }

// Opens the size list over the row's size cell by a typed key, chooses `size` and takes it with
// Right, which leaves the length cell current.
void ChooseSize(FlexGrid &grid, QComboBox &list, int row, const QString &size)
{
    // In the type 2 grids each row has its own size in column 1, its length in column 2 and its
    // weight in column 3.
    grid.SetCurrentCell(row, 1);
    grid.setFocus();
    // Here a typed letter opens the size list over the cell rather than being typed into it, which
    // the next check asserts.
    QTest::keyClick(&grid, Qt::Key_X);
    QVERIFY(list.isVisible());
    const int index = list.findText(size);
    QVERIFY2(index >= 0, qPrintable(size));
    list.setCurrentIndex(index);
    // Right takes the chosen size and closes the list; the check on Col() == 2 proves that focus
    // went on to the length cell.
    QTest::keyClick(&list, Qt::Key_Right);
    QVERIFY(!list.isVisible());
    QCOMPARE(grid.Col(), 2);
}

void TypeLength(FlexGrid &grid, TextBox &editor, int row, const QString &text)
{
    // Column 2 is passed because the length sits beside the size here.
    WeightTest::TypeLength(grid, editor, row, 2, text);
}

} // namespace

class WtCalcsFrmATest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order they are declared. Rows outlive a window, so the last
    // test depends on the metric row that metricRow leaves behind.
    void initTestCase();
    void firstOpeningShowsEmptyRows();
    void rowWeightFromItsOwnSize();
    void pipeFoundByItsLabel();
    void metricRow();
    void rowsKeptBetweenOpeningsAndCategorySaved();

private:
    std::unique_ptr<PrivateSettings> settings_;
};

void WtCalcsFrmATest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

void WtCalcsFrmATest::firstOpeningShowsEmptyRows()
{
    auto w = Open();
    QCOMPARE(w->ShapeType()->currentText(), QStringLiteral("W-Shape"));
    QVERIFY(w->ShapeSizeUS()->count() > 0);
    QCOMPARE(w->ShapeSizeUS()->count(), w->ShapeSizeSI()->count());
    QVERIFY(!w->ShapeSizeUS()->isVisible());
    QCOMPARE(w->SSTab1()->tabText(1), QStringLiteral("  SI Equivalent Profile  "));
    QCOMPARE(w->ImperialFlex()->TextMatrix(0, 1), QStringLiteral("PROFILE SIZE\n"));
    // On an empty row the size cell holds an empty string, while the length and weight cells hold
    // the kBlanks padding.
    for (int r = 1; r <= 100; ++r) {
        QCOMPARE(w->ImperialFlex()->TextMatrix(r, 1), QString());
        QCOMPARE(w->ImperialFlex()->TextMatrix(r, 2), kBlanks);
        QCOMPARE(w->MetricFlex()->TextMatrix(r, 3), kBlanks);
    }
    w->close();
}

void WtCalcsFrmATest::rowWeightFromItsOwnSize()
{
    auto w = Open();
    FlexGrid &grid = *w->ImperialFlex();
    ChooseSize(grid, *w->ShapeSizeUS(), 1, QStringLiteral("W8X10"));
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("W8X10"));
    // A size alone gives no weight; the weight appears only once a length is committed.
    QCOMPARE(grid.TextMatrix(1, 3), QString()); // no length yet
    TypeLength(grid, *w->EdiTxt(), 1, QStringLiteral("5'-6"));
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("5'-6\"") + kBlanks);
    // 5'-6 is 5.5 ft, and at 10 lb/ft for W8X10 that gives 55.00, written with the trailing
    // padding.
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("55.00     "));
    ChooseSize(grid, *w->ShapeSizeUS(), 2, QStringLiteral("W14X90"));
    TypeLength(grid, *w->EdiTxt(), 2, QStringLiteral("10'"));
    QCOMPARE(grid.TextMatrix(2, 3), QStringLiteral("900.00     "));
    // Row 2's W14X90 leaves row 1 at 55.00, because each row weighs with its own size.
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("55.00     "));

    // Browsing the open list shows each size's weight; Esc puts back the cell's own.
    grid.SetCurrentCell(1, 1);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F2);
    QVERIFY(w->ShapeSizeUS()->isVisible());
    QCOMPARE(w->ShapeSizeUS()->currentText(), QStringLiteral("W8X10"));
    w->ShapeSizeUS()->setCurrentIndex(w->ShapeSizeUS()->findText(QStringLiteral("W14X90")));
    // While the list is open, the highlighted size weighs the row: 90 lb/ft × 5.5 ft = 495.00.
    // Escape then restores W8X10.
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("495.00     "));
    QTest::keyClick(w->ShapeSizeUS(), Qt::Key_Escape);
    QVERIFY(!w->ShapeSizeUS()->isVisible());
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("W8X10"));
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("55.00     "));

    // Delete on a size cell empties the size and the weight.
    grid.SetCurrentCell(2, 1);
    QTest::keyClick(&grid, Qt::Key_Delete);
    QCOMPARE(grid.TextMatrix(2, 1), QString());
    QCOMPARE(grid.TextMatrix(2, 3), QString());

    // A category change leaves the rows as they are.
    w->ShapeType()->setCurrentIndex(w->ShapeType()->findText(QStringLiteral("Pipe")));
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("W8X10"));
    QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("55.00     "));
    // Rows persist between openings, so the grid is emptied before the window closes.
    w->ClearButton_Click();
    QCOMPARE(grid.TextMatrix(1, 1), QString());
    w->close();
}

void WtCalcsFrmATest::pipeFoundByItsLabel()
{
    auto w = Open();
    w->ShapeType()->setCurrentIndex(w->ShapeType()->findText(QStringLiteral("Pipe")));
    ChooseSize(*w->ImperialFlex(), *w->ShapeSizeUS(), 1, QStringLiteral("Pipe24SCH20"));
    TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 1, QStringLiteral("10'"));
    // Ten feet of Pipe24SCH20 weighing 947.00 means 94.7 lb/ft is read from the label's own row.
    QCOMPARE(w->ImperialFlex()->TextMatrix(1, 3), QStringLiteral("947.00     "));
    QCOMPARE(WtCalcsFrmA::GetUnitWtImperial(QStringLiteral("pipe12std")), std::nullopt); // no such designation
    // The lookup ignores surrounding spaces but not case, so " Pipe12STD " is found and
    // "pipe12std" is not.
    QCOMPARE(WtCalcsFrmA::GetUnitWtImperial(QStringLiteral(" Pipe12STD ")), std::optional<double>(49.6));
    w->ClearButton_Click();
    // The category goes back to index 0 so that this test's Pipe choice is not left on the window.
    w->ShapeType()->setCurrentIndex(0);
    w->close();
}

void WtCalcsFrmATest::metricRow()
{
    auto w = Open();
    w->SSTab1()->setCurrentIndex(1);
    // Tab 1 holds the metric grid, which takes its sizes from the SI list. Row 3 is left filled on
    // purpose for the last test.
    ChooseSize(*w->MetricFlex(), *w->ShapeSizeSI(), 3, QStringLiteral("W200X15"));
    TypeLength(*w->MetricFlex(), *w->EdiTxtA(), 3, QStringLiteral("2.5"));
    QCOMPARE(w->MetricFlex()->TextMatrix(3, 2), QStringLiteral("2.50     "));
    // 15 kg/m for W200X15 × 2.5 m = 37.50.
    QCOMPARE(w->MetricFlex()->TextMatrix(3, 3), QStringLiteral("37.50     "));
    w->close();
}

void WtCalcsFrmATest::rowsKeptBetweenOpeningsAndCategorySaved()
{
    {
        auto w = Open();
        ChooseSize(*w->ImperialFlex(), *w->ShapeSizeUS(), 4, QStringLiteral("W8X10"));
        TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 4, QStringLiteral("20'"));
        // Index 3 is expected back as the text "3" under CalcWtShapeTypeA once the Exit button is
        // clicked.
        w->ShapeType()->setCurrentIndex(3);
        // The window lives in an inner scope, so it has exited and is gone before the saved values
        // are read.
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("ExitButton")), Qt::LeftButton);
    }
    QCOMPARE(MainSettings::Get(QStringLiteral("CalcWtShapeTypeA"), QString()), QStringLiteral("3"));
    // Entry index 3 is grid row 4. It stores 10 lb/ft × 20 ft as 200.00 without the grid's
    // padding.
    QCOMPARE(WeightCalc::WtCalcEntriesA()[3].ImperialWeight, QStringLiteral("200.00"));
    auto w = Open();
    QCOMPARE(w->ShapeType()->currentIndex(), 3);
    QCOMPARE(w->ImperialFlex()->TextMatrix(4, 1), QStringLiteral("W8X10"));
    QCOMPARE(w->ImperialFlex()->TextMatrix(4, 2), QStringLiteral("20'-0\"") + kBlanks);
    QCOMPARE(w->ImperialFlex()->TextMatrix(4, 3), QStringLiteral("200.00") + kBlanks);
    // The metric row of the earlier opening is there too.
    QCOMPARE(w->MetricFlex()->TextMatrix(3, 1), QStringLiteral("W200X15"));
    // This row was filled by metricRow and never cleared, so the check holds only when that slot
    // ran earlier in the same process.
    QCOMPARE(w->MetricFlex()->TextMatrix(3, 3), QStringLiteral("37.50") + kBlanks);
    w->close();
}

QTEST_MAIN(WtCalcsFrmATest)
#include "wt_calcs_frm_a_test.moc"
