/*
 * Builds the calculator's seven help topics from constant tables of lines and turns a topic's text
 * into the form read aloud. Each HelpLine carries its text, the break written after it, and an
 * optional Latin-1 tail added straight after the text. MakeTopic pairs each table with a title and
 * its length, and kTopics lists the topics in order. GetHelpTopic takes a 1-based topic number,
 * picks the entry and has JoinLines build the text. SpokenHelpText works on such a joined text.
 * Nothing here keeps state between calls; every table is constant and built at compile time.
 */
#include "calculator/engine/calc_help_topics.h"

#include "pagekit/version_info.h"

#include <utility>

namespace Calc {

namespace {

// The break written after a line. kLine adds CR LF and kParagraph adds CR CR. kEnd adds nothing,
// so a topic's text never ends in a break.
enum Break { kLine, kParagraph, kEnd };

// One line of a topic. text views a UTF-16 literal, so the tables hold no string copies. tail
// stays null except on the one line that ends with the contact address, and it is converted from
// Latin-1 only when the text is joined.
struct HelpLine {
    QStringView text;
    Break then;
    const char *tail = nullptr; // written after the text (the contact address)
};

// Topic 1, "Overview": four paragraphs, then the contact lines.
const HelpLine kTopic1[] = {
    {u"This calculator is a simulation of an engineering or scientific calculator. It is meant for "
     u"the engineers, designers and students who use this program in their work on structural steel.",
     kParagraph},
    {u"Having a calculator at hand while you look up sections, loads and connections saves you the "
     u"trip to another program: a quick check of a value, a unit conversion or a short chain of "
     u"operations is done in the same place, and its result can be copied to where you need it.",
     kParagraph},
    {u"It does not replace the calculator of your operating system. It is offered as one more tool "
     u"for your work.",
     kParagraph},
    {u"Questions and suggestions are welcome. Please send them by e-mail to the contact below.", kParagraph},
    {u"The Girderix project", kLine},
    {u"Scientific calculator of the structural steel design program", kLine},
    {u"E-mail: ", kLine, VersionInfo::kContactAddress},
    {u"Please name the version shown under Help, About Calculator.", kEnd},
};

// Topic 2, "Calculator Capabilities".
const HelpLine kTopic2[] = {
    {u"A.) Performs the following  mathematical operations in accordance with the following "
     u"calculation priority sequence:",
     kLine},
    {u"    1.) functions", kLine},
    {u"    2.) polar to rectangular,", kLine},
    {u"        rectangular to polar", kLine},
    {u"    3.) exponential", kLine},
    {u"    4.) multiplication", kLine},
    {u"    5.) division", kLine},
    {u"    6.) addition", kLine},
    {u"    7.) subtraction", kParagraph},
    {u"B.) Performs the following scientific functions:", kLine},
    {u"    1.) Trigonometric:", kLine},
    {u"        a.) Sine", kLine},
    {u"        b.) Cosine", kLine},
    {u"        c.) Tangent", kLine},
    {u"    2.) Inverse-trigonometric:", kLine},
    {u"        a.) Arc-Sine", kLine},
    {u"        b.) Arc-Cosine", kLine},
    {u"        c.) Arc-Tangent", kLine},
    {u"    3.) Hyperbolic:", kLine},
    {u"        a.) Hyperbolic Sine", kLine},
    {u"        b.) Hyperbolic Cosine", kLine},
    {u"        c.) Hyperbolic Tangent", kLine},
    {u"    4.) Inverse Hyperbolic:", kLine},
    {u"        a.) Inverse Hyperbolic Sine", kLine},
    {u"        b.) Inverse Hyperbolic Cosine", kLine},
    {u"        c.) Inverse Hyperbolic Tangent", kEnd},
};

// Topic 3, "Mode Settings".
const HelpLine kTopic3[] = {
    {u"Picking the 'mode' tab specify desired calculation modes. ", kParagraph},
    {u"Available calculation modes to set are the following:", kParagraph},
    {u"1.) Display Modes", kLine},
    {u"2.) Angle Specification Modes", kEnd},
};

// Topic 4, "Display Modes".
const HelpLine kTopic4[] = {
    {u"a.) Scientific display mode:", kLine},
    {u"Use this mode to force the calculator to display the result of calculation "
     u"in exponential form. You may specify Display Precision Number via a droplist "
     u"provided for.",
     kParagraph},
    {u"b.) Fix mode:", kLine},
    {u"Use this mode to force the calculator to display the result of calculation in "
     u"ordinary decimal form. You may specify Display Precision Number via a droplist "
     u"provided for.",
     kParagraph},
    {u"Result of calculations are normally displayed with a maximum of 15 "
     u"significant digits. However, exponential display is automatically performed for "
     u"any number less than 0.01(10^-2) or greater than 10 billion (10^10).",
     kParagraph},
    {u"c.) Normal mode:", kLine},
    {u"Use this mode to clear display mode previously set. Picking the Normal mode key "
     u"restores calculator's normal display with a maximum of fifteen significant digits "
     u"for mantissa and two digits for exponent.",
     kEnd},
};

// Topic 5, "Angle Specification Modes".
const HelpLine kTopic5[] = {
    {u"a.) DEGREE mode:", kLine},
    {u"Use this mode to specify the unit of angular measurement as degrees.", kParagraph},
    {u"b.) RADIAN mode:", kLine},
    {u"Use this mode to specify the unit of angular measurement as radians.", kParagraph},
    {u"c.) GRADIAN mode:", kLine},
    {u"Use this mode to specify the unit of angular measurement as gradians. ", kEnd},
};

// Topic 6, "Numeric keys".
const HelpLine kTopic6[] = {
    {u"Pick any of the numeric keys to enter a value. Press '.' to enter a decimal point.", kParagraph},
    {u"Values are entered from left to right. You cannot enter a value that is more "
     u"than 15 digits long. Any numeric key pressed after the 15th digit is ignored.",
     kEnd},
};

// Topic 7, "Arithmetic Operation keys".
const HelpLine kTopic7[] = {
    {u"Pick these keys in the same order as they appear in the formula to perform "
     u"arithmetic operations. Press '=' to display the final result.",
     kParagraph},
    {u"Below are the available arithmetic keys with their corresponding descriptions:", kParagraph},
    {u"a.) 'x^y'    - Power key:", kLine},
    {u"Press this key to raise x to the y power.", kParagraph},
    {u"b.) 'root'   - Power root key:", kLine},
    {u"Press this key to raise x to the 1/y power.", kParagraph},
    {u"c.) 'x'      - Multiplication key:", kLine},
    {u"Press this key to perform multiplication.", kParagraph},
    {u"d.) '/'      - Division key:", kLine},
    {u"Press this key to perform division.", kParagraph},
    {u"e.) '+'      - Addition key:", kLine},
    {u"Press this key to perform addition.", kParagraph},
    {u"f.) '-'      - Subtraction key:", kLine},
    {u"Press this key to perform subtraction.", kEnd},
};

// A topic as kTopics holds it. lines points into one of the static arrays above, and count is that
// array's length.
struct Topic {
    QStringView title;
    const HelpLine *lines;
    int count;
};

// N is deduced from the array itself, so adding or removing a line from a topic table updates
// count with no second edit.
template <int N>
constexpr Topic MakeTopic(QStringView title, const HelpLine (&lines)[N])
{
    return {title, lines, N};
}

// Entry i is topic i + 1. The array's size is kHelpTopicCount, and a shorter list would leave the
// last entries with an empty title, null lines and a count of 0.
const Topic kTopics[kHelpTopicCount] = {
    MakeTopic(u"Overview", kTopic1),
    MakeTopic(u"Calculator Capabilities", kTopic2),
    MakeTopic(u"Mode Settings", kTopic3),
    MakeTopic(u"Display Modes", kTopic4),
    MakeTopic(u"Angle Specification Modes", kTopic5),
    MakeTopic(u"Numeric keys", kTopic6),
    MakeTopic(u"Arithmetic Operation keys", kTopic7),
};

// Lines are appended in table order, each followed by its tail and then its break. For example,
// topic 6 gives its first sentence pair, then CR CR, then the second paragraph with nothing after
// it, because that line ends in kEnd.
QString JoinLines(const Topic &topic)
{
    QString text;
    for (int i = 0; i < topic.count; ++i) {
        text += topic.lines[i].text;
        // Only a line that has a tail gets one. The tail is written before the break, so the
        // address stays on the same line as its label.
        if (topic.lines[i].tail)
            text += QString::fromLatin1(topic.lines[i].tail);
        // kEnd matches neither branch and adds nothing.
        if (topic.lines[i].then == kLine)
            text += QStringLiteral("\r\n");
        else if (topic.lines[i].then == kParagraph)
            text += QStringLiteral("\r\r");
    }
    return text;
}

} // namespace

// Both outputs are cleared first. A number outside 1 to kHelpTopicCount, such as 0, -1 or 8,
// therefore returns two empty strings rather than whatever the caller passed in.
void GetHelpTopic(int topic, QString &topicTitle, QString &topicText)
{
    topicTitle.clear();
    topicText.clear();
    if (topic < 1 || topic > kHelpTopicCount)
        return;
    // The topic number is 1-based and the array is 0-based: topic 1 is kTopics[0].
    const Topic &t = kTopics[topic - 1];
    topicTitle = t.title.toString();
    topicText = JoinLines(t);
}

// Replacements run one after another over the whole text, in table order, and each replaces every
// occurrence. The order matters: "'/'" has to become "SLASH" before the bare "/" rule runs, or its
// slash would turn into " OVER " and the quoted form would never match. The paragraph breaks (CR
// CR) are not in the table and are left as they are. For example, "1/y" becomes "1 OVER y".
QString SpokenHelpText(const QString &topicText)
{
    static const std::pair<QStringView, QStringView> kReplacements[] = {
        {u"\r\n", u":::"},     {u"^", u" TO THE POWER "}, {u"'/'", u"SLASH"},  {u"/", u" OVER "},
        {u"'.'", u" PERIOD "}, {u"'='", u" EQUAL "},      {u"'-'", u" DASH "},
    };
    QString spoken = topicText;
    for (const auto &[from, to] : kReplacements)
        spoken.replace(from.toString(), to.toString());
    return spoken;
}

} // namespace Calc
