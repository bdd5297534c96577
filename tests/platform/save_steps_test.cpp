// What every save does at the disk, for each file the program writes: the new file is flushed, takes
// the old one's name, and its folder is flushed after, so that a save reported as done survives a
// power cut; the new files a killed save left behind go at the next save of that file, while the
// user's own files of like names stay as they are.
#include "../common/disk_calls.h"
#include "../common/file_bytes.h"
#include "../common/nfs_locks.h"
#include "calculator/engine/calc_data_files.h"
#include "connection/bolt_entries.h"
#include "platform/record_file.h"
#include "platform/settings.h"
#include "private_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using DiskCalls::Call;

// One kind of file and how the program saves it; the outcome's message, empty when saved.
struct Kind {
    const char *name;
    std::function<QString(const QString &folder)> path;
    std::function<QString(const QString &path)> save;
};

QString Outcome(const RecordFile::WriteOutcome &out) { return out.written ? QString() : out.message; }

std::vector<Kind> Kinds()
{
    const auto inFolder = [](const char *name) {
        return [name](const QString &folder) { return QDir(folder).filePath(QString::fromLatin1(name)); };
    };
    return {
        {"bolt entries", inFolder("BoltInputData.dat"),
         [](const QString &path) {
             BoltFunctions::BoltEntry entry;
             entry.No = 1;
             entry.Texts = {"1", "6", "3", "0", "6", "0", "3.55", "3.55"};
             return Outcome(BoltFunctions::Write_BoltInputData({entry}, path));
         }},
        {"calculator registers", inFolder("CalcMem.mem"),
         [](const QString &path) {
             Calc::RegisterArray registers;
             registers[0] = {12.5, QStringLiteral("load")};
             return Outcome(Calc::SaveRegisters(registers, path));
         }},
        {"statistics data", inFolder("SdfInput.sdf"),
         [](const QString &path) { return Outcome(Calc::SaveData(Calc::Value(3.0), path)); }},
        {"settings", [](const QString &) { return Settings::FileFor(QStringLiteral("Girderix")); },
         [](const QString &path) {
             static int change = 0;
             SaveSetting(QStringLiteral("Girderix"), QStringLiteral("GirderixSetting"), QStringLiteral("ShapeType"),
                         QString::number(++change));
             Settings::Flush();
             return Settings::WritePending() ? QStringLiteral("not written: ") + path : QString();
         }},
    };
}

// The name a save gives its new file: hidden, the file's name, a random part, and a mark of its own.
bool IsNewFileOf(const QString &scratch, const QString &path)
{
    const QRegularExpression form(QStringLiteral("^\\.") + QRegularExpression::escape(QFileInfo(path).fileName())
                                  + QStringLiteral("\\.[0-9a-z]+\\.girderix-new$"));
    return QFileInfo(scratch).absolutePath() == QFileInfo(path).absolutePath()
           && form.match(QFileInfo(scratch).fileName()).hasMatch();
}

// A path with its folder as the system names it, as the flushes give it.
QString SystemPath(const QString &path)
{
    const QFileInfo file(path);
    QDir().mkpath(file.absolutePath());
    return QDir(QFileInfo(file.absolutePath()).canonicalFilePath()).filePath(file.fileName());
}

class SaveSteps : public ::testing::Test {
protected:
    PrivateSettings settings_;
    QTemporaryDir dir_;
    QString Folder() const { return QFileInfo(dir_.path()).canonicalFilePath(); }
};

// A save flushed the new file and renamed it, but never flushed the folder: after a power cut the
// rename could be lost and the old file come back, though the save had been reported as done.
TEST_F(SaveSteps, TheNewFileIsFlushedRenamedAndItsFolderFlushed)
{
    for (const Kind &kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const QString path = SystemPath(kind.path(Folder()));
        for (const char *when : {"the first save", "a save over the file"}) {
            SCOPED_TRACE(when);
            DiskCalls::Start();
            const QString message = kind.save(path);
            const std::vector<Call> calls = DiskCalls::Stop();
            EXPECT_EQ(message, QString());
            ASSERT_EQ(calls.size(), 3u);
            EXPECT_EQ(calls[0].kind, Call::Flush);
            EXPECT_TRUE(IsNewFileOf(calls[0].path, path)) << calls[0].path.toStdString();
            EXPECT_EQ(calls[1], (Call{Call::Rename, calls[0].path, path}));
            EXPECT_EQ(calls[2], (Call{Call::Flush, QFileInfo(path).absolutePath(), {}}));
        }
    }
}

