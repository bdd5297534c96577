#include "record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecordFile {

namespace {

// Keeps a damaged file for the user to look at, under a name no reader uses and no earlier copy
// has; the name it now has, or an empty text when it could not be moved.
QString RenameAside(const QString &path)
{
    for (int copy = 1; copy <= kMaxBadCopies; ++copy) {
        const QString aside = copy == 1 ? path + QStringLiteral(".bad")
                                        : path + QLatin1Char('.') + QString::number(copy) + QStringLiteral(".bad");
        // rename() never replaces an existing file, so an earlier copy is never lost.
        if (!QFileInfo::exists(aside) && QFile::rename(path, aside))
            return aside;
    }
    return {};
}

} // namespace

QString ErrorText(int number, const QString &description)
{
    return QStringLiteral("Error No. ") + QString::number(number) + QStringLiteral(":  ") + description;
}

QString AccessError(const QString &reason, const QString &path)
{
    // Two files are read and written in a row: the message says which one, and where.
    return ErrorText(kErrFileAccess, reason + QStringLiteral(": ") + QDir::toNativeSeparators(path));
}

namespace {

// The folders missing above a path, and the path itself, the one nearest the root first: up to the
// nearest path that exists, a folder or a file (below a file making a folder fails with the
// system's reason, as it does for a file in place of the folder itself).
QStringList MissingFolders(const QString &folder)
{
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList missing{target};
    for (QString up = QFileInfo(target).absolutePath(); !QFileInfo::exists(up) && up != missing.first();
         up = QFileInfo(up).absolutePath())
        missing.prepend(up);
    return missing;
}

// 0 when the program's user may use the path so, else the system's reason.
int Accessible(const QByteArray &path, int mode)
{
    return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

// Why no new entry can be made in an existing path: it is no folder, or the system refuses.
int EntryRefusal(const QString &existing)
{
    if (!QFileInfo(existing).isDir())
        return ENOTDIR;
    return Accessible(QFile::encodeName(existing), W_OK | X_OK);
}

} // namespace

std::optional<FolderFailure> MakeFolder(const QString &folder)
{
    const QStringList missing = MissingFolders(folder);
    if (QFileInfo(missing.last()).isDir())
        return std::nullopt;
    for (const QString &dir : missing) {
        if (::mkdir(QFile::encodeName(dir).constData(), 0777) == 0)
            continue;
        const int error = errno;
        // Made by someone else meanwhile.
        if (error == EEXIST && QFileInfo(dir).isDir())
            continue;
        return FolderFailure{dir, error};
    }
    return std::nullopt;
}

QString FolderFailureText(const FolderFailure &failure)
{
    return QStringLiteral("Cannot make the folder ") + QDir::toNativeSeparators(failure.folder) + QStringLiteral(" (")
           + qt_error_string(failure.error) + QStringLiteral(")");
}

QString DataFilePath(const QString &fileName)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(fileName);
}

namespace {

// The bytes of `v`, lowest first.
void PutLittle(QByteArray &out, std::uint64_t v, int size)
{
    for (int i = 0; i < size; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

void PutU16(QByteArray &out, std::uint16_t v) { PutLittle(out, v, 2); }

void PutU32(QByteArray &out, std::uint32_t v) { PutLittle(out, v, 4); }

void PutF64(QByteArray &out, double v) { PutLittle(out, std::bit_cast<std::uint64_t>(v), 8); }

bool ByteReader::Little(int size, std::uint64_t &v)
{
    if (Left() < size)
        return false;
    v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes_[pos_ + i]);
    pos_ += size;
    return true;
}

bool ByteReader::Bytes(qsizetype length, QByteArray &out)
{
    if (length < 0 || Left() < length)
        return false;
    out = bytes_.mid(pos_, length);
    pos_ += length;
    return true;
}

ReadOutcome ReadFile(const QString &path, const std::function<DecodeError(const QByteArray &)> &decode)
{
    QFile file(path);
    if (!file.exists())
        return {ReadStatus::NoFile, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Failed, AccessError(file.errorString(), path)};
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty())
        return {ReadStatus::NoFile, {}};
    const DecodeError error = decode(bytes);
    if (error == DecodeError::None)
        return {ReadStatus::Loaded, {}};
    const QString renamed = RenameAside(path);
    // The file is named, as in the access errors: two files read in a row that cannot be moved
    // aside would otherwise give two messages alike to the letter.
    const QString aside = QStringLiteral(": ") + QDir::toNativeSeparators(path)
                          + (renamed.isEmpty()
                                 ? QStringLiteral(" (the file could not be renamed and was left as it is)")
                                 : QStringLiteral(" (the file was renamed to ") + QFileInfo(renamed).fileName()
                                       + QStringLiteral(")"));
    if (error == DecodeError::Truncated)
        return {ReadStatus::Damaged, ErrorText(kErrPastEnd, QStringLiteral("Input past end of file") + aside)};
    return {ReadStatus::Damaged, ErrorText(kErrBadRecord, QStringLiteral("Bad record layout") + aside)};
}

int WriteAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        left -= written;
    }
    return 0;
}

