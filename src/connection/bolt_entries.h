#pragma once
// Saved bolt grid rows and the file that keeps them between runs, BoltInputData.dat: one record of
// a 16-bit dimension count (1), a 32-bit entry count and a 32-bit lower bound (0), then the entries,
// each a signed 16-bit row number and eight texts written as a 16-bit byte length and single-byte
// characters. Little-endian, no padding, nothing after the last entry.

#include "connection/bolt_icr.h"
#include "platform/record_file.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace BoltFunctions {

// Columns 1 to 8 of the bolt grid: TextM, TextN, TextSv, TextSh, TextEx, TextAngle, TextC, TextCPrime.
inline constexpr int kEntryTexts = 8;

struct BoltEntry {
    std::int16_t No = 0; // grid row number, from 1
    std::array<QString, kEntryTexts> Texts;
    bool operator==(const BoltEntry &) const = default;
};

using BoltEntryList = std::vector<BoltEntry>;

// The texts of columns 1 to 6 of a grid row: m, n, sv, sh, ex and the load angle.
inline constexpr int kInputTexts = 6;
inline constexpr int kTextC = 6, kTextCPrime = 7;

// Why a row holding all six inputs has no coefficients: a few characters that fit its C cell, and the
// whole reason.
struct NoGroupReason {
    QString brief;    // "m below 1"
    QString sentence; // "No bolt group for these inputs (m must be 1 or more)"
};

// The group a row's input texts describe, read by their leading numbers (the counts to the nearest
// whole number, halves to even). False when a text is blank (`why` stays empty) or the group has no
// coefficients (`why` says which input is at fault): a count below 1 or beyond the engine's limits, a
// spacing of 0 between two bolts, a value that is negative or too large for a double.
bool ReadBoltRow(const std::array<QString, kEntryTexts> &texts, BoltGroup &group, NoGroupReason *why = nullptr);

// The entry as the grid shows it: a row whose inputs have no coefficients shows no C', and in place of
// C the brief reason (nothing when an input is blank).
BoltEntry WithValidResults(BoltEntry entry);

// The file's place: the per-user data folder (the program's folder is not writable when installed).
QString BoltInputDataPath();

// The byte layout alone. Encoding fails
// when a text does not fit a 16-bit length or the list a 32-bit count.
bool EncodeBoltEntries(const BoltEntryList &entries, QByteArray &out);
// Every count and length is checked against what is left of the bytes.
using RecordFile::DecodeError;
DecodeError DecodeBoltEntries(const QByteArray &bytes, BoltEntryList &out);

using RecordFile::ReadOutcome;
using RecordFile::ReadStatus;
using RecordFile::WriteOutcome;

// On any outcome but Loaded `entries` keeps what it held; a damaged file is renamed aside.
ReadOutcome Read_BoltInputData(BoltEntryList &entries, const QString &path);

// Replaces the file atomically: a failed write leaves the previous file as it was.
WriteOutcome Write_BoltInputData(const BoltEntryList &entries, const QString &path);

// "Error No. 62:  Input past end of file".
inline QString FileErrorText(int number, const QString &description)
{
    return RecordFile::ErrorText(number, description);
}

} // namespace BoltFunctions
