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
    switch (step) {
    case StartupStep::Options:
        SectionTabSteps::RestoreOptions(*page_, kKeys);
        break;
    case StartupStep::Category:
        SectionTabSteps::RestoreCategory(*page_, kKeys);
        break;
    case StartupStep::FixedLists:
        page_->Init_CriterionList();
        break;
    case StartupStep::FindCriteria:
        page_->RestoreCriteria();
        break;
    default:
        break;
    }
}

void FindTab::Close(CloseStep step)
{
    switch (step) {
    case CloseStep::Category:
        SectionTabSteps::SaveCategory(*page_, kKeys);
        break;
    case CloseStep::FindCriteria:
        page_->SaveCriteria();
        break;
    case CloseStep::Options:
        SectionTabSteps::SaveOptions(*page_, kKeys);
        break;
    default:
        break;
    }
}

FlexGrid *FindTab::CopyGrid() { return page_->ShapeFlex(); }
