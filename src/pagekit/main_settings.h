#pragma once
// The main window's keys in the settings store: application name = the application title, section
// "GirderixSetting". Also the two rules by which the start-up reads a stored choice back.

#include <QString>

#include <optional>

namespace MainSettings {

inline constexpr const char *kSection = "GirderixSetting";

// The application title is the running application's name; a copy that hands over to the running
// copy renames itself, so nothing it might store lands under the running copy's name.
QString AppTitle();

QString Get(const QString &key, const QString &defaultValue);
void Save(const QString &key, const QString &value);

// A stored switch: the text as a decimal number; 0 gives 0 (off, the first option), any other
// number 1; a text that is no number counts as 0.
int SwitchRule(const QString &stored);

// A stored list index: the text as a whole number (rounded half to even). -1 means no selection;
// nothing when the text is no number or the index lies outside a list of `count` entries, and the
// caller then leaves the list as it is.
std::optional<int> IndexRule(const QString &stored, int count);

// The decimal text an index, count or switch is stored as.
QString IntText(int value);

} // namespace MainSettings
