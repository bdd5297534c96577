// The registers and statistics files: their byte layouts, round trips, and damaged files, which
// load as empty and are kept aside under ".bad".
#include "calculator/engine/calc_data_files.h"

#include "../../common/file_bytes.h"
#include "../../common/file_failures.h"
#include "../../shapedata/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace Calc;
using RecordFile::DecodeError;
using RecordFile::ReadStatus;

// Builds the list value that the statistics file holds, with one number element per argument.
Value Data(std::initializer_list<double> values)
{
    ValueList items;
    for (const double v : values)
        items.emplace_back(v);
    return Value::List(std::move(items));
}

TEST(CalcDataFiles, TheStatisticsExampleIs32Bytes)
{
    QByteArray bytes;
    ASSERT_TRUE(EncodeData(Data({2, 4}), bytes));
    // Twelve header bytes, then two bytes before each element's eight value bytes: 12 + 2 × (2 +
    // 8) = 32.
    EXPECT_EQ(bytes, QByteArray::fromHex("0C20"
                                         "0100"
                                         "02000000"
                                         "00000000"
                                         "0500"
                                         "0000000000000040"
                                         "0500"
                                         "0000000000001040"));
    EXPECT_EQ(bytes.size(), 32);
    Value read;
    ASSERT_EQ(DecodeData(bytes, read), DecodeError::None);
    EXPECT_EQ(read, Data({2, 4}));
}

// Each case is encoded, compared with its bytes, then decoded back into a value of another kind.
TEST(CalcDataFiles, DataLayoutsOfEveryShape)
{
    struct Case {
        const char *name;
        Value value;
        const char *hex;
    } cases[] = {
        {"no value ever entered", Value(), "0000"},
        {"every value deleted", Value(u""), "08000000"},
        {"a number", Value(1.0), "0500000000000000F03F"},
        {"a text element", Value::List({Value(u"1/")}), "0C20010001000000000000000800020031 2F"},
        {"an empty element", Value::List({Value()}), "0C200100010000000000000000 00"},
        {"an empty list", Value::List(), "0C2001000000000000000000"},
    };
    for (const Case &c : cases) {
        QByteArray bytes;
        ASSERT_TRUE(EncodeData(c.value, bytes)) << c.name;
        // The spaces in the table's hex strings only group bytes for reading and are stripped
        // before comparing.
        EXPECT_EQ(bytes.toHex().toUpper(), QByteArray(c.hex).replace(' ', "")) << c.name;
        // Starting from a text value shows that decoding replaces what the target held, even when
        // the file holds no value.
        Value read(u"stale");
        ASSERT_EQ(DecodeData(bytes, read), DecodeError::None) << c.name;
        // The kind is checked on its own as well, so "no value ever entered" and "every value
        // deleted" cannot pass for each other.
        EXPECT_EQ(read.kind(), c.value.kind()) << c.name;
        EXPECT_EQ(read, c.value) << c.name;
    }
    QByteArray bytes;
    // Only numbers, texts and empty elements may sit in a list. A nested list makes encoding fail
    // rather than write a layout that cannot be read back.
    EXPECT_FALSE(EncodeData(Value::List({Value::List()}), bytes)) << "a list inside a list has no layout";
}

TEST(CalcDataFiles, RegistersRoundTripByteForByte)
{
    RegisterArray regs;
    regs[0] = {1.0 / 3.0, QStringLiteral("first line\r\nsecond line")};
    regs[42] = {-2.5e-300, QStringLiteral("€ 5 – café")};
    regs[99] = {1e308, {}};
    const QByteArray bytes = EncodeRegisters(regs);
    // Each register takes ten bytes with an empty description, so 100 × 10 = 1000. Register 0 adds
    // its 23 description bytes and register 42 its 10; register 99's description is empty.
    EXPECT_EQ(bytes.size(), 1000 + 23 + 10);
    // Windows-1252: the euro sign is 0x80, the en dash 0x96, é 0xE9; register 42 starts after
    // register 0 (10 + 23 bytes) and 41 registers without description.
    EXPECT_EQ(bytes.mid(443 + 8, 12), QByteArray::fromHex("0A00"
                                                          "802035209620636166E9"));
    RegisterArray read;
    ASSERT_EQ(DecodeRegisters(bytes, read), DecodeError::None);
    EXPECT_EQ(read, regs);
    // Re-encoding what was decoded gives the same bytes, so loading and saving an untouched file
    // changes nothing.
    EXPECT_EQ(EncodeRegisters(read), bytes);
}

