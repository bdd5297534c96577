// The vocabulary of a search: property lists, columns, unit captions, criteria and "At least".
#include "find/find_properties.h"

#include "../shapedata/qstring_print.h"

#include <gtest/gtest.h>

namespace {

// Checks the lookup functions behind a search, without a database or a window, each against a
// table of expected answers. It covers: the property labels of each category code; the database
// column, unit caption and SI scale of a label; the "At least" cut to the search value's decimals;
// criterion texts and comparisons; which columns and categories carry a design depth; and the
// scaling of stored SI values into their caption units.
TEST(FindProperties, ListsOfEachCategory)
{
    struct Case {
        const char *code;
        int count;
        const char *first;
        const char *last;
    };
    const Case cases[] = {
        {"W", 26, "Wt", "Qw"},       {"M", 26, "Wt", "Qw"},      {"HP", 26, "Wt", "Qw"},     {"S", 24, "Wt", "Qw"},
        {"C", 25, "Wt", "H"},        {"MC", 25, "Wt", "H"},      {"WT", 21, "Wt", "Cw"},     {"MT", 21, "Wt", "Cw"},
        {"ST", 21, "Wt", "Cw"},      {"HSS-Rec", 19, "Wt", "C"}, {"HSS-Sqr", 14, "Wt", "C"}, {"HSS-Rnd", 12, "Wt", "C"},
        {"Pipe", 12, "Wt", "J"},     {"L-Eq", 26, "Wt", "Qs"},   {"L-UnEq", 26, "Wt", "Qs"}, {"2L-Eq", 14, "Wt", "Qs"},
        {"2L-UnEq", 15, "Wt", "Qs"},
    };
    for (const Case &c : cases) {
        const QStringList labels = Find_Fill_Property::PropertyLabels(QString::fromLatin1(c.code));
        // ASSERT stops this case on a wrong count, so first() and last() are never read from an
        // empty list.
        ASSERT_EQ(labels.size(), c.count) << c.code;
        EXPECT_EQ(labels.first(), QLatin1String(c.first)) << c.code;
        EXPECT_EQ(labels.last(), QLatin1String(c.last)) << c.code;
    }
    // yp is at index 6 in the unequal-leg double-angle list and absent from the equal-leg one,
    // which has one label fewer.
    EXPECT_EQ(Find_Fill_Property::PropertyLabels(QStringLiteral("2L-UnEq")).at(6), QLatin1String("yp"));
    EXPECT_FALSE(Find_Fill_Property::PropertyLabels(QStringLiteral("2L-Eq")).contains(QStringLiteral("yp")));
    // Category codes are matched case-sensitively: w is not W.
    EXPECT_TRUE(Find_Fill_Property::PropertyLabels(QStringLiteral("w")).isEmpty()); // case counts
    // An empty code gives an empty list rather than a failure.
    EXPECT_TRUE(Find_Fill_Property::PropertyLabels(QString()).isEmpty());
}

TEST(FindProperties, ColumnAndCaptionOfALabel)
{
    struct Case {
        const char *label;
        const char *us;
        const char *si;
        const char *usCaption;
        const char *siCaption;
        int siScale;
    };
    // Labels are matched ignoring blanks and case, so " w T" maps like Wt, and t and T share the T
    // column. The SI column is always the US column with an x in front, even for the empty label.
    // The US scale is always 0; the SI scale is the power of ten in the SI caption, as 6 for
    // mm^4/10^6.
    const Case cases[] = {
        {"Wt", "W", "xW", "lb/ft", "Kg/m", 0},
        {" w T", "W", "xW", "lb/ft", "Kg/m", 0},
        {"k", "KDES", "xKDES", "in", "mm", 0},
        {"bf / 2tf", "BF_2TF", "xBF_2TF", "", "", 0},
        {"d / tw", "H_TW", "xH_TW", "", "", 0},
        {"Tan Alpha", "TAN_ALPHA", "xTAN_ALPHA", "", "", 0},
        {"r", "RX", "xRX", "in", "mm", 0},
        {"I", "IX", "xIX", "in^4", "mm^4/10^6", 6},
        {"Z", "ZX", "xZX", "in^3", "mm^3/10^3", 3},
        {"S", "SX", "xSX", "in^3", "mm^3/10^3", 3},
        {"T", "T", "xT", "in", "mm", 0},
        {"t", "T", "xT", "in", "mm", 0},
        {"J", "J", "xJ", "in^4", "mm^4/10^3", 3},
        {"Cw", "CW", "xCW", "in^6", "mm^6/10^9", 9},
        {"Wno", "WNO", "xWNO", "in^2", "mm^2", 0},
        {"Sw", "SW", "xSW", "in^4", "mm^4/10^6", 6},
        {"Qs", "QS", "xQS", "", "", 0},
        {"", "", "x", "", "", 0},
    };
    for (const Case &c : cases) {
        const QString label = QString::fromLatin1(c.label);
        EXPECT_EQ(Assoc_Property::Property_FieldName(label, 0), QLatin1String(c.us)) << c.label;
        EXPECT_EQ(Assoc_Property::Property_FieldName(label, 1), QLatin1String(c.si)) << c.label;
        EXPECT_EQ(Assoc_Property::Property_UnitText(label, 0), QLatin1String(c.usCaption)) << c.label;
        EXPECT_EQ(Assoc_Property::Property_UnitText(label, 1), QLatin1String(c.siCaption)) << c.label;
        EXPECT_EQ(Assoc_Property::Property_UnitScale(label, 0), 0) << c.label;
        EXPECT_EQ(Assoc_Property::Property_UnitScale(label, 1), c.siScale) << c.label;
    }
}

TEST(FindProperties, AtLeastCutsToTheSearchValuesDecimals)
{
    struct Case {
        double search;
        double field;
        bool match;
    };
    // The field is cut toward zero to the search value's decimals before comparing. So 12.3999
    // matches 12.3, search 0 matches -0.99, and -0.59 matches -0.5 while -0.6 does not. The last
    // case shows that the double just below 12.4 still cuts to 12.4.
    const Case cases[] = {
        {12.3, 12.3, true},   {12.3, 12.35, true}, {12.3, 12.3999, true}, {12.3, 12.29, false},
        {12.3, 12.4, false},  {12, 12, true},      {12, 12.99, true},     {12, 11.99, false},
        {12, 13, false},      {0, 0.99, true},     {0, -0.99, true},      {0, 1, false},
        {0.25, 0.259, true},  {0.25, 0.26, false}, {-0.5, -0.5, true},    {-0.5, -0.59, true},
        {-0.5, -0.45, false}, {-0.5, -0.6, false}, {1.15, 1.15, true},    {12.4, 12.399999999999999, true},
    };
    // Both numbers are printed on failure, which names the failing row.
    for (const Case &c : cases)
        EXPECT_EQ(Assoc_Property::Match_AtLeast(c.search, c.field), c.match) << c.search << " " << c.field;
}

TEST(FindProperties, Criteria)
{
    using Find::Criterion;
    // The criterion list in this order, with "At least" at index 0; stored criterion indexes refer
    // to these positions.
    EXPECT_EQ(Find::CriterionTexts(), (QStringList{"At least", "=", ">", "<", ">=", "<="}));
    // CriterionOf trims blanks and ignores case. An unknown text such as => or an empty one gives
    // a result that tests false.
    EXPECT_EQ(Find::CriterionOf(QStringLiteral("  at least ")), Criterion::AtLeast);
    EXPECT_EQ(Find::CriterionOf(QStringLiteral("<=")), Criterion::LessOrEqual);
    EXPECT_FALSE(Find::CriterionOf(QStringLiteral("=>")));
    EXPECT_FALSE(Find::CriterionOf(QString()));
    // Exact comparisons: 12.3000001 is not 12.3.
    EXPECT_FALSE(Find::Meets(Criterion::Equal, 12.3000001, 12.3));
    EXPECT_TRUE(Find::Meets(Criterion::Equal, 12.3, 12.3));
    EXPECT_TRUE(Find::Meets(Criterion::Greater, 8.5, 8.4));
    EXPECT_FALSE(Find::Meets(Criterion::Less, 8.4, 8.4));
    EXPECT_TRUE(Find::Meets(Criterion::GreaterOrEqual, 8.4, 8.4));
    EXPECT_TRUE(Find::Meets(Criterion::LessOrEqual, 8.4, 8.4));
}

TEST(FindProperties, DesignDepthOnlyInRolledShapes)
{
    // The test accepts both the US name T and the SI name xT, with blanks and case ignored. TW is
    // not a design-depth column.
    EXPECT_TRUE(Find::IsDesignDepthColumn(QStringLiteral(" xt ")));
    EXPECT_TRUE(Find::IsDesignDepthColumn(QStringLiteral("T")));
    EXPECT_FALSE(Find::IsDesignDepthColumn(QStringLiteral("TW")));
    // Only these rolled shapes have a design depth; tees, angles and double angles do not.
    for (const char *code : {"W", "M", "HP", "S", "C", "MC"})
        EXPECT_TRUE(Find::HasDesignDepth(QString::fromLatin1(code))) << code;
    for (const char *code : {"WT", "L-Eq", "2L-UnEq", "ST"})
        EXPECT_FALSE(Find::HasDesignDepth(QString::fromLatin1(code))) << code;
}

TEST(FindProperties, StoredSiConstantsInTheCaptionsUnit)
{
    // The database holds whole mm^4; the caption asks for mm^4 / 10^6.
    EXPECT_EQ(Find::InCaptionUnits(12900000000.0, 6), 12900.0);
    // The result is the stored value times 10 to the minus scale, compared exactly: 12,900,000 at
    // scale 6 is 12.9. Scale 0 leaves the value unchanged, and a negative value keeps its sign.
    EXPECT_EQ(Find::InCaptionUnits(12900000.0, 6), 12.9);
    EXPECT_EQ(Find::InCaptionUnits(32800000000.0, 9), 32.8);
    EXPECT_EQ(Find::InCaptionUnits(1234.5, 3), 1.2345);
    EXPECT_EQ(Find::InCaptionUnits(5.0, 3), 0.005);
    EXPECT_EQ(Find::InCaptionUnits(-5.0, 3), -0.005);
    EXPECT_EQ(Find::InCaptionUnits(77400.0, 0), 77400.0);
}

} // namespace
