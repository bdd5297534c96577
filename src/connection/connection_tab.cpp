/*
 * Puts the bolt page (tab 0) and the weld page (tab 1) in one tab container and relays the shell's
 * start-up and close steps to them. Tab changes update the shell's selection text, stop a running
 * weld iteration when the bolt tab is chosen, and flush the settings file. Only the bolt page
 * decides whether the window may close, and only its grid is offered for copying.
 */
#include "connection_tab.h"

#include "connection/bolt_entries.h"
#include "connection/bolt_page.h"
#include "connection/weld_page.h"
#include "pagekit/main_settings.h"
#include "platform/settings.h"

#include <QTabWidget>

ConnectionTab::ConnectionTab(ShellContext &shell, QWidget *parent) : TabPage(shell, parent)
{
    designSSTab_ = new QTabWidget;
    designSSTab_->setObjectName(QStringLiteral("DesignSSTab"));
    // The indices 0 and 1 that the other methods test follow from this order of addTab calls.
    bolt_ = new BoltPage(MakePageHost(), BoltFunctions::BoltInputDataPath());
    designSSTab_->addTab(bolt_, QStringLiteral(" Bolt Coefficient "));
    weld_ = new WeldPage(MakePageHost());
    designSSTab_->addTab(weld_, QStringLiteral(" Weld Coefficient "));
    Embed(designSSTab_);
    connect(designSSTab_, &QTabWidget::currentChanged, this, &ConnectionTab::DesignSSTab_Click);
}

void ConnectionTab::Startup(StartupStep step)
{
    switch (step) {
    case StartupStep::BoltGrid:
        // The row count is restored before the grid is initialised, as BoltPage requires; a
        // missing setting gives 16 rows.
        bolt_->RestoreBoltRowCount(MainSettings::Get(QStringLiteral("cFlexRows"), QStringLiteral("16")));
        bolt_->Init_cFlex();
        bolt_->Init_valFlex();
        bolt_->Load_BoltEntries();
        break;
    case StartupStep::WeldRoutines:
        weld_->Initialize_WeldRoutines();
        weld_->RestoreWeldStrip(MainSettings::Get(QStringLiteral("WeldStrip"), QStringLiteral("1")));
        weld_->RestoreWeldConfig(MainSettings::Get(QStringLiteral("WeldView"), QStringLiteral("1")));
        break;
    default:
        break;
    }
}

// The weld page is not asked; only unsaved bolt entries can keep the window open.
bool ConnectionTab::QueryClose() { return bolt_->QueryClose(); }

void ConnectionTab::Close(CloseStep step)
{
    switch (step) {
    case CloseStep::StopIteration:
        // This comes first among the close steps, so that no running calculation writes while the
        // later steps save.
        weld_->CloseRequested();
        bolt_->CloseRequested();
        break;
    case CloseStep::WeldChoices:
        weld_->SaveWeldChoices();
        break;
    case CloseStep::BoltRows:
        bolt_->SaveBoltRowCount();
        break;
    default:
        break;
    }
}

// The shell has put " SELECTION:   None"; the weld tab names its configuration.
void ConnectionTab::Selecting()
{
    if (designSSTab_->currentIndex() == 1)
        shell_.SetSelectionText(weld_->SelectionText());
}

void ConnectionTab::OtherPageSelected() { weld_->StopIfRunning(); }

void ConnectionTab::DesignSSTab_Click(int tab)
{
    if (tab == 0) {
        shell_.SetSelectionText(StatusText::kNone);
        // Leaving the weld tab ends its iteration.
        weld_->StopIfRunning();
    } else if (tab == 1) {
        shell_.SetSelectionText(weld_->SelectionText());
    }
    Settings::Flush(); // a page change: what the page left saved goes to the file
}

// Null on the weld tab: it offers no grid to copy.
FlexGrid *ConnectionTab::CopyGrid() { return designSSTab_->currentIndex() == 0 ? bolt_->CFlex() : nullptr; }
