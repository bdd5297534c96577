/*
 * Keeps the main window's settings under the application's name and one fixed section. One number
 * reader turns stored texts back into switches and list indices. It refuses unreadable text and
 * infinite or NaN values, so the rules below only ever compare and round finite numbers.
 */
#include "main_settings.h"

#include "platform/settings.h"

#include <QCoreApplication>

#include <cmath>

namespace MainSettings {

namespace {

std::optional<double> ReadNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok); // QString::toDouble reads the C locale only
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QString AppTitle() { return QCoreApplication::applicationName(); }

QString Get(const QString &key, const QString &defaultValue)
{
    return GetSetting(AppTitle(), QString::fromLatin1(kSection), key, defaultValue);
}

void Save(const QString &key, const QString &value)
{
    SaveSetting(AppTitle(), QString::fromLatin1(kSection), key, value);
}

int SwitchRule(const QString &stored)
{
    const auto value = ReadNumber(stored);
    // For example, "2.5" gives 1, while "0.0" and "abc" give 0.
    return value && *value != 0 ? 1 : 0;
}

std::optional<int> IndexRule(const QString &stored, int count)
{
    const auto value = ReadNumber(stored);
    if (!value)
        return std::nullopt;
    const double whole = std::nearbyint(*value); // the default rounding mode: half to even
    // For example, "-0.6" rounds to -1 and means no selection. "-1.5" rounds to -2 and is refused,
    // and "2.5" rounds to 2.
    if (whole == -1)
        return -1;
    if (whole < 0 || whole >= count)
        return std::nullopt;
    // The cast cannot overflow, since `whole` lies in [0, count) here.
    return static_cast<int>(whole);
}

QString IntText(int value) { return QString::number(value); }

} // namespace MainSettings