QString LinkTarget(const QString &path)
{
    constexpr int kMaxLinks = 40; // as the system follows them
    QFileInfo info(path);
    for (int link = 0; link < kMaxLinks && info.isSymLink(); ++link)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

namespace {

std::int64_t Milliseconds(const timespec &t) { return std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000; }

// Qt's settings reader takes a file whose size and time, to the millisecond, are those it last saw as
// unchanged: a new file never has the time of the one it replaces, or an earlier one.
int TimeAfter(int fd, const struct stat &replaced)
{
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return errno;
    const std::int64_t after = Milliseconds(replaced.st_mtim) + 1;
    if (Milliseconds(written.st_mtim) >= after)
        return 0;
    const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(after / 1000), (after % 1000) * 1000000}};
    return ::futimens(fd, times) == 0 ? 0 : errno;
}

// A save's new file is ".<name>.<random>.girderix-new" beside the file it replaces: hidden, and of a
// form no file of the user's has, so that one left by a crash is known for what it is.
constexpr char kScratchEnd[] = ".girderix-new";

QByteArray ScratchStart(const QByteArray &fileName) { return '.' + fileName + '.'; }

bool IsScratchOf(const QByteArray &entry, const QByteArray &start)
{
    constexpr qsizetype kEnd = sizeof(kScratchEnd) - 1;
    if (entry.size() <= start.size() + kEnd || !entry.startsWith(start) || !entry.endsWith(kScratchEnd))
        return false;
    const QByteArray middle = entry.mid(start.size(), entry.size() - start.size() - kEnd);
    return std::all_of(middle.begin(), middle.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// A writer holds a lock on its new file until the file has taken its place; a lock that can be had
// means that no running copy writes the file any more (the lock goes with the process).
bool Unclaimed(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// Removes the new files that saves of `target` left behind when they were killed or the power failed.
void RemoveLeftovers(const QByteArray &folder, const QByteArray &fileName)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const QByteArray start = ScratchStart(fileName);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!IsScratchOf(name, start))
            continue;
        // Open for writing where it may be: where a flock is carried out as a record lock (NFS), a write
        // lock needs it.
        constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::openat(::dirfd(dir), entry->d_name, O_WRONLY | kFlags);
        if (fd < 0 && errno == EACCES)
            fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | kFlags);
        if (fd < 0)
            continue;
        struct stat held {}, named {};
        // Still the file that was locked: not one made under that name since.
        if (Unclaimed(fd) && ::fstat(fd, &held) == 0
            && ::fstatat(::dirfd(dir), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == named.st_dev
            && held.st_ino == named.st_ino)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// A new file beside `target` under a name no other file has, locked for this save; -1 with errno set
// when it cannot be made.
int CreateBeside(const QByteArray &folder, const QByteArray &fileName, QByteArray &name)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = folder + '/' + ScratchStart(fileName) + QByteArray::number(QRandomGenerator::global()->generate64(), 36)
               + kScratchEnd;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Where locks are not kept the file goes unlocked: only a leftover's removal needs the lock.
        if (::flock(fd, LOCK_EX) != 0)
            return fd;
        // Another copy's clean-up took the file before it was locked: it is gone, make another.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Makes a rename in `folder` last: until the folder is on the disk, a power cut can bring the old file
// back. A file system that cannot flush a folder, or a folder that cannot be read, keeps the rename
// the system made.
int FlushFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == EACCES ? 0 : errno;
    const int error = ::fsync(fd) == 0 || errno == EINVAL || errno == EBADF ? 0 : errno;
    ::close(fd);
    return error;
}

} // namespace

