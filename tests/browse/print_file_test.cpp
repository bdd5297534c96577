// The printed sheet printed into a file, as the user prints it: the preview's Print (Ctrl+P), the file
// name typed into the Print dialog, Enter. With the disk full the print left an empty print.pdf and
// said nothing, and over an earlier file of that name it had emptied that file: the PDF engine writes
// the file in place and checks none of its writes. Once the print was put in place as a new file, a
// print into /dev/null or a pipe made it a regular file, and the pipe's reader got nothing.
#include "../common/file_failures.h"
#include "../common/message_box_answer.h"

#include "browse/section_report.h"

#include "report_pdf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Failure { SizeLimit, FullDisk, FolderTakesNoFile };

// Files that are not regular files.
enum class Other { PipeRead, PipeUnread, PipeLeft, Null, Full };

// Far less than the sheet's PDF.
constexpr rlim_t kSizeLimit = 4096;

const QByteArray kEarlier("an earlier print of the user's");

// The names in a folder, without "." and "..".
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// What stands at a path: the kind of file and, for a device, which one; nothing when no file is there.
struct Node {
    mode_t kind = 0;
    dev_t device = 0;
    bool operator==(const Node &) const = default;
};

Node NodeAt(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_mode & S_IFMT, S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? st.st_rdev : 0};
}

// Reads a pipe as `cat pipe > file` would, from its first writer to the end, in a thread of its own;
// or, when it `leaves`, as `head -c 1` would: it reads the first byte and closes the pipe, which holds
// far less than the sheet, so that the writer has more to write then. The pipe is opened before the
// constructor returns, so that a writer finds its reader there.
class PipeReader {
public:
    PipeReader(const QString &path, bool leaves)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
          stop_(::eventfd(0, EFD_CLOEXEC))
    {
        constexpr int kLeastRoom = 4096; // a page, the least a pipe holds
        if (fd_ >= 0 && stop_ >= 0 && (!leaves || ::fcntl(fd_, F_SETPIPE_SZ, kLeastRoom) == kLeastRoom))
            thread_ = std::thread([this, leaves] { Read(leaves); });
        else if (fd_ >= 0)
            ::close(fd_);
    }
    ~PipeReader()
    {
        Finish();
        if (stop_ >= 0)
            ::close(stop_);
    }
    PipeReader(const PipeReader &) = delete;
    PipeReader &operator=(const PipeReader &) = delete;

    bool Reading() const { return thread_.joinable(); }

