#pragma once
// The program's small binary data files (saved bolt entries, calculator registers and statistics):
// little-endian records read and written whole. A reader checks every count and length against
// what is left of the bytes; a file that cannot be decoded is renamed aside, never deleted (nor is
// an earlier damaged copy); a save replaces the file atomically, so a failed save leaves the
// previous file as it was.

#include <QByteArray>
#include <QString>

#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

namespace RecordFile {

// Failure numbers of the messages.
inline constexpr int kErrPastEnd = 62;    // a count or length beyond the file's end
inline constexpr int kErrBadRecord = 63;  // bytes that are not of the layout
inline constexpr int kErrFileAccess = 75; // cannot open, write or rename

// "Error No. 62:  Input past end of file".
QString ErrorText(int number, const QString &description);

// "Error No. 75:  " with why the file at `path` could not be opened, made or written, and the path.
QString AccessError(const QString &reason, const QString &path);

// A folder that could not be made: the folder the system refused to make and its error number.
struct FolderFailure {
    QString folder;
    int error = 0;
};

// Makes `folder` with every folder above it that is missing, from the top down; when the system
// refuses one, which one and why.
std::optional<FolderFailure> MakeFolder(const QString &folder);

// "Cannot make the folder /home/u/.local (Permission denied)", the reason AccessError takes for a
// file whose folder could not be made.
QString FolderFailureText(const FolderFailure &failure);

// Why a file could not be replaced: the system's error number, and the folder when it was the folder
// that refused the new file.
struct ReplaceFailure {
    int error = 0;
    QString folder;
};

// Writes every byte of `bytes` to the open file `fd`, a write cut short going on where it stopped; 0,
// or the system's error number of the write that failed.
int WriteAll(int fd, const QByteArray &bytes);

// Looks at a save's new file, complete and on the disk, before it takes the old one's place; false
// keeps the old file.
using ScratchCheck = std::function<bool(const QString &newFile)>;

// The file a symbolic link at `path` names at the end of its chain of links, whether it exists or not,
// so that a save replaces that file and the link stays; `path` itself when it is no link, or a loop.
QString LinkTarget(const QString &path);

// Puts `bytes` in place of the file at `path` (of the file a symbolic link there names): all of them,
// or the old file keeps its bytes, whatever fails before the new file takes its name. The new bytes go
// to a new file beside the old one, every write and the flush to the disk are checked, and only then
// does it take the old one's name; the folder is flushed after that, so that a power cut cannot bring
// the old file back. When that last flush fails, the new file is in place but the save is reported as
// failed with the system's reason: a power cut before the disk has the folder may yet bring the old
// file back. A replaced file keeps its permissions; a file the user made read-only is refused. The new
// files that earlier saves of the file left behind (a kill, a power cut), and that no running copy
// still writes, are removed. The folder must exist.
std::optional<ReplaceFailure> ReplaceFile(const QString &path, const QByteArray &bytes,
                                          const ScratchCheck &check = {});

// The reason AccessError takes: "No space left on device", or "Cannot make a file in the folder
// /home/u/.local/share/Girderix (Permission denied)".
QString ReplaceFailureText(const ReplaceFailure &failure);

// A lock every copy of the program takes on a folder while it reads a file there, changes it and puts
// the new file in place, so that two copies writing one file (two machines on one home) never lose
// each other's changes. It is a lock on the file kLockFileName in the folder, open for writing: NFS,
// where homes are shared, keeps a lock only on a file open for writing (it carries a lock out as a
// POSIX record lock), so a lock on the folder itself was refused there and every write went
// unlocked. The lock goes with the process, so a crash or a copy killed never blocks later writes; it
// costs no flush to the disk. The wait for a copy that holds it is bounded, so that a copy that hangs
// never freezes another's window. A folder where no lock file can be opened, and a file system that
// keeps no locks, have it held at once without one.
class FolderLock {
public:
    FolderLock(const QString &folder, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    bool Held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

// The lock file of FolderLock: empty, hidden, made once and left for the next copy.
inline constexpr char kLockFileName[] = ".girderix.lock";

// What would stop a save from making the file at `path`, found without making anything, as the save
// would say it: the folder that cannot be made, or the folder that takes no new file, with the
// system's reason. Nothing when the file exists or could be made.
std::optional<QString> CreateBlocker(const QString &path);

// The place of a data file: the per-user data folder (the program's folder is not writable when
// the program is installed).
QString DataFilePath(const QString &fileName);

void PutU16(QByteArray &out, std::uint16_t v);
void PutU32(QByteArray &out, std::uint32_t v);
void PutF64(QByteArray &out, double v);

// Reads little-endian fields from the front of a byte array; a read past the end fails and
// moves nothing.
class ByteReader {
public:
    explicit ByteReader(const QByteArray &bytes) : bytes_(bytes) {}
    qsizetype Left() const { return bytes_.size() - pos_; }
    bool U16(std::uint16_t &v) { return Field(v); }
    bool I16(std::int16_t &v) { return Field(v); }
    bool U32(std::uint32_t &v) { return Field(v); }
    bool I32(std::int32_t &v) { return Field(v); }
    bool F64(double &v) { return Field(v); }
    // `length` raw bytes.
    bool Bytes(qsizetype length, QByteArray &out);

private:
    // `size` bytes, lowest first.
    bool Little(int size, std::uint64_t &v);
    // A field of T's size: an integer keeps its low bytes (two's complement), a double its bits.
    template <class T>
    bool Field(T &v)
    {
        std::uint64_t bits = 0;
        if (!Little(static_cast<int>(sizeof(T)), bits))
            return false;
        if constexpr (std::is_floating_point_v<T>)
            v = std::bit_cast<T>(bits);
        else
            v = static_cast<T>(bits);
        return true;
    }
    const QByteArray &bytes_;
    qsizetype pos_ = 0;
};

enum class DecodeError { None, Truncated, BadHeader, TrailingBytes };

// Copies of damaged files kept beside the file: path.bad, then path.2.bad up to this number.
inline constexpr int kMaxBadCopies = 999;

enum class ReadStatus {
    Loaded,  // the file was decoded
    NoFile,  // absent or empty: nothing loaded, nothing to report
    Damaged, // renamed aside to the path + ".bad" (".2.bad" and on when taken); report `message`
    Failed,  // could not be opened; the file is left alone; report `message`
};
struct ReadOutcome {
    ReadStatus status = ReadStatus::NoFile;
    QString message; // "Error No. ..." for Damaged and Failed
};

// Reads the whole file and hands its bytes to `decode`; a file that `decode` refuses is renamed
// aside. `decode` is called only for a file with content.
ReadOutcome ReadFile(const QString &path, const std::function<DecodeError(const QByteArray &)> &decode);

struct WriteOutcome {
    bool written = false;
    QString message; // "Error No. ..." when not written
};
// Replaces the file atomically (ReplaceFile), making its folder when needed; the message gives the
// system's reason, and names the folder when a folder refused.
WriteOutcome WriteFile(const QString &path, const QByteArray &bytes);

} // namespace RecordFile
