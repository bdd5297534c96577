/*
 * Walks the pattern in runs of one repeated character. It writes each recognised run from the date
 * or time and copies every other run unchanged.
 */
#include "shapedata/date_text.h"

namespace DateText {

namespace {

QString Digits(int number, qsizetype width)
{
    // QString::arg without %L writes ASCII digits and pads with zeros up to width, never cutting:
    // day 5 at width 2 is 05, at width 1 is 5.
    return QStringLiteral("%1").arg(number, int(width), 10, QLatin1Char('0'));
}

} // namespace

QString Format(const QDateTime &when, QStringView pattern, const QLocale &names)
{
    const QDate date = when.date();
    const QTime time = when.time();
    QString text;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar letter = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter)
            ++run;
        const QStringView token = pattern.sliced(i, run);
        i += run;
        // Only a single A directly followed by P is the designator, and the P is consumed here; in
        // AAP the run is AA, so it is copied.
        if (token == u"A" && i < pattern.size() && pattern[i] == u'P') {
            text += time.hour() < 12 ? names.amText() : names.pmText();
            ++i;
        } else if (letter == u'd' && run <= 4) {
            text += run == 4   ? names.dayName(date.dayOfWeek(), QLocale::LongFormat)
                    : run == 3 ? names.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                               : Digits(date.day(), run);
        } else if (letter == u'M' && run <= 4) {
            text += run == 4   ? names.monthName(date.month(), QLocale::LongFormat)
                    : run == 3 ? names.monthName(date.month(), QLocale::ShortFormat)
                               : Digits(date.month(), run);
        } else if (token == u"yyyy") {
            text += Digits(date.year(), run);
        } else if (letter == u'h' && run <= 2) {
            // Hour 0 becomes 12 and 13 becomes 1.
            const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
            text += Digits(hour12, run);
        } else if (token == u"mm") {
            text += Digits(time.minute(), run);
        } else if (token == u"ss") {
            text += Digits(time.second(), run);
        } else {
            // Runs of other lengths, such as yy, m or ddddd, land here and are copied as written.
            text += token;
        }
    }
    return text;
}

} // namespace DateText
