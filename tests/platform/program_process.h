#pragma once
// The program started as a real process for a test: its socket and settings in the test's own
// temporary folder, drawn offscreen.

#include <QProcess>
#include <QTemporaryDir>

// How long a test waits for the program to start, answer or end before it fails: a bound against a
// hang only, far above what a loaded machine takes; a passing test never waits for it.
inline constexpr int kProcessTimeoutMs = 60000;

inline void PrepareProgram(QProcess &process, const QTemporaryDir &dir, const QString &loggingRules = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!loggingRules.isEmpty())
        env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
    process.setProcessEnvironment(env);
    process.setProgram(QStringLiteral(GIRDERIX_BUILD_DIR "/girderix"));
}
