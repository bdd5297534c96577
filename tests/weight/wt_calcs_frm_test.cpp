// The type 1 weight calculator driven as a user drives it, over the real shape database.
#include "../platform/private_settings.h"
#include "weight_driver.h"

#include "pagekit/main_settings.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"
#include "weight/weight_calc.h"
#include "weight/wt_calcs_frm.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using WeightTest::kBlanks;

std::unique_ptr<WtCalcsFrm> Open() { return WeightTest::Open<WtCalcsFrm>(); }

void TypeLength(FlexGrid &grid, TextBox &editor, int row, const QString &text)
{
    WeightTest::TypeLength(grid, editor, row, 1, text);
}

void PickSize(WtCalcsFrm &w, const QString &us)
{
    const int index = w.ShapeSizeUS()->findText(us);
    QVERIFY(index >= 0);
    w.ShapeSizeUS()->setCurrentIndex(index);
}

} // namespace

class WtCalcsFrmTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstOpeningShowsFirstWSizeAndEmptyRows();
    void imperialWeightOfATypedFeetInchLength();
    void metricWeightOfTypedMetres();
    void invalidLengthIsRefusedAndRestored();
    void deleteAndClearEntries();
    void pipeUnitWeightsFromTheSiList();
    void entriesKeptAndSelectionsSavedOnClose();

private:
    std::unique_ptr<PrivateSettings> settings_;
};

void WtCalcsFrmTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

void WtCalcsFrmTest::firstOpeningShowsFirstWSizeAndEmptyRows()
{
    auto w = Open();
    QCOMPARE(w->windowTitle(), QStringLiteral("Weight Calculator"));
    QCOMPARE(w->ShapeType()->currentText(), QStringLiteral("W-Shape"));
    QCOMPARE(w->ShapeSizeUS()->currentIndex(), 0);
    QCOMPARE(w->ShapeSizeSI()->currentIndex(), 0);
    QCOMPARE(w->SSTab1()->currentIndex(), 0);
    QCOMPARE(w->SSTab1()->tabText(0), QStringLiteral("  Imperial Input  "));
    QCOMPARE(w->ImperialFlex()->TextMatrix(0, 1), QStringLiteral("PROFILE LENGTH\n(Feet-Inches)"));
    QCOMPARE(w->MetricFlex()->TextMatrix(0, 2), QStringLiteral("PROFILE WEIGHT\n(Kg)"));
    QCOMPARE(w->ImperialFlex()->Rows(), 101);
    for (FlexGrid *grid : {w->ImperialFlex(), w->MetricFlex()})
        for (int r = 1; r <= 100; ++r) {
            QCOMPARE(grid->TextMatrix(r, 0), QString::number(r));
            QCOMPARE(grid->TextMatrix(r, 1), kBlanks);
            QCOMPARE(grid->TextMatrix(r, 2), QString());
        }
    // After a size change the current cell of both grids is the last row's length.
    QCOMPARE(w->ImperialFlex()->Row(), 100);
    QCOMPARE(w->MetricFlex()->Col(), 1);
    w->close();
}

void WtCalcsFrmTest::imperialWeightOfATypedFeetInchLength()
{
    auto w = Open();
    PickSize(*w, QStringLiteral("W8X10"));
    QCOMPARE(w->ShapeSizeSI()->currentText(), QStringLiteral("W200X15"));
    TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 1, QStringLiteral("5'-6"));
    QCOMPARE(w->ImperialFlex()->TextMatrix(1, 1), QStringLiteral("5'-6\"") + kBlanks);
    QCOMPARE(w->ImperialFlex()->TextMatrix(1, 2), QStringLiteral("55.00     "));
    QCOMPARE(w->ImperialFlex()->Row(), 2);
    QVERIFY(!w->EdiTxt()->isVisible());
    // A bare number is inches; twelve of them are carried into the feet.
    TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 2, QStringLiteral("6"));
    QCOMPARE(w->ImperialFlex()->TextMatrix(2, 1), WeightCalc::FeetInchOf(0.5) + kBlanks);
    QCOMPARE(w->ImperialFlex()->TextMatrix(2, 2), QStringLiteral("5.00     "));
    TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 3, QStringLiteral("12"));
    QCOMPARE(w->ImperialFlex()->TextMatrix(3, 1), QStringLiteral("1'-0\"") + kBlanks);
    // Letters neither open the editor nor are typed into it.
    w->ImperialFlex()->SetCurrentCell(4, 1);
    QTest::keyClick(w->ImperialFlex(), Qt::Key_A);
    QVERIFY(!w->EdiTxt()->isVisible());
    // A new size recomputes every row.
    PickSize(*w, QStringLiteral("W14X90"));
    QCOMPARE(w->ImperialFlex()->TextMatrix(1, 2), QStringLiteral("495.00     "));
    QCOMPARE(w->ImperialFlex()->TextMatrix(4, 2), QString());
    w->ClearButton_Click();
    w->close();
}

