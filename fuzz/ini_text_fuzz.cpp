// Lays out a settings file with an arbitrary section, key and text, as the program names them, beside
// a text of its own, and checks that Qt's reader gives back every name and text: a layout Qt reads
// otherwise would make every settings write of that text fail. The input is the section, the key and
// the text, UTF-8, separated by the byte 0x01.

#include "platform/ini_text.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

// As the settings store makes a name of a section and a key: no nesting, whatever they hold.
QString Escaped(const QByteArray &part)
{
    QString s = QString::fromUtf8(part);
    s.replace(QLatin1Char('%'), QStringLiteral("%25"));
    s.replace(QLatin1Char('/'), QStringLiteral("%2F"));
    s.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\x01');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty())
        return 0;
    std::map<QString, QVariant> values;
    values[IniText::NormalizedName(Escaped(parts[0]) + QLatin1Char('/') + Escaped(parts[1]))] =
        QString::fromUtf8(parts[2]);
    values[QStringLiteral("GirderixSetting/ShapeType")] = QStringLiteral("3");

    static QTemporaryDir dir;
    static int file = 0;
    // A name Qt has never read: its reader keeps files it has read by name, size and time.
    const QString path = dir.filePath(QString::number(++file) + QStringLiteral(".ini"));
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(IniText::Layout(values)) < 0)
            std::abort();
    }
    {
        const QSettings read(path, QSettings::IniFormat);
        if (read.status() != QSettings::NoError || read.allKeys().size() != qsizetype(values.size()))
            std::abort();
        for (const auto &[name, value] : values)
            if (read.value(name) != value)
                std::abort();
    }
    QFile::remove(path);
    return 0;
}
