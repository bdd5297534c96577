// Writes the program's texts into an arbitrary settings file and checks, with Qt's reader, that each
// text reads back and that every other key reads as it read before: a file whose content kept a text
// from reading back would make every settings write fail. The program's reading of the old file is
// also Qt's reading of it by its name. The input is the texts, then the byte 0x02,
// then the old file (any bytes). The texts are section, key and text, UTF-8, each followed by the byte
// 0x01; a section "#" takes the name of a key Qt reads in the old file, the key's first byte choosing
// which, so that texts meet the file's own lines.

#include "platform/ini_text.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <iterator>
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

QString WriteTemporary(const QByteArray &bytes)
{
    static QTemporaryDir dir;
    static int file = 0;
    // A name Qt has never read: its reader keeps files it has read by name, size and time.
    const QString path = dir.filePath(QString::number(++file) + QStringLiteral(".ini"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// Qt's reader on the file by its name, which it has never read before.
IniText::Reading ReadByName(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    IniText::Reading reading;
    for (const QString &key : settings.allKeys())
        reading[key] = key.isEmpty() ? QVariant() : settings.value(key);
    return reading;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\x02');
    if (split < 0)
        return 0;
    const QByteArray old = input.mid(split + 1);
    // Qt's reader sizes the value of a hand-edited @Variant by the count it holds, gigabytes for a few
    // bytes: that is Qt's own, and the tests meet such values in a table of hand-edited files.
    if (old.contains("@Variant(") || old.contains("@DateTime("))
        return 0;
    const QString oldPath = WriteTemporary(old);
    const std::optional<IniText::Reading> before = IniText::Read(oldPath);
    // The reading through the file's descriptor is Qt's reading of the file by its name.
    if (!before || !IniText::Keeps(*before, ReadByName(oldPath), {}))
        std::abort();

    std::map<QString, QString> texts;
    QList<QByteArray> parts = input.left(split).split('\x01');
    for (qsizetype i = 0; i + 3 <= parts.size(); i += 3) {
        const QByteArray &section = parts[i];
        const QByteArray &key = parts[i + 1];
        QString name;
        if (section == "#" && !key.isEmpty() && !before->empty())
            name = std::next(before->begin(), static_cast<unsigned char>(key[0]) % before->size())->first;
        else
            name = IniText::NormalizedName(Escaped(section) + QLatin1Char('/') + Escaped(key));
        if (name.isEmpty() || name != IniText::NormalizedName(name))
            continue; // no name the program could give
        texts[name] = QString::fromUtf8(parts[i + 2]);
    }

    const QString newPath = WriteTemporary(IniText::Edit(old, texts));
    const std::optional<IniText::Reading> after = IniText::Read(newPath);
    if (!after || !IniText::Keeps(*before, *after, texts))
        std::abort();
    QFile::remove(oldPath);
    QFile::remove(newPath);
    return 0;
}
