#pragma once
// What a tab page needs of the main window, handed to the page when it is made.

#include <QString>

#include <functional>

struct PageHost {
    std::function<void(const QString &)> setStatusText; // status bar panel 1
    std::function<void(const QString &)> readOut;       // speaks when read-out is on
    // Read-out switched off for a while: answers whether it was on; resume puts that back.
    std::function<bool()> suspendReadOut;
    std::function<void(bool)> resumeReadOut;
    QString settingsApp; // application name of the settings store
};
