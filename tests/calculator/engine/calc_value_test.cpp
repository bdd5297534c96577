/*
 * Tests Calc::Value's loose equality, its text and number conversions, and its list copies. Empty
 * matches the empty value, empty text and 0, and numbers match texts that read as the same number.
 * Lists compare element by element. Copying or assigning a list copies its elements, and changing
 * the items of an empty value makes it a list.
 */
#include "calculator/engine/calc_value.h"

#include <gtest/gtest.h>

using Calc::Value;

TEST(CalcValueTest, EmptyEqualsEmptyTextAndZero)
{
    struct Case {
        const char *name;
        Value a;
        Value b;
        bool equal;
    } cases[] = {
        {"empty = empty", Value(), Value(), true},
        {"empty = \"\"", Value(), Value(u""), true},
        {"empty = 0", Value(), Value(0.0), true},
        {"empty != 1", Value(), Value(1.0), false},
        {"empty != \"a\"", Value(), Value(u"a"), false},
        {"empty != list", Value(), Value::List(), false},
        {"2 = \"2\"", Value(2.0), Value(u"2"), true},
        {"2 = \" 2.0\"", Value(2.0), Value(u" 2.0"), true},
        {"2 != \"3\"", Value(2.0), Value(u"3"), false},
        {"\"ab\" = \"ab\"", Value(u"ab"), Value(u"ab"), true},
        {"\"\" != 0 as texts differ", Value(u""), Value(0.0), false},
        {"lists element by element", Value::List({1.0, u"x"}), Value::List({1.0, u"x"}), true},
        {"lists of other length", Value::List({1.0}), Value::List({1.0, 2.0}), false},
    };
    // Both orders are checked because the relation mixes kinds. Equality is not transitive: empty
    // equals "" and equals 0, yet "" differs from 0.
    for (const Case &c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name << " (swapped)";
    }
}

TEST(CalcValueTest, TextAndNumberForms)
{
    EXPECT_EQ(Value().toText(), QString());
    EXPECT_EQ(Value(1.0 / 3.0).toText(), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(Value(1.5e20).toText(), QStringLiteral("1.5E+20"));
    // toNumber reads a leading number and ignores the rest ("12.5abc" gives 12.5); text with no
    // number, the empty value and a list all give 0.
    EXPECT_EQ(Value(u"12.5abc").toNumber(), 12.5);
    EXPECT_EQ(Value(u"abc").toNumber(), 0.0);
    EXPECT_EQ(Value().toNumber(), 0.0);
    EXPECT_EQ(Value::List({3.0}).toNumber(), 0.0);
}

TEST(CalcValueTest, ListsCopyDeeplyAndGrow)
{
    Value a = Value::List({1.0, 2.0});
    Value b = a;
    b.itemsForChange().push_back(3.0);
    EXPECT_EQ(a.items().size(), 2u);
    EXPECT_EQ(b.items().size(), 3u);

    Value c; // empty becomes a list when grown
    c.itemsForChange().push_back(4.0);
    ASSERT_TRUE(c.isList());
    EXPECT_EQ(c.items().front().number(), 4.0);

    Value d(5.0);
    d = b; // assignment copies, never shares
    d.itemsForChange().clear();
    EXPECT_EQ(b.items().size(), 3u);
}
