// The grids' copy menu on small grids, one per page: entries, captions and clipboard texts.
#include "pagekit/copy_menu.h"
#include "platform/flex_grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

// The caption that entries 1b and 1c show before a cell text; when no cell is offered the tests
// expect this prefix with nothing after it.
const QString kPrefix = QStringLiteral(u"Copy -\u00BB    ");

// One 4-by-3 grid in a window, with a CopyMenu wired to it through three callbacks that read this
// struct's fields, so a test can set page and mouseSelect after construction and the menu sees the
// new values whenever it asks.
struct Pages {
    QWidget window;
    FlexGrid *grid;
    // The page index the menu is given; the tests use 0 to 4.
    int page = 0;
    // Whether a left click chose the cell; while it is false the menu offers Copy All alone.
    bool mouseSelect = false;
    CopyMenu *menu;

    Pages()
    {
        grid = new FlexGrid(&window);
        // Rows 1 to 3 come after a header row, and row 0 holds the header texts.
        grid->setGeometry(0, 0, 400, 200);
        grid->SetRows(4);
        grid->SetCols(3);
        // The header texts carry blanks at both ends, and one of them holds a line feed, so the
        // copy tests can tell trimmed headers from untrimmed ones; cell 0,0 is empty on purpose.
        // Body cells end in two blanks, which every copy keeps.
        const char *const texts[4][3] = {
            {"", "  US\nDesignation ", "SI  "},
            {"W8X10  ", "W200X15  ", "10.0  "},
            {"W8X15  ", "W200X22.5  ", "15.0  "},
            {"W8X18  ", "W200X27  ", "18.0  "},
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                grid->SetTextMatrix(r, c, QString::fromLatin1(texts[r][c]));
        // The second callback ignores the page it is handed and returns the one grid. The menu is
        // parented to the window, so it goes with the Pages object.
        menu = new CopyMenu([this] { return page; }, [this](int) { return grid; }, [this] { return mouseSelect; },
                            &window);
    }

    // Finds an action by object name; the tests dereference the result without a check, so a
    // renamed entry crashes the test instead of failing it.
    QAction *Entry(const char *name) const { return menu->findChild<QAction *>(QString::fromLatin1(name)); }
    // Runs the menu's opening handler, which sets each entry's enabled state and caption from the
    // current cell, so the tests call this before they read any entry.
    void Open() { menu->mnuEdit1_Click(); }
};

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

} // namespace

class CopyMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void entriesByPage_data();
    void entriesByPage();
    void withoutALeftClickOnlyCopyAllIsOffered();
    void blanksAndTabsAreNoText();
    void copiesPutTheCellTextsUntrimmed();
    void copyAllOfATablePageStartsWithAHeaderLine();
    void copyAllKeepsEachRowOnOneLine();
    void copyAllLeavesTheCurrentCellAloneSelected();
    void secondColumnOnASheetPageLeavesTheClipboardEmpty();
};

// Per page: whether entry 1b (the row's label in column 0) and entry 1c (the second column) are
// offered after a left click. Pages 1 and 2 offer both, pages 0 and 3 only the label, and page 4
// neither.
void CopyMenuTest::entriesByPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("rowLabel");
    QTest::addColumn<bool>("secondColumn");
    QTest::newRow("Browse Sections") << 0 << true << false;
    QTest::newRow("Find Sections") << 1 << true << true;
    QTest::newRow("View All") << 2 << true << true;
    QTest::newRow("Allowable Beam Load") << 3 << true << false;
    QTest::newRow("Connection Design") << 4 << false << false;
}

