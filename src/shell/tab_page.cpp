/*
 * Builds a TabPage around its ShellContext and fills a category list with the category captions.
 */
#include "tab_page.h"

#include "platform/list_items.h"
#include "shapedata/shape_category.h"

TabPage::TabPage(ShellContext &shell, QWidget *parent)
    : QWidget(parent), shell_(shell)
{
}

void Init_ShapeTypeList(QComboBox &list) { ReplaceListItems(list, ShapeCategory::Captions()); }
