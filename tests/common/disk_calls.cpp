/*
 * Defines the system's flush and rename functions in this program so its own code and Qt reach
 * these first; each records the call and then passes it to the next definition the dynamic linker
 * finds. All state below is shared and guarded by one mutex, and calls are kept only between Start
 * and Stop. Flushes are named by the file behind the descriptor, renames by absolute, cleaned
 * paths.
 */
#include "disk_calls.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <mutex>
#include <string>
#include <utility>

#include <dlfcn.h>
#include <unistd.h>

namespace {

std::mutex guard;
bool recording = false;
std::vector<DiskCalls::Call> calls;
QString failingPath;
int failure = 0;

// The real function of that name: the next definition after this program's.
template <class F>
F Real(const char *name)
{
    // RTLD_NEXT skips this program's own definition, so the lookup never returns the wrapper
    // itself.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

QString PathOf(int fd)
{
    char path[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    // readlink writes no terminating zero, so only `length` bytes are used; when the link cannot
    // be read the descriptor number names the call instead.
    return length > 0 ? QFile::decodeName(QByteArray(path, length)) : QStringLiteral("fd %1").arg(fd);
}

void Record(DiskCalls::Call::Kind kind, const QString &path, const QString &to = {})
{
    const std::lock_guard lock(guard);
    if (recording)
        calls.push_back({kind, path, to});
}

// A flush: recorded, passed on, and failed where the test says.
template <class... Args>
int Flush(const char *name, int fd, Args... args)
{
    const QString path = PathOf(fd);
    Record(DiskCalls::Call::Flush, path);
    const int result = Real<int (*)(int, Args...)>(name)(fd, args...);
    const std::lock_guard lock(guard);
    // Only a flush that really succeeded, of exactly the chosen path, is turned into a failure
    // while recording.
    if (result != 0 || !recording || failure == 0 || path != failingPath)
        return result;
    errno = failure;
    return -1;
}

QString Absolute(const char *path) { return QDir::cleanPath(QDir::current().absoluteFilePath(QFile::decodeName(path))); }

} // namespace

namespace DiskCalls {

void Start()
{
    const std::lock_guard lock(guard);
    calls.clear();
    recording = true;
}

std::vector<Call> Stop()
{
    const std::lock_guard lock(guard);
    recording = false;
    failure = 0;
    // Returns the calls and leaves the list empty for the next Start.
    return std::exchange(calls, {});
}

void FailFlush(const QString &path, int error)
{
    const std::lock_guard lock(guard);
    failingPath = path;
    failure = error;
}

} // namespace DiskCalls

extern "C" {

int fsync(int fd) { return Flush("fsync", fd); }

int fdatasync(int fd) { return Flush("fdatasync", fd); }

int syncfs(int fd) { return Flush("syncfs", fd); }

int sync_file_range(int fd, off64_t offset, off64_t bytes, unsigned int flags)
{
    return Flush("sync_file_range", fd, offset, bytes, flags);
}

void sync()
{
    // sync takes no descriptor and flushes everything, so it is recorded under the root folder.
    Record(DiskCalls::Call::Flush, QStringLiteral("/"));
    Real<void (*)()>("sync")();
}

int rename(const char *from, const char *to)
{
    Record(DiskCalls::Call::Rename, Absolute(from), Absolute(to));
    return Real<int (*)(const char *, const char *)>("rename")(from, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    Record(DiskCalls::Call::Rename, Absolute(from), Absolute(to));
    return Real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2")(fromDir, from, toDir, to,
                                                                                       flags);
}

} // extern "C"