void CopyMenuTest::entriesByPage()
{
    QFETCH(int, page);
    QFETCH(bool, rowLabel);
    QFETCH(bool, secondColumn);
    Pages p;
    p.page = page;
    p.mouseSelect = true;
    // With current cell 2,1 the label is "W8X15  " and the second column is "W200X22.5  ", both
    // untrimmed.
    p.grid->SetCurrentCell(2, 1);
    p.Open();
    QVERIFY(p.Entry("mnuCopySelection1a")->isEnabled());
    QCOMPARE(p.Entry("mnuCopySelection1a")->text(), QStringLiteral("Copy Selection       "));
    QCOMPARE(p.Entry("mnuCopySelection1b")->isEnabled(), rowLabel);
    QCOMPARE(p.Entry("mnuCopySelection1b")->text(), kPrefix + (rowLabel ? QStringLiteral("W8X15  ") : QString()));
    QCOMPARE(p.Entry("mnuCopySelection1c")->isEnabled(), secondColumn);
    QCOMPARE(p.Entry("mnuCopySelection1c")->text(),
             kPrefix + (secondColumn ? QStringLiteral("W200X22.5  ") : QString()));
    QVERIFY(p.Entry("mnuCopySelection1d")->isEnabled());
    // In a Qt caption "&&" stands for a single ampersand.
    QCOMPARE(p.Entry("mnuCopySelection1d")->text(), QStringLiteral("Copy All  (including Row && Column headers)"));
    QVERIFY(p.Entry("mnuDummyExit")->isEnabled());
}

// Page 1 offers both cell entries when a left click chose the cell; without one they are off and
// carry the bare prefix.
void CopyMenuTest::withoutALeftClickOnlyCopyAllIsOffered()
{
    Pages p;
    p.page = 1;
    p.grid->SetCurrentCell(2, 1);
    p.Open();
    QVERIFY(!p.Entry("mnuCopySelection1a")->isEnabled());
    QVERIFY(!p.Entry("mnuCopySelection1b")->isEnabled());
    QVERIFY(!p.Entry("mnuCopySelection1c")->isEnabled());
    QCOMPARE(p.Entry("mnuCopySelection1b")->text(), kPrefix);
    QCOMPARE(p.Entry("mnuCopySelection1c")->text(), kPrefix);
    QVERIFY(p.Entry("mnuCopySelection1d")->isEnabled());
}

// Blanks, tabs, an empty text and a lone carriage return all count as no text, so a selection of
// only such cells has nothing to copy. A line feed alone does count.
void CopyMenuTest::blanksAndTabsAreNoText()
{
    Pages p;
    p.page = 2;
    p.mouseSelect = true;
    p.grid->SetTextMatrix(1, 1, QStringLiteral("   "));
    p.grid->SetTextMatrix(1, 2, QStringLiteral(" \t "));
    p.grid->SetTextMatrix(2, 1, QString());
    p.grid->SetTextMatrix(2, 2, QStringLiteral("\r"));
    p.grid->SetCurrentCell(1, 1);
    p.grid->SelectTo(2, 2);
    QVERIFY(!CopyMenu::HasClipSelection(*p.grid));
    p.Open();
    QVERIFY(!p.Entry("mnuCopySelection1a")->isEnabled());
    QVERIFY(!p.Entry("mnuCopySelection1b")->isEnabled());
    p.grid->SetTextMatrix(2, 1, QStringLiteral("\n")); // a line feed in a cell is text
    QVERIFY(CopyMenu::HasClipSelection(*p.grid));
}

// The selection runs from 3,2 back to 2,1. The copy lists it from top left, with a tab between
// cells and a line feed between rows, and no line feed after the last row.
void CopyMenuTest::copiesPutTheCellTextsUntrimmed()
{
    Pages p;
    p.page = 1;
    p.mouseSelect = true;
    p.grid->SetCurrentCell(3, 2);
    p.grid->SelectTo(2, 1);
    p.Open();
    p.Entry("mnuCopySelection1a")->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("W200X22.5  \t15.0  \nW200X27  \t18.0  "));
    p.Entry("mnuCopySelection1b")->trigger();
    // Entry 1c takes column 1 of the current row, here row 3.
    QCOMPARE(Clipboard(), QStringLiteral("W8X18  ")); // column 0 of the current row
    p.Entry("mnuCopySelection1c")->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("W200X27  "));
}

