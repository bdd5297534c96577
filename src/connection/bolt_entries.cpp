#include "bolt_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <limits>

namespace BoltFunctions {

namespace {

constexpr qsizetype kHeaderBytes = 10;
constexpr qsizetype kMinEntryBytes = 2 + 2 * kEntryTexts;

// File failure numbers of the messages.
constexpr int kErrPastEnd = 62;     // truncated: a count or length beyond the file's end
constexpr int kErrBadRecord = 63;   // header or trailing bytes not of the layout
constexpr int kErrFileAccess = 75;  // cannot open, write or rename

void PutU16(QByteArray &out, std::uint16_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void PutU32(QByteArray &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

class Reader {
public:
    explicit Reader(const QByteArray &bytes) : bytes_(bytes) {}
    qsizetype Left() const { return bytes_.size() - pos_; }
    bool U16(std::uint16_t &v)
    {
        if (Left() < 2)
            return false;
        v = static_cast<std::uint16_t>(Byte(0) | (Byte(1) << 8));
        pos_ += 2;
        return true;
    }
    bool U32(std::uint32_t &v)
    {
        if (Left() < 4)
            return false;
        v = Byte(0) | (Byte(1) << 8) | (Byte(2) << 16) | (static_cast<std::uint32_t>(Byte(3)) << 24);
        pos_ += 4;
        return true;
    }
    bool Text(QString &text)
    {
        std::uint16_t length = 0;
        if (!U16(length) || Left() < length)
            return false;
        text = QString::fromLatin1(bytes_.constData() + pos_, length);
        pos_ += length;
        return true;
    }

private:
    std::uint32_t Byte(int i) const { return static_cast<unsigned char>(bytes_[pos_ + i]); }
    const QByteArray &bytes_;
    qsizetype pos_ = 0;
};

QString BadName(const QString &path) { return path + QStringLiteral(".bad"); }

// Keeps a damaged file for the user to look at, under a name no reader uses.
void RenameAside(const QString &path)
{
    QFile::remove(BadName(path));
    QFile::rename(path, BadName(path));
}

} // namespace

QString BoltInputDataPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("BoltInputData.dat"));
}

QString FileErrorText(int number, const QString &description)
{
    return QStringLiteral("Error No. ") + QString::number(number) + QStringLiteral(":  ") + description;
}

bool EncodeBoltEntries(const BoltEntryList &entries, QByteArray &out)
{
    out.clear();
    if (entries.size() > std::numeric_limits<std::int32_t>::max())
        return false;
    PutU16(out, 1);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    PutU32(out, 0);
    for (const BoltEntry &entry : entries) {
        PutU16(out, static_cast<std::uint16_t>(entry.No));
        for (const QString &text : entry.Texts) {
            const QByteArray bytes = text.toLatin1();
            if (bytes.size() > std::numeric_limits<std::uint16_t>::max())
                return false;
            PutU16(out, static_cast<std::uint16_t>(bytes.size()));
            out.append(bytes);
        }
    }
    return true;
}

DecodeError DecodeBoltEntries(const QByteArray &bytes, BoltEntryList &out)
{
    Reader in(bytes);
    std::uint16_t dims = 0;
    std::uint32_t count = 0, lower = 0;
    if (!in.U16(dims) || !in.U32(count) || !in.U32(lower))
        return DecodeError::Truncated;
    if (dims != 1 || lower != 0)
        return DecodeError::BadHeader;
    // Each entry takes at least its row number and eight lengths.
    if (count > static_cast<std::uint64_t>(in.Left() / kMinEntryBytes))
        return DecodeError::Truncated;
    BoltEntryList entries(count);
    for (BoltEntry &entry : entries) {
        std::uint16_t no = 0;
        if (!in.U16(no))
            return DecodeError::Truncated;
        entry.No = static_cast<std::int16_t>(no);
        for (QString &text : entry.Texts)
            if (!in.Text(text))
                return DecodeError::Truncated;
    }
    if (in.Left() != 0)
        return DecodeError::TrailingBytes;
    out = std::move(entries);
    return DecodeError::None;
}

ReadOutcome Read_BoltInputData(BoltEntryList &entries, const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {ReadStatus::NoFile, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Failed, FileErrorText(kErrFileAccess, file.errorString())};
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty())
        return {ReadStatus::NoFile, {}};
    BoltEntryList read;
    const DecodeError error = DecodeBoltEntries(bytes, read);
    if (error == DecodeError::None) {
        entries = std::move(read);
        return {ReadStatus::Loaded, {}};
    }
    RenameAside(path);
    const QString aside = QStringLiteral(" (the file was renamed to ") + QFileInfo(BadName(path)).fileName() +
                          QStringLiteral(")");
    if (error == DecodeError::Truncated)
        return {ReadStatus::Damaged, FileErrorText(kErrPastEnd, QStringLiteral("Input past end of file") + aside)};
    return {ReadStatus::Damaged, FileErrorText(kErrBadRecord, QStringLiteral("Bad record layout") + aside)};
}

WriteOutcome Write_BoltInputData(const BoltEntryList &entries, const QString &path)
{
    QByteArray bytes;
    if (!EncodeBoltEntries(entries, bytes))
        return {false, FileErrorText(kErrBadRecord, QStringLiteral("Entry too long for the file"))};
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {false, FileErrorText(kErrFileAccess, file.errorString())};
    return {true, {}};
}

} // namespace BoltFunctions
