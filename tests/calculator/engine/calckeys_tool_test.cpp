// The calckeys check tool: one display line per input line, errors reported and skipped.
#include "../../common/tool_process.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

QStringList RunTool(const QByteArray &input)
{
    return ToolTest::RunTool(QStringLiteral(GIRDERIX_BUILD_DIR "/tools/calckeys"), input);
}

} // namespace

TEST(CalcKeysTool, OneLinePerCalculation)
{
    const QStringList out = RunTool("key_2 key_plus key_3 key_multiply key_4 key_equal\n"
                                    "key_1 key_exp key_2 key_0 key_multiply key_1 key_equal\n"
                                    "rad key_PI key_divide key_2 key_equal key_Tan\n"
                                    "grad key_1 key_iSin\n"
                                    "key_9 key_0 key_Sin\r\n"
                                    "key_1 key_2 key_dot key_5 key_Asex\n"
                                    "key_3 key_Frc key_4\n"
                                    "  key_7\t key_Sqr  \n"
                                    "rad\n");
    ASSERT_EQ(out.size(), 9);
    EXPECT_EQ(out[0], QStringLiteral("14.\t"));
    EXPECT_EQ(out[1], QStringLiteral("1.\t 20"));
    EXPECT_EQ(out[2], QStringLiteral("*Out of Range*\t"));
    EXPECT_EQ(out[3], QStringLiteral("100.\t"));
    EXPECT_EQ(out[4], QStringLiteral("1.\t")); // each line starts afresh in degrees
    EXPECT_EQ(out[5], QStringLiteral("12°30'0\".\t"));
    EXPECT_EQ(out[6], QStringLiteral("3/4.\t"));
    EXPECT_EQ(out[7], QStringLiteral("49.\t"));
    EXPECT_EQ(out[8], QStringLiteral("0.\t"));
}

TEST(CalcKeysTool, MalformedLinesAreReportedAndSkipped)
{
    const QStringList out = RunTool("\n"
                                    "key_2 key_seven\n"
                                    "key_2 key_Kin\n"
                                    "key_Cnst\n"
                                    "key_Del\n"
                                    "key_Time\n"
                                    "deg key_2\n"
                                    "key_2 rad\n"
                                    "key_2 \xff\x01\n"
                                    + QByteArray(5000, 'x')
                                    + "\n"
                                      "key_2 key_divide key_0 key_equal");
    ASSERT_EQ(out.size(), 11);
    EXPECT_EQ(out[0], QStringLiteral("error: empty line"));
    EXPECT_EQ(out[1], QStringLiteral("error: unknown key key_seven"));
    EXPECT_EQ(out[2], QStringLiteral("error: key_Kin needs a dialog"));
    EXPECT_EQ(out[3], QStringLiteral("error: key_Cnst needs a dialog"));
    EXPECT_EQ(out[4], QStringLiteral("error: key_Del needs a dialog"));
    EXPECT_EQ(out[5], QStringLiteral("error: key_Time shows the clock"));
    EXPECT_EQ(out[6], QStringLiteral("error: unknown key deg"));
    EXPECT_EQ(out[7], QStringLiteral("error: unknown key rad")); // a mode only as the first word
    EXPECT_EQ(out[8], QStringLiteral("error: unknown key ??"));  // echoed in printable text only
    EXPECT_TRUE(out[9].startsWith(QStringLiteral("error: unknown key xxxx")));
    EXPECT_LT(out[9].size(), 80);
    EXPECT_EQ(out[10], QStringLiteral("*Divide by Zero*\t")); // the last line needs no line end
}

TEST(CalcKeysTool, StatisticsAndMemoryKeys)
{
    const QStringList out = RunTool("key_2 key_Data key_4 key_Data key_6 key_Data key_Strd1\n"
                                    "key_2 key_Data key_4 key_Data key_6 key_Data key_Sqr2\n"
                                    "key_1 key_dot key_1 key_Data key_Data key_Data key_Strd0\n"
                                    "key_Dtn\n"
                                    "key_5 key_Min key_AC key_Mr key_plus key_1 key_equal\n");
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(out[0], QStringLiteral("2.\t"));
    EXPECT_EQ(out[1], QStringLiteral("56.\t"));
    EXPECT_EQ(out[2], QStringLiteral("0.\t"));
    EXPECT_EQ(out[3], QStringLiteral("*Empty Data*\t")); // each line starts without data
    EXPECT_EQ(out[4], QStringLiteral("6.\t"));
}

