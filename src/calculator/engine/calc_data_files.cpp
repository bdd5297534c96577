/*
 * Carries the calculator's registers and statistics data to and from their two data files, as
 * Windows-1252 texts and tagged values. The Put and Read helpers mirror each other field for
 * field, so a layout change must touch both. Encoding builds bytes in memory, and RecordFile
 * writes them. Decoding runs through DecodeWhole, which hands the result over only when the whole
 * buffer matched the layout. LoadInto and the Load/Save pairs add the file handling, and
 * LoadCalculatorFiles and SaveCalculatorFiles run both files and gather their messages.
 */
#include "calculator/engine/calc_data_files.h"

#include "calculator/engine/calc_state.h"

#include <QFileInfo>

#include <limits>

namespace Calc {

namespace {

using RecordFile::ByteReader;
using RecordFile::DecodeError;

// Characters of the bytes 0x80 to 0x9F; the five bytes the code page leaves free keep their C1
// control characters, as the system maps them.
constexpr char16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 0x80 and from 0xA0 to 0xFF are the same code point. The 32 others are found by a
// reverse search of the table, e.g. U+20AC at index 0 gives 0x80. Because the free bytes keep
// their C1 code points in the table, such a character (U+0081) comes back as 0x81, and so every
// decoded byte encodes to itself.
char EncodeChar(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// 16-bit byte count and the bytes, cut to what the count can announce.
void PutText(QByteArray &out, const QString &text)
{
    // Each character becomes exactly one byte, so cutting at 32767 bytes keeps the first 32767
    // characters and never splits one.
    QByteArray bytes = EncodeWindows1252(text);
    if (bytes.size() > kMaxTextBytes)
        bytes.truncate(kMaxTextBytes);
    // The count is at most 32767, so ReadText's signed 16-bit read sees it as non-negative.
    RecordFile::PutU16(out, static_cast<std::uint16_t>(bytes.size()));
    out.append(bytes);
}

DecodeError ReadText(ByteReader &in, QString &text)
{
    std::int16_t length = 0;
    if (!in.I16(length))
        return DecodeError::Truncated;
    // A negative count can only come from a file this writer did not produce, since it never
    // writes more than 32767.
    if (length < 0)
        return DecodeError::BadHeader;
    QByteArray bytes;
    if (!in.Bytes(length, bytes))
        return DecodeError::Truncated;
    text = DecodeWindows1252(bytes);
    return DecodeError::None;
}

// Writes one tagged value into `out`. It returns false on a list inside a list or on more elements
// than a signed 32-bit count holds, and the bytes already appended are then left in `out`.
bool PutValue(QByteArray &out, const Value &value, bool inList)
{
    switch (value.kind()) {
    case Value::Kind::Empty:
        RecordFile::PutU16(out, kTagEmpty);
        return true;
    case Value::Kind::Number:
        RecordFile::PutU16(out, kTagDouble);
        RecordFile::PutF64(out, value.number());
        return true;
    case Value::Kind::Text:
        RecordFile::PutU16(out, kTagText);
        PutText(out, value.text());
        return true;
    case Value::Kind::List:
        break;
    }
    const ValueList &items = value.items();
    if (inList || items.size() > static_cast<size_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    RecordFile::PutU16(out, kTagList);
    // Dimension count 1 and lower bound 0 are the only header ReadValue accepts, so these
    // constants must stay in step with its check.
    RecordFile::PutU16(out, 1);
    RecordFile::PutU32(out, static_cast<std::uint32_t>(items.size()));
    RecordFile::PutU32(out, 0);
    for (const Value &item : items)
        if (!PutValue(out, item, true))
            return false;
    return true;
}

// Mirrors PutValue. `inList` is true for list elements, so a nested list tag is refused as
// BadHeader.
DecodeError ReadValue(ByteReader &in, Value &out, bool inList)
{
    std::uint16_t tag = 0;
    if (!in.U16(tag))
        return DecodeError::Truncated;
    switch (tag) {
    case kTagEmpty:
        out = Value();
        return DecodeError::None;
    case kTagDouble: {
        double v = 0.0;
        if (!in.F64(v))
            return DecodeError::Truncated;
        out = Value(v);
        return DecodeError::None;
    }
    case kTagText: {
        QString text;
        const DecodeError error = ReadText(in, text);
        if (error == DecodeError::None)
            out = Value(text);
        return error;
    }
    case kTagList:
        break;
    default:
        return DecodeError::BadHeader;
    }
    if (inList)
        return DecodeError::BadHeader;
    std::uint16_t dims = 0;
    std::int32_t count = 0, lower = 0;
    if (!in.U16(dims) || !in.I32(count) || !in.I32(lower))
        return DecodeError::Truncated;
    if (dims != 1 || count < 0 || lower != 0)
        return DecodeError::BadHeader;
    // Every element takes at least its tag: a count beyond that is beyond the file's end.
    if (count > in.Left() / 2)
        return DecodeError::Truncated;
    ValueList items;
    // The reserve is safe from a forged count, because the check above limits it to half the bytes
    // left.
    items.reserve(static_cast<size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        Value item;
        const DecodeError error = ReadValue(in, item, true);
        if (error != DecodeError::None)
            return error;
        items.push_back(std::move(item));
    }
    out = Value::List(std::move(items));
    return DecodeError::None;
}

// Decodes the whole of `bytes` with `read`; `out` changes only when every byte was of the layout.
template <class T, class Read>
DecodeError DecodeWhole(const QByteArray &bytes, T &out, Read read)
{
    ByteReader in(bytes);
    // Decoding into a fresh value keeps a half-read result away from `out` on any error.
    T value{};
    const DecodeError error = read(in, value);
    if (error != DecodeError::None)
        return error;
    // A buffer that decoded fine but has bytes left over, e.g. a second value after the first,
    // counts as damage too.
    if (in.Left() != 0)
        return DecodeError::TrailingBytes;
    out = std::move(value);
    return DecodeError::None;
}

} // namespace

QString CalcMemPath() { return RecordFile::DataFilePath(QStringLiteral("CalcMem.mem")); }

QString SdfInputPath() { return RecordFile::DataFilePath(QStringLiteral("SdfInput.sdf")); }

QByteArray EncodeWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit plane is one "?", not two.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        out.append(EncodeChar(text[i].unicode()));
    }
    return out;
}

QString DecodeWindows1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // For a byte outside 0x80 to 0x9F, the byte's value is the character (Latin-1), e.g. 0xE9
        // gives U+00E9.
        out.append(u >= 0x80 && u < 0xA0 ? QChar(kHighControls[u - 0x80]) : QChar(u));
    }
    return out;
}

