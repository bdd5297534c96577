// The settings store: texts by application name, section and key, kept in a private folder.
#include "../common/disk_calls.h"
#include "../common/file_bytes.h"
#include "../common/file_failures.h"
#include "../common/nfs_locks.h"
#include "platform/ini_text.h"
#include "platform/record_file.h"
#include "platform/settings.h"
#include "private_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file as it lies on the disk, not as any reader in this process holds it.
QByteArray OnDisk(const QString &appName)
{
    QFile f(Settings::FileFor(appName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An application object for one test; the other tests of this program run without one.
class Application {
public:
    Application() : app_(std::make_unique<QCoreApplication>(argc_, argv_)) {}
    QCoreApplication &operator*() const { return *app_; }
    void End() { app_.reset(); }

private:
    char name_[14] = "settings_test";
    char *argv_[2] = {name_, nullptr};
    int argc_ = 1;
    std::unique_ptr<QCoreApplication> app_;
};

class SettingsTest : public ::testing::Test {
protected:
    PrivateSettings store_;
};

TEST_F(SettingsTest, KeyNeverWrittenReadsAsTheDefault)
{
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType", "0"), "0");
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "fValue3"), QString());
}

TEST_F(SettingsTest, SavedTextReadsBackExactly)
{
    const QString texts[] = {"17",
                             "-1",
                             "12.5",
                             "x",
                             "",
                             "  two blanks  ",
                             "a=b;c",
                             "@Variant(0)",
                             "line\nfeed",
                             "a, b",
                             "\"quoted\"",
                             "back\\slash",
                             "tab\there",
                             QString("\x01") + "1f",
                             "@",
                             "@@",
                             " leading",
                             "trailing ",
                             "Grüße € 😀",
                             QString("nul") + QChar(0) + "12",
                             "[section]",
                             "; not a comment",
                             "\\x41",
                             QString(QChar(0xFEFF)) + "after a byte order mark",
                             "a" + QString(QChar(0xFEFF)) + "b",
                             QString(QChar(0xD800)) + "lone surrogate",
                             "lone at the end" + QString(QChar(0xDC00))};
    for (const QString &text : texts) {
        SaveSetting("Girderix", "GirderixSetting", "Key", text);
        EXPECT_FALSE(Settings::WritePending()) << text.toStdString(); // written, not only held
        EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "Key", "default"), text) << text.toStdString();
    }
}

TEST_F(SettingsTest, ApplicationNamesAndSectionsAreKeptApart)
{
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
    SaveSetting("unwanted instance", "GirderixSetting", "ShapeType", "-1");
    SaveSetting("Girderix", "SciCalcSetting", "ShapeType", "9");
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType"), "3");
    EXPECT_EQ(GetSetting("unwanted instance", "GirderixSetting", "ShapeType"), "-1");
    EXPECT_EQ(GetSetting("Girderix", "SciCalcSetting", "ShapeType"), "9");
}

TEST_F(SettingsTest, AFolderPathServesAsApplicationName)
{
    // The calculator stores under the program folder's path.
    const QString app = "/opt/girderix/bin";
    SaveSetting(app, "Setting", "ReadOut", "1");
    EXPECT_EQ(GetSetting(app, "Setting", "ReadOut"), "1");
    EXPECT_EQ(GetSetting("/opt/girderix", "Setting", "ReadOut", "none"), "none");
    EXPECT_EQ(QFileInfo(Settings::FileFor(app)).dir(), QFileInfo(Settings::FileFor("Girderix")).dir());
}

TEST_F(SettingsTest, SlashesInSectionsAndKeysDoNotNest)
{
    SaveSetting("Girderix", "a/b", "c", "1");
    SaveSetting("Girderix", "a", "b/c", "2");
    EXPECT_EQ(GetSetting("Girderix", "a/b", "c"), "1");
    EXPECT_EQ(GetSetting("Girderix", "a", "b/c"), "2");
}

// A section named General in any case is a section of its own, not the names without one; one with
// other capitals came back as "General".
TEST_F(SettingsTest, SectionsNamedGeneralKeepTheirNames)
{
    for (const char *section : {"General", "general", "GenerAl"})
        SaveSetting("Girderix", section, "Key", section);
    EXPECT_FALSE(Settings::WritePending()); // each written
    for (const char *section : {"General", "general", "GenerAl"})
        EXPECT_EQ(GetSetting("Girderix", section, "Key"), section);
    EXPECT_EQ(GetSetting("Girderix", "", "Key", "none"), "none");
}