// The tool shows what the display shows: all the digits of a computed operand, the sine of a
// negative angle as its twin's, tiny results as they are.
TEST(CalcKeysTool, ExactOperandsAndAngles)
{
    const QStringList out = RunTool(
        "key_2 key_Sqrt key_multiply key_2 key_Sqrt key_equal\n"
        "key_9 key_0 key_8 key_divide key_8 key_3 key_2 key_equal key_PM key_multiply key_8 "
        "key_7 key_1 key_equal\n"
        "key_3 key_0 key_PM key_Sin\n"
        "rad key_1 key_PM key_exp key_9 key_PM key_Sin\n"
        "key_1 key_exp key_1 key_4 key_PM key_iTan\n"
        "key_1 key_exp key_1 key_2 key_PM key_Sinh\n"
        "key_1 key_Frc key_PI\n");
    ASSERT_EQ(out.size(), 7);
    EXPECT_EQ(out[0], QStringLiteral("2.\t"));
    EXPECT_EQ(out[1], QStringLiteral("-950.5625\t"));
    EXPECT_EQ(out[2], QStringLiteral("-0.5\t"));
    EXPECT_EQ(out[3], QStringLiteral("-1.\t-09"));
    EXPECT_EQ(out[4], QStringLiteral("5.72957795130824\t-13"));
    EXPECT_EQ(out[5], QStringLiteral("1.\t-12"));
    EXPECT_EQ(out[6], QStringLiteral("1/.\t"));
}

// The tool shows a typed fraction's value whole, the error of a fraction without denominator
// whatever key follows, X as Back leaves it, a mixed number after Min as a computed value, and a
// value below the fractions' reach as it is.
TEST(CalcKeysTool, FractionsAndTheErrorLock)
{
    const QStringList out = RunTool("key_4 key_Frc key_3 key_multiply key_3 key_equal\n"
                                    "key_8 key_Frc key_7 key_9 key_multiply key_7 key_9 key_equal\n"
                                    "key_3 key_Frc key_EngL\n"
                                    "key_3 key_Frc key_EngR key_C\n"
                                    "key_3 key_Frc key_Asex\n"
                                    "key_3 key_Frc key_PM key_Ers key_Min key_AC key_Mr\n"
                                    "key_1 key_Frc key_2 key_Frc key_3 key_Min key_5\n"
                                    "key_1 key_Frc key_2 key_Frc key_3 key_Min key_Ers\n"
                                    "key_1 key_exp key_1 key_4 key_PM key_iTan key_Dc key_Dc\n"
                                    "key_1 key_exp key_1 key_4 key_PM key_iTan key_PM key_Dc\n");
    ASSERT_EQ(out.size(), 10);
    EXPECT_EQ(out[0], QStringLiteral("4.\t"));
    EXPECT_EQ(out[1], QStringLiteral("8.\t"));
    EXPECT_EQ(out[2], QStringLiteral("*Divide by Zero*\t"));
    EXPECT_EQ(out[3], QStringLiteral("*Divide by Zero*\t"));
    EXPECT_EQ(out[4], QStringLiteral("*Divide by Zero*\t"));
    EXPECT_EQ(out[5], QStringLiteral("-3.\t"));
    EXPECT_EQ(out[6], QStringLiteral("5.\t"));
    EXPECT_EQ(out[7], QStringLiteral("1 2/3.\t"));
    EXPECT_EQ(out[8], QStringLiteral("5.72957795130824\t-13"));
    EXPECT_EQ(out[9], QStringLiteral("-5.72957795130824\t-13"));
}

// The first engineering shift of a value whose standard text has an exponent of its own showed
// that text read up to its "E" with 00 after it (0.00004 as 4. 00).
TEST(CalcKeysTool, TheFirstEngineeringShiftShowsTheValue)
{
    const QStringList out = RunTool("key_0 key_dot key_0 key_0 key_0 key_0 key_4 key_EngL\n"
                                    "key_0 key_dot key_0 key_0 key_0 key_0 key_4 key_EngL key_EngL\n"
                                    "key_0 key_dot key_0 key_0 key_0 key_0 key_4 key_EngR key_EngR\n"
                                    "key_1 key_5 key_0 key_0 key_equal key_EngL key_EngL key_EngL\n");
    ASSERT_EQ(out.size(), 4);
    EXPECT_EQ(out[0], QStringLiteral("0.00004\t 00"));
    EXPECT_EQ(out[1], QStringLiteral("0.00000004\t 03"));
    EXPECT_EQ(out[2], QStringLiteral("0.04\t-03"));
    EXPECT_EQ(out[3], QStringLiteral("0.0015\t 06"));
}

