// Every grid of the main window under Tab and Shift+Tab, as a user presses them: the focus never
// leaves the grid for a button or a list. A grid whose cells are typed into opens the cell's
// editor, as F2 does; the others keep the focus and change nothing.
#include "../common/gui_helpers.h"
#include "../common/main_window_helpers.h"
#include "../platform/private_settings.h"

#include "connection/connection_tab.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"
#include "shapedata/data_proc.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using GuiTest::KeyToFocus;

namespace {

// The grids of the page on show, and the editors floated over them.
struct ShownGrids {
    QList<FlexGrid *> grids;
    QList<const QWidget *> allowed;
};

ShownGrids Shown(QWidget &window)
{
    ShownGrids shown;
    for (FlexGrid *grid : window.findChildren<FlexGrid *>())
        if (grid->isVisible()) {
            shown.grids << grid;
            shown.allowed << grid;
        }
    for (TextBox *editor : window.findChildren<TextBox *>())
        shown.allowed << editor; // only a cell editor can take the focus by a key on a grid
    return shown;
}

} // namespace

class GridKeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tabNeverLeavesAGrid();

private:
    std::unique_ptr<PrivateSettings> settings_;
    std::unique_ptr<PrivateDataFolder> data_;
};

void GridKeysTest::initTestCase()
{
    settings_ = std::make_unique<PrivateSettings>();
    data_ = std::make_unique<PrivateDataFolder>();
    DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db"));
}

// Tab on a grid without an editor open moved the focus to the next control of the window: a button
// ("Clear Entries" on the bolt tab) or a list, which took the keys typed after it.
void GridKeysTest::tabNeverLeavesAGrid()
{
    RecordingVoice::Log log;
    std::unique_ptr<MainFrm> window = GuiTest::StartMainWindow(log);
    auto *connection = window->findChild<ConnectionTab *>();
    QVERIFY(connection);
    int checked = 0;
    for (int page = MainFrm::TabBrowse; page <= MainFrm::TabConnection + 1; ++page) {
        const int tab = std::min<int>(page, MainFrm::TabConnection);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("OptButton%1").arg(tab)), Qt::LeftButton);
        connection->DesignSSTab()->setCurrentIndex(page > MainFrm::TabConnection ? 1 : 0);
        const ShownGrids shown = Shown(*window);
        QVERIFY(!shown.grids.isEmpty());
        for (FlexGrid *grid : shown.grids) {
            const int row = grid->FixedRows() < grid->Rows() - 1 ? grid->FixedRows() + 1 : grid->Rows() - 1;
            const int col = grid->Cols() - 1 > grid->FixedCols() ? grid->FixedCols() + 1 : grid->Cols() - 1;
            grid->ShowCell(row, col);
            GuiTest::ClickCell(*grid, row, col);
            GuiTest::FocusLog focus;
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                const QString texts = grid->TextBlock(0, 0, grid->Rows() - 1, grid->Cols() - 1);
                KeyToFocus(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QWidget *now = QApplication::focusWidget();
                QVERIFY2(now == grid || qobject_cast<TextBox *>(now),
                         qPrintable(grid->objectName() + u':' + (now ? now->objectName() : QStringLiteral("none"))));
                if (now != grid) {
                    QVERIFY(now->isVisible());
                    KeyToFocus(Qt::Key_Escape); // the editor opened on the cell's text: nothing changes
                }
                QCOMPARE(QApplication::focusWidget(), grid);
                QCOMPARE(grid->TextBlock(0, 0, grid->Rows() - 1, grid->Cols() - 1), texts);
            }
            for (const QPointer<QWidget> &w : focus.taken)
                QVERIFY2(!w || shown.allowed.contains(w.data()), qPrintable(w->objectName()));
            ++checked;
        }
    }
    QCOMPARE(checked, 8); // Browse, Find, View All, Beam Load, the bolt grid and its two, the weld grid
    window->close();
}

QTEST_MAIN(GridKeysTest)
#include "grid_keys_test.moc"
