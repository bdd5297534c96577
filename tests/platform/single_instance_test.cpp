// One running copy per user: a later copy reaches the running one and ends; a copy that reaches
// nobody (a socket left by a crashed copy) becomes the running one.
#include "program_process.h"
#include "platform/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString SocketFile() { return QDir(QDir::tempPath()).filePath(SingleInstance::ServerName()); }

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void laterCopyAsksTheRunningOneAndEnds();
    void socketOfACrashedCopyIsTakenOver();

private:
    QString base_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void SingleInstanceTest::initTestCase() { base_ = QDir::tempPath(); }

void SingleInstanceTest::init()
{
    dir_.reset();
    dir_ = std::make_unique<QTemporaryDir>(base_ + QStringLiteral("/single-instance-XXXXXX"));
    // The socket lies in the temporary folder: this test's own, away from any copy the user runs.
    qputenv("TMPDIR", dir_->path().toLocal8Bit());
}

void SingleInstanceTest::laterCopyAsksTheRunningOneAndEnds()
{
    SingleInstance first;
    QVERIFY(!first.ActivatePrevInstance()); // nobody runs: this copy is the running one
    QVERIFY(QFileInfo::exists(SocketFile()));
    QSignalSpy asked(&first, &SingleInstance::ActivateRequested);

    QProcess second;
    PrepareProgram(second, *dir_);
    QSignalSpy finished(&second, &QProcess::finished);
    second.start();
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000); // the event loop answers meanwhile
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(asked.count(), 1);
}

void SingleInstanceTest::socketOfACrashedCopyIsTakenOver()
{
    QProcess crashed;
    PrepareProgram(crashed, *dir_);
    crashed.start();
    QVERIFY(crashed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(SocketFile()), 5000);
    crashed.kill(); // no clean-up: its socket file stays
    QVERIFY(crashed.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(SocketFile()));

    SingleInstance next;
    QVERIFY(!next.ActivatePrevInstance()); // starts as the only copy
    QLocalSocket probe;
    probe.connectToServer(SingleInstance::ServerName());
    QVERIFY(probe.waitForConnected(2000));
}

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