TEST(CalcDataFiles, Windows1252Texts)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    // All 256 byte values are decoded, and re-encoding gives them back, so no byte is lost in a
    // round trip.
    const QString text = DecodeWindows1252(all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xB5], QChar(0x00B5));
    EXPECT_EQ(EncodeWindows1252(text), all);
    // Characters the code page lacks, one "?" each, also beyond the 16-bit plane.
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("σ₀ \U0001F600")), QByteArray("?? ?"));
}

TEST(CalcDataFiles, FirstRunAndSaving)
{
    QTemporaryDir dir;
    // The "data" subfolder does not exist yet, so the saves below must create it.
    const QString mem = dir.filePath(QStringLiteral("data/CalcMem.mem"));
    const QString sdf = dir.filePath(QStringLiteral("data/SdfInput.sdf"));
    RegisterArray regs;
    regs[3] = {7, QStringLiteral("stale")};
    Value data = Data({1});
    // A missing file clears what was held: the stale register and the one datum are both gone
    // afterwards.
    EXPECT_EQ(LoadRegisters(regs, mem).status, ReadStatus::NoFile);
    EXPECT_EQ(LoadData(data, sdf).status, ReadStatus::NoFile);
    EXPECT_EQ(regs, RegisterArray{});
    EXPECT_TRUE(data.isEmpty());
    EXPECT_FALSE(QFile::exists(mem)) << "loading creates no file";

    // The cleared state is still written, which creates the files.
    ASSERT_TRUE(SaveRegisters(regs, mem).written);
    ASSERT_TRUE(SaveData(data, sdf).written);
    // One hundred empty registers take 1000 zero bytes. The empty statistics value takes the
    // two-byte "no value" layout.
    EXPECT_EQ(ReadBytes(mem), QByteArray(1000, '\0'));
    EXPECT_EQ(ReadBytes(sdf), QByteArray(2, '\0'));

    regs[0] = {12.5, QStringLiteral("beam span")};
    data = Data({2, 4});
    ASSERT_TRUE(SaveRegisters(regs, mem).written);
    ASSERT_TRUE(SaveData(data, sdf).written);
    RegisterArray regsRead;
    Value dataRead;
    EXPECT_EQ(LoadRegisters(regsRead, mem).status, ReadStatus::Loaded);
    EXPECT_EQ(LoadData(dataRead, sdf).status, ReadStatus::Loaded);
    EXPECT_EQ(regsRead, regs);
    EXPECT_EQ(dataRead, data);
}

// A zero-length file is treated like a missing one. There is no message, the held values are
// cleared, and the file is not moved aside.
TEST(CalcDataFiles, EmptyFilesLoadAsNothingAndStay)
{
    QTemporaryDir dir;
    const QString mem = dir.filePath(QStringLiteral("CalcMem.mem"));
    const QString sdf = dir.filePath(QStringLiteral("SdfInput.sdf"));
    WriteBytes(mem, {});
    WriteBytes(sdf, {});
    RegisterArray regs;
    regs[0].Value = 3;
    Value data = Data({1});
    const RecordFile::ReadOutcome a = LoadRegisters(regs, mem);
    const RecordFile::ReadOutcome b = LoadData(data, sdf);
    EXPECT_EQ(a.status, ReadStatus::NoFile);
    EXPECT_EQ(b.status, ReadStatus::NoFile);
    EXPECT_TRUE(a.message.isEmpty() && b.message.isEmpty());
    EXPECT_EQ(regs, RegisterArray{});
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(QFile::exists(mem) && QFile::exists(sdf));
}

