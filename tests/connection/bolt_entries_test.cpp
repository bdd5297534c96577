// The saved bolt entries file: its byte layout, the round trip, and damaged files kept aside.
#include "../common/file_bytes.h"
#include "connection/bolt_entries.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace BoltFunctions;

// Sets only No and Texts; an empty brace list leaves every text empty.
BoltEntry Entry(std::int16_t no, std::array<QString, kEntryTexts> texts)
{
    BoltEntry e;
    e.No = no;
    e.Texts = std::move(texts);
    return e;
}

TEST(BoltEntries, OneEmptyEntryIs28Bytes)
{
    QByteArray bytes;
    ASSERT_TRUE(EncodeBoltEntries({Entry(1, {})}, bytes));
    // Layout, as the damaged-file cases alter it: a 2-byte dimension count, a 4-byte entry count,
    // a 4-byte lower bound, then the entry's 2-byte No and 16 bytes that stay zero while its texts
    // are empty; numbers are little-endian, so 1 is 01 00.
    EXPECT_EQ(bytes, QByteArray::fromHex("0100"
                                         "01000000"
                                         "00000000"
                                         "0100"
                                         "0000000000000000"
                                         "0000000000000000"));
}

TEST(BoltEntries, RoundTripKeepsTextsUntouched)
{
    QTemporaryDir dir;
    // The sub folder does not exist yet, so the write must create it.
    const QString path = dir.filePath(QStringLiteral("sub/BoltInputData.dat"));
    const BoltEntryList entries = {
        Entry(3, {"6", "1", "3.000  ", "3.000  ", "6.000  ", "0.000  ", "3.553  ", "12,345.679  "}),
        Entry(7, {"", "", "", "", "", "15.000  ", "", ""}),
    };
    ASSERT_TRUE(Write_BoltInputData(entries, path).written);
    // Worked size: the first entry's texts take 1 + 1 + 5 × 7 + 12 = 49 bytes and the second's 8,
    // so 10 + 67 + 26 = 103 bytes.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // 10 + per entry 18 + its texts.
    EXPECT_EQ(f.size(), 10 + (18 + 1 + 1 + 5 * 7 + 12) + (18 + 8));
    f.close();
    BoltEntryList read;
    EXPECT_EQ(Read_BoltInputData(read, path).status, ReadStatus::Loaded);
    // The texts come back exactly, trailing spaces and thousands separator included.
    EXPECT_EQ(read, entries);
}

TEST(BoltEntries, MissingOrEmptyFileLoadsNothingSilently)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BoltInputData.dat"));
    // Prefilled, so the end check shows that a missing or zero-length file leaves the caller's
    // list untouched.
    BoltEntryList read = {Entry(2, {})};
    EXPECT_EQ(Read_BoltInputData(read, path).status, ReadStatus::NoFile);
    EXPECT_FALSE(QFile::exists(path)); // reading creates no file
    // A zero-length file counts as no file, not as a damaged one.
    WriteBytes(path, {});
    EXPECT_EQ(Read_BoltInputData(read, path).status, ReadStatus::NoFile);
    EXPECT_EQ(read.size(), 1u);
}

TEST(BoltEntries, DamagedFilesAreRenamedAsideAndReported)
{
    QByteArray good;
    ASSERT_TRUE(EncodeBoltEntries({Entry(1, {"2", "2", "3.000  ", "", "", "", "", ""})}, good));
    // Each case breaks one good encoded entry: cut short in the texts or the header, a count
    // beyond the bytes present, two dimensions, a lower bound of 1, or a byte past the last entry.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"truncated text", good.left(good.size() - 3)},
        {"truncated header", good.left(5)},
        {"count beyond the file", QByteArray::fromHex("0100"
                                                      "FFFFFF7F"
                                                      "00000000")
                                      + good.mid(10)},
        {"two dimensions", QByteArray::fromHex("0200") + good.mid(2)},
        {"lower bound 1", good.left(6) + QByteArray::fromHex("01000000") + good.mid(10)},
        {"bytes after the last entry", good + "x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so each copy takes the plain .bad name.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("BoltInputData.dat"));
        WriteBytes(path, c.bytes);
        BoltEntryList read;
        const ReadOutcome out = Read_BoltInputData(read, path);
        EXPECT_EQ(out.status, ReadStatus::Damaged);
        EXPECT_TRUE(out.message.startsWith(QStringLiteral("Error No. ")));
        // A damaged file loads no entries at all, not even a readable first part.
        EXPECT_TRUE(read.empty());
        EXPECT_FALSE(QFile::exists(path));
        // The damaged file has left its name and survives byte for byte as that name plus .bad.
        QFile aside(path + QStringLiteral(".bad"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), c.bytes); // never deleted because the read failed
    }
}

// A second damaged file once removed the first one's copy before taking its name.
TEST(BoltEntries, EveryDamagedFileKeepsACopyOfItsOwn)
{
    // Three reads on one name in one folder: each copy must find a free name, .bad, then .2.bad,
    // then .3.bad, and the message names the copy made.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BoltInputData.dat"));
    // Each is shorter than the 10-byte header, so every read is damaged.
    const QByteArray damaged[] = {"first", "second", "third"};
    const QString copies[] = {path + ".bad", path + ".2.bad", path + ".3.bad"};
    for (int i = 0; i < 3; ++i) {
        WriteBytes(path, damaged[i]);
        BoltEntryList read;
        const ReadOutcome out = Read_BoltInputData(read, path);
        EXPECT_EQ(out.status, ReadStatus::Damaged);
        EXPECT_TRUE(out.message.contains(QFileInfo(copies[i]).fileName())) << out.message.toStdString();
    }
    // Checked after all three reads, so a later read that removed an earlier copy fails here.
    for (int i = 0; i < 3; ++i) {
        QFile aside(copies[i]);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << i;
        EXPECT_EQ(aside.readAll(), damaged[i]);
    }
}

