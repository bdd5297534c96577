#pragma once
// Every test keeps the settings store in a temporary folder of its own, never in the user's.

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

class PrivateSettings {
public:
    PrivateSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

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