void WtCalcsFrmTest::metricWeightOfTypedMetres()
{
    auto w = Open();
    PickSize(*w, QStringLiteral("W8X10"));
    w->SSTab1()->setCurrentIndex(1);
    TypeLength(*w->MetricFlex(), *w->EdiTxtA(), 1, QStringLiteral("2.5"));
    QCOMPARE(w->MetricFlex()->TextMatrix(1, 1), QStringLiteral("2.50     "));
    QCOMPARE(w->MetricFlex()->TextMatrix(1, 2), QStringLiteral("37.50     "));
    // A lone point is a length of zero, which no member has: refused as an invalid length; the cell
    // keeps what it held.
    {
        WeightTest::BoxCloser closer;
        TypeLength(*w->MetricFlex(), *w->EdiTxtA(), 2, QStringLiteral("."));
        QCOMPARE(closer.shown, QStringList{QStringLiteral("Warning|Invalid Distance Input! ")});
    }
    QCOMPARE(w->MetricFlex()->TextMatrix(2, 1).trimmed(), QString());
    QCOMPARE(w->MetricFlex()->TextMatrix(2, 2), QString());
    // A second point is not typed.
    TypeLength(*w->MetricFlex(), *w->EdiTxtA(), 3, QStringLiteral("1.2.5"));
    QCOMPARE(w->MetricFlex()->TextMatrix(3, 1), QStringLiteral("1.25     "));
    // Choosing in the SI list moves the US list along.
    w->ShapeSizeSI()->setCurrentIndex(w->ShapeSizeSI()->findText(QStringLiteral("W360X134")));
    QCOMPARE(w->ShapeSizeUS()->currentText(), QStringLiteral("W14X90"));
    QCOMPARE(w->MetricFlex()->TextMatrix(1, 2), QStringLiteral("335.00     "));
    w->ClearButton_Click();
    w->close();
}

