#pragma once
// The text of a settings file as Qt's INI reader reads it: the file is laid out here, so that a write
// costs one file and one flush to the disk (Qt's own writer takes a lock file and a temporary copy
// and flushes each). The escapes are the ones Qt writes, and a written file is read back by Qt before
// it takes the old one's place.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <map>

namespace IniText {

// A settings name as Qt keeps it: no slash at either end, none doubled.
QString NormalizedName(const QString &name);

// The file for `values` by normalized name ("Section/Key"; a name without a slash goes into
// [General]): one section a group, sections and keys in name order. Values are what Qt's reader
// gives: texts, lists of texts, byte arrays, invalid values, and the other kinds Qt writes.
QByteArray Layout(const std::map<QString, QVariant> &values);

} // namespace IniText
