// Feeds arbitrary bytes, cut into arbitrary chunks, to the reader of the single-copy socket's
// messages and checks what must hold for every input: no crash; the lines come out the same
// whatever the chunks, each as the bytes up to its "\n" (a long one cut to one byte past the
// longest message, so it is none); and the reader never holds more than that of a line not yet
// ended. The first byte picks how the rest is cut.

#include "platform/instance_message.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned cut = data[0];
    const QByteArrayView bytes(data + 1, static_cast<qsizetype>(size - 1));
    constexpr qsizetype kKept = InstanceMessage::kLongestLine + 1;

    // The lines as they are meant: every "\n" ends one; what follows the last is not yet a line.
    QList<QByteArray> expected;
    qsizetype start = 0;
    for (qsizetype end; (end = bytes.indexOf('\n', start)) >= 0; start = end + 1)
        expected.append(bytes.sliced(start, std::min(end - start, kKept)).toByteArray());
    const QByteArray rest = bytes.sliced(start).first(std::min(bytes.size() - start, kKept)).toByteArray();

    InstanceMessage::LineReader whole;
    if (whole.Take(bytes) != expected || whole.Pending() != rest)
        std::abort();

    // The same bytes in chunks of 1 to 16 bytes (or all of them at once), their lengths drawn from
    // the first byte.
    InstanceMessage::LineReader chunked;
    QList<QByteArray> lines;
    unsigned state = cut;
    for (qsizetype at = 0; at < bytes.size();) {
        state = state * 1103515245u + 12345u;
        const qsizetype length = cut == 0 ? bytes.size()
                                          : std::min<qsizetype>(1 + (state >> 16) % 16, bytes.size() - at);
        lines += chunked.Take(bytes.sliced(at, length));
        if (chunked.Pending().size() > kKept)
            std::abort();
        at += length;
    }
    if (lines != expected || chunked.Pending() != rest)
        std::abort();

    // A message is known only whole: its line, alone, is the message.
    const qsizetype activations = std::count(lines.begin(), lines.end(), QByteArray(InstanceMessage::kActivate));
    qsizetype sent = 0;
    for (const QByteArray &line : QByteArray(bytes.data(), bytes.size()).split('\n').mid(0, expected.size()))
        sent += line == InstanceMessage::kActivate;
    if (activations != sent)
        std::abort();
    return 0;
}
