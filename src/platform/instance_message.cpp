/*
 * Frames a message as one line and splits arriving bytes into lines, the reader keeping an unended
 * line between calls to Take.
 */
#include "instance_message.h"

#include <algorithm>

namespace InstanceMessage {

QByteArray Line(QByteArrayView message) { return message.toByteArray() + '\n'; }

QList<QByteArray> LineReader::Take(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView chunk = end < 0 ? bytes : bytes.first(end);
        // Caps partial_ at 65 bytes: with 60 held and 10 arriving, 5 are kept.
        const qsizetype room = kLongestLine + 1 - partial_.size();
        partial_.append(chunk.first(std::min(room, chunk.size())));
        if (end < 0)
            break;
        lines.append(partial_);
        partial_.clear();
        bytes = bytes.sliced(end + 1);
    }
    return lines;
}

} // namespace InstanceMessage
