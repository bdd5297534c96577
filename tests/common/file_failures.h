#pragma once
// Writes that fail, for the tests of every file the program writes.
//  - FileSizeLimit: while it lives, a write past `bytes` in a file fails with "File too large",
//    for every user (the process's own file-size limit, its signal ignored).
//  - FullDisk: a small memory file system, filled up, mounted where the test says; only the
//    superuser can mount one, so a test skips without it.
//  - WholeSecondDisk: a file system that keeps a file's times in whole seconds (ext2 with small
//    inodes, as on older disks), in an image mounted where the test says; only the superuser can
//    mount one, so a test skips without it.
//  - Unprivileged: permissions do not stop the superuser, so a test run by the superuser acts as
//    the user "nobody" while it lives; what it makes for that user is given to it by GiveAway.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <optional>

#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

class Unprivileged {
public:
    static constexpr uid_t kNobody = 65534;
    Unprivileged() : active_(geteuid() == 0 && seteuid(kNobody) == 0) {}
    ~Unprivileged()
    {
        if (!active_)
            return;
        [[maybe_unused]] const int back = seteuid(0);
        // A change of user leaves the process one that nothing may trace, the leak checker included.
        prctl(PR_SET_DUMPABLE, 1);
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    // Makes `path` the user's who runs the test's, when that is "nobody".
    static void GiveAway(const QString &path)
    {
        if (geteuid() == 0) [[maybe_unused]]
            const int given = chown(QFile::encodeName(path).constData(), kNobody, kNobody);
    }

private:
    bool active_;
};

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before_;
        limited.rlim_cur = bytes; // the soft limit only: it can be raised again without privileges
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};

class FullDisk {
public:
    // Mounts a file system of `size` ("256k") on the folder `at`; Mounted() says whether it worked,
    // Why() why not.
    FullDisk(const QString &at, const char *size) : at_(at)
    {
        if (geteuid() != 0) {
            why_ = "a memory file system can be mounted only by the superuser";
            return;
        }
        const QByteArray options = QByteArray("size=") + size;
        if (mount("tmpfs", QFile::encodeName(at).constData(), "tmpfs", 0, options.constData()) != 0) {
            why_ = "this machine mounts no memory file system";
            return;
        }
        mounted_ = true;
    }
    ~FullDisk()
    {
        if (mounted_)
            umount2(QFile::encodeName(at_).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool Mounted() const { return mounted_; }
    const char *Why() const { return why_; }

    // Takes every byte left but `room`, in a file of its own; the files put there before keep theirs.
    void Fill(qint64 room = 0) const
    {
        QFile filler(QDir(at_).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        // The last pages may take single bytes still.
        while (filler.write("f", 1) == 1) {
        }
        filler.resize(std::max<qint64>(0, filler.size() - room));
    }

private:
    QString at_;
    bool mounted_ = false;
    const char *why_ = "";
};

class WholeSecondDisk {
public:
    // Mounts a small ext2 file system with 128-byte inodes, which keep whole seconds, on the folder
    // `at`; Mounted() says whether it worked, Why() why not.
    explicit WholeSecondDisk(const QString &at) : at_(at)
    {
        if (geteuid() != 0) {
            why_ = "a disk image can be mounted only by the superuser";
            return;
        }
        const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.ext2"),
                                                            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        const QString image = image_.filePath(QStringLiteral("disk.img"));
        QFile file(image);
        if (mkfs.isEmpty() || !file.open(QIODevice::WriteOnly) || !file.resize(8 << 20)) {
            why_ = "no ext2 image can be made here";
            return;
        }
        file.close();
        if (!Run(mkfs, {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"), QStringLiteral("128"), image})
            || !Run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, at})) {
            why_ = "this machine mounts no disk image";
            return;
        }
        mounted_ = true;
    }
    ~WholeSecondDisk()
    {
        if (mounted_)
            umount2(QFile::encodeName(at_).constData(), MNT_DETACH); // the loop device goes with it
    }
    WholeSecondDisk(const WholeSecondDisk &) = delete;
    WholeSecondDisk &operator=(const WholeSecondDisk &) = delete;

    bool Mounted() const { return mounted_; }
    const char *Why() const { return why_; }

private:
    static bool Run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    QString at_;
    QTemporaryDir image_;
    bool mounted_ = false;
    const char *why_ = "";
};