    // What was read, once the pipe has nothing more to give: a reader that no writer came to, or whose
    // writer went on holding the pipe, stops there.
    QByteArray Finish()
    {
        if (thread_.joinable()) {
            const std::uint64_t stop = 1;
            [[maybe_unused]] const ssize_t told = ::write(stop_, &stop, sizeof stop);
            thread_.join();
        }
        return bytes_;
    }

private:
    void Read(bool leaves)
    {
        char block[65536];
        // Until a writer has come, a read meets the end at once: the pipe is read once poll says that
        // it has bytes, or that its writer has come and gone.
        pollfd wait[2] = {{fd_, POLLIN, 0}, {stop_, POLLIN, 0}};
        for (;;) {
            if (::poll(wait, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (!wait[0].revents) {
                if (wait[1].revents)
                    break;
                continue;
            }
            const ssize_t got = ::read(fd_, block, leaves ? 1 : sizeof block);
            if (got > 0)
                bytes_.append(block, got);
            if (got == 0 || (got > 0 && leaves) || (got < 0 && errno != EAGAIN && errno != EINTR))
                break;
        }
        ::close(fd_);
    }

    int fd_;
    int stop_;
    QByteArray bytes_;
    std::thread thread_;
};

// The system's own action for SIGPIPE, ending the program, while it lives: the print support (CUPS)
// ignores the signal for the whole program once it has started, and not every machine has it.
class PipeSignalEnds {
public:
    PipeSignalEnds()
    {
        struct sigaction ends {};
        ends.sa_handler = SIG_DFL;
        sigaction(SIGPIPE, &ends, &before_);
    }
    ~PipeSignalEnds() { sigaction(SIGPIPE, &before_, nullptr); }
    PipeSignalEnds(const PipeSignalEnds &) = delete;
    PipeSignalEnds &operator=(const PipeSignalEnds &) = delete;

private:
    struct sigaction before_ {};
};

// A device to print into, /dev/`name`: for the superuser a copy of the test's own in `dir`, so that a
// print that replaced the device would not replace the machine's, which another user may not replace.
// Empty when the copy cannot be made or written into.
QString DeviceToPrintInto(const QTemporaryDir &dir, const char *name)
{
    const QString machine = QStringLiteral("/dev/") + QLatin1String(name);
    if (::geteuid() != 0)
        return machine;
    struct stat device {};
    const QString copy = dir.filePath(QLatin1String(name));
    const QByteArray path = QFile::encodeName(copy);
    if (::stat(QFile::encodeName(machine).constData(), &device) != 0
        || ::mknod(path.constData(), S_IFCHR | 0666, device.st_rdev) != 0)
        return {};
    // A folder mounted without devices opens none.
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    ::close(fd);
    return copy;
}

// Runs `act` on the Print dialog once it is open, from the dialog's own event loop.
void WhenPrintDialog(const std::function<void(QPrintDialog &)> &act)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

// The Print command over a shown window; in its preview Ctrl+P, `path` typed as the file to print
// into, and Enter. True when the Print dialog took the name.
bool PrintIntoFile(const QString &path)
{
    bool typed = false;
    ReportPdf::WithPreview([&](QPrintPreviewDialog &) {
        WhenPrintDialog([&](QPrintDialog &dialog) {
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
            if (!name || !name->isEnabled()) {
                dialog.reject();
                return;
            }
            name->setFocus(Qt::TabFocusReason);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
            typed = !dialog.isVisible();
            if (!typed)
                dialog.reject();
        });
        // A print closes the preview by itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    });
    return typed;
}

// The sheet of two pages in the PDF file at `path`.
void VerifySheet(const QString &path)
{
    const ReportPdf::PdfFacts pdf = ReportPdf::ReadPdf(path);
    QCOMPARE(pdf.pages, 2);
    for (const char *text : {"Dimensions and Properties:", "W14X90", "W360X134", "Property 0", "Property 39",
                             "Data generated by Girderix"})
        QVERIFY2(pdf.text.contains(QLatin1String(text)), text);
}

} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Other)

class PrintFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aPrintThatCannotBeWrittenSaysWhy_data();
    void aPrintThatCannotBeWrittenSaysWhy();
    void aPrintWithRoomIsTheSheet_data();
    void aPrintWithRoomIsTheSheet();
    void aFileOfAnotherKindIsPrintedIntoAndStays_data();
    void aFileOfAnotherKindIsPrintedIntoAndStays();
};

void PrintFileTest::aPrintThatCannotBeWrittenSaysWhy_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<bool>("earlier");
    QTest::newRow("file too large") << Failure::SizeLimit << false;
    QTest::newRow("file too large, over an earlier print") << Failure::SizeLimit << true;
    QTest::newRow("full disk") << Failure::FullDisk << false;
    QTest::newRow("full disk, over an earlier print") << Failure::FullDisk << true;
    // Without an earlier file the Print dialog itself refuses a folder that takes no new file.
    QTest::newRow("folder that takes no new file, over an earlier print") << Failure::FolderTakesNoFile << true;
}

// The message gives the system's reason, and the folder holds what it held before: the earlier
// print as it was, and no empty or cut-off file.
void PrintFileTest::aPrintThatCannotBeWrittenSaysWhy()
{
    QFETCH(Failure, failure);
    QFETCH(bool, earlier);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("prints"));
    QVERIFY(QDir().mkdir(folder));
    std::optional<FullDisk> disk;
    if (failure == Failure::FullDisk) {
        disk.emplace(folder, "256k");
        if (!disk->Mounted())
            QSKIP(disk->Why());
    }
    const QString path = folder + QStringLiteral("/print.pdf");
    if (earlier)
        QVERIFY(WriteBytes(path, kEarlier));
    if (disk)
        disk->Fill();
    if (failure == Failure::FolderTakesNoFile) {
        for (const QString &p : {dir.path(), folder, path})
            Unprivileged::GiveAway(p);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = Entries(folder);

    GuiTest::BoxAnswer answer;
    // The Print dialog asks before it lets a file be replaced.
    answer.Expect(earlier ? QList{QMessageBox::Yes, QMessageBox::Ok} : QList{QMessageBox::Ok});
    bool typed = false;
    {
        std::optional<FileSizeLimit> limit;
        std::optional<Unprivileged> user;
        if (failure == Failure::SizeLimit)
            limit.emplace(kSizeLimit);
        if (failure == Failure::FolderTakesNoFile)
            user.emplace();
        typed = PrintIntoFile(path);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(typed);

    QCOMPARE(answer.shown, earlier ? 2 : 1);
    QString reason;
    switch (failure) {
    case Failure::SizeLimit:
        reason = QStringLiteral("File too large");
        break;
    case Failure::FullDisk:
        reason = QStringLiteral("No space left on device");
        break;
    case Failure::FolderTakesNoFile:
        reason = QStringLiteral("Cannot make a file in the folder ") + folder + QStringLiteral(" (Permission denied)");
        break;
    }
    QCOMPARE(answer.text, QStringLiteral("Error No. 75:  ") + reason + QStringLiteral(": ") + path);
    QCOMPARE(answer.title, QStringLiteral("Warning:"));
    QCOMPARE(answer.icon, QMessageBox::Critical);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Entries(folder), before);
    if (earlier)
        QCOMPARE(ReadBytes(path), kEarlier);
}