TEST_F(SettingsTest, FilesLieInThePrivateFolderOnly)
{
    SaveSetting("Girderix", "GirderixSetting", "ReadOutLoud", "1");
    const QString file = Settings::FileFor("Girderix");
    EXPECT_TRUE(file.startsWith(store_.Path())) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(file));
}

// Without an application there is no event loop to write later: each save is written at once.
TEST_F(SettingsTest, WithoutAnApplicationEachSaveIsWrittenAtOnce)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    const int before = Settings::FileWrites();
    SaveSetting("Girderix", "GirderixSetting", "fValue3", "12.5");
    EXPECT_EQ(Settings::FileWrites(), before + 1);
    EXPECT_FALSE(Settings::WritePending());
    EXPECT_TRUE(OnDisk("Girderix").contains("fValue3=12.5"));
}

// In the program a burst of changes is held: reads see each change at once, the file gets none of
// them until the flush, which writes each file once, the calculator's folder-path name included.
TEST_F(SettingsTest, ABurstIsHeldAndTheFlushWritesEachFileOnce)
{
    Application app;
    const QString calculator = "/opt/girderix/bin";
    const int before = Settings::FileWrites();
    for (int i = 1; i <= 40; ++i) {
        SaveSetting("Girderix", "GirderixSetting", "CFactor10", QString::number(i));
        SaveSetting(calculator, "Setting", "MemoryIn", QString::number(-i));
        ASSERT_EQ(GetSetting("Girderix", "GirderixSetting", "CFactor10"), QString::number(i));
        ASSERT_EQ(GetSetting(calculator, "Setting", "MemoryIn"), QString::number(-i));
    }
    EXPECT_EQ(Settings::FileWrites(), before);
    EXPECT_TRUE(Settings::WritePending());
    EXPECT_FALSE(OnDisk("Girderix").contains("CFactor10"));
    EXPECT_FALSE(QFileInfo::exists(Settings::FileFor(calculator)));

    Settings::Flush();
    EXPECT_EQ(Settings::FileWrites(), before + 2);
    EXPECT_FALSE(Settings::WritePending());
    EXPECT_TRUE(Settings::NextWrite().isForever());
    EXPECT_TRUE(OnDisk("Girderix").contains("CFactor10=40"));
    EXPECT_TRUE(OnDisk(calculator).contains("MemoryIn=-40"));
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "CFactor10"), "40");
    Settings::Flush(); // nothing held: nothing written
    EXPECT_EQ(Settings::FileWrites(), before + 2);
}

// The first change of a quiet store sets when the write falls due, at most a second later; the
// changes that keep coming do not put it off, so a crash loses at most that second.
TEST_F(SettingsTest, ChangesThatKeepComingDoNotPutTheWriteOff)
{
    Application app;
    EXPECT_EQ(Settings::WriteDelay(), std::chrono::seconds(1));
    EXPECT_TRUE(Settings::NextWrite().isForever());
    SaveSetting("Girderix", "GirderixSetting", "BeamSpan10", "1");
    const QDeadlineTimer due = Settings::NextWrite();
    EXPECT_FALSE(due.isForever());
    EXPECT_LE(due.remainingTime(), 1000);
    for (int i = 2; i <= 40; ++i)
        SaveSetting("Girderix", "GirderixSetting", "BeamSpan10", QString::number(i));
    EXPECT_EQ(Settings::NextWrite().deadlineNSecs(), due.deadlineNSecs());
    Settings::Flush();
    SaveSetting("Girderix", "GirderixSetting", "BeamSpan10", "41"); // the next change sets a new one
    EXPECT_FALSE(Settings::NextWrite().isForever());
    EXPECT_GE(Settings::NextWrite().deadlineNSecs(), due.deadlineNSecs());
}

