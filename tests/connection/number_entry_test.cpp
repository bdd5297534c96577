// Numbers typed or pasted into the bolt and weld grids of the Connection Design page: a paste is
// taken whole or refused, and a number too large for a double is refused (the cell keeps its value,
// and the page warns) instead of being read as 0.
#include "../common/paste_drop.h"
#include "connection_page_helpers.h"

#include <QClipboard>

using ConnectionTest::Page;

namespace {

// F2 on a cell, all of its editor's text selected, and `text` pasted over it with Ctrl+V: the
// warnings the paste brought ("title|text"). The editor stays open.
QStringList PasteOver(FlexGrid &grid, TextBox &editor, int row, int col, const QString &text)
{
    grid.setFocus();
    grid.SetCurrentCell(row, col);
    QTest::keyClick(&grid, Qt::Key_F2);
    if (!editor.isVisible())
        return {QStringLiteral("no editor")};
    editor.selectAll();
    QApplication::clipboard()->setText(text);
    GuiTest::BoxAnswer answer;
    answer.Expect();
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    return answer.shown == 0 ? QStringList() : QStringList{answer.title + u'|' + answer.text};
}

const QStringList kRefused{QStringLiteral("Warning:|Invalid Number Input! ")};

} // namespace

class NumberEntryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        settings_ = std::make_unique<PrivateSettings>();
        ConnectionTest::RemoveBoltFiles();
    }
    void cleanup() { settings_.reset(); }

    // A paste went through the cell's key filter a character at a time: 1E+2 in an angle gave 12.000,
    // three lines 1, 2, 3 in m gave 123, -4.5 x gave 45. A paste is taken whole, an exponent form as
    // its value, or refused with the page's warning while the editor keeps what it held.
    void pasteIntoTheBoltGridIsTakenWholeOrRefused_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("cell"); // after Enter; empty: refused, the cell keeps 7
        // clang-format off
        QTest::newRow("exponent form in an angle")    << 6 << "1E+2"     << "100.000  ";
        QTest::newRow("a spacing copied from a cell") << 3 << "2.500  \n" << "2.500  ";
        QTest::newRow("exponent form in m")           << 1 << "1E+1"     << "10";
        QTest::newRow("three lines in m")             << 1 << "1\n2\n3"  << "";
        QTest::newRow("a sign and a letter in m")     << 1 << "-4.5 x"   << "";
        QTest::newRow("a fraction of a bolt row")     << 2 << "2.5"      << "";
        QTest::newRow("two points and a sign")        << 3 << "-3.2.5e1" << "";
        QTest::newRow("too large for a double")       << 5 << "1E+400"   << "";
        // clang-format on
    }

    void pasteIntoTheBoltGridIsTakenWholeOrRefused()
    {
        QFETCH(int, col);
        QFETCH(QString, pasted);
        QFETCH(QString, cell);
        Page p;
        FlexGrid &grid = p.Grid();
        TextBox &editor = *p.Bolt().EdiTxt();
        p.Type(1, col, QStringLiteral("7"));
        const QString before = grid.TextMatrix(1, col);
        QCOMPARE(PasteOver(grid, editor, 1, col, pasted), cell.isEmpty() ? kRefused : QStringList());
        if (cell.isEmpty())
            QCOMPARE(editor.text(), before.trimmed()); // the editor keeps what it held
        ConnectionTest::KeyToFocus(Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(1, col), cell.isEmpty() ? before : cell);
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
        // A paste of it is refused the same way, as it is pasted.
        FlexGrid &grid = p.Grid();
        grid.setFocus();
        grid.SetCurrentCell(2, 5);
        QTest::keyClick(&grid, Qt::Key_F2);
        QApplication::clipboard()->setText(huge);
        GuiTest::BoxAnswer answer;
        answer.Expect();
        QTest::keyClick(p.Bolt().EdiTxt(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answer.shown, 1);
        QCOMPARE(p.Bolt().EdiTxt()->text(), QString());
        ConnectionTest::KeyToFocus(Qt::Key_Return);
        QCOMPARE(answer.shown, 1);
        QCOMPARE(grid.TextMatrix(2, 5), QString());
    }

    // 1, a line end and 2 pasted into kL gave 12.000.
    void pasteIntoTheWeldGridIsTakenWholeOrRefused()
    {
        Page p;
        p.ShowWeldTab();
        FlexGrid &grid = *p.Weld().WeldFlex();
        TextBox &editor = *p.Weld().EdiTxtA();
        p.TypeWeld(1, QStringLiteral("5"));
        const QString before = grid.TextMatrix(1, 1);
        for (const QString &pasted : {QStringLiteral("1\n2"), QStringLiteral("-1 2.5.x"), QStringLiteral("2.5E+1")}) {
            const bool taken = pasted.contains(u'E');
            QCOMPARE(PasteOver(grid, editor, 1, 1, pasted), taken ? QStringList() : kRefused);
            QCOMPARE(editor.text(), taken ? QStringLiteral("25") : before.trimmed());
            ConnectionTest::KeyToFocus(Qt::Key_Return);
            QCOMPARE(grid.TextMatrix(1, 1), taken ? QStringLiteral("25.000     ") : before);
        }
    }

    // In a bolt cell's editor: 7, Ctrl+A, a paste of 1E+1 shown as 10; Ctrl+Z left 10, the editor's
    // history emptied. A text dropped on the open editor was taken as a move although it was refused.
    void aPasteIntoACellIsUndoneInOneStepAndARefusedDropReportsNoMove()
    {
        Page p;
        FlexGrid &grid = p.Grid();
        TextBox &editor = *p.Bolt().EdiTxt();
        grid.setFocus();
        grid.SetCurrentCell(1, 1);
        QTest::keyClick(&grid, Qt::Key_F2);
        QVERIFY(editor.isVisible());
        const GuiTest::PasteUndo rewritten = GuiTest::PasteThenUndo(&editor, QStringLiteral("7"),
                                                                    QStringLiteral("1E+1"));
        QCOMPARE(rewritten.pasted, QStringLiteral("10"));
        QCOMPARE(rewritten.undone, QStringLiteral("7"));
        QCOMPARE(rewritten.redone, QStringLiteral("10"));
        QVERIFY(rewritten.warnings.isEmpty());

        const GuiTest::DropReport no = GuiTest::DropAsMove(&editor, QStringLiteral(".5")); // m counts bolts
        QVERIFY(!no.accepted);
        QCOMPARE(no.action, Qt::IgnoreAction);
        QCOMPARE(no.text, QStringLiteral("10"));
        QCOMPARE(no.warnings, kRefused);
        QVERIFY(editor.isVisible()); // the edit goes on
        const GuiTest::DropReport yes = GuiTest::DropAsMove(&editor, QStringLiteral("2"));
        QVERIFY(yes.accepted);
        QCOMPARE(yes.action, Qt::MoveAction);
        QCOMPARE(yes.text, QStringLiteral("102"));
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor.text(), QStringLiteral("10"));
        ConnectionTest::KeyToFocus(Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("10"));
    }

private:
    std::unique_ptr<PrivateSettings> settings_;
};

QTEST_MAIN(NumberEntryTest)
#include "number_entry_test.moc"
