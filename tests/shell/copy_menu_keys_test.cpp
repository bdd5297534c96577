// The grids' copy menu from the keyboard: the Menu key and Shift+F10 open it on a focused grid at its
// current cell, prepared as a right-click prepares it, and an entry chosen with the arrows and Enter
// copies what a click copies. A key that moves the current cell picks cells as the left button does.
// In the bolt grid an open cell editor keeps its own text box menu.
#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "../common/message_box_answer.h"
#include "../platform/private_settings.h"

#include "browse/browse_page.h"
#include "browse/browse_tab.h"
#include "connection/bolt_page.h"
#include "connection/connection_tab.h"
#include "pagekit/copy_menu.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using GuiTest::Action;
using GuiTest::KeysToFocus;
using GuiTest::KeyToFocus;

namespace {

FlexGrid *CopyGridOf(MainFrm &w, int tab)
{
    return tab == MainFrm::TabBrowse ? static_cast<BrowseTab *>(w.Page(tab))->Page()->ShapeFlex()
                                     : w.findChild<ConnectionTab *>()->Bolt()->CFlex();
}

// The page's button pressed with Space, as the keyboard switches pages.
void ShowPage(MainFrm &w, int tab)
{
    auto *button = w.findChild<QPushButton *>(QStringLiteral("OptButton%1").arg(tab));
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
}

void PressMenuKey(bool shiftF10) { shiftF10 ? GuiTest::PressShiftF10() : GuiTest::PressMenuKey(); }

QMenu *OpenMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

// Down `downs` times and Enter in the open menu.
void Choose(int downs)
{
    QMenu *menu = OpenMenu();
    QVERIFY(menu);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!OpenMenu());
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

const QString kPrefix = QStringLiteral(u"Copy -\u00BB    ");

} // namespace

class CopyMenuKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void menuKeysOpenTheCopyMenuAtTheCurrentCell_data();
    void menuKeysOpenTheCopyMenuAtTheCurrentCell();
    void anOpenCellEditorKeepsItsOwnMenu();

private:
    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
    RecordingVoice::Log log_;
    std::unique_ptr<MainFrm> window_;
};

void CopyMenuKeysTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    data_ = std::make_unique<PrivateDataFolder>();
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

void CopyMenuKeysTest::init() { window_ = GuiTest::StartMainWindow(log_); }

void CopyMenuKeysTest::cleanup()
{
    if (QMenu *menu = OpenMenu())
        menu->close();
    GuiTest::BoxAnswer unsaved; // bolt values typed here are not kept
    unsaved.Expect(QMessageBox::Discard);
    window_->close();
    window_.reset();
}

void CopyMenuKeysTest::menuKeysOpenTheCopyMenuAtTheCurrentCell_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("shiftF10");
    QTest::newRow("Browse sheet, Menu key") << int(MainFrm::TabBrowse) << false;
    QTest::newRow("Browse sheet, Shift+F10") << int(MainFrm::TabBrowse) << true;
    QTest::newRow("bolt grid, Menu key") << int(MainFrm::TabConnection) << false;
    QTest::newRow("bolt grid, Shift+F10") << int(MainFrm::TabConnection) << true;
}