// The timed write runs on the event loop; the test shortens the delay instead of waiting a second.
TEST_F(SettingsTest, TheEventLoopRunsTheTimedWrite)
{
    Application app;
    const std::chrono::milliseconds delay = Settings::WriteDelay();
    Settings::SetWriteDelay(std::chrono::milliseconds(0));
    const int before = Settings::FileWrites();
    SaveSetting("Girderix", "GirderixSetting", "WeldView", "7");
    EXPECT_EQ(Settings::FileWrites(), before);
    const QDeadlineTimer hang(60000); // a bound against a hang only
    while (Settings::WritePending() && !hang.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    Settings::SetWriteDelay(delay);
    EXPECT_EQ(Settings::FileWrites(), before + 1);
    EXPECT_TRUE(OnDisk("Girderix").contains("WeldView=7"));
}

// A normal end loses nothing: the application's quit, and its destruction, write what is held.
TEST_F(SettingsTest, TheApplicationsEndWritesWhatIsHeld)
{
    Application app;
    SaveSetting("Girderix", "GirderixSetting", "cFlexRows", "20");
    QTimer::singleShot(0, &*app, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_FALSE(Settings::WritePending());
    EXPECT_TRUE(OnDisk("Girderix").contains("cFlexRows=20"));

    SaveSetting("Girderix", "GirderixSetting", "cFlexRows", "21");
    EXPECT_FALSE(OnDisk("Girderix").contains("cFlexRows=21"));
    app.End();
    EXPECT_FALSE(Settings::WritePending());
    EXPECT_TRUE(OnDisk("Girderix").contains("cFlexRows=21"));
}

// A text saved again as it stands (the close's choices, a box that loses the focus) costs no write.
TEST_F(SettingsTest, ATextSavedAgainUnchangedIsNotWrittenAgain)
{
    Application app;
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
    Settings::Flush();
    const int before = Settings::FileWrites();
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
    EXPECT_FALSE(Settings::WritePending());
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "4");
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3"); // back to the file's text: still held
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType"), "3");
    Settings::Flush();
    EXPECT_EQ(Settings::FileWrites(), before + 1);
    EXPECT_TRUE(OnDisk("Girderix").contains("ShapeType=3"));
}

// A file that cannot be written keeps its texts: reads go on seeing them, a later flush writes them.
TEST_F(SettingsTest, AFailedWriteKeepsTheTexts)
{
    Application app;
    const QString file = Settings::FileFor("Girderix");
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the file should be
    SaveSetting("Girderix", "GirderixSetting", "WeldStrip", "3");
    Settings::Flush();
    EXPECT_TRUE(Settings::WritePending());
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "WeldStrip"), "3");
    ASSERT_TRUE(QDir().rmdir(file));
    Settings::Flush();
    EXPECT_FALSE(Settings::WritePending());
    EXPECT_TRUE(OnDisk("Girderix").contains("WeldStrip=3"));
}

// The names in the settings folder, scratch files included.
QStringList FolderEntries()
{
    return QFileInfo(Settings::FileFor("Girderix")).dir().entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// What the folder holds after a write: the lock file every copy takes and the settings file.
QStringList WrittenFolder() { return {RecordFile::kLockFileName, QFileInfo(Settings::FileFor("Girderix")).fileName()}; }

// A write that failed at the disk emptied the settings file, every setting lost without a word:
// the last bytes failed when they left the buffer, and that was reported as success. Whether the
// first bytes of the new file fail or its last, the file keeps its bytes, the texts stay held and
// readable, and the next flush with room writes them.
TEST_F(SettingsTest, AWriteThatFailsAtTheDiskKeepsTheOldFile)
{
    Application app;
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
    SaveSetting("Girderix", "GirderixSetting", "BeamSpan10", "20");
    Settings::Flush();
    const QByteArray before = OnDisk("Girderix");
    ASSERT_FALSE(before.isEmpty());
    const struct {
        const char *name;
        rlim_t limit;
    } cases[] = {{"the first bytes fail", 8}, {"the last bytes fail", rlim_t(before.size())}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SaveSetting("Girderix", "GirderixSetting", "ShapeType", QStringLiteral("a text longer than the one before"));
        {
            const FileSizeLimit limit(c.limit);
            Settings::Flush();
        }
        EXPECT_EQ(OnDisk("Girderix"), before);
        EXPECT_EQ(FolderEntries(), WrittenFolder());
        EXPECT_TRUE(Settings::WritePending());
        EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType"), "a text longer than the one before");
        Settings::Flush();
        EXPECT_FALSE(Settings::WritePending());
        EXPECT_TRUE(OnDisk("Girderix").contains("ShapeType=a text longer than the one before"));
        EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "BeamSpan10"), "20");
        SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
        Settings::Flush();
    }
}

