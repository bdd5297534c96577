#include "record_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <bit>
#include <cerrno>

#include <sys/stat.h>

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

std::optional<FolderFailure> MakeFolder(const QString &folder)
{
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(target).isDir())
        return std::nullopt;
    // The folders to make, the one nearest the root first, up to the nearest path that exists: a
    // folder, or a file, below which making a folder fails with the system's reason (as it does for
    // a file in place of the folder itself).
    QStringList missing{target};
    for (QString up = QFileInfo(target).absolutePath(); !QFileInfo::exists(up) && up != missing.first();
         up = QFileInfo(up).absolutePath())
        missing.prepend(up);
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

bool CanCreate(const QString &path)
{
    QFileInfo folder(QFileInfo(path).absolutePath());
    // Each step goes one folder up; the root is its own parent.
    while (!folder.exists()) {
        const QFileInfo parent(folder.absolutePath());
        if (parent.absoluteFilePath() == folder.absoluteFilePath())
            return false;
        folder = parent;
    }
    return folder.isDir() && folder.isWritable();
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

WriteOutcome WriteFile(const QString &path, const QByteArray &bytes)
{
    // Without this the save would say only that the file's name leads nowhere.
    if (const std::optional<FolderFailure> failed = MakeFolder(QFileInfo(path).absolutePath()))
        return {false, AccessError(FolderFailureText(*failed), path)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {false, AccessError(file.errorString(), path)};
    return {true, {}};
}

} // namespace RecordFile
