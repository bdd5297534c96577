// Dates and times written with the names of the user's language and ASCII digits: the printed
// sheet's date line and the calculator's clock.

#include "shapedata/date_text.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

namespace {

// Monday 13 December 2010, 21:05:07.
const QDateTime kEvening(QDate(2010, 12, 13), QTime(21, 5, 7));

struct Row {
    const char *what;
    const char *locale;
    QDateTime when;
    const char16_t *pattern;
    const char16_t *text;
};

const Row kRows[] = {
    {"the clock's date", "en_US", kEvening, u"dddd MMM d, yyyy", u"Monday Dec 13, 2010"},
    {"German names", "de_DE", kEvening, u"dddd MMM d, yyyy", u"Montag Dez. 13, 2010"},
    // The locale's own digits would be U+0660 and on.
    {"Arabic names, ASCII digits", "ar_EG", kEvening, u"dddd MMM d, yyyy",
     u"\u0627\u0644\u0627\u062B\u0646\u064A\u0646 \u062F\u064A\u0633\u0645\u0628\u0631 13, 2010"},
    {"the designator as the locale writes it", "ar_EG", kEvening, u"hh:mm:ss AP", u"09:05:07 \u0645"},
    {"small letters and a no-break space kept", "es_ES", kEvening, u"h:mm AP", u"9:05 p.\u00A0m."},
    {"midnight on the 12-hour clock", "en_US", QDateTime(QDate(2027, 1, 4), QTime(0, 0, 1)), u"hh:mm:ss AP",
     u"12:00:01 AM"},
    {"noon", "en_US", QDateTime(QDate(2027, 1, 4), QTime(12, 0, 0)), u"h:mm:ss AP", u"12:00:00 PM"},
    {"numbers of day and month, short names", "en_US", QDateTime(QDate(2027, 1, 4), QTime(9, 5, 7)),
     u"ddd dd.MM.yyyy d/M MMMM", u"Mon 04.01.2027 4/1 January"},
    {"a year of three digits", "en_US", QDateTime(QDate(999, 3, 1), QTime(9, 0)), u"yyyy", u"0999"},
    {"other letters stand for themselves", "en_US", kEvening, u"Time: yy, Apr", u"Time: yy, Apr"},
};

TEST(DateTextTest, Rows)
{
    for (const Row &row : kRows)
        EXPECT_EQ(DateText::Format(row.when, row.pattern, QLocale(QString::fromLatin1(row.locale))),
                  QString::fromUtf16(row.text))
            << row.what;
}

// The names are the locale's own: the text is what the locale writes by the same pattern, with its
// digits as ASCII, and no other digit is left in it.
TEST(DateTextTest, NamesAsTheLocaleWritesThem)
{
    for (const char *name : {"en_US", "de_DE", "fr_FR", "es_ES", "ja_JP", "hi_IN", "ar_EG", "fa_IR"}) {
        const QLocale locale(QString::fromLatin1(name));
        for (const QStringView pattern : {u"dddd MMM d, yyyy", u"dddd, MMMM d, yyyy -  mm:ss", u"ddd dd.MM M/d"}) {
            const QString text = DateText::Format(kEvening, pattern, locale);
            QString expected = locale.toString(kEvening, pattern);
            const char16_t zero = locale.zeroDigit().front().unicode();
            for (QChar &c : expected)
                if (c.unicode() >= zero && c.unicode() <= zero + 9)
                    c = QChar(u'0' + (c.unicode() - zero));
            EXPECT_EQ(text, expected) << name;
            for (const QChar c : text)
                EXPECT_FALSE(c.isDigit() && (c < u'0' || c > u'9')) << name;
        }
    }
}

} // namespace