// On pages 1, 2 and 4 the header texts are trimmed and a line feed inside one becomes a blank: "
// US\nDesignation " gives "US Designation".
void CopyMenuTest::copyAllOfATablePageStartsWithAHeaderLine()
{
    for (int page : {1, 2, 4}) {
        Pages p;
        p.page = page;
        p.Open();
        p.Entry("mnuCopySelection1d")->trigger();
        // The first header text is empty: the line starts with the next one, with no tab before it.
        QCOMPARE(Clipboard(), QStringLiteral("US Designation\tSI\n"
                                             "W8X10  \tW200X15  \t10.0  \n"
                                             "W8X15  \tW200X22.5  \t15.0  \n"
                                             "W8X18  \tW200X27  \t18.0  "));
    }
    // Only an empty first header drops its tab. With page 4 passed straight to CopyAllText, an
    // empty header in the middle still leaves its tab between its neighbours.
    Pages p;
    p.grid->SetTextMatrix(0, 0, QStringLiteral("No."));
    p.grid->SetTextMatrix(0, 1, QString());
    QCOMPARE(CopyMenu::CopyAllText(4, *p.grid).section(u'\n', 0, 0), QStringLiteral("No.\t\tSI"));
}

// A line break inside a cell (the two-line meanings of xp, yp and Tan Alpha) split the row in two when
// the copy was pasted into a spreadsheet: it is written as a blank, on every page.
void CopyMenuTest::copyAllKeepsEachRowOnOneLine()
{
    // Pages 0 and 3 keep the header untrimmed and lead it with a tab for the empty cell 0,0. The
    // pair "\r\n" becomes one blank and the final "\n" another, giving "15.0 (two lines) ".
    for (int page : {0, 3}) {
        Pages p;
        p.page = page;
        p.grid->SetTextMatrix(2, 2, QStringLiteral("15.0\r\n(two lines)\n"));
        p.Open();
        p.Entry("mnuCopySelection1d")->trigger();
        // The header row is part of the block and keeps its blanks.
        QCOMPARE(Clipboard(), QStringLiteral("\t  US Designation \tSI  \n"
                                             "W8X10  \tW200X15  \t10.0  \n"
                                             "W8X15  \tW200X22.5  \t15.0 (two lines) \n"
                                             "W8X18  \tW200X27  \t18.0  "));
    }
    for (int page : {1, 2, 4}) {
        Pages p;
        p.page = page;
        p.grid->SetTextMatrix(2, 2, QStringLiteral("15.0\n(two lines)"));
        p.Open();
        p.Entry("mnuCopySelection1d")->trigger();
        // Four lines for four rows: the cell's line feed added no line.
        QCOMPARE(Clipboard().split(u'\n').size(), 4);
        QCOMPARE(Clipboard().section(u'\n', 2, 2), QStringLiteral("W8X15  \tW200X22.5  \t15.0 (two lines)"));
    }
}

// Copy All drops the earlier range from 3,2 to 1,1 and leaves RowSel and ColSel equal to the
// current cell.
void CopyMenuTest::copyAllLeavesTheCurrentCellAloneSelected()
{
    Pages p;
    p.page = 2;
    p.grid->SetCurrentCell(3, 2);
    p.grid->SelectTo(1, 1);
    p.Open();
    p.Entry("mnuCopySelection1d")->trigger();
    QCOMPARE(p.grid->Row(), 3);
    QCOMPARE(p.grid->Col(), 2);
    QCOMPARE(p.grid->RowSel(), 3);
    QCOMPARE(p.grid->ColSel(), 2);
}

void CopyMenuTest::secondColumnOnASheetPageLeavesTheClipboardEmpty()
{
    Pages p;
    p.page = 0;
    p.grid->SetCurrentCell(2, 1);
    // The clipboard holds text first, so the test can tell that the command empties the clipboard
    // and does not just leave it as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    p.menu->mnuCopySelection1c_Click(); // the entry is never enabled here; its command still empties
    QCOMPARE(Clipboard(), QString());
}

QTEST_MAIN(CopyMenuTest)
#include "copy_menu_test.moc"