// A folder that fails its flush fails the save, with the system's reason; no success is reported.
TEST_F(SaveSteps, AFolderThatFailsItsFlushFailsTheSave)
{
    const QString path = QDir(Folder()).filePath(QStringLiteral("CalcMem.mem"));
    DiskCalls::Start();
    DiskCalls::FailFlush(Folder(), EIO);
    const RecordFile::WriteOutcome out = Calc::SaveRegisters({}, path);
    DiskCalls::Stop();
    EXPECT_FALSE(out.written);
    EXPECT_EQ(out.message, QStringLiteral("Error No. 75:  Input/output error: ") + path);
}

// The folder's flush fails only where it can fail: a file system that flushes no folders, or a folder
// that cannot be read, keeps the save the system made.
TEST_F(SaveSteps, AFolderThatCannotBeFlushedKeepsTheSave)
{
    const QString path = QDir(Folder()).filePath(QStringLiteral("SdfInput.sdf"));
    for (const int error : {EINVAL, EBADF}) {
        DiskCalls::Start();
        DiskCalls::FailFlush(Folder(), error);
        const RecordFile::WriteOutcome out = Calc::SaveData(Calc::Value(2.0), path);
        DiskCalls::Stop();
        EXPECT_TRUE(out.written) << out.message.toStdString();
    }
}

// A file of the test's, with its bytes.
struct Planted {
    QString name;
    QByteArray bytes;
};

// A kill during a save left its new file for good, and every crash added another. The next save of
// that file removes every one of them, empty or full; the user's files whose names are alike (a
// copy, a backup, a file of another program) keep their bytes, as do the new files of other files.
// Under NFS a leftover opened for reading could not be locked (a flock there needs a descriptor open
// for writing), so none was ever removed.
TEST_F(SaveSteps, TheNextSaveRemovesWhatAKilledSaveLeft)
{
    for (const bool nfs : {false, true})
        for (const Kind &kind : Kinds()) {
            SCOPED_TRACE(kind.name);
            SCOPED_TRACE(nfs ? "locks as NFS keeps them" : "local locks");
            std::optional<NfsLocks> rule;
            if (nfs)
                rule.emplace();
            const QString path = kind.path(Folder());
            const QString folder = QFileInfo(path).absolutePath();
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString name = QFileInfo(path).fileName();
            const std::vector<Planted> leftovers = {
                {'.' + name + QStringLiteral(".0.girderix-new"), {}},
                {'.' + name + QStringLiteral(".3v0l9qk2x1a8.girderix-new"), QByteArray(1000, 'n')},
            };
            const std::vector<Planted> kept = {
                {name + QStringLiteral(".bak"), "bak"},
                {name + QStringLiteral(".orig"), "orig"},
                {name + QStringLiteral(".1"), "one"},
                {name + QStringLiteral(".3v0l9qk2x1a8"), "like an earlier save's"},
                {'.' + name + QStringLiteral(".bak"), "hidden"},
                {'.' + name + QStringLiteral("..girderix-new"), "no random part"},
                {'.' + name + QStringLiteral(".ABC.girderix-new"), "capitals"},
                {'.' + name + QStringLiteral(".a b.girderix-new"), "a blank"},
                {'.' + name + QStringLiteral(".abc.girderix-new.keep"), "more after"},
                {name + QStringLiteral(".abc.girderix-new"), "not hidden"},
                {QStringLiteral(".x") + name + QStringLiteral(".abc.girderix-new"), "another file's"},
                {QStringLiteral(".Other.dat.abc.girderix-new"), "another file's"},
            };
            for (const Planted &file : leftovers)
                WriteBytes(QDir(folder).filePath(file.name), file.bytes);
            for (const Planted &file : kept)
                WriteBytes(QDir(folder).filePath(file.name), file.bytes);

            EXPECT_EQ(kind.save(path), QString());
            for (const Planted &file : leftovers)
                EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(file.name))) << file.name.toStdString();
            for (const Planted &file : kept)
                EXPECT_EQ(ReadBytes(QDir(folder).filePath(file.name)), file.bytes) << file.name.toStdString();
            for (const Planted &file : kept)
                QFile::remove(QDir(folder).filePath(file.name));
        }
}

// A new file that a running copy still writes is its own: the lock it holds keeps it.
TEST_F(SaveSteps, ANewFileStillBeingWrittenIsLeftAlone)
{
    const QString path = QDir(Folder()).filePath(QStringLiteral("BoltInputData.dat"));
    const QString writing = QDir(Folder()).filePath(QStringLiteral(".BoltInputData.dat.k2j4.girderix-new"));
    WriteBytes(writing, "half");
    const int fd = ::open(QFile::encodeName(writing).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(Kinds()[0].save(path), QString());
    EXPECT_EQ(ReadBytes(writing), "half");
    ::close(fd); // the writer is gone
    EXPECT_EQ(Kinds()[0].save(path), QString());
    EXPECT_FALSE(QFileInfo::exists(writing));
}

} // namespace