TEST_F(SettingsTest, AFullDiskKeepsTheOldFile)
{
    Application app;
    const FullDisk disk(store_.Path(), "256k");
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why();
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
    Settings::Flush();
    const QByteArray before = OnDisk("Girderix");
    // Room for one page, and a new text that needs two.
    disk.Fill(4096);
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", QString(6000, u's'));
    Settings::Flush();
    EXPECT_EQ(OnDisk("Girderix"), before);
    EXPECT_TRUE(Settings::WritePending());
    EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType"), QString(6000, u's'));
    EXPECT_EQ(FolderEntries(), WrittenFolder());
}

// A text written back to back with another of the same length is read as written: the reader does
// not take the new file for the one it read before.
TEST_F(SettingsTest, TextsOfTheSameLengthWrittenInARowReadBack)
{
    Application app;
    for (int i = 0; i < 50; ++i) {
        const QString text = QString::number(i % 10);
        SaveSetting("Girderix", "GirderixSetting", "ShapeType", text);
        Settings::Flush();
        ASSERT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType"), text);
    }
}

namespace {

// Two writes of one size within one second, on a file system that keeps whole seconds: the second
// read back, and later writes made. Qt keeps what it read of a file by its size and time, and the new
// file's time (the old one's and a millisecond) lost its millisecond there: the program read the
// first write's values while the file held the second's, the check before each later write compared
// against them, and every later write of the session was refused, its texts lost at the quit. With
// `setBack`, the file system is played by setting each new file's time back to the first's whole
// second.
void WritesWithinASecondReadBack(bool setBack)
{
    const QString file = Settings::FileFor("Girderix");
    const QByteArray path = QFile::encodeName(file);
    bool withinASecond = false;
    // Two writes straddle a second's turn at times: then again.
    for (int attempt = 0; attempt < 10 && !withinASecond; ++attempt) {
        SCOPED_TRACE(attempt);
        const QString key = QStringLiteral("Span%1").arg(attempt);
        SaveSetting("Girderix", "GirderixSetting", key, "1");
        struct stat first {};
        ASSERT_EQ(::stat(path.constData(), &first), 0);
        const timespec whole[2] = {{first.st_mtim.tv_sec, 0}, {first.st_mtim.tv_sec, 0}};
        if (setBack) {
            ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), whole, 0), 0);
        }
        EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", key), "1");
        SaveSetting("Girderix", "GirderixSetting", key, "0");
        ASSERT_FALSE(Settings::WritePending());
        if (setBack) {
            ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), whole, 0), 0);
        }
        struct stat second {};
        ASSERT_EQ(::stat(path.constData(), &second), 0);
        withinASecond = second.st_mtim.tv_sec == first.st_mtim.tv_sec && second.st_mtim.tv_nsec == 0;
        EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", key), "0");
    }
    EXPECT_TRUE(withinASecond);
    for (int later = 0; later < 5; ++later) {
        SaveSetting("Girderix", "GirderixSetting", "ShapeType", QString::number(later));
        EXPECT_FALSE(Settings::WritePending()) << later;
        EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType"), QString::number(later));
    }
    const std::optional<IniText::Reading> onDisk = IniText::Read(file);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->at("GirderixSetting/ShapeType"), "4");
    EXPECT_EQ(onDisk->at("GirderixSetting/Span0"), "0");
}

} // namespace

TEST_F(SettingsTest, WritesWithinASecondReadBackWhereTimesAreWholeSeconds)
{
    const WholeSecondDisk disk(store_.Path());
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why();
    WritesWithinASecondReadBack(false);
}

TEST_F(SettingsTest, WritesWithinASecondReadBackWhereTimesAreSetBack) { WritesWithinASecondReadBack(true); }

