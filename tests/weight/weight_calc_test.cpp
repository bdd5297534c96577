// The weight calculators' computations over the real shape database.
#include "shapedata/data_proc.h"
#include "weight/weight_calc.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the tests that read the shape database: SetUp runs before each of them, so every
// lookup reads the file in the build directory.
class WeightCalcTest : public ::testing::Test {
protected:
    void SetUp() override { DataProc::SetShapeDatabaseFile(QStringLiteral(GIRDERIX_BUILD_DIR "/ShapeDataBase.db")); }
};

TEST_F(WeightCalcTest, UnitWeightsOfAWSection)
{
    // W8X10 is expected to give 10 lb/ft and 15 kg/m from the database; ASSERT stops the test
    // before either optional is dereferenced empty.
    const auto unit = WeightCalc::ReadUnitWeights(DataProc::ShapeQuery::BySection(QStringLiteral("W8X10")));
    ASSERT_TRUE(unit.w_lb_ft && unit.xw_kg_m);
    EXPECT_DOUBLE_EQ(*unit.w_lb_ft, 10.0);
    EXPECT_DOUBLE_EQ(*unit.xw_kg_m, 15.0);
}

TEST_F(WeightCalcTest, UnknownSectionHasNoUnitWeight)
{
    // The trailing apostrophe makes the section unknown, so both optionals stay empty.
    const auto unit = WeightCalc::ReadUnitWeights(DataProc::ShapeQuery::BySection(QStringLiteral("W8X10'")));
    EXPECT_FALSE(unit.w_lb_ft);
    EXPECT_FALSE(unit.xw_kg_m);
}

TEST_F(WeightCalcTest, ImperialWeightTexts)
{
    // 5'-6" is 5.5 ft, and 5.5 × 10 = 55.00, padded with five blanks; a bare "6" is read as
    // inches: 0.5 ft × 10 = 5.00.
    EXPECT_EQ(WeightCalc::ImperialWeightText(QStringLiteral("5'-6\"     "), 10.0), QStringLiteral("55.00     "));
    EXPECT_EQ(WeightCalc::ImperialWeightText(QStringLiteral("6"), 10.0), QStringLiteral("5.00     "));
    // 10 × 123.45 = 1,234.50, with a thousands separator.
    EXPECT_EQ(WeightCalc::ImperialWeightText(QStringLiteral("10'"), 123.45), QStringLiteral("1,234.50     "));
    EXPECT_EQ(WeightCalc::ImperialWeightText(QStringLiteral("-10'"), 50.0), QStringLiteral("-500.00     "));
    // A blank length or a missing unit weight gives an empty string, not 0.00.
    EXPECT_EQ(WeightCalc::ImperialWeightText(QStringLiteral("     "), 50.0), QString());
    EXPECT_EQ(WeightCalc::ImperialWeightText(QStringLiteral("10'"), std::nullopt), QString());
}

TEST_F(WeightCalcTest, MetricTexts)
{
    // Metre texts come back with two decimals and the five trailing blanks.
    EXPECT_EQ(WeightCalc::StandardMetres(QStringLiteral("3.5")), QStringLiteral("3.50     "));
    EXPECT_EQ(WeightCalc::StandardMetres(QStringLiteral("1 00")), QStringLiteral("100.00     ")); // blanks ignored
    // A member length is above zero and within a double: a lone point (0) and a number too large
    // for a double (once read as 0.00) are refused.
    EXPECT_FALSE(WeightCalc::StandardMetres(QStringLiteral(".")));
    EXPECT_FALSE(WeightCalc::StandardMetres(QStringLiteral("0")));
    EXPECT_FALSE(WeightCalc::StandardMetres(u'1' + QString(310, u'0')));
    // 2.5 × 44.6 = 111.50; MetricWeightText turns "." into 0.00 even though StandardMetres refuses
    // it.
    EXPECT_EQ(WeightCalc::MetricWeightText(QStringLiteral("2.50     "), 44.6), QStringLiteral("111.50     "));
    EXPECT_EQ(WeightCalc::MetricWeightText(QStringLiteral("."), 44.6), QStringLiteral("0.00     "));
}

TEST_F(WeightCalcTest, StandardFeetInchCarriesTwelveInches)
{
    EXPECT_EQ(WeightCalc::StandardFeetInch(QStringLiteral("5'-6")), QStringLiteral("5'-6\"     "));
    // Twelve inches carry into one foot: "12" becomes 1'-0".
    EXPECT_EQ(WeightCalc::StandardFeetInch(QStringLiteral("12")), QStringLiteral("1'-0\"     "));
    EXPECT_FALSE(WeightCalc::StandardFeetInch(QStringLiteral("5'-6-")));
    // A negative length gave a negative weight, and zero a weight of nothing: both are refused.
    EXPECT_FALSE(WeightCalc::StandardFeetInch(QStringLiteral("-10'")));
    EXPECT_FALSE(WeightCalc::StandardFeetInch(QStringLiteral("0")));
    EXPECT_FALSE(WeightCalc::StandardFeetInch(QStringLiteral("0'-0\"")));
    // Zero inches has no feet-inch text.
    EXPECT_EQ(WeightCalc::FeetInchOf(0), QString());
}

TEST_F(WeightCalcTest, PipeLabelIndexMapsUsToSi)
{
    const auto labels = WeightCalc::ReadPipeLabels();
    ASSERT_TRUE(labels);
    // Surrounding blanks are ignored before the lookup in the database's pipe labels.
    EXPECT_EQ(WeightCalc::FindPipeMetricLabel(*labels, QStringLiteral(" Pipe24SCH20 ")), QStringLiteral("Pipe600STD"));
    EXPECT_EQ(WeightCalc::FindPipeMetricLabel(*labels, QStringLiteral("Pipe99")), QString());
}

// A designation inside another pipe's entry once took that pipe's SI designation.
TEST(WeightCalcPipeIndex, ExactMatchOnly)
{
    // A plain TEST with no database: the labels are built by hand, and "Pipe1", a prefix of both
    // US entries, must match neither.
    const std::vector<WeightCalc::PipeLabel> labels{{"Pipe10STD", "Pipe250STD"}, {"Pipe1STD", "Pipe25STD"}};
    EXPECT_EQ(WeightCalc::FindPipeMetricLabel(labels, QStringLiteral("Pipe1")), QString());
    EXPECT_EQ(WeightCalc::FindPipeMetricLabel(labels, QStringLiteral("Pipe1STD")), QStringLiteral("Pipe25STD"));
}

} // namespace