TEST(CalcDataFiles, DamagedDataFilesLoadAsNothingAndAreKeptAside)
{
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    QByteArray noise(300, '\0');
    for (char &b : noise)
        b = static_cast<char>(random() & 0xFF);
    // The noise starts like a list header, so decoding gets past the first check and fails deeper
    // in.
    noise[0] = '\x0C';
    noise[1] = '\x20';
    struct Case {
        const char *name;
        QByteArray bytes;
        // The error number expected at the start of the message: 62 where the bytes run out, and
        // 63 where they are present but malformed. Null for the noise, which may hit either.
        const char *number;
    } cases[] = {
        {"truncated in a value", QByteArray::fromHex("0C20010002000000000000000500000000000000"), "62"},
        {"one byte", QByteArray::fromHex("05"), "62"},
        {"a huge count", QByteArray::fromHex("0C200100FFFFFF7F000000000500"), "62"},
        {"a negative count", QByteArray::fromHex("0C200100FFFFFFFF00000000"), "63"},
        {"a nested list",
         QByteArray::fromHex("0C2001000100000000000000"
                             "0C2001000000000000000000"),
         "63"},
        {"two dimensions", QByteArray::fromHex("0C2002000100000000000000"), "63"},
        {"a lower bound of 1",
         QByteArray::fromHex("0C2001000100000001000000"
                             "0000"),
         "63"},
        {"a negative text length", QByteArray::fromHex("0800FFFF41"), "63"},
        {"an unknown tag", QByteArray::fromHex("0700"), "63"},
        {"bytes after the value", QByteArray::fromHex("000000"), "63"},
        {"random bytes", noise, nullptr},
    };
    for (const Case &c : cases) {
        // A fresh folder per case keeps the ".bad" name of one case from pushing the next onto a
        // numbered copy.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SdfInput.sdf"));
        WriteBytes(path, c.bytes);
        Value data = Data({1, 2});
        const RecordFile::ReadOutcome out = LoadData(data, path);
        EXPECT_EQ(out.status, ReadStatus::Damaged) << c.name;
        EXPECT_TRUE(data.isEmpty()) << c.name;
        // The damaged file is moved rather than copied: the original name is free afterwards and
        // the ".bad" file holds its exact bytes.
        EXPECT_FALSE(QFile::exists(path)) << c.name;
        EXPECT_EQ(ReadBytes(path + QStringLiteral(".bad")), c.bytes) << c.name;
        if (c.number) {
            EXPECT_TRUE(out.message.startsWith(QStringLiteral("Error No. %1:  ").arg(QLatin1String(c.number))))
                << c.name << ": " << out.message.toStdString();
        }
        EXPECT_TRUE(out.message.contains(QStringLiteral("SdfInput.sdf.bad"))) << c.name;
    }
}

TEST(CalcDataFiles, DamagedRegisterFilesLoadEmptyAndAreKeptAside)
{
    RegisterArray full;
    for (MemoryRegister &r : full)
        r = {1, QStringLiteral("d")};
    // Bytes 8 and 9 are the first register's description length, right after its eight value
    // bytes. Setting both to FF gives the negative length the case name describes.
    QByteArray negative = EncodeRegisters(RegisterArray{});
    negative[8] = '\xFF';
    negative[9] = '\xFF';
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"500 bytes: fifty registers", QByteArray(500, '\0')},
        {"cut in a description", EncodeRegisters(full).left(1050)},
        {"a negative description length", negative},
        {"a length beyond the end", QByteArray(8, '\0') + QByteArray::fromHex("FF7F")},
        {"bytes after the hundredth register", QByteArray(1001, '\0')},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("CalcMem.mem"));
        WriteBytes(path, c.bytes);
        // Starting from full registers shows that a damaged file clears every one of them.
        RegisterArray regs = full;
        EXPECT_EQ(LoadRegisters(regs, path).status, ReadStatus::Damaged) << c.name;
        EXPECT_EQ(regs, RegisterArray{}) << c.name;
        EXPECT_EQ(ReadBytes(path + QStringLiteral(".bad")), c.bytes) << c.name;
    }
}

