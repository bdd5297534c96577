// The constants dialog: the list, a clicked row's value, and what Apply and the other ways out
// hand back.
#include "calculator/windows/calc_constant_frm.h"

#include "calc_dialog_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace CalcTest;

// Each slot builds and opens its own dialog, so no test depends on another. A slot ending in _data
// supplies the rows for the test slot of the same name.
class CalcConstantFrmTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsTheTable()
    {
        CalcConstantFrm dialog;
        Open(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Scientific Constant"));
        QCOMPARE(Child<QLabel>(dialog, "Label2")->text(), QStringLiteral("SPECIFY CONSTANT:"));
        // Until a row is clicked, the label shows asterisks instead of a number, the value box is
        // empty and OK is disabled.
        QCOMPARE(Child<QLabel>(dialog, "ConsLab")->text(), QStringLiteral("Constant No. ***"));
        QCOMPARE(Child<QLineEdit>(dialog, "ValueBox")->text(), QString());
        QVERIFY(!Child<QPushButton>(dialog, "OKButton")->isEnabled());
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        const QStringList headers = {" No.", "Symbol", "Description", "Value  ", "Unit"};
        for (int col = 0; col < 5; ++col)
            QCOMPARE(list->headerItem()->text(col), headers[col]);
        // Cell takes 0-based rows, so row 6 is constant No. 7, row 99 is No. 100 and row 79 is No.
        // 80.
        QCOMPARE(list->topLevelItemCount(), 128);
        const QStringList row7 = {"  7", "kn", "knot", "0.514444", "m/s"};
        // The list shows this value in full, with thousands separators and two decimals, rather
        // than in exponent form.
        const QStringList row100 = {"  100", "NA", "Avogadro constant", "602,214,000,000,000,000,000,000.00",
                                    QString::fromUtf8("mol-¹")};
        const QStringList row80 = {"  80", QString::fromUtf8("µ₀"), "permeability of vacuum", "0.00000125664", "H/m"};
        for (int col = 0; col < 5; ++col) {
            QCOMPARE(Cell(list, 6, col), row7[col]);
            QCOMPARE(Cell(list, 99, col), row100[col]);
            QCOMPARE(Cell(list, 79, col), row80[col]);
        }
        // The Symbol column holds quote characters as plain text: a single quote in row 1 and a
        // double quote in row 2.
        QCOMPARE(Cell(list, 1, 1), QStringLiteral("'"));
        QCOMPARE(Cell(list, 2, 1), QStringLiteral("\""));
        // Row 116 is too small for the list's two-decimal column and reads 0.00, though clicking
        // it puts 6.62607E-34 in the value box.
        QCOMPARE(Cell(list, 116, 3), QStringLiteral("0.00"));
        QVERIFY(!list->topLevelItem(0)->icon(0).isNull());
    }

    void applyHandsBackTheLastClickedValue_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        // The label puts three spaces before the number, whatever its number of digits. The value
        // text always ends in two spaces, which the dialog hands back unchanged.
        QTest::newRow("7 knot") << 6 << "Constant No.   7"
                                << "0.514444  ";
        QTest::newRow("4 AU below the exponent threshold") << 3 << "Constant No.   4"
                                                           << "149598000000  ";
        QTest::newRow("73 negative") << 72 << "Constant No.   73"
                                     << "-17.7778  ";
        QTest::newRow("117 h in full") << 116 << "Constant No.   117"
                                       << "6.62607E-34  ";
    }
    void applyHandsBackTheLastClickedValue()
    {
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(QString, value);
        CalcConstantFrm dialog;
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        // Row 0 is clicked first, so each row of the table shows that Apply uses the last row
        // clicked and not the first one.
        ClickRow(list, 0);
        QCOMPARE(Child<QLineEdit>(dialog, "ValueBox")->text(), QStringLiteral("0.0174533  "));
        ClickRow(list, row);
        QCOMPARE(Child<QLabel>(dialog, "ConsLab")->text(), label);
        QCOMPARE(Child<QLineEdit>(dialog, "ValueBox")->text(), value);
        // OK hides the dialog with Accepted, and PickedConstantText equals the value box text,
        // including its trailing spaces.
        Press(dialog, "OKButton");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.PickedConstantText(), value);
    }

    // Enter applies the constant chosen with the arrow keys, as in the register dialog.
    void enterAppliesTheChosenConstant()
    {
        CalcConstantFrm dialog;
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        list->setFocus();
        // With no current row yet, Enter leaves the dialog open.
        QTest::keyClick(list, Qt::Key_Enter); // nothing chosen yet
        QVERIFY(dialog.isVisible());
        // From row 0, Down makes row 1 current, so the label reads constant No. 2.
        ChooseSecondRowAndEnter(list);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.PickedConstantText(), Child<QLineEdit>(dialog, "ValueBox")->text());
        QCOMPARE(Child<QLabel>(dialog, "ConsLab")->text(), QStringLiteral("Constant No.   2"));
    }

    // Each row leaves by Exit, Esc or the close box, and LeaveDialog checks that the dialog is
    // hidden and Rejected.
    void leavingOtherwiseHandsBackNothing_data() { AddLeaveRows(); }
    void leavingOtherwiseHandsBackNothing()
    {
        QFETCH(Leave, how);
        CalcConstantFrm dialog;
        Open(dialog);
        // A row is clicked first so that a value is waiting to be handed back. Leaving without OK
        // must still hand back an empty string.
        ClickRow(Child<QTreeWidget>(dialog, "ItemBox"), 9);
        QVERIFY(Child<QPushButton>(dialog, "OKButton")->isEnabled());
        LeaveDialog(dialog, how);
        QCOMPARE(dialog.PickedConstantText(), QString());
    }
};

// QTEST_MAIN supplies main and creates the application object that the widgets need before the
// slots run.
QTEST_MAIN(CalcConstantFrmTest)
#include "calc_constant_frm_test.moc"
