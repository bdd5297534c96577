// The weld tab's parameter grid typed into as on a keyboard, each key to whichever control has the
// focus: Tab never takes a key out of the grid, and a number too large for a double is refused with
// the page's warning, the cell keeping the value it held before.
#include "connection_page_helpers.h"

#include <QComboBox>

using namespace ConnectionTest;

class WeldGridTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { settings_ = std::make_unique<PrivateSettings>(); }
    void cleanup() { settings_.reset(); }
    void tabTwiceOpensTheNextCell();
    void shiftTabOnACellOpensItsEditor();
    void aNumberTooLargeGoesBackToTheCellsValue();

private:
    std::unique_ptr<PrivateSettings> settings_;
};

// 4 Tab Tab 7: the second Tab, with no editor open, left the grid, and the 7 went to the segment
// length list.
void WeldGridTest::tabTwiceOpensTheNextCell()
{
    Page p;
    p.ShowWeldTab();
    p.ChooseConfig(1);
    FlexGrid &grid = *p.Weld().WeldFlex();
    const int strip = p.Weld().WeldStripBox()->currentIndex();
    GuiTest::FocusLog focus;
    GuiTest::ClickCell(grid, 0, 1);
    KeysToFocus(QStringLiteral("4"));
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &grid);
    KeyToFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.Weld().EdiTxtA()); // the editor of kL, on its text
    QCOMPARE(p.Weld().EdiTxtA()->text(), QString());
    KeysToFocus(QStringLiteral("7"));
    KeyToFocus(Qt::Key_Return);
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("4.000     "));
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("7.000     "));
    QCOMPARE(p.Weld().WeldStripBox()->currentIndex(), strip);
    QWidget *stray = focus.Stray({&grid, p.Weld().EdiTxtA()});
    QVERIFY2(!stray, stray ? qPrintable(stray->objectName()) : "");
}

// The same rule: Shift+Tab with no editor open opens the editor on the cell's text, taken whole; on
// a cell that takes no input it does nothing, and the focus stays in the grid.
void WeldGridTest::shiftTabOnACellOpensItsEditor()
{
    Page p;
    p.ShowWeldTab();
    p.ChooseConfig(1);
    p.TypeWeld(2, QStringLiteral("2.5"));
    FlexGrid &grid = *p.Weld().WeldFlex();
    GuiTest::FocusLog focus;
    GuiTest::ClickCell(grid, 2, 1);
    KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), p.Weld().EdiTxtA());
    QCOMPARE(p.Weld().EdiTxtA()->text(), QStringLiteral("2.500"));
    QCOMPARE(p.Weld().EdiTxtA()->selectedText(), QStringLiteral("2.500"));
    QCOMPARE(p.Weld().EdiTxtA()->cursorPosition(), 5);
    KeyToFocus(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &grid);
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("2.500     "));
    GuiTest::ClickCell(grid, 4, 1); // xL, computed
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        KeyToFocus(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), &grid);
        QVERIFY(!p.Weld().EdiTxtA()->isVisible());
    }
    QWidget *stray = focus.Stray({&grid, p.Weld().EdiTxtA()});
    QVERIFY2(!stray, stray ? qPrintable(stray->objectName()) : "");
}

// A number too large for a double was refused without a word, and it counted as a changed value:
// the result on show was given up for a value that never reached the cell.
void WeldGridTest::aNumberTooLargeGoesBackToTheCellsValue()
{
    Page p;
    p.ShowWeldTab();
    p.ChooseConfig(2);
    p.TypeWeldParams({"10", "5", "2.5", "0"});
    p.Weld().StartIterationButton()->click();
    const QString c = p.Weld().CBox()->text();
    QVERIFY(!c.isEmpty());
    FlexGrid &grid = *p.Weld().WeldFlex();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Up}) {
        GuiTest::ClickCell(grid, 1, 1);
        KeysToFocus(QString(400, u'9'));
        GuiTest::BoxAnswer answer;
        answer.Expect();
        KeyToFocus(key);
        QCOMPARE(answer.shown, 1);
        QCOMPARE(answer.title + u'|' + answer.text, QStringLiteral("Warning:|Invalid Number Input! "));
        QCOMPARE(answer.icon, QMessageBox::Critical);
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("5.000     "));
        QVERIFY(!p.Weld().EdiTxtA()->isVisible());
        QCOMPARE(p.Weld().CBox()->text(), c);
    }
}

QTEST_MAIN(WeldGridTest)
#include "weld_grid_test.moc"
