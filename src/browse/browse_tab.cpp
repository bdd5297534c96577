#include "browse_tab.h"

#include "browse/browse_page.h"
#include "pagekit/section_tab_steps.h"

namespace {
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
    switch (step) {
    case StartupStep::Options:
        SectionTabSteps::RestoreOptions(*page_, kKeys);
        break;
    case StartupStep::GridLayout:
        page_->Init_ShapeFlex();
        break;
    case StartupStep::Category:
        SectionTabSteps::RestoreCategory(*page_, kKeys);
        break;
    default:
        break;
    }
}

void BrowseTab::Close(CloseStep step)
{
    switch (step) {
    case CloseStep::Category:
        SectionTabSteps::SaveCategory(*page_, kKeys);
        break;
    case CloseStep::Size:
        page_->SaveSizeIndex();
        break;
    case CloseStep::Options:
        SectionTabSteps::SaveOptions(*page_, kKeys);
        break;
    default:
        break;
    }
}

FlexGrid *BrowseTab::CopyGrid() { return page_->ShapeFlex(); }

void BrowseTab::Print() { report_.PrepareSectionReport(shell_.ActiveTab(), page_->Snapshot(), this); }

void BrowseTab::ShellPointerMoved() { page_->ScrollBack(); }