TEST(CalcDataFiles, LongTextsAreCutToWhatTheCountHolds)
{
    RegisterArray regs;
    regs[0].Description = QString(40000, u'x');
    const QByteArray bytes = EncodeRegisters(regs);
    // The 40000 characters are cut to kMaxTextBytes. Each 'x' is one byte in the code page, so the
    // file is exactly 1000 + kMaxTextBytes bytes.
    EXPECT_EQ(bytes.size(), 1000 + kMaxTextBytes);
    RegisterArray read;
    ASSERT_EQ(DecodeRegisters(bytes, read), DecodeError::None);
    EXPECT_EQ(read[0].Description, QString(kMaxTextBytes, u'x'));
}

TEST(CalcDataFiles, AFailedSaveLeavesThePreviousFile)
{
    QTemporaryDir dir;
    // The folder cannot be made: a file stands in its place.
    WriteBytes(dir.filePath(QStringLiteral("blocked")), "x");
    // The save must create the "blocked" folder, but a file holds that name, so it fails with
    // error 75.
    const RecordFile::WriteOutcome out = SaveData(Data({1}), dir.filePath(QStringLiteral("blocked/SdfInput.sdf")));
    EXPECT_FALSE(out.written);
    EXPECT_TRUE(out.message.startsWith(QStringLiteral("Error No. 75:  ")));

    // A list inside a list is refused before anything is written.
    const QString path = dir.filePath(QStringLiteral("SdfInput.sdf"));
    ASSERT_TRUE(SaveData(Data({3}), path).written);
    const QByteArray before = ReadBytes(path);
    // The nested list is rejected during encoding, so the earlier file is never opened for
    // writing.
    EXPECT_FALSE(SaveData(Value::List({Value::List()}), path).written);
    EXPECT_EQ(ReadBytes(path), before);
}

// A save that failed at the disk emptied the file and reported nothing: both files keep every byte,
// and the message gives the system's reason.
TEST(CalcDataFiles, ASaveThatFailsAtTheDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString mem = dir.filePath(QStringLiteral("CalcMem.mem"));
    const QString sdf = dir.filePath(QStringLiteral("SdfInput.sdf"));
    RegisterArray regs;
    regs[3] = {2.5, QStringLiteral("span")};
    ASSERT_TRUE(SaveRegisters(regs, mem).written);
    ASSERT_TRUE(SaveData(Data({2, 4}), sdf).written);
    const QByteArray memBefore = ReadBytes(mem), sdfBefore = ReadBytes(sdf);
    regs[4] = {7, QStringLiteral("a longer description than before")};
    QStringList messages;
    {
        // While the limit is in scope, writing past 16 bytes fails with "File too large". Both new
        // contents exceed it: the registers need at least 1000 bytes and four data values need 12
        // + 4 × 10 = 52.
        const FileSizeLimit limit(16);
        messages << SaveRegisters(regs, mem).message << SaveData(Data({1, 2, 3, 4}), sdf).message;
    }
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Error No. 75:  File too large: ") + mem,
                                     QStringLiteral("Error No. 75:  File too large: ") + sdf}));
    // Both files must still hold the bytes from before the failed saves.
    EXPECT_EQ(ReadBytes(mem), memBefore);
    EXPECT_EQ(ReadBytes(sdf), sdfBefore);
}

