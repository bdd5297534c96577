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

// The texts of status bar panel 1.
namespace StatusText {
// Panel 1 after every reset.
inline const QString kNone = QStringLiteral(" SELECTION:   None");
// Panel 1 with a selected item.
inline QString Selection(const QString &item) { return QStringLiteral(" SELECTION:   ") + item; }
// Panel 1 in place of every reset while the shape database cannot be read.
inline QString DatabaseUnreadable(const QString &file)
{
    return QStringLiteral(" The shape database cannot be read (missing, damaged or a wrong password): ") + file;
}
} // namespace StatusText
