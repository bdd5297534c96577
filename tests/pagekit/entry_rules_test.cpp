// What each kind of box takes as an entry, judged on the whole text. A paste was once fed to the key
// filters a character at a time: 1E+2 became 12, 1E+400 became 1400, three lines 1 2 3 became 123.
#include "pagekit/entry_rules.h"

#include "../shapedata/qstring_print.h"

#include <gtest/gtest.h>

namespace {

using EntryRules::Kind;

// A case: the kind of box, the text as pasted, the text the box would hold if it takes it (nullptr
// when refused), and a note printed on failure.
struct Row {
    Kind kind;
    const char16_t *text;
    const char16_t *taken; // nullptr: refused
    const char *note;
};

// A Number is taken only whole, with blanks trimmed at the ends and no sign. An exponent form
// becomes its plain value unless that plain text would itself need an exponent, and a value beyond
// a double is refused. A Count must be a whole number and is written in digits. A FeetInch or
// Metres length is refused when it is not above zero, reads back as zero, or passes the length
// limit.
const Row kRows[] = {
    {Kind::Number, u"12.5", u"12.5", "as typed"},
    {Kind::Number, u"  2.500  ", u"2.500", "a grid cell's text, blanks trimmed"},
    {Kind::Number, u".5", u".5", ""},
    {Kind::Number, u".", u".", "a lone point, the 0 typing gives"},
    {Kind::Number, u"1E+2", u"100", "an exponent form taken as its value"},
    {Kind::Number, u"2.5e-1", u"0.25", ""},
    {Kind::Number, u"1E+20", u"1E+20", "a value whose plain text needs an exponent stays as pasted"},
    {Kind::Number, u"1.2345678901234567E+2", u"1.2345678901234567E+2", "no digit of the value is dropped"},
    {Kind::Number, u"1E+400", nullptr, "too large for a double"},
    {Kind::Number, u"1E+309", nullptr, "too large for a double"},
    {Kind::Number, u"-5", nullptr, "no sign"},
    {Kind::Number, u"+5", nullptr, "no sign"},
    {Kind::Number, u"1\n2\n3", nullptr, "three lines"},
    {Kind::Number, u"1 000", nullptr, "a blank inside"},
    {Kind::Number, u"1,000", nullptr, "a comma"},
    {Kind::Number, u"1.2.3", nullptr, "two points"},
    {Kind::Number, u"12abc", nullptr, "letters after the number"},
    {Kind::Number, u"E5", nullptr, "an exponent without a number"},
    {Kind::Number, u"5E", nullptr, "an exponent without digits"},
    {Kind::Number, u"", nullptr, "nothing"},
    {Kind::Number, u"   ", nullptr, "blanks only"},
    {Kind::Count, u"4", u"4", ""},
    {Kind::Count, u"007", u"007", "digits as typed"},
    {Kind::Count, u"1E+1", u"10", "in digits"},
    {Kind::Count, u"4.0", u"4", "a whole number"},
    {Kind::Count, u"2.5", nullptr, "not a whole number"},
    {Kind::Count, u".", nullptr, "no digit"},
    {Kind::Count, u"1\n2\n3", nullptr, "three lines"},
    {Kind::FeetInch, u"11'5", u"11'5", "read as 11'-5\""},
    {Kind::FeetInch, u" 5'-6 1/2\"  ", u"5'-6 1/2\"", ""},
    {Kind::FeetInch, u"1'\n2'\n3'", nullptr, "three lines"},
    {Kind::FeetInch, u"11 5", nullptr, "a part left unread"},
    {Kind::FeetInch, u"-2'", nullptr, "not above zero"},
    {Kind::FeetInch, u"0", nullptr, "not above zero"},
    {Kind::FeetInch, u"0.00001", nullptr, "written back as 0\""},
    {Kind::FeetInch, u"100000'", nullptr, "beyond the limit of lengths"},
    {Kind::Metres, u"3.5", u"3.5", ""},
    {Kind::Metres, u"2.5E+1", u"25", ""},
    {Kind::Metres, u"0.001", nullptr, "written back as 0.00"},
    {Kind::Metres, u"100000", nullptr, "beyond the limit of lengths"},
    {Kind::Metres, u"12abc", nullptr, "letters after the number"},
    {Kind::Metres, u"1 00", nullptr, "a blank inside"},
};

TEST(EntryRules, JudgeTheWholeText)
{
    for (const Row &row : kRows) {
        const QString text = QString::fromUtf16(row.text);
        // An empty optional means refused; otherwise it holds the text the box would show.
        const std::optional<QString> taken = EntryRules::Judge(row.kind, text);
        if (row.taken)
            EXPECT_EQ(taken, std::optional(QString::fromUtf16(row.taken))) << text.toStdString() << ": " << row.note;
        else
            EXPECT_FALSE(taken) << text.toStdString() << ": " << row.note << ", taken as " << taken->toStdString();
    }
}

} // namespace
