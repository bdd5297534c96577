/*
 * Puts a BrowsePage inside a main-window tab and passes the window's start-up and close steps to
 * it. The shared SectionTabSteps runner gets each step first, together with this tab's three
 * settings keys. Only the steps it does not handle fall through to the page's grid layout and size
 * save.
 */
#include "browse_tab.h"

#include "browse/browse_page.h"
#include "pagekit/section_tab_steps.h"

namespace {
// In order: the profile option key, the dimension option key and the category key, used for saving
// and restoring.
const SectionTabSteps::Keys kKeys{QStringLiteral("ProfileOption"), QStringLiteral("DimOption"),
                                  QStringLiteral("ShapeType")};
} // namespace

BrowseTab::BrowseTab(ShellContext &shell, QWidget *parent) : TabPage(shell, parent)
{
    page_ = new BrowsePage(MakePageHost(), this);
    Embed(page_);
}

BrowseTab::~BrowseTab() = default;

void BrowseTab::Startup(StartupStep step)
{
    if (SectionTabSteps::RunStartup(*page_, kKeys, step))
        return;
    if (step == StartupStep::GridLayout)
        page_->Init_ShapeFlex();
}

void BrowseTab::Close(CloseStep step)
{
    if (SectionTabSteps::RunClose(*page_, kKeys, step))
        return;
    if (step == CloseStep::Size)
        page_->SaveSizeIndex();
}

FlexGrid *BrowseTab::CopyGrid() { return page_->ShapeFlex(); }

// The report gets the page as it is now, through Snapshot, together with the window's active tab.
void BrowseTab::Print() { report_.PrepareSectionReport(shell_.ActiveTab(), page_->Snapshot(), this); }

void BrowseTab::ShellPointerMoved() { page_->ScrollBack(); }
