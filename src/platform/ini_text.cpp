#include "ini_text.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IniText {

namespace {

bool IsHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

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

// A text as one value: C escapes for the characters the reader would take otherwise, UTF-8 for the
// rest, in quotes where a separator or an outer blank would be lost. A lone surrogate and U+FEFF,
// which UTF-8 cannot carry back (the reader takes U+FEFF at the start of a run for a byte order mark),
// go as \x escapes.
void AppendText(const QString &text, QByteArray &out)
{
    const qsizetype start = out.size();
    bool quote = false;
    bool escapeHexDigit = false; // a \x or \0 escape would take a hex digit after it as its own
    const auto hexEscape = [&](char16_t c) {
        out += "\\x" + QByteArray::number(c, 16);
        escapeHexDigit = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == ';' || c == ',' || c == '=')
            quote = true;
        if (escapeHexDigit && IsHexDigit(c)) {
            hexEscape(c);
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
            if (c <= 0x1F || c == 0xFEFF) {
                hexEscape(c);
            } else if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                out += QStringView(text).mid(i, 2).toUtf8();
                ++i;
            } else if (QChar::isSurrogate(c)) {
                hexEscape(c);
            } else {
                out += QStringView(text).mid(i, 1).toUtf8();
            }
        }
    }
    if (quote || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A text as the reader takes it back: "@" doubled at the front, one with a null character marked so.
void AppendValue(const QString &text, QByteArray &out)
{
    if (text.contains(QChar::Null))
        AppendText(QStringLiteral("@String(") + text + QLatin1Char(')'), out);
    else
        AppendText(text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text, out);
}

// The reader's classes of bytes.
constexpr unsigned kBlank = 1;   // skipped before a line
constexpr unsigned kSpecial = 2; // ends a run of plain bytes

unsigned Traits(char c)
{
    switch (c) {
    case '\t':
    case ' ': return kBlank;
    case '\n':
    case '\r': return kBlank | kSpecial;
    case '"':
    case ';':
    case '=':
    case '\\': return kSpecial;
    default: return 0;
    }
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// One line as the reader takes it: a quote or a backslash carries it over a line break, and a ';'
// outside quotes ends it (a comment from there to the break).
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;     // the break, the ';' of a comment, or the end of the file
    qsizetype equals = -1; // the first '=' outside quotes
    // At the end of the file: a quote left open, a backslash with nothing to escape, a break that a
    // backslash escapes (which would take a break of the other kind after it along).
    bool inQuotes = false;
    bool danglingEscape = false;
    bool escapedBreak = false;
};

// The next line from `pos` on, as the reader finds them; false when none is left. Comments and blank
// lines are passed over.
bool NextLine(const QByteArray &data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    line = Line{};
    qsizetype start = pos;
    while (start < size && (Traits(data[start]) & kBlank))
        ++start;
    qsizetype i = start;
    bool inQuotes = false;
    while (i < size) {
        const char c = data[i++];
        if (!(Traits(c) & kSpecial))
            continue;
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (IsLineEnd(c)) {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i == size) {
                line.danglingEscape = true;
            } else {
                const char escaped = data[i++];
                if (i < size && IsLineEnd(escaped) && IsLineEnd(data[i]) && data[i] != escaped)
                    ++i;
                else if (i == size)
                    line.escapedBreak = IsLineEnd(escaped);
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (i == start + 1) { // ';' first: a comment
            while (i < size && !IsLineEnd(data[i]))
                ++i;
            while (i < size && (Traits(data[i]) & kBlank))
                ++i;
            start = i;
        } else if (!inQuotes) {
            --i;
            break;
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    line.inQuotes = inQuotes && i == size;
    return i > start;
}

// A section or key as the reader names it: UTF-8, "\" for "/", %XX and %UXXXX escapes.
QString UnescapedKey(const QByteArray &key)
{
    const QString decoded = QString::fromUtf8(key);
    QString out;
    const qsizetype size = decoded.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = decoded.at(i);
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == size - 1) {
            out += c;
            ++i;
            continue;
        }
        const qsizetype digits = decoded.at(i + 1) == u'U' ? 4 : 2;
        const qsizetype first = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = false;
        const ushort code = first + digits > size ? 0 : QStringView(decoded).mid(first, digits).toUShort(&ok, 16);
        if (!ok) {
            out += u'%';
            ++i;
            continue;
        }
        out += QChar(code);
        i = first + digits;
    }
    return out;
}

// What the reader puts before the keys of a section line ("[name]"): nothing for [General], else
// the name and a slash.
QString SectionPrefix(const QByteArray &line)
{
    qsizetype close = line.indexOf(']');
    if (close < 0)
        close = line.size();
    const QByteArray name = line.mid(1, close - 1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
    return UnescapedKey(name) + QLatin1Char('/');
}

// The bytes that end a line the file ends in, so that what follows starts a line of its own: a break
// for a lone backslash to take, the closing quote, then a break (of the kind an escaped break has, which
// would take a break of the other kind along).
QByteArray Closing(const QByteArray &data, const Line &line, const QByteArray &lineBreak)
{
    QByteArray out;
    if (line.danglingEscape)
        out += lineBreak; // taken for a break in the value, which the reader drops
    if (line.inQuotes)
        out += '"';
    if (out.isEmpty() && line.escapedBreak)
        out += data.back();
    else if (line.end == data.size() || !IsLineEnd(data.back()))
        out += lineBreak;
    return out;
}

// Where a new line can follow `line`: past the break that ends it (and the comment before the break),
// or at the end of the file after the bytes that end it there.
struct Place {
    qsizetype at = 0;
    QByteArray first;
};

Place After(const QByteArray &data, const Line &line, const QByteArray &lineBreak)
{
    qsizetype i = line.end;
    if (i < data.size() && data[i] == ';')
        while (i < data.size() && !IsLineEnd(data[i]))
            ++i;
    if (i == data.size())
        return {i, Closing(data, line, lineBreak)};
    i += data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n' ? 2 : 1;
    return {i, {}};
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct Change {
    qsizetype at = 0;
    qsizetype length = 0;
    QByteArray bytes;
};

// The section and key of a name: "Section/Key", or a key of [General].
std::pair<QString, QString> Split(const QString &name)
{
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {QString(), name};
    return {name.left(slash + 1), name.mid(slash + 1)};
}

QByteArray SectionLine(const QString &prefix, const QByteArray &lineBreak)
{
    QByteArray header;
    AppendKey(prefix.chopped(prefix.isEmpty() ? 0 : 1), header);
    if (header.isEmpty())
        header = "General";
    else if (header.compare("general", Qt::CaseInsensitive) == 0)
        header.prepend('%'); // a section of that name, not the names without one
    return '[' + header + ']' + lineBreak;
}

QByteArray KeyLine(const QString &key, const QString &text, const QByteArray &lineBreak)
{
    QByteArray line;
    AppendKey(key, line);
    line += '=';
    AppendValue(text, line);
    return line + lineBreak;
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

QByteArray Edit(const QByteArray &file, const std::map<QString, QString> &texts)
{
    const qsizetype firstBreak = file.indexOf('\n');
    const QByteArray lineBreak = firstBreak > 0 && file[firstBreak - 1] == '\r' ? "\r\n" : "\n";

    std::vector<Change> changes;
    std::set<QString> found;
    std::map<QString, Place> sectionEnds; // by the prefix of a section's names: where its last line ends
    QString prefix;
    Line line;
    Line last;
    qsizetype pos = file.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (NextLine(file, pos, line)) {
        last = line;
        const bool open = line.inQuotes || line.danglingEscape;
        if (file[line.start] == '[') {
            prefix = SectionPrefix(file.mid(line.start, line.end - line.start));
        } else if (line.equals >= 0) {
            const QString name = prefix + UnescapedKey(file.mid(line.start, line.equals - line.start).trimmed());
            if (const auto text = texts.find(name); text != texts.end()) {
                // The value only: the blanks around it and a comment after it stay.
                qsizetype from = line.equals + 1;
                qsizetype to = line.end;
                while (from < to && IsBlank(file[from]))
                    ++from;
                while (to > from && IsBlank(file[to - 1]))
                    --to;
                QByteArray value;
                AppendValue(text->second, value);
                changes.push_back({from, to - from, value});
                found.insert(name);
                if (line.end == file.size()) {
                    last = Line{}; // the new value ends the file, whatever the old one left open
                    last.end = line.end;
                }
            }
        }
        if (!open)
            sectionEnds[prefix] = After(file, line, lineBreak);
    }

    // Names the file has no line for: after the last line of their section, else in a new section at
    // the end, sections and keys in name order.
    std::map<qsizetype, QByteArray> added;
    std::map<QString, QByteArray> newSections;
    for (const auto &[name, text] : texts) {
        if (found.count(name))
            continue;
        const auto [section, key] = Split(name);
        const auto end = sectionEnds.find(section);
        if (end == sectionEnds.end()) {
            QByteArray &lines = newSections[section];
            if (lines.isEmpty())
                lines = SectionLine(section, lineBreak);
            lines += KeyLine(key, text, lineBreak);
            continue;
        }
        QByteArray &lines = added[end->second.at];
        if (lines.isEmpty())
            lines = end->second.first;
        lines += KeyLine(key, text, lineBreak);
    }
    if (!newSections.empty()) {
        QByteArray &end = added[file.size()];
        // Lines added at the end of a section that ends the file have ended it already.
        QByteArray tail = file.isEmpty() || !end.isEmpty() ? QByteArray() : Closing(file, last, lineBreak);
        bool first = file.isEmpty();
        for (const auto &[section, lines] : newSections) {
            if (!first)
                tail += lineBreak; // a blank line before a section, as Qt writes them
            first = false;
            tail += lines;
        }
        end += tail;
    }
    for (const auto &[at, bytes] : added)
        changes.push_back({at, 0, bytes});

    // A value that ends the file comes before what is added after it.
    std::stable_sort(changes.begin(), changes.end(), [](const Change &a, const Change &b) { return a.at < b.at; });
    QByteArray out;
    out.reserve(file.size() + 256);
    qsizetype copied = 0;
    for (const Change &change : changes) {
        out += QByteArrayView(file).sliced(copied, change.at - copied);
        out += change.bytes;
        copied = change.at + change.length;
    }
    out += QByteArrayView(file).sliced(copied);
    return out;
}

namespace {

// Qt's reading of the file at `path`, as its reader gives it; nothing when the file cannot be read.
std::optional<Reading> QtReading(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return std::nullopt;
    Reading reading;
    for (const QString &key : settings.allKeys())
        reading[key] = key.isEmpty() ? QVariant() : settings.value(key); // Qt warns of an empty name
    return reading;
}

// Qt keeps what it read of a file by the file's name, and reads the file again only when its size or
// its time to the millisecond has changed. On a file system that keeps whole seconds (or two) a file
// rewritten within the second at the same size was read as it had been: the program saw old values,
// and a write, checked against them, was refused. The open file `fd` is read here under the name
// /proc/self/fd/N of a copy of its descriptor; then N is made to name an empty file and read again,
// so that what Qt keeps under that name is the reading of an empty file, which Qt never takes for the
// file it finds there later: the next file read under that number is read afresh.
std::optional<Reading> QtReadingOf(int fd, const QString &path)
{
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const QString name = QStringLiteral("/proc/self/fd/") + QString::number(copy);
    struct stat file {};
    struct stat named {};
    std::optional<Reading> reading;
    if (copy >= 0 && empty >= 0 && ::fstat(fd, &file) == 0 && ::stat(QFile::encodeName(name).constData(), &named) == 0
        && named.st_dev == file.st_dev && named.st_ino == file.st_ino) {
        reading = QtReading(name);
        if (::dup3(empty, copy, O_CLOEXEC) >= 0)
            QtReading(name);
    } else {
        reading = QtReading(path); // no /proc: as Qt reads the file by its name
    }
    for (const int opened : {copy, empty})
        if (opened >= 0)
            ::close(opened);
    return reading;
}

// Every byte of the open file `fd`; false when a read fails.
bool ReadAll(int fd, QByteArray &bytes)
{
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got > 0)
            bytes.append(block, got);
        else if (got == 0)
            return true;
        else if (errno != EINTR)
            return false;
    }
}

} // namespace

bool Refresh(const QString &path, Snapshot &snapshot)
{
    // Not held up by a pipe of that name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            return false;
        snapshot = Snapshot{};
        return true;
    }
    struct stat file {};
    QByteArray bytes;
    bool read = ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && ReadAll(fd, bytes);
    if (read && bytes != snapshot.bytes) {
        std::optional<Reading> reading = QtReadingOf(fd, path);
        read = reading.has_value();
        if (read)
            snapshot = Snapshot{std::move(bytes), std::move(*reading)};
    }
    ::close(fd);
    return read;
}

std::optional<Reading> Read(const QString &path)
{
    Snapshot snapshot;
    if (!Refresh(path, snapshot))
        return std::nullopt;
    return std::move(snapshot.reading);
}

namespace {

QByteArray Streamed(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Equal, or of the same bits: a NaN is not equal to itself.
bool Same(const QVariant &a, const QVariant &b)
{
    return a == b || (a.metaType() == b.metaType() && Streamed(a) == Streamed(b));
}

} // namespace

bool Keeps(const Reading &before, const Reading &after, const std::map<QString, QString> &texts)
{
    for (const auto &[name, text] : texts) {
        const auto got = after.find(name);
        if (got == after.end() || got->second.metaType().id() != QMetaType::QString || got->second.toString() != text)
            return false;
    }
    for (const auto &[name, value] : after) {
        // A key Qt lists but looks up under its normalized name ("S//k" as "S/k") gives that name's text.
        if (texts.count(NormalizedName(name)))
            continue;
        const auto was = before.find(name);
        if (was == before.end() || !Same(was->second, value))
            return false;
    }
    return std::all_of(before.begin(), before.end(),
                       [&after](const auto &named) { return after.count(named.first) > 0; });
}

} // namespace IniText