// A negative length gave a negative weight, a number too large for a double a length of 0.00, and
// a pasted text put letters and signs into the cell: each is refused or filtered as typing is.
void WtCalcsFrmTest::invalidLengthIsRefusedAndRestored()
{
    auto w = Open();
    PickSize(*w, QStringLiteral("W8X10"));
    WeightTest::BoxCloser closer;
    QStringList &shown = closer.shown;
    const QString invalid = QStringLiteral("Warning|Invalid Distance Input! ");
    FlexGrid &imperial = *w->ImperialFlex();
    // A second dash makes the valid 5'-6 invalid: the message, then what the row held before the
    // edit, nothing (5'-6", the last valid length typed on the way, came back).
    TypeLength(imperial, *w->EdiTxt(), 1, QStringLiteral("5'-6-"));
    QCOMPARE(shown, QStringList{invalid});
    shown.clear();
    QCOMPARE(imperial.TextMatrix(1, 1).trimmed(), QString());
    QCOMPARE(imperial.TextMatrix(1, 2), QString());
    TypeLength(imperial, *w->EdiTxt(), 1, QStringLiteral("10'"));
    QCOMPARE(imperial.TextMatrix(1, 2), QStringLiteral("100.00     "));
    // F2 opens the editor on the cell's text; a dash typed first makes the length negative. The empty
    // row stays empty (it took the 10'-0" of the row above).
    for (const QString &typed : {QStringLiteral("-10'"), QStringLiteral("0"), QStringLiteral("0'-0")}) {
        imperial.SetCurrentCell(2, 1);
        imperial.setFocus();
        QTest::keyClick(&imperial, Qt::Key_F2);
        QTest::keyClicks(w->EdiTxt(), typed);
        QTest::keyClick(w->EdiTxt(), Qt::Key_Return);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.takeFirst(), invalid);
        QCOMPARE(imperial.TextMatrix(2, 1).trimmed(), QString());
        QCOMPARE(imperial.TextMatrix(2, 2), QString());
    }

    w->SSTab1()->setCurrentIndex(1);
    FlexGrid &metric = *w->MetricFlex();
    TypeLength(metric, *w->EdiTxtA(), 1, QStringLiteral("3"));
    TypeLength(metric, *w->EdiTxtA(), 1, u'1' + QString(310, u'0'));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.takeFirst(), invalid);
    QCOMPARE(metric.TextMatrix(1, 1), QStringLiteral("3.00     ")); // the cell keeps its length
    QCOMPARE(metric.TextMatrix(1, 2), QStringLiteral("45.00     "));
    // A paste is taken whole or refused, never filtered into another number (2.501 of -2x.5 0.1).
    metric.SetCurrentCell(3, 1);
    metric.setFocus();
    QTest::keyClick(&metric, Qt::Key_F2);
    QApplication::clipboard()->setText(QStringLiteral("-2x.5 0.1"));
    QTest::keyClick(w->EdiTxtA(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shown, QStringList{invalid});
    shown.clear();
    QCOMPARE(w->EdiTxtA()->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("2.5"));
    w->EdiTxtA()->setFocus();
    QTest::keyClick(w->EdiTxtA(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(w->EdiTxtA(), Qt::Key_Return);
    QCOMPARE(metric.TextMatrix(3, 1), QStringLiteral("2.50     "));
    QCOMPARE(metric.TextMatrix(3, 2), QStringLiteral("37.50     "));
    QVERIFY(shown.isEmpty());
    w->ClearButton_Click();
    w->SSTab1()->setCurrentIndex(0);
    w->ClearButton_Click();
    w->close();
}

void WtCalcsFrmTest::deleteAndClearEntries()
{
    auto w = Open();
    PickSize(*w, QStringLiteral("W8X10"));
    TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 1, QStringLiteral("10'"));
    TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 2, QStringLiteral("20'"));
    QCOMPARE(w->ImperialFlex()->TextMatrix(2, 2), QStringLiteral("200.00     "));
    w->ImperialFlex()->SetCurrentCell(1, 1);
    QTest::keyClick(w->ImperialFlex(), Qt::Key_Delete);
    QCOMPARE(w->ImperialFlex()->TextMatrix(1, 1), QString());
    QCOMPARE(w->ImperialFlex()->TextMatrix(1, 2), QString());
    // Escape in the editor leaves the cell and its weight.
    TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 3, QStringLiteral("7"));
    w->ImperialFlex()->SetCurrentCell(2, 1);
    w->ImperialFlex()->setFocus();
    QTest::keyClick(w->ImperialFlex(), Qt::Key_9);
    QTest::keyClick(w->EdiTxt(), Qt::Key_Escape);
    QCOMPARE(w->ImperialFlex()->TextMatrix(2, 1), QStringLiteral("20'-0\"") + kBlanks);
    QCOMPARE(w->ImperialFlex()->TextMatrix(2, 2), QStringLiteral("200.00     "));

    w->SSTab1()->setCurrentIndex(1);
    TypeLength(*w->MetricFlex(), *w->EdiTxtA(), 1, QStringLiteral("4"));
    // Clear Entries on the metric tab empties the metric grid only.
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("ClearButton")), Qt::LeftButton);
    QCOMPARE(w->MetricFlex()->TextMatrix(1, 1), QString());
    QCOMPARE(w->MetricFlex()->TextMatrix(1, 2), QString());
    QCOMPARE(w->ImperialFlex()->TextMatrix(2, 2), QStringLiteral("200.00     "));
    w->SSTab1()->setCurrentIndex(0);
    w->ClearButton_Click();
    w->close();
}

