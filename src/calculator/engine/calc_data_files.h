#pragma once
// The two files that keep the calculator's registers and statistics data between runs, in the
// per-user data folder, little-endian, no header:
//  - CalcMem.mem: the 100 registers in order, each an 8-byte double, a 16-bit byte count and the
//    description's bytes (so 1000 bytes when no register has a description);
//  - SdfInput.sdf: one tagged value, a 16-bit tag and its data: 0 empty (nothing), 5 a double
//    (8 bytes), 8 a text (16-bit byte count and the bytes), 0x200C a list (16-bit dimension count 1,
//    32-bit element count, 32-bit lower bound 0, then every element as a tagged value).
// Texts are Windows-1252 bytes, so that files of the earlier program still load.
//
// A file that cannot be decoded (cut short, a negative length, a count beyond its end, a list
// inside a list, an unknown tag, bytes after the content) is renamed aside with ".bad" and loads
// as empty registers or no data; saving replaces a file atomically.

#include "calculator/engine/calc_registers.h"
#include "calculator/engine/calc_value.h"
#include "platform/record_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Calc {

struct State;

QString CalcMemPath();
QString SdfInputPath();

// Windows-1252: a character the code page lacks is written as "?".
QByteArray EncodeWindows1252(const QString &text);
QString DecodeWindows1252(const QByteArray &bytes);

// The longest text a 16-bit signed byte count can announce; a longer one is cut to it.
inline constexpr int kMaxTextBytes = 32767;

// Tags of SdfInput.sdf.
inline constexpr std::uint16_t kTagEmpty = 0;
inline constexpr std::uint16_t kTagDouble = 5;
inline constexpr std::uint16_t kTagText = 8;
inline constexpr std::uint16_t kTagList = 0x200C;

QByteArray EncodeRegisters(const RegisterArray &registers);
RecordFile::DecodeError DecodeRegisters(const QByteArray &bytes, RegisterArray &out);

// False for what the layout cannot hold (a list inside a list, more elements than a 32-bit count).
bool EncodeData(const Value &data, QByteArray &out);
RecordFile::DecodeError DecodeData(const QByteArray &bytes, Value &out);

// Loading: the file's content, or empty registers / no data when there is no file, an empty one or
// a damaged one (renamed aside and reported in the outcome's message). A file that cannot be
// opened, or that is missing where it could not be made, is left alone, reported, and the
// registers or data keep what they held.
RecordFile::ReadOutcome LoadRegisters(RegisterArray &registers, const QString &path);
RecordFile::ReadOutcome LoadData(Value &data, const QString &path);

RecordFile::WriteOutcome SaveRegisters(const RegisterArray &registers, const QString &path);
RecordFile::WriteOutcome SaveData(const Value &data, const QString &path);

// The calculator's opening: the registers, then the statistics data, each on its own. The messages
// to show the user (one per file that was damaged or could not be read), in that order.
QStringList LoadCalculatorFiles(State &state);
// The calculator's close: the registers, then the statistics data, each on its own; the messages
// of the saves that failed.
QStringList SaveCalculatorFiles(const State &state);

// The title of the files' messages.
inline constexpr QStringView kFileMessageTitle = u"Warning:";

} // namespace Calc