void CopyMenuKeysTest::menuKeysOpenTheCopyMenuAtTheCurrentCell()
{
    QFETCH(int, tab);
    QFETCH(bool, shiftF10);
    MainFrm &w = *window_;
    auto *menu = w.findChild<QMenu *>(QStringLiteral("mnuEdit1"));
    ShowPage(w, tab);
    FlexGrid *grid = CopyGridOf(w, tab);
    grid->setFocus(Qt::TabFocusReason);

    // Reaching the grid picks nothing: as after a right-click with no left click before it, only
    // Copy All is offered.
    PressMenuKey(shiftF10);
    QCOMPARE(OpenMenu(), menu);
    QVERIFY(!Action(*menu, "mnuCopySelection1a")->isEnabled());
    QCOMPARE(Action(*menu, "mnuCopySelection1b")->text(), kPrefix);
    QTest::keyClick(menu, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), grid);
    QVERIFY(!w.GridMouseSelect());

    // Cells picked by keys: on the sheet an arrow; in the bolt grid an arrow typed into the cell
    // editor, then one in the grid.
    if (tab == MainFrm::TabBrowse) {
        KeyToFocus(Qt::Key_Down);
    } else {
        KeysToFocus(QStringLiteral("3"));
        KeyToFocus(Qt::Key_Right); // the editor commits and moves the cell
        QCOMPARE(QApplication::focusWidget(), grid);
        QVERIFY(w.GridMouseSelect());
        KeyToFocus(Qt::Key_Left);
    }
    QVERIFY(w.GridMouseSelect());
    const int row = grid->Row(), col = grid->Col();
    const QString cell = grid->TextMatrix(row, col);
    QVERIFY(!cell.trimmed().isEmpty());

    PressMenuKey(shiftF10);
    QCOMPARE(OpenMenu(), menu);
    QCOMPARE(menu->pos(), grid->mapToGlobal(grid->CellRect(row, col).center()));
    QVERIFY(Action(*menu, "mnuCopySelection1a")->isEnabled());
    Choose(1); // the first entry: Copy Selection
    QCOMPARE(Clipboard(), cell);
    QCOMPARE(QApplication::focusWidget(), grid);

    // The second entry that can be chosen: the row's label on the sheet; Copy All in the bolt grid,
    // where only Copy Selection and Copy All are ever offered.
    PressMenuKey(shiftF10);
    if (tab == MainFrm::TabBrowse) {
        QCOMPARE(Action(*menu, "mnuCopySelection1b")->text(), kPrefix + grid->TextMatrix(row, 0));
        Choose(2);
        QCOMPARE(Clipboard(), grid->TextMatrix(row, 0));
    } else {
        QVERIFY(!Action(*menu, "mnuCopySelection1b")->isEnabled());
        Choose(2);
        QCOMPARE(Clipboard(), CopyMenu::CopyAllText(tab, *grid));
        QCOMPARE(grid->Row(), row);
        QCOMPARE(grid->Col(), col);
    }

    // A page switch forgets the keys' pick as it forgets a click's.
    ShowPage(w, MainFrm::TabFind);
    ShowPage(w, tab);
    QVERIFY(!w.GridMouseSelect());
    grid->setFocus(Qt::TabFocusReason);
    PressMenuKey(shiftF10);
    QVERIFY(!Action(*menu, "mnuCopySelection1a")->isEnabled());
    // Exit, after Copy All, only closes the menu.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Choose(2);
    QCOMPARE(Clipboard(), QStringLiteral("kept"));
}

// The editor floated over a bolt cell is a text box: both keys open its own menu, never the copy
// menu, and the edit goes on.
void CopyMenuKeysTest::anOpenCellEditorKeepsItsOwnMenu()
{
    MainFrm &w = *window_;
    ShowPage(w, MainFrm::TabConnection);
    FlexGrid *grid = CopyGridOf(w, MainFrm::TabConnection);
    grid->setFocus(Qt::TabFocusReason);
    KeysToFocus(QStringLiteral("7"));
    auto *editor = qobject_cast<TextBox *>(QApplication::focusWidget());
    QVERIFY(editor && editor->isVisible());
    for (const bool shiftF10 : {true, false}) {
        PressMenuKey(shiftF10);
        QMenu *menu = OpenMenu();
        QVERIFY(menu);
        QVERIFY(menu->objectName() != QStringLiteral("mnuEdit1"));
        QVERIFY(menu->findChild<QAction *>(QStringLiteral("edit-paste")));
        QTest::keyClick(menu, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), editor);
        QVERIFY(editor->isVisible());
    }
    KeysToFocus(QStringLiteral("5"));
    KeyToFocus(Qt::Key_Return);
    QCOMPARE(grid->TextMatrix(grid->Row() - 1, grid->Col()).trimmed(), QStringLiteral("75"));
}

QTEST_MAIN(CopyMenuKeysTest)
#include "copy_menu_keys_test.moc"
