#pragma once
// Runs one of the program's check tools on an input, as a user pipes lines into it, and returns its
// output lines (the tool must end well and end its last line).

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace ToolTest {

inline QStringList RunTool(const QString &path, const QByteArray &input)
{
    QProcess tool;
    tool.start(path, {});
    EXPECT_TRUE(tool.waitForStarted());
    tool.write(input);
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0);
    QString out = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_TRUE(out.endsWith(u'\n'));
    out.chop(1);
    return out.split(u'\n');
}

} // namespace ToolTest