// Each write flushed the disk three times: Qt's lock file, its temporary copy and the new file. Only
// the new file that takes the old one's place is flushed, and then its folder.
TEST_F(SettingsTest, AWriteFlushesTheNewFileAndItsFolderOnly)
{
    Application app;
    for (int i = 1; i <= 3; ++i) {
        SaveSetting("Girderix", "GirderixSetting", "CFactor10", QString::number(i));
        DiskCalls::Start();
        Settings::Flush();
        const std::vector<DiskCalls::Call> calls = DiskCalls::Stop();
        const auto flushes = std::count_if(calls.begin(), calls.end(),
                                           [](const DiskCalls::Call &c) { return c.kind == DiskCalls::Call::Flush; });
        EXPECT_EQ(flushes, 2);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().path.toStdString(),
                  QFileInfo(QFileInfo(Settings::FileFor("Girderix")).absolutePath()).canonicalFilePath().toStdString());
    }
}

// The file is laid out anew at each write: every text Qt read in it before stays as Qt reads it, of
// whatever kind a hand-made file gives it, and only the text saved changes.
TEST_F(SettingsTest, AWriteKeepsEveryOtherTextAsQtReadsIt)
{
    Application app;
    const QString file = Settings::FileFor("Girderix");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; written by hand\n"
                "top=level\n"
                "[%General]\n"
                "key=in a section named General\n"
                "[Other]\n"
                "list=a, b , c\n"
                "quoted=\"x, y\"\n"
                "bytes=@ByteArray(\\x1\\x2\\xff)\n"
                "rect=@Rect(1 2 3 4)\n"
                "size=@Size(5 6)\n"
                "point=@Point(-7 8)\n"
                "invalid=@Invalid()\n"
                "at=@@at\n"
                "unicode=Gr\xc3\xbc\xc3\x9f\xe2\x82\xac\n"
                "%U00E9t%E9=accents in the key\n"
                "sub\\key=a nested key\n"
                "spaced=\"  two blanks  \"\n"
                "escapes=tab\\there\\n\n"
                "[GirderixSetting]\n"
                "ShapeType=1\n");
    }
    std::map<QString, QVariant> before;
    {
        const QSettings read(file, QSettings::IniFormat);
        for (const QString &key : read.allKeys())
            before[key] = read.value(key);
    }
    ASSERT_EQ(before.size(), 16u);
    ASSERT_EQ(before["Other/list"], QStringList({"a", "b", "c"}));
    ASSERT_EQ(before["Other/rect"], QRect(1, 2, 3, 4));
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "2");
    Settings::Flush();
    ASSERT_FALSE(Settings::WritePending());
    before["GirderixSetting/ShapeType"] = QStringLiteral("2");
    const QSettings after(file, QSettings::IniFormat);
    EXPECT_EQ(after.allKeys().size(), qsizetype(before.size()));
    for (const auto &[key, value] : before)
        EXPECT_EQ(after.value(key), value) << key.toStdString();
}

} // namespace

namespace {

// A file of about a megabyte, as a user's long-kept settings with a later version's keys might be.
QByteArray LargeFile()
{
    QByteArray file = "[Later]\n";
    for (int i = 0; file.size() < 1 << 20; ++i)
        file += "Key" + QByteArray::number(i) + "=a value a later version keeps, " + QByteArray::number(i) + "\n";
    return file;
}

} // namespace

