/*
 * Wraps the Browse page in a tab and runs its start-up and close steps as the shell calls them,
 * keeping its category and its profile and dimension options in the main settings. Steps it does
 * not handle fall through to the default branch. Copying, printing and pointer moves are passed to
 * the embedded page.
 */
#include "browse_tab.h"

#include "browse/browse_page.h"
#include "shapedata/shape_category.h"
#include "shell/main_settings.h"

#include <QPushButton>

using MainSettings::Get;
using MainSettings::IntText;
using MainSettings::Save;

BrowseTab::BrowseTab(ShellContext &shell, QWidget *parent)
    : TabPage(shell, parent)
{
    page_ = new BrowsePage(MakePageHost(), this);
    Embed(page_);
}

BrowseTab::~BrowseTab() = default;

void BrowseTab::Startup(StartupStep step)
{
    switch (step) {
    case StartupStep::Options:
        // Each option reads "0" when nothing is saved, the same text Close writes when option 0 is
        // checked.
        page_->RestoreOptions(MainSettings::SwitchRule(Get(QStringLiteral("ProfileOption"), QStringLiteral("0"))),
                              MainSettings::SwitchRule(Get(QStringLiteral("DimOption"), QStringLiteral("0"))));
        break;
    case StartupStep::GridLayout:
        page_->Init_ShapeFlex();
        break;
    case StartupStep::Category:
        // The list is filled before a saved category is selected from it.
        page_->Init_ShapeTypeList();
        // -1 leaves the list as filled: without a selection.
        if (const auto index = MainSettings::IndexRule(Get(QStringLiteral("ShapeType"), QStringLiteral("0")),
                                                       ShapeCategory::kCount))
            page_->SelectCategory(*index);
        break;
    default:
        break;
    }
}

void BrowseTab::Close(CloseStep step)
{
    switch (step) {
    case CloseStep::Category:
        // Saved as integer text, which Startup reads back through IndexRule, bounded by
        // ShapeCategory::kCount.
        Save(QStringLiteral("ShapeType"), IntText(page_->CategoryIndex()));
        break;
    case CloseStep::Size:
        page_->SaveSizeIndex();
        break;
    case CloseStep::Options:
        Save(QStringLiteral("ProfileOption"), page_->ProfileOption(0)->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
        Save(QStringLiteral("DimOption"), page_->DimOption(0)->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
        break;
    default:
        break;
    }
}

FlexGrid *BrowseTab::CopyGrid() { return page_->ShapeFlex(); }

void BrowseTab::Print() { report_.PrepareSectionReport(shell_.ActiveTab(), page_->Snapshot(), this); }

void BrowseTab::ShellPointerMoved() { page_->ScrollBack(); }
