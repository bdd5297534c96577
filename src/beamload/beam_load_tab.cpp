/*
 * Wraps a BeamLoadPage as a tab of the main window. The constructor creates the page and embeds
 * it. Startup and Close pass each numbered step to the page's restore or save method, with the
 * stored values read by their settings keys. Opening the tab re-runs the edition handler, and the
 * copy menu takes the page's property grid.
 */
#include "beam_load_tab.h"

#include "beamload/beam_load_page.h"
#include "pagekit/main_settings.h"

using MainSettings::Get;

namespace {
// The six categories the page offers; the saved category index is judged against this count.
constexpr int kBeamCategories = 6;
}

BeamLoadTab::BeamLoadTab(ShellContext &shell, QWidget *parent) : TabPage(shell, parent)
{
    page_ = new BeamLoadPage(MakePageHost(), this);
    Embed(page_);
}

void BeamLoadTab::Startup(StartupStep step)
{
    switch (step) {
    case StartupStep::Category:
        page_->Init_zShapeTypeList();
        // -1 leaves the list as filled: without a selection.
        if (const auto index = MainSettings::IndexRule(Get(QStringLiteral("zShapeType"), QStringLiteral("0")),
                                                       kBeamCategories))
            page_->SelectCategory(*index);
        break;
    case StartupStep::FixedLists:
        page_->Init_FyBox();
        break;
    // The span is restored before the edition step, so the edition handler finds it in place.
    case StartupStep::BeamSpan:
        page_->RestoreBeamSpan(Get(QStringLiteral("BeamSpan"), QStringLiteral("25")));
        break;
    case StartupStep::Edition:
        page_->RestoreEdition(Get(QStringLiteral("AppliedCode"), QStringLiteral("1")));
        break;
    // Any other step is ignored by this tab.
    default:
        break;
    }
}

void BeamLoadTab::Close(CloseStep step)
{
    switch (step) {
    // Only the category, size and span are saved at close; no step here saves the edition.
    case CloseStep::Category:
        page_->SaveCategoryIndex();
        break;
    case CloseStep::Size:
        page_->SaveSizeIndex();
        break;
    case CloseStep::BeamSpan:
        page_->SaveBeamSpan();
        break;
    default:
        break;
    }
}

// Opening the page restores the inputs of its edition and method and recomputes it.
void BeamLoadTab::Selecting() { page_->AppliedCode_Click(); }

FlexGrid *BeamLoadTab::CopyGrid() { return page_->ZShapeFlex(); }
