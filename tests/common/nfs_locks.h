#pragma once
// Locks as NFS keeps them, for the tests of the program's locks: NFS carries a flock out as a POSIX
// record lock, which needs a descriptor open for writing for a write lock (and for reading for a read
// lock); on any other descriptor the flock fails with EBADF. The test program that links
// nfs_locks.cpp takes the system's flock in its place: with the rule on, it refuses as NFS would, and
// passes every other call on. The rule is on while an NfsLocks lives, and in a process started with
// kNfsLocksEnvironment set (a copy the test starts).

inline constexpr char kNfsLocksEnvironment[] = "GIRDERIX_TEST_NFS_LOCKS";

class NfsLocks {
public:
    NfsLocks();
    ~NfsLocks();
    NfsLocks(const NfsLocks &) = delete;
    NfsLocks &operator=(const NfsLocks &) = delete;

private:
    bool before_;
};
