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
