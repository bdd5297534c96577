#include "print_file.h"

#include "platform/message_box.h"
#include "platform/print_wait.h"
#include "platform/record_file.h"

#include <QByteArray>
#include <QChildEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrintFile {

namespace {

// The texts a print says when it goes nowhere.
constexpr char kDiskReason[] = "The file is a disk (block device), which a print never writes into";
constexpr char kChooseAnother[] = ".\nPlease choose a different file name.";
constexpr char kStoppedReason[] = "The print was stopped before it was finished";

// The preview paints into a picture; a print into a file has the printer's own PDF engine.
bool PrintsToFile(const QPrinter &printer)
{
    const QPaintEngine *engine = printer.paintEngine();
    return engine && engine->type() == QPaintEngine::Pdf && !printer.outputFileName().isEmpty();
}

struct Caught {
    QByteArray bytes;
    bool painted = false;
    int error = 0; // the system's error number when the bytes could not be caught
};

// What `paint` prints, caught from a pipe that the printer takes for its file: a pipe fills no disk
// and no file-size limit cuts it short. The engine writes more than a pipe holds before the painting
// returns, so a reader takes the bytes as they come.
Caught Catch(QPrinter &printer, const std::function<bool(QPrinter &)> &paint)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {{}, false, errno};
    Caught caught;
    std::thread reader([in = ends[0], &caught] {
        char block[65536];
        for (;;) {
            const ssize_t got = ::read(in, block, sizeof block);
            if (got > 0)
                caught.bytes.append(block, got);
            else if (got < 0 && errno == EINTR)
                continue;
            else {
                caught.error = got < 0 ? errno : 0;
                return;
            }
        }
    });
    const QString named = printer.outputFileName();
    printer.setOutputFileName(QStringLiteral("/dev/fd/%1").arg(ends[1]));
    caught.painted = paint(printer);
    printer.setOutputFileName(named);
    // The engine closed the end it opened when the painting ended: with this one closed the reader
    // meets the end of the bytes.
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    return caught;
}

// Why a print never goes into the file at `name`, whoever prints: a disk (a block device, also
// through a link), whose start a print overwrote, file system and all; or a loop of links, which the
// replace would have put a regular file in place of. Nothing for every other name.
std::optional<QString> NeverPrintedInto(const QByteArray &name)
{
    struct stat st {};
    if (::stat(name.constData(), &st) == 0)
        return S_ISBLK(st.st_mode) ? std::optional(QString::fromLatin1(kDiskReason)) : std::nullopt;
    return errno == ELOOP ? std::optional(qt_error_string(ELOOP)) : std::nullopt;
}

// What OpenUnlessRegular gives for a regular file, or a name that no file has: one to replace; and
// for a disk, which is left unopened.
constexpr int kRegular = -2;
constexpr int kDisk = -3;

// The file at `name` opened for writing when it is no regular file (a device, a pipe, a folder), -1
// with errno set when that cannot be opened, kRegular or kDisk. It is opened without waiting, so that
// a pipe no one reads from gives the system's reason and leaves the window working; what was opened
// is looked at again, for a regular file or a disk may have taken the name meanwhile.
int OpenUnlessRegular(const QByteArray &name)
{
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ELOOP ? -1 : kRegular;
    if (S_ISREG(st.st_mode))
        return kRegular;
    if (S_ISBLK(st.st_mode))
        return kDisk;
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? kRegular : -1;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(st.st_mode) && !S_ISBLK(st.st_mode))
        return fd;
    ::close(fd);
    return S_ISBLK(st.st_mode) ? kDisk : kRegular;
}

// A file that Paint prints into as it stands, neither a regular file nor a folder, and that may be
// written: all that the Print dialog's own check would find out by opening it.
bool PrintedIntoAsItStands(const QString &name)
{
    const QFileInfo info(name);
    return info.exists() && !info.isFile() && !info.isDir() && info.isWritable();
}

// Where a symbolic link at `name` that leads to no file ends, following a chain of links: the name
// the print is put at, as a new file, while the link stays (RecordFile::ReplaceFile follows it).
// Nothing when `name` is no such link.
std::optional<QString> DanglingLinkEnd(const QString &name)
{
    const QByteArray encoded = QFile::encodeName(name);
    struct stat st {};
    if (::lstat(encoded.constData(), &st) != 0 || !S_ISLNK(st.st_mode) || ::stat(encoded.constData(), &st) == 0
        || errno != ENOENT)
        return std::nullopt;
    return RecordFile::LinkTarget(name);
}