// A close that could not save left only what the calculator holds: opening it again where the
// files cannot be made used to read them as missing and empty that too.
TEST(CalcDataFiles, MissingFilesThatCannotBeMadeKeepWhatIsHeld)
{
    QTemporaryDir dir;
    // The data folder cannot be made: a file stands in its place.
    WriteBytes(dir.filePath(QStringLiteral("blocked")), "x");
    RegisterArray regs;
    regs[0] = {7, QStringLiteral("kept")};
    Value data = Data({2, 4});
    const QString mem = dir.filePath(QStringLiteral("blocked/CalcMem.mem"));
    // The folder cannot be made, so the load reports Failed rather than NoFile. The held register
    // and data are left untouched instead of cleared.
    const RecordFile::ReadOutcome a = LoadRegisters(regs, mem);
    const RecordFile::ReadOutcome b = LoadData(data, dir.filePath(QStringLiteral("blocked/SdfInput.sdf")));
    EXPECT_EQ(a.status, ReadStatus::Failed);
    EXPECT_EQ(b.status, ReadStatus::Failed);
    // The reason is the one the close gives.
    EXPECT_EQ(a.message, QStringLiteral("Error No. 75:  Cannot make the folder ") + dir.filePath("blocked")
                             + QStringLiteral(" (File exists): ") + mem);
    // Loading and saving give the same reason, so the user sees one message for one cause.
    EXPECT_EQ(a.message, SaveRegisters(regs, mem).message);
    EXPECT_TRUE(b.message.endsWith(QStringLiteral("SdfInput.sdf")));
    EXPECT_EQ(regs[0], (MemoryRegister{7, QStringLiteral("kept")}));
    EXPECT_EQ(data, Data({2, 4}));
}

// Two damaged files that could not be moved aside (a folder without write access) gave two
// messages alike to the letter: neither said which file it was.
TEST(CalcDataFiles, DamagedFilesLeftInPlaceAreNamed)
{
    QTemporaryDir dir;
    const QString mem = dir.filePath(QStringLiteral("CalcMem.mem"));
    const QString sdf = dir.filePath(QStringLiteral("SdfInput.sdf"));
    // The statistics bytes declare one element and then end, so both files fail with error 62.
    const QByteArray memBytes(500, '\0'), sdfBytes = QByteArray::fromHex("0C2001000100");
    WriteBytes(mem, memBytes);
    WriteBytes(sdf, sdfBytes);
    // Every name a copy could take is taken (an administrator may rename in any folder), and
    // the folder takes no new names.
    for (const QString &path : {mem, sdf})
        for (int copy = 1; copy <= RecordFile::kMaxBadCopies; ++copy)
            WriteBytes(copy == 1 ? path + QStringLiteral(".bad") : QStringLiteral("%1.%2.bad").arg(path).arg(copy),
                       "x");
    const QFile::Permissions writable = QFile::permissions(dir.path());
    // Read and enter only: no file in the folder can be renamed or created.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    RegisterArray regs;
    regs[0] = {7, QStringLiteral("seven")};
    Value data = Data({2, 4});
    const RecordFile::ReadOutcome a = LoadRegisters(regs, mem);
    const RecordFile::ReadOutcome b = LoadData(data, sdf);
    // Restored before any check can fail, so the temporary folder can still be removed.
    QFile::setPermissions(dir.path(), writable);

    EXPECT_EQ(a.status, ReadStatus::Damaged);
    EXPECT_EQ(b.status, ReadStatus::Damaged);
    const QString leftAsItIs = QStringLiteral(" (the file could not be renamed and was left as it is)");
    EXPECT_EQ(a.message,
              QStringLiteral("Error No. 62:  Input past end of file: ") + QDir::toNativeSeparators(mem) + leftAsItIs);
    EXPECT_EQ(b.message,
              QStringLiteral("Error No. 62:  Input past end of file: ") + QDir::toNativeSeparators(sdf) + leftAsItIs);
    EXPECT_NE(a.message, b.message);
    EXPECT_EQ(ReadBytes(mem), memBytes);
    EXPECT_EQ(ReadBytes(sdf), sdfBytes);
    // A damaged file that stays in place still clears what was held.
    EXPECT_EQ(regs, RegisterArray{});
    EXPECT_TRUE(data.isEmpty());
}

TEST(CalcDataFiles, PathsAreInThePerUserDataFolder)
{
    EXPECT_TRUE(CalcMemPath().endsWith(QStringLiteral("/CalcMem.mem")));
    EXPECT_TRUE(SdfInputPath().endsWith(QStringLiteral("/SdfInput.sdf")));
    // Both names resolve through the shared data-file path helper, not a folder of their own.
    EXPECT_EQ(CalcMemPath(), RecordFile::DataFilePath(QStringLiteral("CalcMem.mem")));
}

} // namespace
