/*
 * Adapts FindPage to the main window's tab steps. The steps shared with the other section tabs run
 * through SectionTabSteps under the option and category keys, and this tab adds the criterion list
 * and the saved criteria at start-up and saves them at close.
 */
#include "find_tab.h"

#include "find/find_page.h"
#include "pagekit/section_tab_steps.h"

namespace {
const SectionTabSteps::Keys kKeys{QStringLiteral("fProfileOption"), QStringLiteral("fDimOption"),
                                  QStringLiteral("fShapeType")};
} // namespace

FindTab::FindTab(ShellContext &shell, QWidget *parent) : TabPage(shell, parent)
{
    page_ = new FindPage(MakePageHost(), this);
    Embed(page_);
}

FindTab::~FindTab() = default;

void FindTab::Startup(StartupStep step)
{
    // When RunStartup reports the step as handled, the Find-only steps below are skipped.
    if (SectionTabSteps::RunStartup(*page_, kKeys, step))
        return;
    if (step == StartupStep::FixedLists)
        page_->Init_CriterionList();
    else if (step == StartupStep::FindCriteria)
        page_->RestoreCriteria();
}

void FindTab::Close(CloseStep step)
{
    if (SectionTabSteps::RunClose(*page_, kKeys, step))
        return;
    if (step == CloseStep::FindCriteria)
        page_->SaveCriteria();
}

FlexGrid *FindTab::CopyGrid() { return page_->ShapeFlex(); }
