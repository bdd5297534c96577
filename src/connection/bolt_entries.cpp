#include "bolt_entries.h"

#include "shapedata/vb_format.h"

#include <cmath>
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

// A leading number that is a value: found, in range and not negative.
bool ReadValue(const QString &text, double &value)
{
    const VbFormat::LeadingNumber number = VbFormat::ReadLeadingNumber(text);
    value = number.value;
    return number.inRange && std::isfinite(value) && value >= 0;
}

bool ReadCount(const QString &text, int &count)
{
    double value = 0;
    if (!ReadValue(text, value))
        return false;
    value = VbFormat::RoundHalfEven(value);
    if (!(value >= 1 && value <= kMaxBoltsPerLine))
        return false;
    count = static_cast<int>(value);
    return true;
}

} // namespace

bool ReadBoltRow(const std::array<QString, kEntryTexts> &texts, BoltGroup &group)
{
    for (int i = 0; i < kInputTexts; ++i)
        if (VbFormat::TrimBlanks(texts[i]).isEmpty())
            return false;
    BoltGroup g;
    if (!ReadCount(texts[0], g.m) || !ReadCount(texts[1], g.n) || !ReadValue(texts[2], g.sv)
        || !ReadValue(texts[3], g.sh) || !ReadValue(texts[4], g.ex) || !ReadValue(texts[5], g.angle_deg))
        return false;
    // Two bolts of a line never stand on one spot.
    if ((g.m > 1 && g.sv == 0) || (g.n > 1 && g.sh == 0) || !IsValidGroup(g))
        return false;
    group = g;
    return true;
}

BoltEntry WithValidResults(BoltEntry entry)
{
    BoltGroup group;
    if (!ReadBoltRow(entry.Texts, group)) {
        entry.Texts[kTextC].clear();
        entry.Texts[kTextCPrime].clear();
    }
    return entry;
}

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
