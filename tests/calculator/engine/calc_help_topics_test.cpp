// The help topics: titles, texts with their line structure, and the spoken form.
#include "calculator/engine/calc_help_topics.h"

#include "../../shapedata/qstring_print.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace Calc;

// Every listed topic must return its exact title and a non-empty text. Numbers outside 1 to 7 must
// clear both outputs.
TEST(CalcHelpTopics, TitlesAndLengths)
{
    struct Case {
        int topic;
        const char *title;
        // Expected text size in QChars. Zero skips the size check, so only topic 1's length is
        // left open.
        int length; // 0: not fixed
    } cases[] = {
        {1, "Overview", 0},
        {2, "Calculator Capabilities", 791},
        {3, "Mode Settings", 163},
        {4, "Display Modes", 822},
        {5, "Angle Specification Modes", 265},
        {6, "Numeric keys", 238},
        {7, "Arithmetic Operation keys", 649},
    };
    for (const Case &c : cases) {
        QString title, text;
        GetHelpTopic(c.topic, title, text);
        EXPECT_EQ(title, QString::fromLatin1(c.title));
        if (c.length) {
            EXPECT_EQ(text.size(), c.length) << c.title;
        }
        EXPECT_FALSE(text.isEmpty());
    }
    // Covers negatives, zero, one past the last topic, a gap value and a large value.
    for (const int topic : {-1, 0, 8, 21, 32767}) {
        // The outputs start non-empty, so the check proves the call clears them rather than
        // leaving them untouched.
        QString title = QStringLiteral("x"), text = QStringLiteral("y");
        GetHelpTopic(topic, title, text);
        EXPECT_TRUE(title.isEmpty() && text.isEmpty()) << topic;
    }
}

TEST(CalcHelpTopics, LineStructure)
{
    QString title, text;
    GetHelpTopic(3, title, text);
    // Topic texts mix bare "\r\r" paragraph breaks with "\r\n" line breaks. Comparing exactly pins
    // which separator each spot uses.
    EXPECT_EQ(text, QStringLiteral("Picking the 'mode' tab specify desired calculation modes. \r\r"
                                   "Available calculation modes to set are the following:\r\r"
                                   "1.) Display Modes\r\n2.) Angle Specification Modes"));
    GetHelpTopic(2, title, text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("A.) Performs the following  mathematical operations in accordance "
                                               "with the following calculation priority sequence:\r\n")));
    // The "\r\r" here marks the join between the numbered priority list and part B.
    EXPECT_TRUE(text.contains(QStringLiteral("    7.) subtraction\r\rB.) Performs")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("        c.) Inverse Hyperbolic Tangent")));
}

TEST(CalcHelpTopics, OverviewHasFourParagraphsAndNeutralContactLines)
{
    QString title, text;
    GetHelpTopic(1, title, text);
    // The topic splits into four single-line paragraphs and a trailing contact block, which is the
    // fifth part.
    const QStringList parts = text.split(QStringLiteral("\r\r"));
    ASSERT_EQ(parts.size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(parts[i].contains(u'\r') || parts[i].contains(u'\n')) << i;
    // Four lines mean exactly three "\r\n" breaks in the contact block.
    const QStringList contact = parts[4].split(QStringLiteral("\r\n"));
    EXPECT_EQ(contact.size(), 4);
    EXPECT_TRUE(parts[4].contains(QStringLiteral("girderix@example.org")));
    // Only the three line breaks change in the spoken form, so the highlighting stays exact.
    EXPECT_EQ(SpokenHelpText(text), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(":::")));
}

TEST(CalcHelpTopics, SpokenForm)
{
    QString title, text;
    GetHelpTopic(6, title, text);
    const QString six = SpokenHelpText(text);
    // The spoken form keeps "\r\r" paragraph breaks and spells key symbols out as capitalised
    // words.
    EXPECT_TRUE(six.contains(QStringLiteral("Press  PERIOD  to enter a decimal point.\r\rValues")));

    GetHelpTopic(7, title, text);
    const QString seven = SpokenHelpText(text);
    EXPECT_TRUE(seven.contains(QStringLiteral("a.) 'x TO THE POWER y'    - Power key::::Press")));
    EXPECT_TRUE(seven.contains(QStringLiteral("raise x to the 1 OVER y power.")));
    EXPECT_TRUE(seven.contains(QStringLiteral("d.) SLASH      - Division key:")));
    EXPECT_TRUE(seven.contains(QStringLiteral("Press  EQUAL  to display")));
    EXPECT_TRUE(seven.contains(QStringLiteral("f.)  DASH       - Subtraction key:")));
    // No "\r\n" may survive the conversion, so every line break in topic 7 is rewritten.
    EXPECT_FALSE(seven.contains(QStringLiteral("\r\n")));
}

} // namespace
