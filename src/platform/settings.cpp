#include "settings.h"

#include <QSettings>

namespace Settings {

namespace {

// Where QSettings puts a user-scope INI file of this program: <config folder>/Girderix/<name>.ini.
const QString kFolder = QStringLiteral("Girderix");

QString FileBaseName(const QString &appName)
{
    QString name;
    const QByteArray utf8 = appName.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' '
                           || c == '-' || c == '_' || (c == '.' && i > 0);
        if (plain)
            name += QLatin1Char(static_cast<char>(c));
        else
            name += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return name.isEmpty() ? QStringLiteral("%") : name;
}

QSettings Store(const QString &appName)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kFolder, FileBaseName(appName));
}

// A section or key as one QSettings name: "/" would open a nested group, so it is escaped too.
QString Name(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('%'), QStringLiteral("%25"));
    s.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    s.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return s;
}

} // namespace

QString FileFor(const QString &appName) { return Store(appName).fileName(); }

} // namespace Settings

QString GetSetting(const QString &appName, const QString &section, const QString &key, const QString &defaultValue)
{
    const QSettings store = Settings::Store(appName);
    const QVariant v = store.value(Settings::Name(section) + QLatin1Char('/') + Settings::Name(key));
    return v.isValid() ? v.toString() : defaultValue;
}

void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    QSettings store = Settings::Store(appName);
    store.setValue(Settings::Name(section) + QLatin1Char('/') + Settings::Name(key), value);
}
