// Numbers typed or pasted into the bolt and weld grids of the Connection Design page: a paste goes
// through the cell's key filter as typing does, and a number too large for a double is refused (the
// cell keeps its value, and the page warns) instead of being read as 0.
#include "connection_page_helpers.h"

#include <QClipboard>

using ConnectionTest::Page;

class NumberEntryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        settings_ = std::make_unique<PrivateSettings>();
        ConnectionTest::RemoveBoltFiles();
    }
    void cleanup() { settings_.reset(); }

    // Minus signs, letters, blanks and a second point used to reach the bolt cells by a paste.
    void pasteIntoTheBoltGridGoesThroughItsKeyFilters()
    {
        Page p;
        FlexGrid &grid = p.Grid();
        TextBox &editor = *p.Bolt().EdiTxt();
        const auto paste = [&](int row, int col, const QString &text) {
            grid.setFocus();
            grid.SetCurrentCell(row, col);
            QTest::keyClick(&grid, Qt::Key_F2);
            QVERIFY(editor.isVisible());
            QApplication::clipboard()->setText(text);
            QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        };
        paste(1, 1, QStringLiteral("-4.5 x"));
        QCOMPARE(editor.text(), QStringLiteral("45")); // counts take digits only
        QTest::keyClick(&editor, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("45"));
        paste(1, 3, QStringLiteral("-3.2.5e1"));
        QCOMPARE(editor.text(), QStringLiteral("3.251"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(1, 3), QStringLiteral("3.251  "));
    }

    // 1 followed by 310 zeros became 0.000 in a spacing cell; then it was refused without a word.
    void aNumberTooLargeForADoubleKeepsTheCell()
    {
        Page p;
        const QString huge = u'1' + QString(310, u'0');
        const auto typeRefused = [&](int row, int col, const QString &text) {
            GuiTest::BoxAnswer answer;
            answer.Expect();
            p.Type(row, col, text);
            QCOMPARE(answer.shown, 1);
            QCOMPARE(answer.title + u'|' + answer.text, QStringLiteral("Warning:|Invalid Number Input! "));
            QCOMPARE(answer.icon, QMessageBox::Critical);
        };
        p.Type(2, 3, QStringLiteral("2.5"));
        typeRefused(2, 3, huge);
        QCOMPARE(p.Grid().TextMatrix(2, 3), QStringLiteral("2.500  "));
        typeRefused(2, 4, huge);
        QCOMPARE(p.Grid().TextMatrix(2, 4), QString());
        p.Type(2, 1, QStringLiteral("3"));
        typeRefused(2, 1, huge);
        QCOMPARE(p.Grid().TextMatrix(2, 1), QStringLiteral("3"));
        // A paste of it is refused the same way.
        FlexGrid &grid = p.Grid();
        grid.setFocus();
        grid.SetCurrentCell(2, 5);
        QTest::keyClick(&grid, Qt::Key_F2);
        QApplication::clipboard()->setText(huge);
        QTest::keyClick(p.Bolt().EdiTxt(), Qt::Key_V, Qt::ControlModifier);
        GuiTest::BoxAnswer answer;
        answer.Expect();
        QTest::keyClick(p.Bolt().EdiTxt(), Qt::Key_Return);
        QCOMPARE(answer.shown, 1);
        QCOMPARE(grid.TextMatrix(2, 5), QString());
    }

    void pasteIntoTheWeldGridGoesThroughItsKeyFilter()
    {
        Page p;
        p.ShowWeldTab();
        FlexGrid &grid = *p.Weld().WeldFlex();
        TextBox &editor = *p.Weld().EdiTxtA();
        grid.setFocus();
        grid.SetCurrentCell(0, 1);
        QTest::keyClick(&grid, Qt::Key_F2);
        QVERIFY(editor.isVisible());
        QApplication::clipboard()->setText(QStringLiteral("-1 2.5.x"));
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor.text(), QStringLiteral("12.5"));
        QTest::keyClick(&editor, Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("12.500     "));
    }

private:
    std::unique_ptr<PrivateSettings> settings_;
};

QTEST_MAIN(NumberEntryTest)
#include "number_entry_test.moc"
