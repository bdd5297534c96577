#pragma once
// The start-up and close steps that every section page (Browse, Find, View All) shares: a profile
// option, a dimension option and a category list, each kept under its own key.

#include "pagekit/main_settings.h"
#include "pagekit/tab_page.h"
#include "shapedata/shape_category.h"

#include <QPushButton>
#include <QString>

namespace SectionTabSteps {

struct Keys {
    QString profile;
    QString dim;
    QString category;
};

// Start-up: the saved options, each as a click on it.
template <class Page>
void RestoreOptions(Page &page, const Keys &keys)
{
    const QString first = QStringLiteral("0");
    page.RestoreOptions(MainSettings::SwitchRule(MainSettings::Get(keys.profile, first)),
                        MainSettings::SwitchRule(MainSettings::Get(keys.dim, first)));
}

// Start-up: the category list filled and its saved selection restored. -1, or a value the list does
// not hold, leaves the list without a selection.
template <class Page>
void RestoreCategory(Page &page, const Keys &keys)
{
    page.Init_ShapeTypeList();
    if (const auto index = MainSettings::IndexRule(MainSettings::Get(keys.category, QStringLiteral("0")),
                                                   ShapeCategory::kCount))
        page.SelectCategory(*index);
}

template <class Page>
void SaveCategory(const Page &page, const Keys &keys)
{
    MainSettings::Save(keys.category, MainSettings::IntText(page.CategoryIndex()));
}

template <class Page>
void SaveOptions(const Page &page, const Keys &keys)
{
    MainSettings::Save(keys.profile, page.ProfileOption(0)->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    MainSettings::Save(keys.dim, page.DimOption(0)->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

// The start-up steps every section tab runs alike; false for a step the tab runs itself.
template <class Page>
bool RunStartup(Page &page, const Keys &keys, StartupStep step)
{
    switch (step) {
    case StartupStep::Options:
        RestoreOptions(page, keys);
        return true;
    case StartupStep::Category:
        RestoreCategory(page, keys);
        return true;
    default:
        return false;
    }
}

// The close steps every section tab runs alike; false for a step the tab runs itself.
template <class Page>
bool RunClose(const Page &page, const Keys &keys, CloseStep step)
{
    switch (step) {
    case CloseStep::Category:
        SaveCategory(page, keys);
        return true;
    case CloseStep::Options:
        SaveOptions(page, keys);
        return true;
    default:
        return false;
    }
}

} // namespace SectionTabSteps
