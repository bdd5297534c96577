// Writing a data file whose folder is missing: the folders are made; one that cannot be made is
// named in the message with the system's reason, never as a missing file.
#include "../common/file_bytes.h"
#include "platform/record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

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

// A home folder that takes no new folder. Permissions do not stop the superuser.
TEST(RecordFile, AFolderWithoutWriteAccessIsNamed)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "run as root: permissions do not stop the writes";
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkdir(home));
    ASSERT_TRUE(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));
    const QString path = home + QStringLiteral("/.local/share/Girderix/BoltInputData.dat");
    const RecordFile::WriteOutcome out = WriteFile(path, "123");
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(out.written);
    EXPECT_EQ(out.message, QStringLiteral("Error No. 75:  Cannot make the folder ") + home
                               + QStringLiteral("/.local (Permission denied): ") + path);
}
