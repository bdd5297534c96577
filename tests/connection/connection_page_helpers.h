#pragma once
// The Connection Design page in a window of its own, driven as a user drives it.

#include "../common/fake_shell.h"
#include "../common/gui_helpers.h"
#include "../common/message_box_answer.h"
#include "../platform/private_settings.h"
#include "connection/bolt_entries.h"
#include "connection/bolt_page.h"
#include "connection/connection_tab.h"
#include "connection/weld_page.h"
#include "platform/edit_controls.h"
#include "platform/flex_grid.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace ConnectionTest {

using GuiTest::BoxAnswer;

struct Page {
    GuiTest::FakeShell shell{4}; // the Connection Design tab
    std::unique_ptr<ConnectionTab> tab;

    Page()
    {
        tab = std::make_unique<ConnectionTab>(shell);
        tab->resize(800, 460);
        tab->Startup(StartupStep::BoltGrid);
        tab->Startup(StartupStep::WeldRoutines);
        tab->show();
        tab->activateWindow();
        if (!QTest::qWaitForWindowActive(tab.get()))
            qWarning("window not active");
    }
    BoltPage &Bolt() { return *tab->Bolt(); }
    FlexGrid &Grid() { return *Bolt().CFlex(); }

    // Types a value into a bolt grid cell and commits it with Enter.
    void Type(int row, int col, const QString &text)
    {
        Grid().setFocus();
        Grid().SetCurrentCell(row, col);
        QTest::keyClicks(&Grid(), text.left(1));
        QTest::keyClicks(Bolt().EdiTxt(), text.mid(1));
        QTest::keyClick(Bolt().EdiTxt(), Qt::Key_Return);
    }
    WeldPage &Weld() { return *tab->Weld(); }
    void ShowWeldTab() { tab->DesignSSTab()->setCurrentIndex(1); }
    void ChooseConfig(int n)
    {
        QListWidget *list = Weld().WeldView();
        QListWidgetItem *item = list->item(n - 1);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }
    void TypeWeld(int row, const QString &text)
    {
        FlexGrid &grid = *Weld().WeldFlex();
        grid.setFocus();
        grid.SetCurrentCell(row, 1);
        QTest::keyClicks(&grid, text.left(1));
        QTest::keyClicks(Weld().EdiTxtA(), text.mid(1));
        QTest::keyClick(Weld().EdiTxtA(), Qt::Key_Return);
    }
    void TypeWeldParams(const QStringList &values)
    {
        for (int r = 0; r < values.size(); ++r)
            TypeWeld(r, values[r]);
    }
    // A rectangle cut into 1/32" segments, loaded off its centroid: a run that turns the group. Tests
    // act on it from its yields (AtFirstYield), so it need not be long.
    void PrepareRun()
    {
        ShowWeldTab();
        ChooseConfig(4);
        Weld().WeldStripBox()->setCurrentIndex(3);
        TypeWeldParams({"10", "5", "2.5", "30"});
    }
    QString Log() const { return tab->Weld()->IterationDisplayBox()->toPlainText(); }
    void TypeRow(int row, const QStringList &inputs)
    {
        for (int c = 0; c < inputs.size(); ++c)
            Type(row, c + 1, inputs[c]);
    }
};

// Runs `meanwhile` once, when the run or calculation that `page` starts next first yields to the
// window: a point the run itself fixes, so that whether it takes a microsecond or minutes, the user's
// action lands while it goes on.
template <class RunningPage>
void AtFirstYield(RunningPage &page, std::function<void()> meanwhile)
{
    QObject::connect(&page, &RunningPage::Yielded, &page, std::move(meanwhile), Qt::SingleShotConnection);
}

using GuiTest::KeysToFocus;
using GuiTest::KeyToFocus;

// The saved entries' file and its damaged copies of an earlier test are gone.
inline void RemoveBoltFiles()
{
    const QString path = BoltFunctions::BoltInputDataPath();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".bad"));
    for (int i = 2; i < 10; ++i)
        QFile::remove(path + QStringLiteral(".%1.bad").arg(i));
}

} // namespace ConnectionTest