// "paste" is Paste with no text on the clipboard, "paste=TEXT" with that text (%XX for a byte). A
// failed paste only ends the entry: the number typed stays the operand (12 + 3, Paste, = gave 3).
TEST(CalcKeysTool, Paste)
{
    const QStringList out = RunTool("key_1 key_2 key_plus key_3 paste key_equal\n"
                                    "key_1 key_2 key_plus key_3 paste= key_equal\n"
                                    "key_1 key_2 key_plus key_3 paste=%20%20%09 key_equal\n"
                                    "key_1 key_2 key_plus key_3 paste=1E400 key_equal\n"
                                    "key_3 key_plus key_1 key_Frc key_2 key_Frc key_3 paste key_equal\n"
                                    "key_1 key_dot key_5 key_exp key_7 paste key_3 key_exp key_5 key_equal\n"
                                    "key_9 key_plus paste=1.5E3 key_equal\n"
                                    "key_9 paste=%2042%20kg key_plus key_1 key_equal\n"
                                    "key_9 paste=abc\n"
                                    "key_1 key_2 key_plus key_3 paste\n"
                                    "key_2 paste=%zz\n"
                                    "pastes\n");
    ASSERT_EQ(out.size(), 12);
    EXPECT_EQ(out[0], QStringLiteral("15.\t")); // gave 3.
    EXPECT_EQ(out[1], QStringLiteral("15.\t"));
    EXPECT_EQ(out[2], QStringLiteral("15.\t"));
    EXPECT_EQ(out[3], QStringLiteral("15.\t"));
    EXPECT_EQ(out[4], QStringLiteral("4.66666666666667\t")); // gave 1.
    EXPECT_EQ(out[5], QStringLiteral("300000.\t"));
    EXPECT_EQ(out[6], QStringLiteral("1509.\t"));
    EXPECT_EQ(out[7], QStringLiteral("43.\t"));
    EXPECT_EQ(out[8], QStringLiteral("0.\t"));  // a text without a number pastes 0
    EXPECT_EQ(out[9], QStringLiteral("3.\t"));  // the display keeps the number typed
    EXPECT_EQ(out[10], QStringLiteral("0.\t")); // "%zz" stays as it is: a text without a number
    EXPECT_EQ(out[11], QStringLiteral("error: unknown key pastes"));
}

// A register key takes its dialog's answer after "=": a register from 1 to 100, or exit. A failed
// paste followed by M+ or M- and an operator shows what the line without the paste shows (the
// operator took the number typed back as typed: 6 became 4.99269215077947 after P>R, 7 after R>P,
// and 15 became 18).
TEST(CalcKeysTool, RegisterKeys)
{
    const QStringList out = RunTool("key_5 key_Mplus=1 key_2 key_Mplus=1 key_Kout=1\n"
                                    "key_5 key_Kin=100 key_AC key_2 key_Mminus=100 key_Kout=100\n"
                                    "key_7 key_Kin=2 key_AC key_3 key_XtoK=2 key_plus key_Kout=2 key_equal\n"
                                    "key_7 key_Kout=exit key_plus key_1 key_equal\n"
                                    "key_3 key_PtoR key_4 paste key_Mplus=1 key_plus key_2 key_equal\n"
                                    "key_3 key_PtoR key_4 key_Mplus=1 key_plus key_2 key_equal\n"
                                    "key_3 key_RtoP key_4 paste=%20 key_Mminus=1 key_plus key_2 key_equal\n"
                                    "key_1 key_2 key_plus key_3 key_Min paste=1E400 key_Mplus=1 key_plus key_plus\n"
                                    "key_Kin\n"
                                    "key_Cnst=1\n"
                                    "key_KAC=1\n"
                                    "key_Kin=0\n"
                                    "key_Kout=101\n"
                                    "key_XtoK=exits\n");
    ASSERT_EQ(out.size(), 14);
    EXPECT_EQ(out[0], QStringLiteral("7.\t"));
    EXPECT_EQ(out[1], QStringLiteral("3.\t"));
    EXPECT_EQ(out[2], QStringLiteral("10.\t")); // X>K shows the 7 stored and keeps the 3
    EXPECT_EQ(out[3], QStringLiteral("8.\t"));  // the dialog left: the 7 stays typed
    EXPECT_EQ(out[4], QStringLiteral("6.\t"));  // gave 4.99269215077947
    EXPECT_EQ(out[5], QStringLiteral("6.\t"));
    EXPECT_EQ(out[6], QStringLiteral("6.\t"));  // gave 7.
    EXPECT_EQ(out[7], QStringLiteral("15.\t")); // gave 18.
    EXPECT_EQ(out[8], QStringLiteral("error: key_Kin needs a dialog"));
    EXPECT_EQ(out[9], QStringLiteral("error: key_Cnst takes no register"));
    EXPECT_EQ(out[10], QStringLiteral("error: key_KAC takes no register"));
    EXPECT_EQ(out[11], QStringLiteral("error: key_Kin=0 names no register"));
    EXPECT_EQ(out[12], QStringLiteral("error: key_Kout=101 names no register"));
    EXPECT_EQ(out[13], QStringLiteral("error: key_XtoK=exits names no register"));
}