void PrintFileTest::aPrintWithRoomIsTheSheet_data()
{
    QTest::addColumn<bool>("earlier");
    QTest::newRow("a new file") << false;
    QTest::newRow("over an earlier print") << true;
}

// Nothing is said, and the file is the sheet, beside nothing else.
void PrintFileTest::aPrintWithRoomIsTheSheet()
{
    QFETCH(bool, earlier);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    if (earlier)
        QVERIFY(WriteBytes(path, kEarlier));
    GuiTest::BoxAnswer answer;
    answer.Expect(QMessageBox::Yes);
    QVERIFY(PrintIntoFile(path));
    QCOMPARE(answer.shown, earlier ? 1 : 0);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("print.pdf")});
    QCOMPARE(NodeAt(path).kind, S_IFREG);
    VerifySheet(path);
}

void PrintFileTest::aFileOfAnotherKindIsPrintedIntoAndStays_data()
{
    QTest::addColumn<Other>("other");
    QTest::addColumn<QString>("reason"); // the system's, in the message; empty when it printed
    QTest::newRow("a pipe with a reader") << Other::PipeRead << QString();
    // The print does not wait for a reader.
    QTest::newRow("a pipe no one reads") << Other::PipeUnread << QStringLiteral("No such device or address");
    // The program goes on.
    QTest::newRow("a pipe whose reader leaves at the first byte") << Other::PipeLeft << QStringLiteral("Broken pipe");
    QTest::newRow("/dev/null") << Other::Null << QString();
    QTest::newRow("/dev/full") << Other::Full << QStringLiteral("No space left on device");
}

// The print is written into the file as it stands, which stays what it was: a pipe's reader gets the
// whole sheet, a file that takes no more bytes is named with the system's reason, and no new file is
// left beside it.
void PrintFileTest::aFileOfAnotherKindIsPrintedIntoAndStays()
{
    QFETCH(Other, other);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("print.pdf"));
    switch (other) {
    case Other::PipeRead:
    case Other::PipeUnread:
    case Other::PipeLeft:
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        break;
    case Other::Null:
    case Other::Full:
        path = DeviceToPrintInto(dir, other == Other::Null ? "null" : "full");
        if (path.isEmpty())
            QSKIP("the superuser's copy of the device cannot be made or opened here");
        break;
    }
    const Node before = NodeAt(path);
    QVERIFY(before.kind != 0 && before.kind != S_IFREG);
    const QStringList entries = Entries(dir.path());
    std::optional<PipeReader> reader;
    if (other == Other::PipeRead || other == Other::PipeLeft) {
        reader.emplace(path, other == Other::PipeLeft);
        QVERIFY(reader->Reading());
    }

    GuiTest::BoxAnswer answer;
    // Nothing is replaced, so the Print dialog does not ask whether it may be. A box more than is due
    // is answered, so that a wrong one fails the test rather than waits.
    answer.Expect(QMessageBox::Ok, 2);
    bool typed = false;
    {
        const PipeSignalEnds ends;
        typed = PrintIntoFile(path);
    }
    QVERIFY(typed);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(NodeAt(path), before);
    QCOMPARE(Entries(dir.path()), entries);
    if (reason.isEmpty()) {
        QCOMPARE(answer.shown, 0);
    } else {
        QCOMPARE(answer.shown, 1);
        QCOMPARE(answer.text, QStringLiteral("Error No. 75:  ") + reason + QStringLiteral(": ") + path);
        QCOMPARE(answer.icon, QMessageBox::Critical);
    }
    if (other == Other::PipeRead) {
        const QByteArray bytes = reader->Finish();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        const QString read = dir.filePath(QStringLiteral("read.pdf"));
        QVERIFY(WriteBytes(read, bytes));
        VerifySheet(read);
    }
}

QTEST_MAIN(PrintFileTest)
#include "print_file_test.moc"
