#include "find_tab.h"

#include "find/find_page.h"
#include "shapedata/shape_category.h"
#include "shell/main_settings.h"

#include <QPushButton>

using MainSettings::Get;
using MainSettings::IntText;
using MainSettings::Save;

namespace {
const QString kShapeTypeKey = QStringLiteral("fShapeType");
const QString kProfileKey = QStringLiteral("fProfileOption");
const QString kDimKey = QStringLiteral("fDimOption");
const QString kFirstOption = QStringLiteral("0");
const QString kSecondOption = QStringLiteral("1");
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
        page_->RestoreOptions(MainSettings::SwitchRule(Get(kProfileKey, kFirstOption)),
                              MainSettings::SwitchRule(Get(kDimKey, kFirstOption)));
        break;
    case StartupStep::Category:
        page_->Init_ShapeTypeList();
        if (const auto index = MainSettings::IndexRule(Get(kShapeTypeKey, kFirstOption), ShapeCategory::kCount))
            page_->SelectCategory(*index);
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
        Save(kShapeTypeKey, IntText(page_->CategoryIndex()));
        break;
    case CloseStep::FindCriteria:
        page_->SaveCriteria();
        break;
    case CloseStep::Options:
        Save(kProfileKey, page_->ProfileOption(0)->isChecked() ? kFirstOption : kSecondOption);
        Save(kDimKey, page_->DimOption(0)->isChecked() ? kFirstOption : kSecondOption);
        break;
    default:
        break;
    }
}

FlexGrid *FindTab::CopyGrid() { return page_->ShapeFlex(); }
