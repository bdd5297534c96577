// The data dialog: the values listed, checked by the user and deleted.
#include "calculator/engine/calc_statistics.h"
#include "calculator/windows/calc_data_frm.h"

#include "calc_dialog_driver.h"

#include <QLabel>
#include <QTest>

using namespace Calc;
using namespace CalcTest;
using GuiTest::BoxAnswer;

namespace {

// Calls AddData once for each number, in order, so the dialog lists them in that same order. An
// empty list gives a default Value.
Value Data(std::initializer_list<double> values)
{
    Value data;
    for (const double v : values)
        AddData(data, Value(v));
    return data;
}

} // namespace

class CalcDataFrmTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsTheValues()
    {
        // The value 1/3 shows how many digits the list prints: fifteen, after the three leading
        // spaces that every value gets.
        Value data = Data({2, 1.5, 1.0 / 3.0});
        CalcDataFrm dialog(data);
        Open(dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Data"));
        QCOMPARE(Child<QLabel>(dialog, "Lab1")->text(), QStringLiteral("Choose data to delete:"));
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("   Data"));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("              Value"));
        QCOMPARE(list->topLevelItemCount(), 3);
        const char *texts[][2] = {{"Data-01", "   2"}, {"Data-02", "   1.5"}, {"Data-03", "   0.333333333333333"}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Cell(list, i, 0), QString::fromLatin1(texts[i][0]));
            QCOMPARE(Cell(list, i, 1), QString::fromLatin1(texts[i][1]));
            // Every row starts unchecked, which is why Delete starts disabled.
            QCOMPARE(list->topLevelItem(i)->checkState(0), Qt::Unchecked);
        }
        QVERIFY(!Child<QPushButton>(dialog, "DeleteButton")->isEnabled());
    }

    // Names keep growing past two digits: the hundredth value is Data-100, not cut short.
    void theHundredthValueIsData100()
    {
        Value data;
        for (int i = 0; i < 100; ++i)
            AddData(data, Value(double(i)));
        CalcDataFrm dialog(data);
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        QCOMPARE(Cell(list, 98, 0), QStringLiteral("Data-99"));
        QCOMPARE(Cell(list, 99, 0), QStringLiteral("Data-100"));
    }

    // Far beyond what a 16-bit count could hold; Select All checks every row at once.
    void manyValues()
    {
        Value data;
        for (int i = 0; i < 40000; ++i)
            AddData(data, Value(double(i)));
        CalcDataFrm dialog(data);
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        QCOMPARE(list->topLevelItemCount(), 40000);
        QCOMPARE(Cell(list, 39999, 0), QStringLiteral("Data-40000"));
        // Select All checks the last row and enables Delete. Clear then unchecks them all, and the
        // next step checks only row 0.
        Press(dialog, "AllButton");
        QCOMPARE(list->topLevelItem(39999)->checkState(0), Qt::Checked);
        QVERIFY(Child<QPushButton>(dialog, "DeleteButton")->isEnabled());
        Press(dialog, "ClearButton");
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
        ToggleCheck(list, 0);
        // BoxAnswer answers the confirmation box with Yes, so the deletion goes ahead. It has to
        // be set up before Press, which blocks while the box is open.
        BoxAnswer yes;
        yes.Expect(QMessageBox::Yes);
        Press(dialog, "DeleteButton");
        // Deleting row 0, whose value is 0, leaves 39999 values. The list is rebuilt, so its first
        // row now shows 1.
        QCOMPARE(data.items().size(), size_t(39999));
        QCOMPARE(Cell(list, 0, 1), QStringLiteral("   1"));
    }

    void noDataListsNothing()
    {
        Value data;
        CalcDataFrm dialog(data);
        Open(dialog);
        QCOMPARE(Child<QTreeWidget>(dialog, "ItemBox")->topLevelItemCount(), 0);
        // Select All on an empty list checks nothing, so Delete stays disabled.
        Press(dialog, "AllButton");
        QVERIFY(!Child<QPushButton>(dialog, "DeleteButton")->isEnabled());
    }

    void deletingSomeKeepsTheOthersInOrder()
    {
        Value data = Data({10, 20, 30, 40});
        CalcDataFrm dialog(data);
        Open(dialog);
        auto *list = Child<QTreeWidget>(dialog, "ItemBox");
        auto *del = Child<QPushButton>(dialog, "DeleteButton");
        // Checking and then unchecking row 1 shows that Delete follows the checks both ways. Rows
        // 0 and 2 are then checked for the deletion.
        ToggleCheck(list, 1);
        QVERIFY(del->isEnabled());
        ToggleCheck(list, 1);
        QVERIFY(!del->isEnabled());
        ToggleCheck(list, 0);
        ToggleCheck(list, 2);

        BoxAnswer no;
        // Answering No changes nothing. BoxAnswer records the box's text, title and icon for the
        // checks below.
        no.Expect(QMessageBox::No);
        Press(dialog, "DeleteButton");
        QCOMPARE(no.text, QStringLiteral("Are you sure you want to delete Selected Data?"));
        QCOMPARE(no.title, QStringLiteral("Warning"));
        QCOMPARE(no.icon, QMessageBox::Critical);
        QCOMPARE(data, Data({10, 20, 30, 40}));

        BoxAnswer yes;
        yes.Expect(QMessageBox::Yes);
        Press(dialog, "DeleteButton");
        // Values 10 and 30 are removed, 20 and 40 keep their order, and the names restart from
        // Data-01.
        QCOMPARE(data, Data({20, 40}));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(Cell(list, 0, 0), QStringLiteral("Data-01"));
        QCOMPARE(Cell(list, 0, 1), QStringLiteral("   20"));
        QCOMPARE(Cell(list, 1, 1), QStringLiteral("   40"));
        // Delete keeps its state with no row checked: it asks, and deletes nothing.
        QVERIFY(del->isEnabled());
        BoxAnswer again;
        again.Expect(QMessageBox::Yes);
        Press(dialog, "DeleteButton");
        QCOMPARE(again.shown, 1);
        QCOMPARE(data, Data({20, 40}));
    }

    void deletingEveryValueLeavesTheEmptyText()
    {
        Value data = Data({1, 2, 3});
        CalcDataFrm dialog(data);
        Open(dialog);
        // Select All, then Clear, then Select All again shows that Delete's state follows each
        // change.
        Press(dialog, "AllButton");
        auto *del = Child<QPushButton>(dialog, "DeleteButton");
        QVERIFY(del->isEnabled());
        Press(dialog, "ClearButton");
        QVERIFY(!del->isEnabled());
        Press(dialog, "AllButton");
        BoxAnswer yes;
        yes.Expect(QMessageBox::Yes);
        Press(dialog, "DeleteButton");
        // Deleting every value leaves empty text rather than an empty list, and the statistics
        // report that as Empty Data.
        QVERIFY(data.isText() && data.text().isEmpty());
        QCOMPARE(Child<QTreeWidget>(dialog, "ItemBox")->topLevelItemCount(), 0);
        QVERIFY(!del->isEnabled());
        QCOMPARE(DataStatistic(data, StatFigure::Count).errorMessage, QStringLiteral("Empty Data"));
        // Escape still closes the dialog after the list has been emptied.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }
};

// QTEST_MAIN supplies main and creates the application object before the slots run.
QTEST_MAIN(CalcDataFrmTest)
#include "calc_data_frm_test.moc"
