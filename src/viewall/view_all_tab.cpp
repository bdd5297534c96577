/*
 * Hosts a ViewAllPage inside the tab and hands each start-up and close step to SectionTabSteps,
 * together with the page's profile, dimension and category keys. The page's section table serves
 * as the tab's copy grid.
 */
#include "view_all_tab.h"

#include "pagekit/section_tab_steps.h"
#include "viewall/view_all_page.h"

namespace {
const SectionTabSteps::Keys kKeys{QStringLiteral("xProfileOption"), QStringLiteral("xDimOption"),
                                  QStringLiteral("xShapeType")};
} // namespace

ViewAllTab::ViewAllTab(ShellContext &shell, QWidget *parent) : TabPage(shell, parent)
{
    page_ = new ViewAllPage(MakePageHost(), this);
    Embed(page_);
}

ViewAllTab::~ViewAllTab() = default;

void ViewAllTab::Startup(StartupStep step) { SectionTabSteps::RunStartup(*page_, kKeys, step); }

void ViewAllTab::Close(CloseStep step) { SectionTabSteps::RunClose(*page_, kKeys, step); }

FlexGrid *ViewAllTab::CopyGrid() { return page_->ShapeFlex(); }