// A file the user edited by hand gets the program's text, and every other byte stays. Values that no
// writer gives back as Qt reads them, and keys Qt lists but cannot look up, made every write fail its
// check, for as long as the file held them; comments were dropped.
TEST_F(SettingsTest, AWriteIntoAHandEditedFileChangesTheProgramsTextOnly)
{
    const QByteArray added = "\n[GirderixSetting]\nShapeType=2\n";
    const struct {
        const char *name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"a zero-width no-break space in a value",
         "[User]\nzw=a\xEF\xBB\xBF"
         "b\n",
         {}},
        {"a lone surrogate", "[User]\ns=\\xd800\n", {}},
        {"a list with a null character in an item", "[User]\nl=a, b\\0c\n", {}},
        {"a NaN", "[User]\nn=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n", {}},
        {"a list of no item", "[User]\nv=@Variant(\\0\\0\\0\\t\\0\\0\\0\\0)\n", {}},
        {"a list of one item", "[User]\nv=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)\n", {}},
        {"keys Qt lists but cannot look up", "[User]\n=value\n\\a=2\nb\\\\c=3\n", {}},
        {"a file Qt cannot parse",
         QByteArray("\x01\x02 \xff\xfe") + QByteArray(1, '\0') + "garbage\n[unclosed\nno equals sign\n",
         {}},
        {"a section named general in other capitals", "[GENERAL]\ng=1\n[%general]\nq=1\n", {}},
        {"a quote left open at the end", "[User]\nq=\"open", "[User]\nq=\"open\"\n" + added},
        {"an empty file", "", "[GirderixSetting]\nShapeType=2\n"},
        {"a large file", LargeFile(), {}},
        {"comments, blank lines and blanks around the value",
         "; written by hand\n\n[GirderixSetting]\n; the shape\nShapeType = 1 ; was 1\n\n; more\n[Later]\nNewer=x\n",
         "; written by hand\n\n[GirderixSetting]\n; the shape\nShapeType = 2 ; was 1\n\n; more\n[Later]\nNewer=x\n"},
        {"a byte order mark and CRLF", "\xEF\xBB\xBF[GirderixSetting]\r\nShapeType=1\r\nOther=3\r\n",
         "\xEF\xBB\xBF[GirderixSetting]\r\nShapeType=2\r\nOther=3\r\n"},
        {"duplicate keys", "[GirderixSetting]\nShapeType=1\nShapeType=5\n",
         "[GirderixSetting]\nShapeType=2\nShapeType=2\n"},
        {"the section without the key, a comment before the next",
         "top=1\n[GirderixSetting]\nOther=1\n\n; next\n[X]\ny=1\n",
         "top=1\n[GirderixSetting]\nOther=1\nShapeType=2\n\n; next\n[X]\ny=1\n"},
        {"no break at the end", "[GirderixSetting]\nOther=@Rect(1 2 3 4)",
         "[GirderixSetting]\nOther=@Rect(1 2 3 4)\nShapeType=2\n"},
        {"the section twice", "[GirderixSetting]\nA=1\n[X]\nx=1\n[GirderixSetting]\nB=1\n",
         "[GirderixSetting]\nA=1\n[X]\nx=1\n[GirderixSetting]\nB=1\nShapeType=2\n"},
    };
    const QString file = Settings::FileFor("Girderix");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        WriteBytes(file, c.before);
        const std::optional<IniText::Reading> before = IniText::Read(file);
        ASSERT_TRUE(before);
        SaveSetting("Girderix", "GirderixSetting", "ShapeType", "2");
        EXPECT_FALSE(Settings::WritePending());
        const QByteArray expected = c.after.isNull() ? c.before + added : c.after;
        EXPECT_EQ(OnDisk("Girderix"), expected);
        EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType"), "2");
        // Every other key reads as it did, whatever Qt gives for it.
        const std::optional<IniText::Reading> after = IniText::Read(file);
        ASSERT_TRUE(after);
        EXPECT_TRUE(IniText::Keeps(*before, *after, {{"GirderixSetting/ShapeType", "2"}}));
        SaveSetting("Girderix", "GirderixSetting", "ShapeType", "1"); // the next row's write changes it again
        ASSERT_TRUE(QFile::remove(file));
    }
}

namespace {

// Holds the settings folder's lock as another copy's write does.
class AnotherCopysWrite {
public:
    explicit AnotherCopysWrite(const QString &folder) : lock_(folder, std::chrono::milliseconds(0)) {}
    bool Holds() const { return lock_.Held(); }

private:
    RecordFile::FolderLock lock_;
};

} // namespace

// While another copy writes the settings folder a write waits for it; one that cannot have the folder
// in time keeps its texts held, and the next flush writes them.
TEST_F(SettingsTest, AWriteThatMeetsAnotherCopysWriteTriesAgain)
{
    Application app;
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
    Settings::Flush();
    {
        const AnotherCopysWrite other(QFileInfo(Settings::FileFor("Girderix")).absolutePath());
        ASSERT_TRUE(other.Holds());
        SaveSetting("Girderix", "GirderixSetting", "ShapeType", "4");
        Settings::Flush();
        EXPECT_TRUE(Settings::WritePending());
        EXPECT_EQ(GetSetting("Girderix", "GirderixSetting", "ShapeType"), "4");
        EXPECT_TRUE(OnDisk("Girderix").contains("ShapeType=3"));
    }
    Settings::Flush();
    EXPECT_FALSE(Settings::WritePending());
    EXPECT_TRUE(OnDisk("Girderix").contains("ShapeType=4"));
}