std::optional<ReplaceFailure> ReplaceFile(const QString &path, const QByteArray &bytes, const ScratchCheck &check)
{
    const QString target = LinkTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    const QFileInfo targetInfo(target);
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    struct stat old {};
    const bool exists = ::stat(targetName.constData(), &old) == 0;
    if (const int refused = exists ? Accessible(targetName, W_OK) : 0)
        return ReplaceFailure{refused, {}};
    const QByteArray fileName = QFile::encodeName(targetInfo.fileName());
    RemoveLeftovers(folder, fileName);
    QByteArray newName;
    const int fd = CreateBeside(folder, fileName, newName);
    if (fd < 0)
        return ReplaceFailure{errno, targetInfo.absolutePath()};
    int error = exists && ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
    if (!error)
        error = WriteAll(fd, bytes);
    if (!error && exists)
        error = TimeAfter(fd, old);
    // The bytes on the disk, not in the system's cache: a disk that fails them fails here.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (!error && check && !check(QFile::decodeName(newName)))
        error = ECANCELED;
    // Renamed before it is closed: the lock that keeps other copies' clean-up off the new file goes
    // with the close.
    if (!error && ::rename(newName.constData(), targetName.constData()) != 0)
        error = errno;
    const bool renamed = !error;
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (renamed) {
        if (!error)
            error = FlushFolder(folder);
        return error ? std::optional(ReplaceFailure{error, {}}) : std::nullopt;
    }
    ::unlink(newName.constData());
    return ReplaceFailure{error, {}};
}

namespace {

// A write lock on the whole of `fd`: 0, or the system's error number. A lock of the open file, as a
// flock is, so that it conflicts with another open of the file in the same process too; a system
// without such locks takes the process's record lock instead.
int LockWhole(int fd)
{
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0)
        return 0;
    if (errno != EINVAL)
        return errno;
    return ::fcntl(fd, F_SETLK, &whole) == 0 ? 0 : errno;
}

} // namespace

FolderLock::FolderLock(const QString &folder, std::chrono::milliseconds wait)
{
    const QByteArray name = QFile::encodeName(folder) + '/' + kLockFileName;
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        held_ = true; // a folder that takes no lock file: as without a lock
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::milliseconds pause{1};
    for (;;) {
        const int error = LockWhole(fd_);
        if (error == EINTR)
            continue;
        if (error != EAGAIN && error != EACCES) {
            held_ = true; // had, or no locks kept here: as without a lock
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(8));
    }
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_); // the lock goes with it
}

QString ReplaceFailureText(const ReplaceFailure &failure)
{
    const QString reason = qt_error_string(failure.error);
    if (failure.folder.isEmpty())
        return reason;
    return QStringLiteral("Cannot make a file in the folder ") + QDir::toNativeSeparators(failure.folder)
           + QStringLiteral(" (") + reason + QStringLiteral(")");
}

std::optional<QString> CreateBlocker(const QString &path)
{
    if (QFileInfo::exists(path))
        return std::nullopt;
    const QStringList missing = MissingFolders(QFileInfo(path).absolutePath());
    const QString &first = missing.first();
    if (QFileInfo(first).isDir()) {
        // The folder is there: the file is made in it.
        if (const int error = EntryRefusal(first))
            return ReplaceFailureText({error, first});
        return std::nullopt;
    }
    // The folder is named as MakeFolder would find it refused.
    if (QFileInfo::exists(first))
        return FolderFailureText({first, EEXIST});
    if (const int error = EntryRefusal(QFileInfo(first).absolutePath()))
        return FolderFailureText({first, error});
    return std::nullopt;
}

WriteOutcome WriteFile(const QString &path, const QByteArray &bytes)
{
    // Without this the save would say only that the file's name leads nowhere.
    if (const std::optional<FolderFailure> failed = MakeFolder(QFileInfo(LinkTarget(path)).absolutePath()))
        return {false, AccessError(FolderFailureText(*failed), path)};
    if (const std::optional<ReplaceFailure> failed = ReplaceFile(path, bytes))
        return {false, AccessError(ReplaceFailureText(*failed), path)};
    return {true, {}};
}

} // namespace RecordFile
