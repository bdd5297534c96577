// Writing a data file: all its new bytes or the old file untouched, whatever fails; a folder that is
// missing is made, and one that cannot be made, or that takes no new file, is named in the message
// with the system's reason, never as a missing file.
#include "../common/file_bytes.h"
#include "../common/file_failures.h"
#include "platform/record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using RecordFile::AccessError;
using RecordFile::FolderFailure;
using RecordFile::FolderFailureText;
using RecordFile::MakeFolder;
using RecordFile::WriteFile;

// The reason is the system's own for the error number, with the folder it refused.
TEST(RecordFile, FolderFailureMessages)
{
    const QString path = QStringLiteral("/home/u/.local/share/Girderix/BoltInputData.dat");
    const struct {
        int error;
        const char *reason;
    } cases[] = {{EACCES, "Permission denied"},
                 {ENOTDIR, "Not a directory"},
                 {EROFS, "Read-only file system"},
                 {ENOSPC, "No space left on device"}};
    for (const auto &c : cases) {
        const QString message = AccessError(FolderFailureText({QStringLiteral("/home/u/.local"), c.error}), path);
        EXPECT_EQ(message, QStringLiteral("Error No. 75:  Cannot make the folder /home/u/.local (")
                               + QString::fromLatin1(c.reason) + QStringLiteral("): ") + path);
    }
}

TEST(RecordFile, MissingFoldersAreMadeFromTheTopDown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/c/CalcMem.mem"));
    const RecordFile::WriteOutcome out = WriteFile(path, "123");
    EXPECT_TRUE(out.written) << out.message.toStdString();
    EXPECT_EQ(ReadBytes(path), "123");
    EXPECT_FALSE(MakeFolder(dir.filePath(QStringLiteral("a/b/c"))).has_value()); // there already
}

// A file standing where a folder should be: no user's rights make that folder, the superuser's
// neither. The folder refused is named, with the system's reason.
TEST(RecordFile, AFileWhereAFolderShouldBeIsNamed)
{
    const struct {
        const char *file;
        const char *folder; // of the data file
        const char *refused;
        const char *reason;
    } cases[] = {
        {"home", "home/.local/share/Girderix", "home/.local", "Not a directory"}, // a folder above
        {"blocked", "blocked", "blocked", "File exists"},                         // the folder itself
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir dir;
        const QString file = dir.filePath(QString::fromLatin1(c.file));
        WriteBytes(file, "x");
        const QString path = dir.filePath(QString::fromLatin1(c.folder)) + QStringLiteral("/BoltInputData.dat");
        const RecordFile::WriteOutcome out = WriteFile(path, "123");
        EXPECT_FALSE(out.written);
        EXPECT_EQ(out.message, QStringLiteral("Error No. 75:  Cannot make the folder ")
                                   + dir.filePath(QString::fromLatin1(c.refused)) + QStringLiteral(" (")
                                   + QString::fromLatin1(c.reason) + QStringLiteral("): ") + path);
        EXPECT_EQ(ReadBytes(file), "x");
    }
}

// A home folder that takes no new folder.
TEST(RecordFile, AFolderWithoutWriteAccessIsNamed)
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkdir(home));
    Unprivileged::GiveAway(dir.path());
    Unprivileged::GiveAway(home);
    ASSERT_TRUE(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));
    const QString path = home + QStringLiteral("/.local/share/Girderix/BoltInputData.dat");
    RecordFile::WriteOutcome out;
    std::optional<QString> blocked;
    {
        const Unprivileged user;
        blocked = RecordFile::CreateBlocker(path);
        out = WriteFile(path, "123");
    }
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(out.written);
    EXPECT_EQ(out.message, QStringLiteral("Error No. 75:  Cannot make the folder ") + home
                               + QStringLiteral("/.local (Permission denied): ") + path);
    // The calculator's opening says it as its close does.
    ASSERT_TRUE(blocked.has_value());
    EXPECT_EQ(AccessError(*blocked, path), out.message);
}

namespace {

// The names in a folder, without "." and "..".
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

const QByteArray kNewBytes(74, 'n');

} // namespace

