#pragma once
// The messages between copies of the program on the single-copy socket: one short line each,
// "activate" from a later copy and "done" in answer. What arrives on the socket comes from outside
// the copy that reads it, in chunks as it happens to arrive; here it is read into lines without a
// socket, so that any bytes can be tried on it.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace InstanceMessage {

inline constexpr char kActivate[] = "activate";
inline constexpr char kDone[] = "done";

// No message is longer. A longer line is kept only this far, so a peer that never ends its line
// cannot make the reading copy hold more.
inline constexpr qsizetype kLongestLine = 64;

// A message as it is sent: the text and "\n".
QByteArray Line(QByteArrayView message);

// Splits the bytes of one connection into lines, whatever chunks they come in.
class LineReader {
public:
    // The lines that `bytes` ends, in order, each without its "\n". A line longer than kLongestLine
    // comes out cut to kLongestLine + 1 bytes: still longer than any message.
    QList<QByteArray> Take(QByteArrayView bytes);
    // The start of the line not yet ended, at most kLongestLine + 1 bytes.
    const QByteArray &Pending() const { return partial_; }

private:
    QByteArray partial_;
};

} // namespace InstanceMessage
