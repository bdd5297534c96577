// The weld iteration log: entry texts, the elapsed-time caption and the periodic wipe.
#include "connection/weld_log.h"

#include <gtest/gtest.h>

namespace {

using namespace WeldFunctions;

// Each entry opens with this heading; only entries after the first are preceded by an empty line.
const QString kHeading = QStringLiteral("Iterating Instantaneous Center:\n");

TEST(WeldLog, EntryTexts)
{
    WeldLogClock clock;
    StartLogClock(clock, 5000);
    // The clock starts at 5000 and this step comes at 5200, so no 1000 boundary is crossed and the
    // caption still reads zero seconds.
    LogUpdate u = Show_IterationStep(clock, 5200, true, -1.5, 2, 1, true);
    EXPECT_FALSE(u.wipe);
    EXPECT_EQ(u.append, kHeading + QStringLiteral(" : xRo  = -1.500000000\n : yRo  =  2.000000000"));
    EXPECT_EQ(u.elapsedCaption, QStringLiteral("Iteration Time \u00BB  00h:00m:00s "));

    // later entries are separated by an empty line; values are in the user's units
    u = Show_IterationStep(clock, 5300, false, -3, 0.25, 2, true);
    // Both values are divided by the sixth argument: -3 / 2 gives -1.5, and 0.25 / 2 gives 0.125.
    EXPECT_EQ(u.append,
              QStringLiteral("\n\n") + kHeading + QStringLiteral(" : xRo  = -1.500000000\n : yRo  =  0.125000000"));

    // A false last argument replaces both values with the skipped marker, whatever numbers are
    // passed.
    u = Show_IterationStep(clock, 5300, true, 0, 0, 1, false);
    EXPECT_EQ(u.append, kHeading + QStringLiteral(" : xRo  = [Calculation skipped]\n : yRo  = [Calculation skipped]"));

    // nine decimals, half away from zero; a value that rounds to zero keeps the blank
    u = Show_IterationStep(clock, 5300, true, 0.0000000015, -0.0000000001, 1, true);
    EXPECT_EQ(u.append, kHeading + QStringLiteral(" : xRo  =  0.000000002\n : yRo  =  0.000000000"));
}

TEST(WeldLog, ElapsedTime)
{
    EXPECT_EQ(Format_ElapsedTime(0), QStringLiteral("00h:00m:00s "));
    // 3725 seconds is 3600 + 2 × 60 + 5, so 01h:02m:05s.
    EXPECT_EQ(Format_ElapsedTime(3725), QStringLiteral("01h:02m:05s "));
    EXPECT_EQ(Format_ElapsedTime(59), QStringLiteral("00h:00m:59s "));
    // 360000 seconds is 100 hours: the hour field widens to three digits rather than wrapping.
    EXPECT_EQ(Format_ElapsedTime(360000), QStringLiteral("100h:00m:00s "));

    // whole second boundaries crossed, not whole seconds elapsed
    EXPECT_EQ(SecondBoundaries(999, 1000), 1);
    // 1000 and 1999 fall within the same second, so nothing is counted.
    EXPECT_EQ(SecondBoundaries(1000, 1999), 0);
    WeldLogClock clock;
    StartLogClock(clock, 10900);
    // Only 200 passes between 10900 and 11100, but the 11000 boundary lies between them, so one
    // second is shown.
    EXPECT_EQ(Show_IterationStep(clock, 11100, true, 0, 0, 1, true).elapsedCaption,
              QStringLiteral("Iteration Time \u00BB  00h:00m:01s "));
    // The crossed boundaries build up on the clock, which later steps continue from.
    EXPECT_EQ(clock.elapsedSeconds, 1);
}

TEST(WeldLog, WipedAfterMoreThanFifteenSecondBoundaries)
{
    WeldLogClock clock;
    // Starting at 100500, the step at 115999 crosses 101000 through 115000, which is 15
    // boundaries; the step at 116000 crosses the sixteenth.
    StartLogClock(clock, 100500);
    // 15 boundaries: not yet
    EXPECT_FALSE(Show_IterationStep(clock, 115999, false, 0, 0, 1, true).wipe);
    LogUpdate u = Show_IterationStep(clock, 116000, true, 1, 1, 1, true);
    ASSERT_TRUE(u.wipe);
    EXPECT_EQ(u.wipeText, QStringLiteral("**Previous Iteration DELETED...[1]\n[Iteration Display is cleared every\n"
                                         "15 sec. to maintain iteration speed]"));
    // The step is marked as first, yet the append still opens with an empty line, because the wipe
    // notice now stands before it.
    EXPECT_TRUE(u.append.startsWith(QStringLiteral("\n\nIterating"))); // after the notice, an empty line
    // The caption keeps the total of 16 seconds since the clock started; the wipe does not reset
    // it.
    EXPECT_EQ(u.elapsedCaption, QStringLiteral("Iteration Time \u00BB  00h:00m:16s "));

    // the next wipe counts from the last one
    EXPECT_FALSE(Show_IterationStep(clock, 131999, false, 0, 0, 1, true).wipe);
    // From 116000, the step at 131999 crosses 117000 through 131000, which is 15; 132000 is the
    // sixteenth, and the notice's counter rises to 2.
    u = Show_IterationStep(clock, 132000, false, 0, 0, 1, true);
    EXPECT_TRUE(u.wipe);
    EXPECT_TRUE(u.wipeText.startsWith(QStringLiteral("**Previous Iteration DELETED...[2]\n")));

    // a resumed iteration starts the clock and the count afresh
    StartLogClock(clock, 200000);
    // From 200000, the step at 216000 crosses 201000 through 216000, which is 16 boundaries, so it
    // wipes, and the counter is back at 1.
    u = Show_IterationStep(clock, 216000, false, 0, 0, 1, true);
    EXPECT_TRUE(u.wipeText.startsWith(QStringLiteral("**Previous Iteration DELETED...[1]\n")));
}

TEST(WeldLog, ClosingTexts)
{
    // The two closing texts word their manual reference differently, so each is pinned character
    // for character.
    EXPECT_EQ(ClosingText(RunEnd::Located), QStringLiteral("\n\n ** Instantaneous Center LOCATED !\n\n"
                                                           " Reference: AISC Steel Construction\n"
                                                           "            Manual, 13th Edition"));
    EXPECT_EQ(ClosingText(RunEnd::Aborted), QStringLiteral("\n\n ** Iteration ABORTED !\n\n"
                                                           " Reference: AISC Construction Manual\n"
                                                           "            13th Edition"));
    // An empty way out adds nothing after " !"; a given one follows an empty line exactly as
    // passed, including its leading space.
    EXPECT_EQ(ClosingText(RunEnd::NoGroup, {QStringLiteral("why"), {}}), QStringLiteral("\n\n ** why !"));
    EXPECT_EQ(ClosingText(RunEnd::NoGroup, {QStringLiteral("why"), QStringLiteral(" do this.")}),
              QStringLiteral("\n\n ** why !\n\n do this."));
    EXPECT_EQ(GoverningSenseText(LoadSense::Toward),
              QStringLiteral("\n\n ** Governing: P inclined toward\n            the weld group"));
    EXPECT_EQ(GoverningSenseText(LoadSense::Away),
              QStringLiteral("\n\n ** Governing: P inclined away\n            from the weld group"));
    // LoadSense::One produces an empty string, so nothing is appended for it.
    EXPECT_EQ(GoverningSenseText(LoadSense::One), QString());
}

// A group over the segment limit was once reported as "L must be above 0", then without a word of
// why so small a group is refused or what to change.
TEST(WeldLog, NoGroupReasons)
{
    const char *const kOver = "Weld group over the segment limit (1,000,000 segments)";
    // Each row gives the configuration, L, kL, aL, the angle and the segments per unit. It also
    // gives the expected reason and way out, which is empty when only the reason is given.
    const struct {
        const char *name;
        int config;
        double L, kL, aL, angle;
        int segmentsPerUnit;
        const char *reason;
        const char *wayOut;
    } cases[] = {
        {"L of 0", 2, 0, 5, 2.5, 0, 8, "No weld group for these parameters (L must be above 0)", ""},
        {"kL ignored by configuration 1", 1, 0, 5, 2.5, 0, 8, "No weld group for these parameters (L must be above 0)",
         ""},
        {"aL that overflows when scaled", 2, 0.001, 5, 1e306, 0, 8,
         "No weld group for these parameters (a value is too large)", ""},
        // Two lines of 100,000 units: 1,600,000 segments at 1/8", 800,000 at 1/4".
        {"kL a thousandth of L", 2, 1000, 1, 2.5, 30, 8, kOver,
         " The group is scaled so that kL is 100 units: 1,600,000 segments of 1/8\". For fewer, choose a coarser "
         "segment length (1/4\" is within the limit), or a larger kL relative to L."},
        // A box 161 in. round: kL to 100 units makes it 32,200, 1,030,400 segments at 1/32".
        {"a small box of a short kL", 4, 80, 0.5, 3, 45, 32, kOver,
         " The group is scaled so that kL is 100 units: 1,030,400 segments of 1/32\". For fewer, choose a coarser "
         "segment length (1/16\" is within the limit), or a larger kL relative to L."},
        {"the same box of a short L", 4, 0.5, 80, 3, 45, 32, kOver,
         " The group is scaled so that L is 100 units: 1,030,400 segments of 1/32\". For fewer, choose a coarser "
         "segment length (1/16\" is within the limit), or a larger L relative to kL."},
        {"no coarser length within the limit", 4, 80, 0.01, 3, 45, 4, kOver,
         " The group is scaled so that kL is 100 units: 6,400,800 segments of 1/4\". For fewer, choose a larger kL "
         "relative to L."},
        {"a long single line", 1, 1e7, 0, 2.5, 30, 8, kOver,
         " L above 100 is taken as it stands: 160,000,000 segments of 1/8\". For fewer, choose a shorter L."},
    };
    for (const auto &c : cases) {
        // The reason and the way out are returned separately, and ClosingText joins them with
        // NoGroup.
        const NoGroupText text = NoGroupReason(c.config, c.L, c.kL, c.aL, c.angle, c.segmentsPerUnit);
        EXPECT_EQ(text.reason, QString::fromLatin1(c.reason)) << c.name;
        // Streaming the row's name labels a failure with the case that produced it.
        EXPECT_EQ(text.wayOut, QString::fromLatin1(c.wayOut)) << c.name;
    }
}

} // namespace
