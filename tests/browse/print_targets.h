#pragma once
// Files of other kinds than regular files to print into, for the print tests: pipes with a reader
// of the test's, devices and disks that the test can print into without harming the machine's.

#include "../common/gui_helpers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <climits>
#include <csignal>
#include <cstdint>
#include <thread>

#include <fcntl.h>
#include <linux/loop.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace PrintTargets {

// What stands at a path: the kind of file and, for a device, which one, for a symbolic link the
// target as the link has it; nothing when no file is there.
struct Node {
    mode_t kind = 0;
    dev_t device = 0;
    QByteArray target;
    bool operator==(const Node &) const = default;
};

inline Node NodeAt(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return {};
    QByteArray target;
    if (S_ISLNK(st.st_mode)) {
        target.resize(PATH_MAX);
        const ssize_t length = ::readlink(name.constData(), target.data(), target.size());
        target.resize(length < 0 ? 0 : length);
    }
    return {st.st_mode & S_IFMT, S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? st.st_rdev : 0, target};
}

// How a PipeReader reads.
enum class Reads {
    All,       // as `cat pipe > file` would, from its first writer to the end
    FirstByte, // as `head -c 1` would: the first byte, then it closes the pipe
    WhenLet,   // all, but only once the test lets it (or at the tests' limit): until then the writer
               // meets a full pipe
};

// Reads a pipe in a thread of its own. A reader that reads the first byte only, or waits, makes its
// pipe hold as little as a pipe can, far less than the sheet, so that the writer has more to write
// then. The pipe is opened before the constructor returns, so that a writer finds its reader there.
class PipeReader {
public:
    PipeReader(const QString &path, Reads reads)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
          let_(::eventfd(0, EFD_CLOEXEC)),
          stop_(::eventfd(0, EFD_CLOEXEC))
    {
        constexpr int kLeastRoom = 4096; // a page, the least a pipe holds
        if (fd_ >= 0 && let_ >= 0 && stop_ >= 0
            && (reads == Reads::All || ::fcntl(fd_, F_SETPIPE_SZ, kLeastRoom) == kLeastRoom))
            thread_ = std::thread([this, reads] { Read(reads); });
        else if (fd_ >= 0)
            ::close(fd_);
    }
    ~PipeReader()
    {
        Finish();
        for (const int fd : {let_, stop_})
            if (fd >= 0)
                ::close(fd);
    }
    PipeReader(const PipeReader &) = delete;
    PipeReader &operator=(const PipeReader &) = delete;

    bool Reading() const { return thread_.joinable(); }

    // A reader that waits reads from now on.
    void Let() const { Tell(let_); }

    // What was read, once the pipe has nothing more to give: a reader that no writer came to, or whose
    // writer went on holding the pipe, stops there. A reader that waits is let read first.
    QByteArray Finish()
    {
        if (thread_.joinable()) {
            Tell(stop_);
            thread_.join();
        }
        return bytes_;
    }

private:
    static void Tell(int eventFd)
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t told = ::write(eventFd, &one, sizeof one);
    }

    void Read(Reads reads)
    {
        if (reads == Reads::WhenLet) {
            // A writer that never lets the test act (one that waits without its window working) is
            // let write at the tests' limit, so that the test fails rather than hangs.
            pollfd wait[2] = {{let_, POLLIN, 0}, {stop_, POLLIN, 0}};
            while (::poll(wait, 2, GuiTest::kWaitLimitMs) < 0 && errno == EINTR) {
            }
        }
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
            const bool first = reads == Reads::FirstByte;
            const ssize_t got = ::read(fd_, block, first ? 1 : sizeof block);
            if (got > 0)
                bytes_.append(block, got);
            if (got == 0 || (got > 0 && first) || (got < 0 && errno != EAGAIN && errno != EINTR))
                break;
        }
        ::close(fd_);
    }

    int fd_;
    int let_;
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
inline QString DeviceToPrintInto(const QTemporaryDir &dir, const char *name)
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

