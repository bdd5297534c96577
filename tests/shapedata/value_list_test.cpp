// Smallest, largest and equality to a number of decimals.

#include "shapedata/value_list.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using CalcFunctions::EqualToDecimals;
using CalcFunctions::MaxOf;
using CalcFunctions::MinOf;

TEST(ValueList, MinOfMaxOf)
{
    EXPECT_EQ(MinOf(5, 2, 9), 2.0);
    EXPECT_EQ(MaxOf(5, 2, 9), 9.0);
    EXPECT_EQ(MinOf(7), 7.0);
    EXPECT_EQ(MaxOf(-7.5), -7.5);
    EXPECT_EQ(MinOf(-1, -3.5, 0), -3.5);
    EXPECT_EQ(MaxOf(short(3), 16, 4.5f), 16.0);
    EXPECT_EQ(MinOf(2, 2, 2), 2.0);
}

TEST(ValueList, ClampsAndFloors)
{
    EXPECT_EQ(MaxOf(MinOf(7, 2), 1), 2.0);
    EXPECT_EQ(MaxOf(MinOf(0, 2), 1), 1.0);
    EXPECT_EQ(MaxOf(MinOf(1.5, 2), 1), 1.5);
    EXPECT_EQ(MaxOf(12, 16), 16.0); // the bolt row count never drops below 16
    EXPECT_EQ(MaxOf(10, 15), 15.0); // a table gets at least 15 rows
}

TEST(ValueList, EqualToDecimals)
{
    EXPECT_TRUE(EqualToDecimals(1.2344, 1.2341, 3));
    EXPECT_FALSE(EqualToDecimals(1.2346, 1.2344, 3));
    EXPECT_TRUE(EqualToDecimals(2.4, 2.2, 0));
    EXPECT_TRUE(EqualToDecimals(2.4, 2.2, -1));
    EXPECT_FALSE(EqualToDecimals(2.4, 2.6, 0));
    EXPECT_TRUE(EqualToDecimals(-1.00001, -1.00002, 4));
    EXPECT_TRUE(EqualToDecimals(0.1 + 0.2, 0.3, 15));
    // Halfway values go away from zero: 1.2345 writes as 1.235, like 1.2349.
    EXPECT_TRUE(EqualToDecimals(1.2345, 1.2349, 3));
    EXPECT_FALSE(EqualToDecimals(1.2345, 1.2344, 3));
    EXPECT_TRUE(EqualToDecimals(-2.5, -3, 0));
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(EqualToDecimals(inf, inf, 3));
    EXPECT_FALSE(EqualToDecimals(inf, 0, 3));
    EXPECT_FALSE(EqualToDecimals(std::numeric_limits<double>::quiet_NaN(), 0, 3));
}

} // namespace