// Why the print cannot be made as a new file at `path`: the folder is missing (the print makes no
// folder), or takes no new file; said as the replace would say it.
std::optional<QString> NewFileBlocker(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return RecordFile::ReplaceFailureText({errno, folder});
    if (!S_ISDIR(st.st_mode))
        return RecordFile::ReplaceFailureText({ENOTDIR, folder});
    return RecordFile::CreateBlocker(path);
}

// What the Print dialog does with the name it is given: takes it without its own check, refuses it
// (why, to show), or leaves it to its own check (neither).
struct Verdict {
    bool take = false;
    QString refusal;
};

Verdict Judge(const QString &name)
{
    if (const std::optional<QString> refused = NeverPrintedInto(QFile::encodeName(name)))
        return {false, *refused};
    // The dialog's own check opens a link that leads nowhere for writing, which makes its target, and
    // then removes the name it found no file at: the link, so that the print took its place.
    if (const std::optional<QString> end = DanglingLinkEnd(name)) {
        if (const std::optional<QString> blocked = NewFileBlocker(*end))
            return {false, *blocked};
        return {true, {}};
    }
    return {PrintedIntoAsItStands(name), {}};
}

// The dialog's Print, the button and Enter alike, goes to its own check first; with the check
// renamed in another Qt the dialog is left as it is.
constexpr char kStockCheck[] = "_q_checkFields";

void SkipOpeningCheck(QPrintDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!buttons || !name || dialog.metaObject()->indexOfSlot(QByteArray(kStockCheck) + "()") < 0)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, name] {
        // The name is judged only while printing into a file.
        const Verdict verdict = name->isEnabled() ? Judge(name->text()) : Verdict{};
        if (verdict.take)
            dialog.accept();
        else if (!verdict.refusal.isEmpty())
            // As the dialog's own warnings: the dialog stays open for another name.
            MsgBox(&dialog, name->text() + QLatin1Char('\n') + verdict.refusal + QLatin1String(kChooseAnother),
                   MsgIcon::Exclamation, dialog.windowTitle());
        else
            QMetaObject::invokeMethod(&dialog, kStockCheck);
    });
}

// Finds the Print dialog that the preview makes on its first Print, once it is whole.
class DialogWatch : public QObject {
public:
    explicit DialogWatch(QPrintPreviewDialog &preview) : QObject(&preview) { preview.installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished)
            if (auto *dialog = qobject_cast<QPrintDialog *>(static_cast<QChildEvent *>(event)->child()))
                SkipOpeningCheck(*dialog);
        return false;
    }
};

} // namespace

void TakeNamesUnopened(QPrintPreviewDialog &preview) { new DialogWatch(preview); }

std::optional<QString> Paint(QPrinter &printer, const std::function<bool(QPrinter &)> &paint, QWidget *parent)
{
    if (!PrintsToFile(printer)) {
        paint(printer);
        return std::nullopt;
    }
    const QString path = printer.outputFileName();
    const QByteArray name = QFile::encodeName(path);
    if (const std::optional<QString> refused = NeverPrintedInto(name))
        return RecordFile::AccessError(*refused, path);
    const Caught caught = Catch(printer, paint);
    if (caught.error)
        return RecordFile::AccessError(qt_error_string(caught.error), path);
    if (!caught.painted || caught.bytes.isEmpty())
        return RecordFile::AccessError(QStringLiteral("Nothing could be printed"), path);
    // Replaced, /dev/null would become a regular file and a pipe's reader would get nothing.
    const int fd = OpenUnlessRegular(name);
    if (fd == kDisk)
        return RecordFile::AccessError(QString::fromLatin1(kDiskReason), path);
    if (fd != kRegular) {
        if (fd < 0)
            return RecordFile::AccessError(qt_error_string(errno), path);
        const PrintWait::Written written = PrintWait::WriteInto(fd, caught.bytes, path, parent);
        if (written.stopped)
            return RecordFile::AccessError(QString::fromLatin1(kStoppedReason), path);
        if (written.error)
            return RecordFile::AccessError(qt_error_string(written.error), path);
        return std::nullopt;
    }
    if (const std::optional<RecordFile::ReplaceFailure> failed = RecordFile::ReplaceFile(path, caught.bytes))
        return RecordFile::AccessError(RecordFile::ReplaceFailureText(*failed), path);
    return std::nullopt;
}

} // namespace PrintFile
