#include "view_all_tab.h"

#include "shapedata/shape_category.h"
#include "shell/main_settings.h"
#include "viewall/view_all_page.h"

#include <QPushButton>

using MainSettings::Get;
using MainSettings::IntText;
using MainSettings::Save;

namespace {
const QString kShapeTypeKey = QStringLiteral("xShapeType");
const QString kProfileKey = QStringLiteral("xProfileOption");
const QString kDimKey = QStringLiteral("xDimOption");
const QString kFirstOption = QStringLiteral("0");
const QString kSecondOption = QStringLiteral("1");
} // namespace

ViewAllTab::ViewAllTab(ShellContext &shell, QWidget *parent)
    : TabPage(shell, parent)
{
    page_ = new ViewAllPage(MakePageHost(), this);
    Embed(page_);
}

ViewAllTab::~ViewAllTab() = default;

void ViewAllTab::Startup(StartupStep step)
{
    switch (step) {
    case StartupStep::Options:
        page_->RestoreOptions(MainSettings::SwitchRule(Get(kProfileKey, kFirstOption)),
                              MainSettings::SwitchRule(Get(kDimKey, kFirstOption)));
        break;
    case StartupStep::Category:
        page_->Init_ShapeTypeList();
        // -1, or a value the list does not hold, leaves the list without a selection.
        if (const auto index = MainSettings::IndexRule(Get(kShapeTypeKey, kFirstOption), ShapeCategory::kCount))
            page_->SelectCategory(*index);
        break;
    default:
        break;
    }
}

void ViewAllTab::Close(CloseStep step)
{
    switch (step) {
    case CloseStep::Category:
        Save(kShapeTypeKey, IntText(page_->CategoryIndex()));
        break;
    case CloseStep::Options:
        Save(kProfileKey, page_->ProfileOption(0)->isChecked() ? kFirstOption : kSecondOption);
        Save(kDimKey, page_->DimOption(0)->isChecked() ? kFirstOption : kSecondOption);
        break;
    default:
        break;
    }
}

FlexGrid *ViewAllTab::CopyGrid() { return page_->ShapeFlex(); }
