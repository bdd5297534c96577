// Two real copies of the program: the second reaches the first, which comes to the front, and ends
// within a few seconds without touching the first one's settings.
#include "../platform/program_process.h"
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The running copy reports when it brings its window to the front.
const QString kWindowLog = QStringLiteral("girderix.window.debug=true");
} // namespace

class InstanceProcessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondCopyRaisesTheFirstAndEnds();
};

void InstanceProcessTest::secondCopyRaisesTheFirstAndEnds()
{
    QTemporaryDir dir;
    // The program's runtime folder is the test's private one.
    const QString socket = QDir(dir.path()).filePath(SingleInstance::SocketFileName());
    const QString settings = dir.path() + QStringLiteral("/config/Girderix/Girderix.ini");
    QDir().mkpath(QFileInfo(settings).path());
    {
        QFile f(settings);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[GirderixSetting]\nShapeType=4\n");
    }

    QProcess first;
    PrepareProgram(first, dir, kWindowLog);
    first.start();
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), kProcessTimeoutMs);
    QString firstLog;

    QProcess second;
    PrepareProgram(second, dir);
    second.start();
    QVERIFY(second.waitForStarted());
    QVERIFY(second.waitForFinished(kProcessTimeoutMs));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // A normal run says nothing on the standard error.
    QCOMPARE(second.readAllStandardError(), QByteArray());

    QTRY_VERIFY_WITH_TIMEOUT(
        (firstLog += QString::fromLocal8Bit(first.readAllStandardError())).contains(QStringLiteral("brought to front")),
        kProcessTimeoutMs);
    QVERIFY(firstLog.contains(QStringLiteral("minimised: false")));
    QCOMPARE(first.state(), QProcess::Running);

    // Nothing was stored by the second copy, neither under the first one's name nor its own.
    QFile f(settings);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("ShapeType=4"));
    QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/config/Girderix/unwanted instance.ini")));

    first.terminate();
    QVERIFY(first.waitForFinished(kProcessTimeoutMs));
}

QTEST_GUILESS_MAIN(InstanceProcessTest)
#include "instance_process_test.moc"