// A disk to print into. For the superuser a disk of the test's own: a loop device over an image file
// in `dir` filled with known bytes, reached through a node of its own in `dir` (the machine's /dev
// may have none for it), and let go with the object, or by the system when the test dies. Another
// user can make no disk: a disk of the machine stands in, one that the user cannot write, so that the
// print meets a disk and cannot harm it. Path() is empty, and Why() says why, when there is neither.
class DiskToPrintInto {
public:
    explicit DiskToPrintInto(const QTemporaryDir &dir)
    {
        if (::geteuid() == 0)
            MakeLoop(dir);
        else
            FindUnwritable();
    }
    ~DiskToPrintInto()
    {
        if (fd_ < 0)
            return;
        ::ioctl(fd_, LOOP_CLR_FD, 0);
        ::close(fd_);
    }
    DiskToPrintInto(const DiskToPrintInto &) = delete;
    DiskToPrintInto &operator=(const DiskToPrintInto &) = delete;

    const QString &Path() const { return path_; }
    const char *Why() const { return why_; }

    // True when the disk holds the bytes it was made with, read through the disk and from its image;
    // the machine's disk, which the user cannot write, holds what it held.
    bool Unchanged() const
    {
        if (fd_ < 0)
            return ::access(QFile::encodeName(path_).constData(), W_OK) != 0;
        QByteArray disk(Known().size(), '\0');
        if (::pread(fd_, disk.data(), disk.size(), 0) != disk.size())
            return false;
        QFile image(image_);
        return disk == Known() && image.open(QIODevice::ReadOnly) && image.readAll() == Known();
    }

private:
    // The bytes a disk of the test's own holds: no file system, a pattern that no print repeats.
    static const QByteArray &Known()
    {
        static const QByteArray known = [] {
            constexpr int kBytes = 256 * 1024;
            QByteArray bytes(kBytes, '\0');
            for (int i = 0; i < kBytes; ++i)
                bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
            return bytes;
        }();
        return known;
    }

    void MakeLoop(const QTemporaryDir &dir)
    {
        image_ = dir.filePath(QStringLiteral("disk.img"));
        QFile image(image_);
        if (!image.open(QIODevice::WriteOnly) || image.write(Known()) != Known().size() || !image.flush()) {
            why_ = "the disk's image cannot be written";
            return;
        }
        image.close();
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (control < 0) {
            why_ = "this machine makes no loop devices";
            return;
        }
        const QByteArray node = QFile::encodeName(dir.filePath(QStringLiteral("disk")));
        // Another program may take the free loop device first; the next free one is tried then.
        constexpr int kTries = 8;
        for (int tries = 0; tries < kTries && fd_ < 0; ++tries) {
            const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
            const dev_t device = number < 0 ? 0 : LoopDevice(number);
            ::unlink(node.constData());
            if (!device || ::mknod(node.constData(), S_IFBLK | 0600, device) != 0)
                break;
            const int fd = ::open(node.constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0)
                break; // a folder mounted without devices opens none
            if (Attach(fd))
                fd_ = fd;
            else
                ::close(fd);
        }
        ::close(control);
        if (fd_ < 0) {
            ::unlink(node.constData());
            why_ = "no loop device could be set up here";
            return;
        }
        path_ = QFile::decodeName(node);
    }

    // The device number of loop device `number`, as the system gives it.
    static dev_t LoopDevice(int number)
    {
        QFile dev(QStringLiteral("/sys/block/loop%1/dev").arg(number));
        if (!dev.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> parts = dev.readAll().trimmed().split(':');
        return parts.size() == 2 ? ::makedev(parts[0].toUInt(), parts[1].toUInt()) : 0;
    }

    // Puts the image behind the loop device open at `fd`, to be let go once no one holds it open.
    bool Attach(int fd) const
    {
        const int image = ::open(QFile::encodeName(image_).constData(), O_RDWR | O_CLOEXEC);
        if (image < 0)
            return false;
        const bool attached = ::ioctl(fd, LOOP_SET_FD, image) == 0;
        ::close(image);
        if (!attached)
            return false;
        loop_info64 info{};
        info.lo_flags = LO_FLAGS_AUTOCLEAR;
        ::ioctl(fd, LOOP_SET_STATUS64, &info);
        return true;
    }

    void FindUnwritable()
    {
        const QDir dev(QStringLiteral("/dev"));
        for (const QString &entry : dev.entryList(QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString path = dev.filePath(entry);
            const QByteArray name = QFile::encodeName(path);
            struct stat st {};
            if (::lstat(name.constData(), &st) == 0 && S_ISBLK(st.st_mode) && ::access(name.constData(), W_OK) != 0) {
                path_ = path;
                return;
            }
        }
        why_ = "this machine has no disk that the user cannot write";
    }

    QString path_;
    QString image_;
    int fd_ = -1; // the disk of the test's own, held open
    const char *why_ = "";
};

} // namespace PrintTargets
