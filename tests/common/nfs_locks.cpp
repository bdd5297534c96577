/*
 * Stands in for the system's flock: with the rule on, an exclusive lock on a read-only descriptor
 * or a shared lock on a write-only one fails with EBADF; every other call reaches the next flock.
 */
#include "nfs_locks.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

namespace {

std::atomic<bool> ruleOn{std::getenv(kNfsLocksEnvironment) != nullptr};

} // namespace

// Keeps the state before it, restored when it dies.
NfsLocks::NfsLocks() : before_(ruleOn.exchange(true)) {}

NfsLocks::~NfsLocks() { ruleOn = before_; }

extern "C" int flock(int fd, int operation)
{
    static const auto real = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
    if (ruleOn) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0)
            return -1;
        const int access = flags & O_ACCMODE;
        const int kind = operation & ~LOCK_NB;
        if ((kind == LOCK_EX && access == O_RDONLY) || (kind == LOCK_SH && access == O_WRONLY)) {
            errno = EBADF;
            return -1;
        }
    }
    return real(fd, operation);
}