// A write that found another copy writing is tried again by itself once the lock is free, without
// waiting for another change or the quit: a crash meanwhile lost it, and the other copy's close wrote
// its whole state over it. Until then it is tried often, each time without holding the window up.
TEST_F(SettingsTest, ATextTheLockHeldBackIsWrittenOnceTheLockIsFree)
{
    Application app;
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
    Settings::Flush();
    const QByteArray before = OnDisk("Girderix");
    const QDeadlineTimer hang(60000); // a bound against a hang only
    {
        const AnotherCopysWrite other(QFileInfo(Settings::FileFor("Girderix")).absolutePath());
        ASSERT_TRUE(other.Holds());
        SaveSetting("Girderix", "GirderixSetting", "ShapeType", "4");
        Settings::Flush();
        ASSERT_TRUE(Settings::WritePending());
        EXPECT_LE(Settings::NextWrite().remainingTime(), 1000);
        // Tried twice more on its own while the lock stays held, and held still.
        const int tried = Settings::FileWrites();
        while (Settings::FileWrites() < tried + 2 && !hang.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        EXPECT_GE(Settings::FileWrites(), tried + 2);
        EXPECT_TRUE(Settings::WritePending());
        EXPECT_EQ(OnDisk("Girderix"), before);
    }
    while (Settings::WritePending() && !hang.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_FALSE(Settings::WritePending());
    EXPECT_TRUE(OnDisk("Girderix").contains("ShapeType=4"));
}

namespace {

constexpr int kCopyKeys = 300;

// The environment of a copy started by the tests below.
constexpr char kCopyFolder[] = "GIRDERIX_TEST_COPY_FOLDER";
constexpr char kCopyName[] = "GIRDERIX_TEST_COPY_NAME";

QString CopyKey(const QString &copy, int i) { return copy + QString::number(i); }

// A copy of the program, this test program running the disabled test `test` with the settings in
// `folder`; under the NFS rule for locks when `nfs`.
std::unique_ptr<QProcess> StartCopy(const char *test, const QString &folder, const QString &name, bool nfs)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kCopyFolder, folder);
    env.insert(kCopyName, name);
    if (nfs)
        env.insert(kNfsLocksEnvironment, "1");
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QFileInfo("/proc/self/exe").canonicalFilePath(),
                   {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=SettingsCopy.") + test});
    return process;
}

void ExpectEndedWell(QProcess &process)
{
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

} // namespace

// One copy of the program on the shared settings folder: it waits for the word to start, then writes
// keys of its own one by one, each save a write of the file (no application: no event loop to hold
// them), and ends as the program does. Run by the test below only.
TEST(SettingsCopy, DISABLED_WritesKeysOfItsOwn)
{
    const QString folder = qEnvironmentVariable(kCopyFolder);
    const QString copy = qEnvironmentVariable(kCopyName);
    ASSERT_FALSE(folder.isEmpty() || copy.isEmpty());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    const QDeadlineTimer hang(60000); // a bound against a hang only
    while (!QFileInfo::exists(QDir(folder).filePath("go")) && !hang.hasExpired())
        QThread::msleep(1);
    for (int i = 0; i < kCopyKeys; ++i)
        SaveSetting("Girderix", "GirderixSetting", CopyKey(copy, i), QString::number(i));
}

// Two copies of the program on one home (two machines sharing it) write the settings file at the same
// moments. A write read the file, laid it out and put it in place with no lock, and lost every text
// the other copy wrote meanwhile. Under NFS, where homes are shared, the lock on the settings folder
// was refused (a flock there needs a descriptor open for writing) and every write went unlocked:
// 100 to 150 of the 300 keys of each copy were lost.
TEST_F(SettingsTest, TwoCopiesWritingAtOnceKeepEachOthersTexts)
{
    for (const bool nfs : {false, true}) {
        SCOPED_TRACE(nfs ? "locks as NFS keeps them" : "local locks");
        const QTemporaryDir home;
        const QStringList names{"A", "B"};
        std::vector<std::unique_ptr<QProcess>> copies;
        for (const QString &name : names) {
            copies.push_back(StartCopy("DISABLED_WritesKeysOfItsOwn", home.path(), name, nfs));
            ASSERT_TRUE(copies.back()->waitForStarted());
        }
        QFile go(QDir(home.path()).filePath("go"));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
        for (const auto &process : copies)
            ExpectEndedWell(*process);
        const std::optional<IniText::Reading> file = IniText::Read(QDir(home.path()).filePath("Girderix/Girderix.ini"));
        ASSERT_TRUE(file);
        int missing = 0;
        for (const QString &name : names)
            for (int i = 0; i < kCopyKeys; ++i) {
                const auto key = file->find("GirderixSetting/" + CopyKey(name, i));
                missing += key == file->end() || key->second != QString::number(i);
            }
        EXPECT_EQ(missing, 0);
    }
}

// A copy that saves a text and ends while another copy holds the settings folder's lock. Run by the
// test below only.
TEST(SettingsCopy, DISABLED_EndsWhileTheLockIsHeld)
{
    const QString folder = qEnvironmentVariable(kCopyFolder);
    ASSERT_FALSE(folder.isEmpty());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    Application app;
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "4");
    QTimer::singleShot(0, &*app, &QCoreApplication::quit);
    QCoreApplication::exec();
    app.End();
}

// With another copy holding the lock, the program ended 20 s after its window closed, not the 5 s
// meant: the quit, the application's end, the write agent's end and the store's own end each waited
// the whole bound again. Together they wait it once.
TEST_F(SettingsTest, TheEndWaitsForTheLockOnceInAll)
{
    SaveSetting("Girderix", "GirderixSetting", "ShapeType", "3");
    const QByteArray before = OnDisk("Girderix");
    const AnotherCopysWrite other(QFileInfo(Settings::FileFor("Girderix")).absolutePath());
    ASSERT_TRUE(other.Holds());
    QElapsedTimer ended;
    ended.start();
    const std::unique_ptr<QProcess> copy = StartCopy("DISABLED_EndsWhileTheLockIsHeld", store_.Path(), "A", false);
    ExpectEndedWell(*copy);
    // The bound of 5 s, and room for a slow start; far from the four bounds of before.
    EXPECT_LT(ended.elapsed(), 12000);
    EXPECT_EQ(OnDisk("Girderix"), before);
}

// Texts written at once into a file whose last line the reader has not ended: a value at the end of
// the file, one in open quotes, a backslash with nothing to escape, an escaped break. What follows
// must start a line of its own, and the user's last line read as it did.
TEST(IniTextEdit, AFileThatEndsInsideALine)
{
    const struct {
        const char *name;
        QByteArray before;
        std::map<QString, QString> texts;
        QByteArray after;
    } cases[] = {
        {"an empty value of the program's", "[S]\nk=", {{"S/k", "v"}, {"T/x", "1"}}, "[S]\nk=v\n\n[T]\nx=1\n"},
        {"the program's value in open quotes", "[S]\nk=\"open", {{"S/k", "v"}, {"T/x", "1"}}, "[S]\nk=v\n\n[T]\nx=1\n"},
        {"a user's value in open quotes", "[S]\nq=\"open", {{"S/k", "v"}}, "[S]\nk=v\nq=\"open"},
        {"a lone backslash", "[S]\nq=x\\", {{"T/x", "1"}}, "[S]\nq=x\\\n\n\n[T]\nx=1\n"},
        {"an escaped carriage return", "[S]\nq=x\\\r", {{"S/k", "v"}}, "[S]\nq=x\\\r\rk=v\n"},
        {"a last line without a break, and a new section",
         "[S]\nk=1",
         {{"S/x", "2"}, {"T/y", "3"}},
         "[S]\nk=1\nx=2\n\n[T]\ny=3\n"},
        {"an escaped line feed in a CRLF file", "[S]\r\nq=x\\\n", {{"S/k", "v"}}, "[S]\r\nq=x\\\n\nk=v\r\n"},
    };
    QTemporaryDir dir;
    int file = 0;
    const auto read = [&](const QByteArray &bytes) {
        const QString path = dir.filePath(QString::number(++file) + ".ini");
        WriteBytes(path, bytes);
        return IniText::Read(path).value_or(IniText::Reading{});
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray edited = IniText::Edit(c.before, c.texts);
        EXPECT_EQ(edited, c.after);
        EXPECT_TRUE(IniText::Keeps(read(c.before), read(edited), c.texts));
    }
}
