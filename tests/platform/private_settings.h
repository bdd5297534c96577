#pragma once
// Every test keeps the settings store in a temporary folder of its own, never in the user's.

#include "platform/settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// The store holds what was saved until its next write: the held texts go to their own folder before
// it is left, never into the next test's folder, and never into a folder already removed.
class PrivateSettings {
public:
    PrivateSettings()
    {
        Settings::Flush();
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    ~PrivateSettings() { Settings::Flush(); }
    PrivateSettings(const PrivateSettings &) = delete;
    PrivateSettings &operator=(const PrivateSettings &) = delete;

    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Starts an application name's store afresh: what it held is written first, then its file goes.
inline void RemoveSettingsFile(const QString &appName)
{
    Settings::Flush();
    QFile::remove(Settings::FileFor(appName));
}

// The per-user data files (saved bolt entries and the like) in a temporary folder of the test's own,
// so that test programs running at the same time never read each other's files. The data folder
// of the test mode lies under the home folder.
class PrivateDataFolder {
public:
    PrivateDataFolder() : home_(qgetenv("HOME"))
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", dir_.path().toLocal8Bit());
    }
    ~PrivateDataFolder() { qputenv("HOME", home_); }
    PrivateDataFolder(const PrivateDataFolder &) = delete;
    PrivateDataFolder &operator=(const PrivateDataFolder &) = delete;

private:
    QByteArray home_;
    QTemporaryDir dir_;
};
