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

void ViewAllTab::Startup(StartupStep step)
{
    switch (step) {
    case StartupStep::Options:
        SectionTabSteps::RestoreOptions(*page_, kKeys);
        break;
    case StartupStep::Category:
        SectionTabSteps::RestoreCategory(*page_, kKeys);
        break;
    default:
        break;
    }
}

void ViewAllTab::Close(CloseStep step)
{
    switch (step) {
    case CloseStep::Category:
        SectionTabSteps::SaveCategory(*page_, kKeys);
        break;
    case CloseStep::Options:
        SectionTabSteps::SaveOptions(*page_, kKeys);
        break;
    default:
        break;
    }
}

FlexGrid *ViewAllTab::CopyGrid() { return page_->ShapeFlex(); }
