#pragma once
// The text of a settings file as Qt's INI reader reads it. A write edits the file as it stands: the
// program's own texts change or are added, and every other byte stays as the user left it, comments,
// blank lines, values that no writer gives back as Qt reads them, keys that Qt lists but cannot look
// up, and a later version's keys. (Qt's own writer lays the whole file out anew from what it read,
// which loses all of those; it also takes a lock file and a temporary copy and flushes each.)

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>

namespace IniText {

// A settings name as Qt keeps it: no slash at either end, none doubled.
QString NormalizedName(const QString &name);

// `file` with `texts` written in, by normalized name ("Section/Key"; a name without a slash is of
// [General]). Each text takes the value of every line Qt reads under its name; a name without one gets
// a line after the last line of its section, or a new section at the end. Nothing else changes, but
// that a file which ends inside quotes or after a lone backslash gets them closed before a new section.
QByteArray Edit(const QByteArray &file, const std::map<QString, QString> &texts);

// What Qt's reader gives for each key it lists in the file at `path` as it lies on the disk now
// (invalid for one it lists but cannot look up): none for a file that does not exist; nothing when the
// file cannot be read.
using Reading = std::map<QString, QVariant>;
std::optional<Reading> Read(const QString &path);

// A settings file as it lay on the disk when it was read: its bytes, and Qt's reading of them.
struct Snapshot {
    QByteArray bytes;
    Reading reading;
};

// Brings `snapshot` up to the file at `path` as it lies on the disk now, whatever the file system keeps
// of its times: the bytes are read and compared, and only bytes that changed are read by Qt again. A
// file that does not exist is empty; false, and the snapshot unchanged, when the file cannot be read.
bool Refresh(const QString &path, Snapshot &snapshot);

// Whether `after` gives each of `texts` as that text, and every other key as `before` gave it, with no
// key more or less.
bool Keeps(const Reading &before, const Reading &after, const std::map<QString, QString> &texts);

} // namespace IniText
