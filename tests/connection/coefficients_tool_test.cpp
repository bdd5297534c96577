// The coefficients check tool: one result line per input line, errors reported and skipped.
#include "../common/tool_process.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <charconv>
#include <string>

namespace {

// Runs the built coefficients tool on `input` and returns its output lines; the tool's path is
// joined to the build directory at compile time, so the tool must be built before this test runs.
QStringList RunTool(const QByteArray &input)
{
    return ToolTest::RunTool(QStringLiteral(GIRDERIX_BUILD_DIR "/tools/coefficients"), input);
}

double Field(const QString &line, int i)
{
    // value(i) gives an empty string when the line has fewer than i + 1 fields, so a missing field
    // fails the check below instead of indexing out of range; v stays -1 when from_chars fails,
    // and the ptr check also fails a field with trailing text such as 3.6867ok.
    const std::string s = line.split(u' ').value(i).toStdString();
    double v = -1;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == s.data() + s.size()) << line.toStdString();
    return v;
}

// Output lines are matched to input lines by position; the fourth input ends in \r\n and must
// still parse, so out[3] only has to end in ok.
TEST(CoefficientsTool, OneLinePerCase)
{
    const QStringList out = RunTool("bolt 4 2 3 3 6 0\n"
                                    "weld 1 10 0 0 90 8\n"
                                    "beam 13 ASD 50 W18X50 4 0\n"
                                    "bolt 3 2 3 3 6 0\r\n"
                                    "weld 8 10 5 0 0 8\n"
                                    "weld 3 10 20 0.5 75 8\n"
                                    "weld 8 10 10 5 60 8\n");
    ASSERT_EQ(out.size(), 7);
    EXPECT_NEAR(Field(out[0], 0), 3.6867, 1e-4);
    EXPECT_NEAR(Field(out[0], 1), 26.0315, 1e-4);
    EXPECT_TRUE(out[0].endsWith(QStringLiteral(" 4 ok"))); // cycles of Newton's method
    EXPECT_NEAR(Field(out[1], 0), 5.56, 0.005);
    EXPECT_TRUE(out[1].endsWith(QStringLiteral(" 0 5 0 ok")));
    EXPECT_NEAR(Field(out[2], 2), 127.8, 1e-9);         // a 4 ft span is below Lb: R = Va
    EXPECT_NEAR(Field(out[2], 0), 2 * 127.8 / 4, 1e-9); // and w the shear limit 2 Va / L
    EXPECT_TRUE(out[3].endsWith(QStringLiteral(" ok")));
    // These must match to 1e-15: 5/6 and 10/3 are the values the page test shows as 0.833 and
    // 3.333 for configuration 8 with 10 and 5.
    EXPECT_NEAR(Field(out[4], 1), 5.0 / 6, 1e-15);
    EXPECT_NEAR(Field(out[4], 2), 10.0 / 3, 1e-15);
    EXPECT_NEAR(Field(out[5], 0), 3.3808, 5e-4); // the lowest of its equilibria (3.788 and 3.803 higher)
    EXPECT_NEAR(Field(out[6], 0), 3.5074, 5e-4); // the load inclined away from the angle (4.221 toward it)
}

TEST(CoefficientsTool, MalformedLinesAreReportedAndSkipped)
{
    // The leading empty line gets an error line of its own, which is why 21 input lines give 21
    // outputs; the last line has no line end.
    const QStringList out = RunTool("\n"
                                    "bolt 4 2 3 3 6\n"
                                    "bolt 4.5 2 3 3 6 0\n"
                                    "bolt 4 2 3 3 six 0\n"
                                    "bolt 4 2 3 3 nan 0\n"
                                    "bolt 0 2 3 3 6 0\n"
                                    "bolt 99999999999 2 3 3 6 0\n"
                                    "weld 10 10 10 5 0 8\n"
                                    "weld 2 0 10 5 0 8\n"
                                    "weld 2 10 10 5 0 0\n"
                                    "weld 2 1e300 1 5 0 8\n"
                                    "beam 11 ASD 50 W18X50 20 0\n"
                                    "beam 13 asd 50 W18X50 20 0\n"
                                    "beam 13 ASD 42 W18X50 20 0\n"
                                    "beam 13 ASD 50 L4X4X1/2 20 0\n"
                                    "beam 13 ASD 50 W18X50' 20 0\n"
                                    "beam 9 ASD 50 W18X50 0 0\n"
                                    "beam 13 LRFD 36 W18X50 -4 0\n"
                                    "girder 1 2 3\n"
                                    "bolt 4 2 3 3 \xff\x01 0\n"
                                    "bolt 4 2 3 3 6 0");
    ASSERT_EQ(out.size(), 21);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(out[i].startsWith(QStringLiteral("error: "))) << i << ": " << out[i].toStdString();
    // Index 16 is the seventeenth input, counted with the empty line: the beam with a span of 0.
    EXPECT_EQ(out[16], QStringLiteral("error: span_ft must be above 0"));
    EXPECT_EQ(out[19], QStringLiteral("error: ex is not a number: ??")); // echoed in printable text only
    // The valid last line still gets its result after twenty errors, so an error ends only its own
    // line.
    EXPECT_TRUE(out[20].endsWith(QStringLiteral(" ok")));
}

} // namespace
