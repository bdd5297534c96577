// The single-copy socket's messages read into lines, whatever chunks the bytes arrive in.
#include "platform/instance_message.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

namespace {

using InstanceMessage::LineReader;

TEST(InstanceMessage, LinesComeOutWholeWhateverThePieces)
{
    const QByteArray sent = InstanceMessage::Line(InstanceMessage::kActivate) + "hello\n"
                            + InstanceMessage::Line(InstanceMessage::kDone) + "\nact";
    const QList<QByteArray> expected = {"activate", "hello", "done", ""};
    for (qsizetype chunk : {1, 2, 3, 5, 8, 100}) {
        SCOPED_TRACE(chunk);
        LineReader reader;
        QList<QByteArray> lines;
        for (qsizetype at = 0; at < sent.size(); at += chunk)
            lines += reader.Take(QByteArrayView(sent).sliced(at, std::min(chunk, sent.size() - at)));
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(reader.Pending(), "act"); // not yet a line
        EXPECT_EQ(reader.Take("ivate\n"), QList<QByteArray>{"activate"});
    }
}

TEST(InstanceMessage, OnlyTheWholeLineIsTheMessage)
{
    LineReader reader;
    const QList<QByteArray> lines = reader.Take("activate\r\nactivat\nactivate2\n activate\n");
    ASSERT_EQ(lines.size(), 4);
    for (const QByteArray &line : lines)
        EXPECT_NE(line, InstanceMessage::kActivate);
}

// A peer that never ended its line made the reading copy keep every byte it sent.
TEST(InstanceMessage, AnEndlessLineIsNotKept)
{
    LineReader reader;
    const QByteArray flood(1 << 20, 'x');
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(reader.Take(flood).isEmpty());
        EXPECT_LE(reader.Pending().size(), InstanceMessage::kLongestLine + 1);
    }
    const QList<QByteArray> lines = reader.Take("\nactivate\n");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QByteArray(InstanceMessage::kLongestLine + 1, 'x')); // cut, and still no message
    EXPECT_EQ(lines[1], InstanceMessage::kActivate);
    EXPECT_TRUE(reader.Pending().isEmpty());
}

} // namespace
