#pragma once
// The calculator's help topics: numbered titles and texts, and the form in which a text is read
// aloud. No widgets here.
//
// In a text a line break is CR LF and a paragraph break is CR CR (shown as an empty line).

#include <QString>
#include <QStringView>

namespace Calc {

// Topics 1 to 7 have a title and a text; every other number gives two empty texts.
inline constexpr int kHelpTopicCount = 7;
void GetHelpTopic(int topic, QString &topicTitle, QString &topicText);

// The help window's last entry, the credits picture.
inline constexpr QStringView kCreditsEntry = u"About the Author";

// Said between the title and the text: blank, four colons, blank.
inline constexpr QStringView kSpokenSeparator = u" :::: ";

// The text as the voice reads it: CR LF as ":::", "^" as " TO THE POWER ", "'/'" as "SLASH", "/"
// as " OVER ", "'.'" as " PERIOD ", "'='" as " EQUAL ", "'-'" as " DASH ", in that order.
QString SpokenHelpText(const QString &topicText);

} // namespace Calc
