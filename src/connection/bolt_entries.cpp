/*
 * Reads a grid row's six input texts into a bolt group, giving each failure a short and a full
 * reason, and turns saved rows into bytes and back. ReadBoltRow feeds WithValidResults, which puts
 * the short reason into the C cell. EncodeBoltEntries and DecodeBoltEntries handle the byte
 * layout, and Read_BoltInputData and Write_BoltInputData pass those bytes to RecordFile for the
 * file work. Decoding fills a scratch list and moves it into the caller's list only when every
 * check passes.
 */
#include "bolt_entries.h"

#include "shapedata/vb_format.h"

#include <cmath>
#include <limits>

namespace BoltFunctions {

namespace {

// The smallest possible entry is a 16-bit row number plus a 16-bit zero length for each of the
// eight texts: 2 + 2 × 8 = 18 bytes.
constexpr qsizetype kMinEntryBytes = 2 + 2 * kEntryTexts;

using RecordFile::ByteReader;
using RecordFile::PutU16;
using RecordFile::PutU32;

// Reads one length-prefixed text, each byte becoming one Latin-1 character; it returns false, with
// `text` unchanged, when the length or its bytes run past the end.
bool ReadText(ByteReader &in, QString &text)
{
    std::uint16_t length = 0;
    QByteArray bytes;
    if (!in.U16(length) || !in.Bytes(length, bytes))
        return false;
    text = QString::fromLatin1(bytes);
    return true;
}

// The six inputs as the Selected Inputs name them.
const QString kInputNames[kInputTexts] = {QStringLiteral("m"),  QStringLiteral("n"),  QStringLiteral("sv"),
                                          QStringLiteral("sh"), QStringLiteral("ex"), QStringLiteral("\u00D8")};

// The brief goes in the C cell; the rule is wrapped, so "m must be 1 or more" becomes "No bolt
// group for these inputs (m must be 1 or more)".
NoGroupReason Reason(const QString &brief, const QString &rule)
{
    return {brief, QStringLiteral("No bolt group for these inputs (") + rule + QLatin1Char(')')};
}

// A leading number that is a value: found, in range and not negative.
bool ReadValue(const QString &text, int input, double &value, NoGroupReason &why)
{
    const QString &name = kInputNames[input];
    const VbFormat::LeadingNumber number = VbFormat::ReadLeadingNumber(text);
    value = number.value;
    // A value that is out of range, infinite or NaN is reported as "too big".
    if (!number.inRange || !std::isfinite(value)) {
        why = Reason(name + QStringLiteral(" too big"), name + QStringLiteral(" is too large a number"));
        return false;
    }
    if (value < 0) {
        why = Reason(name + QStringLiteral(" below 0"), name + QStringLiteral(" must not be negative"));
        return false;
    }
    return true;
}

bool ReadCount(const QString &text, int input, int &count, NoGroupReason &why)
{
    const QString &name = kInputNames[input];
    double value = 0;
    if (!ReadValue(text, input, value, why))
        return false;
    // Counts are rounded halves to even before the range checks, so "0.5" becomes 0 and fails as
    // below 1, while "1.5" becomes 2; a value that passes fits an int.
    value = VbFormat::RoundHalfEven(value);
    if (value < 1) {
        why = Reason(name + QStringLiteral(" below 1"), name + QStringLiteral(" must be 1 or more"));
        return false;
    }
    if (value > kMaxBoltsPerLine) {
        const QString limit = VbFormat::Format(kMaxBoltsPerLine, u"#,##0");
        why = Reason(name + QStringLiteral(" > ") + limit, name + QStringLiteral(" must be at most ") + limit);
        return false;
    }
    count = static_cast<int>(value);
    return true;
}

} // namespace

bool ReadBoltRow(const std::array<QString, kEntryTexts> &texts, BoltGroup &group, NoGroupReason *why)
{
    // A blank input returns at once and never writes `why`.
    for (int i = 0; i < kInputTexts; ++i)
        if (VbFormat::TrimBlanks(texts[i]).isEmpty())
            return false;
    NoGroupReason reason;
    BoltGroup g;
    // The && chain stops at the first failing input, checking m, n, sv, sh, ex and the angle in
    // that order, so `reason` names only that input.
    const bool read = ReadCount(texts[0], 0, g.m, reason) && ReadCount(texts[1], 1, g.n, reason)
                      && ReadValue(texts[2], 2, g.sv, reason) && ReadValue(texts[3], 3, g.sh, reason)
                      && ReadValue(texts[4], 4, g.ex, reason) && ReadValue(texts[5], 5, g.angle_deg, reason);
    if (read) {
        // Two bolts of a line never stand on one spot.
        if (g.m > 1 && g.sv == 0)
            reason = Reason(QStringLiteral("sv is 0"), QStringLiteral("sv must be above 0 where m is above 1"));
        else if (g.n > 1 && g.sh == 0)
            reason = Reason(QStringLiteral("sh is 0"), QStringLiteral("sh must be above 0 where n is above 1"));
        else if (static_cast<long long>(g.m) * g.n > kMaxBolts)
            reason = Reason(QStringLiteral(u"m\u00D7n > 1E6"),
                            QStringLiteral(u"m \u00D7 n must be at most ")
                                + VbFormat::Format(static_cast<double>(kMaxBolts), u"#,##0")
                                + QStringLiteral(" bolts"));
        else if (!IsValidGroup(g))
            reason = Reason(QStringLiteral("too big"),
                            QStringLiteral(u"m \u00D7 sv or n \u00D7 sh is too large a number"));
        else {
            // `group` is written only here; every false return leaves it as it was.
            group = g;
            return true;
        }
    }
    if (why)
        *why = reason;
    return false;
}

BoltEntry WithValidResults(BoltEntry entry)
{
    BoltGroup group;
    NoGroupReason why;
    // A row with a blank input also lands here, with an empty brief, so its C and C' cells are
    // both emptied.
    if (!ReadBoltRow(entry.Texts, group, &why)) {
        entry.Texts[kTextC] = why.brief;
        entry.Texts[kTextCPrime].clear();
    }
    return entry;
}

QString BoltInputDataPath() { return RecordFile::DataFilePath(QStringLiteral("BoltInputData.dat")); }

bool EncodeBoltEntries(const BoltEntryList &entries, QByteArray &out)
{
    out.clear();
    // The 32-bit count is capped at the int32 maximum.
    if (entries.size() > std::numeric_limits<std::int32_t>::max())
        return false;
    // The header is the dimension count 1, the entry count and the lower bound 0, exactly what
    // DecodeBoltEntries requires.
    PutU16(out, 1);
    PutU32(out, static_cast<std::uint32_t>(entries.size()));
    PutU32(out, 0);
    for (const BoltEntry &entry : entries) {
        PutU16(out, static_cast<std::uint16_t>(entry.No));
        for (const QString &text : entry.Texts) {
            const QByteArray bytes = text.toLatin1();
            // On this failure `out` holds partial bytes; Write_BoltInputData then writes nothing.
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
    // Any byte after the last entry rejects the whole file.
    if (in.Left() != 0)
        return DecodeError::TrailingBytes;
    out = std::move(entries);
    return DecodeError::None;
}

ReadOutcome Read_BoltInputData(BoltEntryList &entries, const QString &path)
{
    // `entries` changes only when decoding succeeds.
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
    // An encoding failure is reported as a bad record without touching the file.
    if (!EncodeBoltEntries(entries, bytes))
        return {false, FileErrorText(RecordFile::kErrBadRecord, QStringLiteral("Entry too long for the file"))};
    return RecordFile::WriteFile(path, bytes);
}

} // namespace BoltFunctions