void WtCalcsFrmTest::pipeUnitWeightsFromTheSiList()
{
    auto w = Open();
    w->ShapeType()->setCurrentIndex(w->ShapeType()->findText(QStringLiteral("Pipe")));
    PickSize(*w, QStringLiteral("Pipe24SCH20"));
    QCOMPARE(w->ShapeSizeSI()->currentText(), QStringLiteral("Pipe600STD"));
    TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 1, QStringLiteral("10'"));
    QCOMPARE(w->ImperialFlex()->TextMatrix(1, 2), QStringLiteral("947.00     "));
    w->SSTab1()->setCurrentIndex(1);
    TypeLength(*w->MetricFlex(), *w->EdiTxtA(), 1, QStringLiteral("2"));
    QCOMPARE(w->MetricFlex()->TextMatrix(1, 2), QStringLiteral("282.00     "));
    w->ClearButton_Click();
    w->SSTab1()->setCurrentIndex(0);
    w->ClearButton_Click();
    w->ShapeType()->setCurrentIndex(0);
    w->close();
}

void WtCalcsFrmTest::entriesKeptAndSelectionsSavedOnClose()
{
    int w8x10 = -1;
    {
        auto w = Open();
        w->ShapeType()->setCurrentIndex(w->ShapeType()->findText(QStringLiteral("W-Shape")));
        PickSize(*w, QStringLiteral("W8X10"));
        w8x10 = w->ShapeSizeUS()->currentIndex();
        TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 5, QStringLiteral("5'-6"));
        w->SSTab1()->setCurrentIndex(1);
        TypeLength(*w->MetricFlex(), *w->EdiTxtA(), 7, QStringLiteral("2.5"));
        // A second category keeps its own size.
        w->ShapeType()->setCurrentIndex(1);
        w->ShapeSizeUS()->setCurrentIndex(2);
        w->ShapeType()->setCurrentIndex(0);
        QCOMPARE(w->ShapeSizeUS()->currentIndex(), w8x10);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("ExitButton")), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }
    QCOMPARE(MainSettings::Get(QStringLiteral("CalcWtShapeType"), QString()), QStringLiteral("0"));
    QCOMPARE(MainSettings::Get(QStringLiteral("CalcWtShapeSize0"), QString()), QString::number(w8x10));
    QCOMPARE(MainSettings::Get(QStringLiteral("CalcWtShapeSize1"), QString()), QStringLiteral("2"));
    QCOMPARE(WeightCalc::WtCalcEntries().size(), size_t(100));
    QCOMPARE(WeightCalc::WtCalcEntries()[4].ImperialLength, QStringLiteral("5'-6\""));

    auto w = Open();
    QCOMPARE(w->ShapeSizeUS()->currentText(), QStringLiteral("W8X10"));
    QCOMPARE(w->ImperialFlex()->TextMatrix(5, 1), QStringLiteral("5'-6\"") + kBlanks);
    QCOMPARE(w->ImperialFlex()->TextMatrix(5, 2), QStringLiteral("55.00     "));
    QCOMPARE(w->MetricFlex()->TextMatrix(7, 1), QStringLiteral("2.50     "));
    QCOMPARE(w->MetricFlex()->TextMatrix(7, 2), QStringLiteral("37.50     "));
    // A saved size past the end of the list selects nothing.
    MainSettings::Save(QStringLiteral("CalcWtShapeSize1"), QStringLiteral("9999"));
    w->ShapeType()->setCurrentIndex(1);
    QCOMPARE(w->ShapeSizeUS()->currentIndex(), -1);
    // The weights of W8X10 used to stay beside the lengths after such a category change.
    QCOMPARE(w->ImperialFlex()->TextMatrix(5, 2), QString());
    QCOMPARE(w->MetricFlex()->TextMatrix(7, 2), QString());
    QCOMPARE(w->ImperialFlex()->TextMatrix(5, 1), QStringLiteral("5'-6\"") + kBlanks);
    // With no size chosen a committed length gets no weight.
    TypeLength(*w->ImperialFlex(), *w->EdiTxt(), 9, QStringLiteral("3'"));
    QCOMPARE(w->ImperialFlex()->TextMatrix(9, 2), QString());
    w->ClearButton_Click();
    w->close();
    QCOMPARE(MainSettings::Get(QStringLiteral("CalcWtShapeSize1"), QString()), QStringLiteral("-1"));
}

QTEST_MAIN(WtCalcsFrmTest)
#include "wt_calcs_frm_test.moc"
