#pragma once
// The per-user settings store: texts addressed by application name, section and key. Each
// application name is one INI file in the user's configuration folder (under "Girderix"), each
// section a group of it. A key never written reads as the caller's default; keys are never deleted.

#include <QString>

QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue = {});
// A failing write is not reported: the store keeps what it had.
void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &value);

namespace Settings {

// The file that holds an application name's settings. Any text may be an application name (the
// calculator uses a folder path): characters that cannot stand in a file name are %-escaped.
QString FileFor(const QString &appName);

} // namespace Settings