// A row without coefficients once showed blank results, leaving the user to guess why.
TEST(BoltEntries, RowsWithoutCoefficientsSayWhy)
{
    // For a row without a group, cell is the short text in C and sentence the full reason; both
    // stay empty for valid rows and for a blank input.
    const struct {
        const char *name;
        std::array<QString, kEntryTexts> texts;
        bool valid;
        const char *cell;     // C as the grid shows it when there is no group
        const char *sentence; // the whole reason
    } cases[] = {
        {"sound group", {"3", "2", "3.000  ", "3.000  ", "6.000  ", "0.000  ", "1.000  ", "2.000  "}, true, "", ""},
        {"one bolt at no spacing",
         {"1", "1", "0.000  ", "0.000  ", "6.000  ", "0.000  ", "0.000  ", "0.000  "},
         true,
         "",
         ""},
        {"one line at no spacing across",
         {"6", "1", "3.000  ", "0.000  ", "6.000  ", "0.000  ", "3.545  ", "x"},
         true,
         "",
         ""},
        {"an input blank", {"3", "2", "3.000  ", "", "6.000  ", "0.000  ", "1.000  ", "2.000  "}, false, "", ""},
        {"no bolt rows",
         {"0", "2", "3.000  ", "3.000  ", "6.000  ", "0.000  ", "1.000  ", "2.000  "},
         false,
         "m below 1",
         "No bolt group for these inputs (m must be 1 or more)"},
        {"count rounds to 0",
         {"3", "0.4", "3.000  ", "3.000  ", "6.000  ", "0.000  ", "1.000  ", "2.000  "},
         false,
         "n below 1",
         "No bolt group for these inputs (n must be 1 or more)"},
        {"count beyond 16 bits",
         {"99999", "2", "3.000  ", "3.000  ", "6.000  ", "0.000  ", "1", "2"},
         false,
         "m > 32,767",
         "No bolt group for these inputs (m must be at most 32,767)"},
        {"more bolts than the engine takes",
         {"1001", "1000", "3.000  ", "3.000  ", "6.000  ", "0.000  ", "1", "2"},
         false,
         "m\u00D7n > 1E6",
         "No bolt group for these inputs (m \u00D7 n must be at most 1,000,000 bolts)"},
        {"bolts on one spot",
         {"3", "2", "0.000  ", "3.000  ", "6.000  ", "0.000  ", "1.000  ", "2.000  "},
         false,
         "sv is 0",
         "No bolt group for these inputs (sv must be above 0 where m is above 1)"},
        {"bolts on one spot across",
         {"3", "2", "3.000  ", "0.000  ", "6.000  ", "0.000  ", "1.000  ", "2.000  "},
         false,
         "sh is 0",
         "No bolt group for these inputs (sh must be above 0 where n is above 1)"},
        {"negative spacing",
         {"3", "2", "-3", "3.000  ", "6.000  ", "0.000  ", "1.000  ", "2.000  "},
         false,
         "sv below 0",
         "No bolt group for these inputs (sv must not be negative)"},
        {"too large for a double",
         {"3", "2", "3", "3.000  ", "1" + QString(400, '0'), "0.000  ", "1", "2"},
         false,
         "ex too big",
         "No bolt group for these inputs (ex is too large a number)"},
        {"an angle too large for a double",
         {"3", "2", "3", "3.000  ", "6.000  ", "1" + QString(400, '0'), "1", "2"},
         false,
         "\u00D8 too big",
         "No bolt group for these inputs (\u00D8 is too large a number)"},
        {"a group whose size is no number",
         {"3", "2", "1e300", "3.000  ", "6.000  ", "0.000  ", "1", "2"},
         false,
         "too big",
         "No bolt group for these inputs (m \u00D7 sv or n \u00D7 sh is too large a number)"},
    };
    // Worked cases: n of 0.4 rounds to 0; 99999 rows pass 32,767; 1001 × 1000 = 1,001,000 bolts is
    // over the 1,000,000 limit though each count is not; 1 followed by 400 zeros is beyond a
    // double's range; an m or n of 1 allows zero spacing in that direction.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BoltEntry e = Entry(1, c.texts);
        BoltGroup group;
        NoGroupReason why;
        // Only the texts decide; the No given to Entry plays no part.
        EXPECT_EQ(ReadBoltRow(e.Texts, group, &why), c.valid);
        EXPECT_EQ(why.sentence, QString::fromUtf8(c.sentence));
        // A valid row keeps its C and C′ texts as entered; one without a group shows the short
        // reason in C and a blank C′.
        const BoltEntry shown = WithValidResults(e);
        EXPECT_EQ(shown.Texts[kTextC], c.valid ? c.texts[kTextC] : QString::fromUtf8(c.cell));
        EXPECT_EQ(shown.Texts[kTextCPrime], c.valid ? c.texts[kTextCPrime] : QString());
    }
}

TEST(BoltEntries, ErrorText)
{
    // Number, colon, two spaces, message; the damaged-file checks rely on the Error No. prefix.
    EXPECT_EQ(FileErrorText(62, QStringLiteral("Input past end of file")),
              QStringLiteral("Error No. 62:  Input past end of file"));
}

} // namespace
