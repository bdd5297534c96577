#pragma once
// Dates and times as the program writes them: the names in the user's language, the digits those
// of every other number of the program.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace DateText {

// Writes `when` by `pattern`, whose letters stand for
//   d, dd        the day of the month (dd: always two digits)
//   ddd, dddd    the day's short or long name
//   M, MM        the month's number (MM: always two digits)
//   MMM, MMMM    the month's short or long name
//   yyyy         the year
//   h, hh        the hour of the 12-hour clock (hh: always two digits)
//   mm, ss       the minutes, the seconds
//   AP           the designator before or after noon
// and every other character stands for itself. The names and the designator are those of `names`,
// as it writes them; the digits are ASCII, whatever digits the locale has.
QString Format(const QDateTime &when, QStringView pattern, const QLocale &names);

} // namespace DateText
