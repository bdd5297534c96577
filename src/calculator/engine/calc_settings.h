#pragma once
// The calculator's two settings, kept in the program's one settings store under the application
// title: the read-out switch (section "SciCalcSetting", key "CalcReadOutLoud", "1" or "0") and the
// single memory (section "Setting", key "MemoryIn", the number as text). Numbers are written and
// read in the C locale.

#include <QString>

#include <optional>

namespace CalcSettings {

// On when the stored text is a number other than 0; a text that is no number is off.
bool StoredReadOut();
void SaveReadOut(bool on);

// The stored memory; nothing when the text is no number (the memory then stays as it is).
std::optional<double> StoredMemory();
void SaveMemory(double memory);

} // namespace CalcSettings
