/*
 * Reads and writes the calculator's two settings through GetSetting and SaveSetting, under
 * MainSettings::AppTitle(). The read-out switch is judged by SwitchRule and is on for any result
 * other than 0. The memory is read only when IsNumeric accepts its text, and it is written as
 * NumberText's 15-digit general text.
 */
#include "calculator/engine/calc_settings.h"

#include "calculator/engine/calc_number_text.h"
#include "pagekit/main_settings.h"
#include "platform/settings.h"
#include "shapedata/vb_format.h"

namespace CalcSettings {

namespace {

const QString kReadOutSection = QStringLiteral("SciCalcSetting");
const QString kReadOutKey = QStringLiteral("CalcReadOutLoud");
const QString kMemorySection = QStringLiteral("Setting");
const QString kMemoryKey = QStringLiteral("MemoryIn");

} // namespace

bool StoredReadOut()
{
    // When nothing is stored, the default "0" reads as off.
    return MainSettings::SwitchRule(
               GetSetting(MainSettings::AppTitle(), kReadOutSection, kReadOutKey, QStringLiteral("0")))
           != 0;
}

void SaveReadOut(bool on)
{
    SaveSetting(MainSettings::AppTitle(), kReadOutSection, kReadOutKey, on ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<double> StoredMemory()
{
    const QString text = GetSetting(MainSettings::AppTitle(), kMemorySection, kMemoryKey, QStringLiteral("0"));
    // With no value returned, the caller keeps its current memory.
    if (!VbFormat::IsNumeric(text))
        return std::nullopt;
    return VbFormat::LeadingValue(VbFormat::TrimBlanks(text));
}

void SaveMemory(double memory)
{
    // Digits beyond the fifteenth are not written, so a reloaded memory can differ in its last
    // digits.
    SaveSetting(MainSettings::AppTitle(), kMemorySection, kMemoryKey, Calc::NumberText(memory));
}

} // namespace CalcSettings
