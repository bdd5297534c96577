#pragma once
// Starting the whole main window in a test, over a settings store the test fills first.

#include "platform/menu_keys.h"
#include "platform/settings.h"
#include "platform/speech_voice.h"
#include "shell/main_frm.h"

#include <QMap>
#include <QTest>

#include <memory>

namespace GuiTest {

inline const QString kApp = QStringLiteral("Girderix");
inline const QString kSection = QStringLiteral("GirderixSetting");
// What Stored() answers for a key that was never written.
inline const QString kNotStored = QStringLiteral("<none>");

inline QString Stored(const QString &key) { return GetSetting(kApp, kSection, key, kNotStored); }

// Writes `stored` under the main window's keys, then starts the window as the program does (Shift+F10
// opening menus included), with a voice that records into `log`.
inline std::unique_ptr<MainFrm> StartMainWindow(RecordingVoice::Log &log, const QMap<QString, QString> &stored = {})
{
    for (auto it = stored.begin(); it != stored.end(); ++it)
        SaveSetting(kApp, kSection, it.key(), it.value());
    MenuKeys::Install();
    auto window = std::make_unique<MainFrm>(RecordingVoice::Factory(&log));
    window->Init_MainForm();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("main window not active");
    return window;
}

} // namespace GuiTest