// A write that fails at the disk left an empty file while the save said it had succeeded: the
// buffered bytes failed at the last moment and were not checked. Whatever the old file held, and
// when there was none, nothing but the old file stays, and the message gives the system's reason.
TEST(RecordFile, AWriteThatFailsLeavesTheOldBytes)
{
    const struct {
        const char *name;
        std::optional<QByteArray> old;
    } cases[] = {
        {"no file before", std::nullopt},
        {"an empty file", QByteArray()},
        {"a shorter file", QByteArray("short")},
        {"a longer file", QByteArray(200, 'o')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("BoltInputData.dat"));
        if (c.old)
            WriteBytes(path, *c.old);
        RecordFile::WriteOutcome out;
        {
            const FileSizeLimit limit(10);
            out = WriteFile(path, kNewBytes);
        }
        EXPECT_FALSE(out.written);
        EXPECT_EQ(out.message, QStringLiteral("Error No. 75:  File too large: ") + path);
        EXPECT_EQ(QFileInfo::exists(path), c.old.has_value());
        EXPECT_EQ(ReadBytes(path), c.old.value_or(QByteArray()));
        EXPECT_EQ(Entries(dir.path()), c.old ? QStringList{QStringLiteral("BoltInputData.dat")} : QStringList());
        // The same save with room for it.
        EXPECT_TRUE(WriteFile(path, kNewBytes).written);
        EXPECT_EQ(ReadBytes(path), kNewBytes);
    }
}

TEST(RecordFile, AFullDiskLeavesTheOldBytes)
{
    QTemporaryDir dir;
    const FullDisk disk(dir.path(), "256k");
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why();
    const QString path = dir.filePath(QStringLiteral("Girderix/CalcMem.mem"));
    ASSERT_TRUE(WriteFile(path, QByteArray(1000, 'o')).written);
    disk.Fill();
    const RecordFile::WriteOutcome out = WriteFile(path, QByteArray(1010, 'n'));
    EXPECT_FALSE(out.written);
    EXPECT_EQ(out.message, QStringLiteral("Error No. 75:  No space left on device: ") + path);
    EXPECT_EQ(ReadBytes(path), QByteArray(1000, 'o'));
    EXPECT_EQ(Entries(dir.filePath(QStringLiteral("Girderix"))), QStringList{QStringLiteral("CalcMem.mem")});
}

// The new file takes the old one's place: its permissions stay, and a link to it stays a link.
TEST(RecordFile, AReplacedFileKeepsItsPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SdfInput.sdf"));
    WriteBytes(path, "old");
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    const QString link = dir.filePath(QStringLiteral("link.sdf"));
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(WriteFile(link, "new").written);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A folder that takes no new file was said as the file refused ("Permission denied: .../file"),
// though the file was writable; a file the user made read-only is left alone.
TEST(RecordFile, AFolderThatTakesNoNewFileIsNamed)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Girderix"));
    const QString path = folder + QStringLiteral("/BoltInputData.dat");
    const QString kept = folder + QStringLiteral("/CalcMem.mem");
    ASSERT_TRUE(QDir().mkdir(folder));
    WriteBytes(path, "old");
    WriteBytes(kept, "kept");
    for (const QString &p : {dir.path(), folder, path, kept})
        Unprivileged::GiveAway(p);
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner));
    RecordFile::WriteOutcome inFolder, readOnly;
    std::optional<QString> blocked;
    {
        const Unprivileged user;
        readOnly = WriteFile(kept, "new");
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        inFolder = WriteFile(path, "new");
        blocked = RecordFile::CreateBlocker(folder + QStringLiteral("/SdfInput.sdf"));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(readOnly.message, QStringLiteral("Error No. 75:  Permission denied: ") + kept);
    EXPECT_EQ(inFolder.message, QStringLiteral("Error No. 75:  Cannot make a file in the folder ") + folder
                                    + QStringLiteral(" (Permission denied): ") + path);
    EXPECT_EQ(blocked,
              QStringLiteral("Cannot make a file in the folder ") + folder + QStringLiteral(" (Permission denied)"));
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(ReadBytes(kept), "kept");
}

// What stops a file being made is found before anything is made, in the words the save would use.
TEST(RecordFile, CreateBlockerSaysWhatTheSaveWouldSay)
{
    QTemporaryDir dir;
    WriteBytes(dir.filePath(QStringLiteral("home")), "x");
    WriteBytes(dir.filePath(QStringLiteral("blocked")), "x");
    const char *paths[] = {
        "home/.local/share/Girderix/CalcMem.mem", // a file above the folder
        "blocked/CalcMem.mem",                    // a file in place of the folder
        "free/a/b/CalcMem.mem",                   // folders that can be made
        "home",                                   // the file exists
    };
    std::vector<std::optional<QString>> blocked;
    for (const char *p : paths)
        blocked.push_back(RecordFile::CreateBlocker(dir.filePath(QString::fromLatin1(p))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("free"))));
    for (size_t i = 0; i < std::size(paths); ++i) {
        SCOPED_TRACE(paths[i]);
        const QString path = dir.filePath(QString::fromLatin1(paths[i]));
        const RecordFile::WriteOutcome out = WriteFile(path, "new");
        EXPECT_EQ(out.written, !blocked[i].has_value());
        EXPECT_EQ(blocked[i] ? AccessError(*blocked[i], path) : QString(), out.message);
    }
}
