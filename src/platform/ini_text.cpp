#include "ini_text.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

namespace IniText {

namespace {

bool IsHexDigit(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

char HexUpper(unsigned digit) { return "0123456789ABCDEF"[digit & 0xF]; }

// A section or key: "/" as "\", letters, digits, "_", "-" and "." as they are, the rest %XX or %UXXXX.
void AppendKey(const QString &key, QByteArray &out)
{
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                   || c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += HexUpper(c >> 4);
            out += HexUpper(c);
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += HexUpper(c >> shift);
        }
    }
}

// One text of a value: C escapes for the characters the reader would take otherwise, UTF-8 for the
// rest (a raw byte text keeps its bytes as \x escapes), in quotes where a separator or an outer blank
// would be lost.
void AppendText(const QString &text, QByteArray &out)
{
    const bool utf8 = !(text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant(")));
    const qsizetype start = out.size();
    bool quote = false;
    bool escapeHexDigit = false; // a \x or \0 escape would take a hex digit after it as its own
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        if (c == ';' || c == ',' || c == '=')
            quote = true;
        if (escapeHexDigit && IsHexDigit(c)) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeHexDigit = true;
            break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F || (c >= 0x7F && !utf8)) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeHexDigit = true;
            } else if (utf8) {
                const char32_t one = c;
                out += QString::fromUcs4(&one, 1).toUtf8();
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    if (quote || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A value as one text, marked with its kind where it is no plain text ("@" doubled at the front of
// one that is).
QString ValueText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QStringLiteral("@ByteArray(") + QLatin1String(value.toByteArray()) + QLatin1Char(')');
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        const QString text = value.toString();
        if (text.contains(QChar::Null))
            return QStringLiteral("@String(") + text + QLatin1Char(')');
        return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.x(), r.y(), r.width(), r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        const bool dateTime = value.metaType().id() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QLatin1String(bytes) + QLatin1Char(')');
    }
    }
}

void AppendValue(const QVariant &value, QByteArray &out)
{
    if (value.metaType().id() != QMetaType::QStringList) {
        AppendText(ValueText(value), out);
        return;
    }
    const QStringList list = value.toStringList();
    if (list.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += ", ";
        AppendText(ValueText(list.at(i)), out);
    }
}

} // namespace

QString NormalizedName(const QString &name)
{
    QString out;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!out.isEmpty())
            out += QLatin1Char('/');
        out += part;
    }
    return out;
}

QByteArray Layout(const std::map<QString, QVariant> &values)
{
    // Section, then key in it, each in name order.
    std::map<QString, std::map<QString, const QVariant *>> sections;
    for (const auto &[name, value] : values) {
        const qsizetype slash = name.indexOf(QLatin1Char('/'));
        if (slash < 0)
            sections[QString()][name] = &value;
        else
            sections[name.left(slash)][name.mid(slash + 1)] = &value;
    }
    QByteArray out;
    for (const auto &[section, keys] : sections) {
        QByteArray header;
        AppendKey(section, header);
        if (header.isEmpty())
            header = "General";
        else if (header.compare("general", Qt::CaseInsensitive) == 0)
            header.prepend('%'); // a section of that name, not the names without one
        if (!out.isEmpty())
            out += '\n';
        out += '[' + header + "]\n";
        for (const auto &[key, value] : keys) {
            AppendKey(key, out);
            out += '=';
            AppendValue(*value, out);
            out += '\n';
        }
    }
    return out;
}

} // namespace IniText
