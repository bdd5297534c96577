/*
 * Empties and refills the list with signals blocked, leaving no selection.
 */
#include "list_items.h"

#include <QComboBox>
#include <QSignalBlocker>

void ReplaceListItems(QComboBox &list, const QStringList &items)
{
    const QSignalBlocker quiet(list);
    list.clear();
    list.addItems(items);
    list.setCurrentIndex(-1);
}