QByteArray EncodeRegisters(const RegisterArray &registers)
{
    QByteArray out;
    // Ten bytes per register is the smallest record: an 8-byte double and a 2-byte count of an
    // empty description.
    out.reserve(kRegisterCount * 10);
    for (const MemoryRegister &reg : registers) {
        RecordFile::PutF64(out, reg.Value);
        PutText(out, reg.Description);
    }
    return out;
}

DecodeError DecodeRegisters(const QByteArray &bytes, RegisterArray &out)
{
    return DecodeWhole(bytes, out, [](ByteReader &in, RegisterArray &read) {
        // The array's fixed size decides how many records are read, so a shorter file is Truncated
        // and a longer one gets TrailingBytes from DecodeWhole.
        for (MemoryRegister &reg : read) {
            if (!in.F64(reg.Value))
                return DecodeError::Truncated;
            const DecodeError error = ReadText(in, reg.Description);
            if (error != DecodeError::None)
                return error;
        }
        return DecodeError::None;
    });
}

bool EncodeData(const Value &data, QByteArray &out)
{
    // Clearing first means that a successful return leaves only the encoded value in `out`.
    out.clear();
    return PutValue(out, data, false);
}

DecodeError DecodeData(const QByteArray &bytes, Value &out)
{
    return DecodeWhole(bytes, out, [](ByteReader &in, Value &read) { return ReadValue(in, read, false); });
}

namespace {

// Reads `target` from the file at `path`: no file, an empty one or a damaged one leaves it empty.
// A file that is missing where none could be made (a folder without write access) is reported and
// `target` keeps what it holds: what the last close could not save is not given up too.
template <class T, class Decode>
RecordFile::ReadOutcome LoadInto(T &target, const QString &path, Decode decode)
{
    if (const std::optional<QString> blocked = RecordFile::CreateBlocker(path))
        return {RecordFile::ReadStatus::Failed, RecordFile::AccessError(*blocked, path)};
    RecordFile::ReadOutcome outcome = RecordFile::ReadFile(
        path, [&target, &decode](const QByteArray &bytes) { return decode(bytes, target); });
    // A Failed status, such as an unreadable file, falls outside both cases, so `target` keeps
    // what it held.
    if (outcome.status == RecordFile::ReadStatus::NoFile || outcome.status == RecordFile::ReadStatus::Damaged)
        target = T{};
    return outcome;
}

} // namespace

RecordFile::ReadOutcome LoadRegisters(RegisterArray &registers, const QString &path)
{
    return LoadInto(registers, path, DecodeRegisters);
}

RecordFile::ReadOutcome LoadData(Value &data, const QString &path) { return LoadInto(data, path, DecodeData); }

RecordFile::WriteOutcome SaveRegisters(const RegisterArray &registers, const QString &path)
{
    return RecordFile::WriteFile(path, EncodeRegisters(registers));
}

RecordFile::WriteOutcome SaveData(const Value &data, const QString &path)
{
    QByteArray bytes;
    // A layout PutValue refuses is reported without calling WriteFile, so the file on disk stays
    // as it was.
    if (!EncodeData(data, bytes))
        return {false, RecordFile::ErrorText(RecordFile::kErrBadRecord, QStringLiteral("Bad record layout"))};
    return RecordFile::WriteFile(path, bytes);
}

QStringList LoadCalculatorFiles(State &state)
{
    QStringList messages;
    // The elements of a braced list are evaluated left to right, so the registers load before the
    // data, and both load whatever the first outcome was.
    for (const RecordFile::ReadOutcome &outcome :
         {LoadRegisters(state.Registers, CalcMemPath()), LoadData(state.StatisticsData, SdfInputPath())})
        if (!outcome.message.isEmpty())
            messages << outcome.message;
    return messages;
}

QStringList SaveCalculatorFiles(const State &state)
{
    QStringList messages;
    for (const RecordFile::WriteOutcome &outcome :
         {SaveRegisters(state.Registers, CalcMemPath()), SaveData(state.StatisticsData, SdfInputPath())})
        if (!outcome.written)
            messages << outcome.message;
    return messages;
}

} // namespace Calc
