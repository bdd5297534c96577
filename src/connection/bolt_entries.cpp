#include "bolt_entries.h"

#include <limits>

namespace BoltFunctions {

namespace {

constexpr qsizetype kMinEntryBytes = 2 + 2 * kEntryTexts;

using RecordFile::ByteReader;
using RecordFile::PutU16;
using RecordFile::PutU32;

bool ReadText(ByteReader &in, QString &text)
{
    std::uint16_t length = 0;
    QByteArray bytes;
    if (!in.U16(length) || !in.Bytes(length, bytes))
        return false;
    text = QString::fromLatin1(bytes);
    return true;
}

} // namespace

QString BoltInputDataPath() { return RecordFile::DataFilePath(QStringLiteral("BoltInputData.dat")); }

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
    ByteReader in(bytes);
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
        std::int16_t no = 0;
        if (!in.I16(no))
            return DecodeError::Truncated;
        entry.No = no;
        for (QString &text : entry.Texts)
            if (!ReadText(in, text))
                return DecodeError::Truncated;
    }
    if (in.Left() != 0)
        return DecodeError::TrailingBytes;
    out = std::move(entries);
    return DecodeError::None;
}

ReadOutcome Read_BoltInputData(BoltEntryList &entries, const QString &path)
{
    return RecordFile::ReadFile(path, [&entries](const QByteArray &bytes) {
        BoltEntryList read;
        const DecodeError error = DecodeBoltEntries(bytes, read);
        if (error == DecodeError::None)
            entries = std::move(read);
        return error;
    });
}

WriteOutcome Write_BoltInputData(const BoltEntryList &entries, const QString &path)
{
    QByteArray bytes;
    if (!EncodeBoltEntries(entries, bytes))
        return {false, FileErrorText(RecordFile::kErrBadRecord, QStringLiteral("Entry too long for the file"))};
    return RecordFile::WriteFile(path, bytes);
}

} // namespace BoltFunctions
