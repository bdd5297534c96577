// How the start-up reads stored switches and list indexes back.
#include "pagekit/main_settings.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const char *stored;
    int expected;
};

// A stored text becomes 0 when it is zero or not read whole as a finite number, and 1 for any
// other number, with blanks at the ends ignored. For example "0.5" gives 1, while "1,5", "1abc",
// "nan" and "inf" give 0.
TEST(SwitchRule, ZeroAndNoNumberAreTheFirstChoiceAnyOtherNumberTheSecond)
{
    const SwitchCase cases[] = {
        {"0", 0},   {"1", 1},   {"2", 1},   {"-1", 1},  {"x", 0},    {"", 0},    {" 1 ", 1},
        {"0.0", 0}, {"1e3", 1}, {"0.5", 1}, {"1,5", 0}, {"1abc", 0}, {"nan", 0}, {"inf", 0},
    };
    for (const SwitchCase &c : cases)
        EXPECT_EQ(MainSettings::SwitchRule(QString::fromLatin1(c.stored)), c.expected) << c.stored;
}

struct IndexCase {
    const char *stored;
    std::optional<int> expected;
};

// With a list of 17, any result from 0 to 16, or -1 for no selection, is returned; anything else
// gives no value. Fractions round half to even, so 2.5 gives 2, 3.5 gives 4 and -0.6 gives -1.
TEST(IndexRule, WholeNumbersInsideTheListOrMinusOne)
{
    const IndexCase cases[] = {
        {"0", 0},
        {"16", 16},
        {"3", 3},
        {" 3 ", 3},
        {"-1", -1}, // no selection
        {"17", std::nullopt},
        {"-2", std::nullopt}, // outside a list of 17
        {"x", std::nullopt},
        {"", std::nullopt},
        {"1e400", std::nullopt},
        {"2.5", 2},
        {"3.5", 4},
        {"-0.6", -1}, // rounded half to even
    };
    for (const IndexCase &c : cases)
        EXPECT_EQ(MainSettings::IndexRule(QString::fromLatin1(c.stored), 17), c.expected) << c.stored;
}

// With no items there is no valid index, so only -1 passes.
TEST(IndexRule, AnEmptyListAcceptsOnlyNoSelection)
{
    EXPECT_EQ(MainSettings::IndexRule("0", 0), std::nullopt);
    EXPECT_EQ(MainSettings::IndexRule("-1", 0), -1);
}

} // namespace
