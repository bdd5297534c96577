#pragma once
// Watches the calls that put files on the disk, made by the program's code and by Qt alike: the
// test program that links disk_calls.cpp takes the system's flush and rename functions in their place
// and passes each on. Between Start and Stop every flush and rename is recorded, in order, and a
// flush can be made to fail.

#include <QString>

#include <ostream>
#include <vector>

namespace DiskCalls {

struct Call {
    enum Kind { Flush, Rename } kind;
    QString path; // the file or folder flushed, or the name renamed
    QString to;   // the new name of a rename
    bool operator==(const Call &) const = default;
};

// As a failing test prints a call.
inline void PrintTo(const Call &call, std::ostream *out)
{
    *out << (call.kind == Call::Flush ? "flush " : "rename ") << call.path.toStdString()
         << (call.to.isEmpty() ? "" : " -> " + call.to.toStdString());
}

void Start();
std::vector<Call> Stop();

// Until Stop, a flush of `path` fails with the error number `error` (after the real flush).
void FailFlush(const QString &path, int error);

} // namespace DiskCalls
