#pragma once
// Filling a drop-down list from code as the pages expect it: emptying and adding entries runs no
// handler and leaves the list without a selection; only setting an index afterwards runs one.

#include <QStringList>

class QComboBox;

void ReplaceListItems(QComboBox &list, const QStringList &items);
