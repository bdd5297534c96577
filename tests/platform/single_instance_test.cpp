// One running copy per user: a later copy reaches the running one and ends; a copy that reaches
// nobody (a socket left by a crashed copy) becomes the running one. The socket lies in the user's
// private runtime folder, never in the shared temporary folder.
#include "platform/single_instance.h"
#include "program_process.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

QString SocketFile()
{
    return QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(SingleInstance::SocketFileName());
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void laterCopyAsksTheRunningOneAndEnds();
    void socketOfACrashedCopyIsTakenOver();
    void socketLiesInThePrivateRuntimeFolder();
    void socketInTheSharedTempFolderIsNeverAsked();
    void copyWithoutAPrivateFolderStartsAlone();
    void releasedCopyLetsTheNextStartAlone();

private:
    QString base_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void SingleInstanceTest::initTestCase() { base_ = QDir::tempPath(); }

void SingleInstanceTest::init()
{
    dir_.reset();
    dir_ = std::make_unique<QTemporaryDir>(base_ + QStringLiteral("/single-instance-XXXXXX"));
    // The runtime and temporary folders are this test's own, away from any copy the user runs.
    QDir(dir_->path()).mkdir(QStringLiteral("tmp"));
    qputenv("TMPDIR", (dir_->path() + QStringLiteral("/tmp")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", dir_->path().toLocal8Bit());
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
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kProcessTimeoutMs); // the event loop answers meanwhile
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
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(SocketFile()), kProcessTimeoutMs);
    crashed.kill(); // no clean-up: its socket file stays
    QVERIFY(crashed.waitForFinished(kProcessTimeoutMs));
    QVERIFY(QFileInfo::exists(SocketFile()));

    SingleInstance next;
    QVERIFY(!next.ActivatePrevInstance()); // starts as the only copy
    QLocalSocket probe;
    probe.connectToServer(SingleInstance::ServerName());
    QVERIFY(probe.waitForConnected(2000));
}

void SingleInstanceTest::socketLiesInThePrivateRuntimeFolder()
{
    SingleInstance first;
    QCOMPARE(SingleInstance::ServerName(), QDir(dir_->path()).filePath(SingleInstance::SocketFileName()));
    QVERIFY(!first.ActivatePrevInstance());
    QVERIFY(QFileInfo::exists(SocketFile()));
    const QFileInfo folder(dir_->path());
    QCOMPARE(folder.permissions()
                 & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                     | QFile::ExeUser),
             QFile::Permissions());
    QCOMPARE(QDir(qEnvironmentVariable("TMPDIR")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

// The socket once lay in the shared temporary folder under a name another local user could take
// first: every start of this user's program then handed over to that user's socket and quit.
void SingleInstanceTest::socketInTheSharedTempFolderIsNeverAsked()
{
    QLocalServer squatter;
    const QString sharedName = QStringLiteral("girderix-%1").arg(::getuid());
    QVERIFY(squatter.listen(QDir(qEnvironmentVariable("TMPDIR")).filePath(sharedName)));
    SingleInstance copy;
    QVERIFY(!copy.ActivatePrevInstance());
    // A connection made is in the listening socket's queue by now: looked for there, not after a
    // turn of the event loop that may come too soon.
    QVERIFY(!squatter.waitForNewConnection(0));
    QVERIFY(!squatter.hasPendingConnections());
    QVERIFY(QFileInfo::exists(SocketFile()));
}

void SingleInstanceTest::copyWithoutAPrivateFolderStartsAlone()
{
    // No runtime folder is set, and the fallback one in the temporary folder is open to others.
    qunsetenv("XDG_RUNTIME_DIR");
    const QString user = QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name);
    const QString fallback = QDir(qEnvironmentVariable("TMPDIR")).filePath(QStringLiteral("runtime-") + user);
    QVERIFY(QDir().mkdir(fallback));
    QVERIFY(QFile::setPermissions(fallback, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    QCOMPARE(SingleInstance::ServerName(), QString());
    SingleInstance copy;
    QVERIFY(!copy.ActivatePrevInstance());
    QVERIFY(!QFileInfo::exists(QDir(fallback).filePath(SingleInstance::SocketFileName())));
}

// The copy whose window has closed no longer answers: a new start brings no closed window back.
void SingleInstanceTest::releasedCopyLetsTheNextStartAlone()
{
    SingleInstance first;
    QVERIFY(!first.ActivatePrevInstance());
    first.Release();
    QVERIFY(!QFileInfo::exists(SocketFile()));
    QSignalSpy asked(&first, &SingleInstance::ActivateRequested);
    SingleInstance next;
    QVERIFY(!next.ActivatePrevInstance());
    QVERIFY(QFileInfo::exists(SocketFile()));
    QCOMPARE(asked.count(), 0);
}

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
