#include "settings.h"

#include "platform/ini_text.h"
#include "platform/record_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <map>
#include <optional>

namespace Settings {

namespace {

// Where QSettings puts a user-scope INI file of this program: <config folder>/Girderix/<name>.ini.
const QString kFolder = QStringLiteral("Girderix");

constexpr std::chrono::milliseconds kWriteDelay{1000};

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
QString Name(const QString &section, const QString &key)
{
    auto escaped = [](const QString &text) {
        QString s = text;
        s.replace(QLatin1Char('%'), QStringLiteral("%25"));
        s.replace(QLatin1Char('/'), QStringLiteral("%2F"));
        s.replace(QLatin1Char('\\'), QStringLiteral("%5C"));
        return s;
    };
    return escaped(section) + QLatin1Char('/') + escaped(key);
}

// How long a write waits for another copy's write to the settings folder: far longer than a write
// takes, short enough not to be felt. The last write, as the application ends, waits longer.
constexpr std::chrono::milliseconds kLockWait{250};
constexpr std::chrono::milliseconds kLastLockWait{5000};

// Writes texts into a settings file: all of them, every other byte of the file kept, or the file keeps
// its bytes. The file is read, edited and replaced under the folder's lock, so that a text another copy
// wrote meanwhile stays. It goes in place through the data files' checked replacement, which flushes
// the new file and its folder only; Qt reads the new file first, and only one that gives each text
// and every other key as the old file gave it takes the old one's place.
bool WriteFile(const QString &file, const std::map<QString, QString> &texts, std::chrono::milliseconds lockWait)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (RecordFile::MakeFolder(folder))
        return false;
    const RecordFile::FolderLock lock(folder, lockWait);
    if (!lock.Held())
        return false;
    QByteArray old;
    IniText::Reading before;
    if (QFileInfo::exists(file)) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        old = in.readAll();
        const std::optional<IniText::Reading> read = IniText::Read(file);
        if (in.error() != QFileDevice::NoError || !read)
            return false;
        before = *read;
    }
    std::map<QString, QString> named;
    for (const auto &[name, value] : texts)
        named[IniText::NormalizedName(name)] = value;
    const auto keeps = [&](const QString &newFile) {
        const std::optional<IniText::Reading> after = IniText::Read(newFile);
        return after && IniText::Keeps(before, *after, named);
    };
    return !RecordFile::ReplaceFile(file, IniText::Edit(old, named), keeps);
}

class WriteAgent;

// The texts saved but not yet written, by file and name.
class HeldTexts {
public:
    static HeldTexts &Instance()
    {
        static HeldTexts held;
        return held;
    }
    ~HeldTexts() { Flush(kLastLockWait); }
    HeldTexts(const HeldTexts &) = delete;
    HeldTexts &operator=(const HeldTexts &) = delete;

    std::optional<QString> Find(const QString &file, const QString &name) const
    {
        const auto f = held_.find(file);
        if (f == held_.end())
            return std::nullopt;
        const auto t = f->second.find(name);
        return t == f->second.end() ? std::nullopt : std::optional(t->second);
    }

    void Hold(const QString &file, const QString &name, const QString &value);
    void Flush(std::chrono::milliseconds lockWait = kLockWait);
    void AgentGone(const WriteAgent *agent);

    bool Pending() const { return !held_.empty(); }
    QDeadlineTimer Due() const { return due_; }
    int Writes() const { return writes_; }
    std::chrono::milliseconds Delay() const { return delay_; }
    void SetDelay(std::chrono::milliseconds delay) { delay_ = delay; }

private:
    // A QSettings made first, so that Qt's own settings state outlives the store and its destructor
    // can still write.
    HeldTexts() { Store(kFolder); }

    std::map<QString, std::map<QString, QString>> held_;
    int writes_ = 0;
    std::chrono::milliseconds delay_ = kWriteDelay;
    QPointer<WriteAgent> agent_;
    QDeadlineTimer due_{QDeadlineTimer::Forever};
};

void FlushAtApplicationEnd() { HeldTexts::Instance().Flush(kLastLockWait); }

// Lives in the running application: runs the timed write on its event loop, and writes what still
// waits when the application quits or is destroyed.
class WriteAgent : public QObject {
public:
    explicit WriteAgent(QCoreApplication *app) : QObject(app)
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [] { HeldTexts::Instance().Flush(); });
        connect(app, &QCoreApplication::aboutToQuit, this, [] { HeldTexts::Instance().Flush(kLastLockWait); });
        qAddPostRoutine(FlushAtApplicationEnd); // first thing the application's destructor runs
    }
    ~WriteAgent() override { HeldTexts::Instance().AgentGone(this); }

    void Arm(std::chrono::milliseconds delay) { timer_.start(delay); }
    void Disarm() { timer_.stop(); }

private:
    QTimer timer_;
};

void HeldTexts::Hold(const QString &file, const QString &name, const QString &value)
{
    held_[file][name] = value;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        Flush(); // no event loop of ours to wait on
        return;
    }
    if (!due_.isForever())
        return; // a write is already on its way: later changes do not put it off
    if (!agent_)
        agent_ = new WriteAgent(app);
    due_ = QDeadlineTimer(delay_);
    agent_->Arm(delay_);
}

void HeldTexts::Flush(std::chrono::milliseconds lockWait)
{
    if (agent_)
        agent_->Disarm();
    due_ = QDeadlineTimer(QDeadlineTimer::Forever);
    for (auto f = held_.begin(); f != held_.end();) {
        const bool written = WriteFile(f->first, f->second, lockWait);
        ++writes_;
        // A file that cannot be written keeps its texts held; the next save or flush tries again.
        f = written ? held_.erase(f) : std::next(f);
    }
}

void HeldTexts::AgentGone(const WriteAgent *agent)
{
    if (agent_ != agent)
        return;
    agent_ = nullptr;
    Flush(kLastLockWait);
}

// The text a store's file holds under a name, as GetSetting gives it.
std::optional<QString> FileText(const QSettings &store, const QString &name)
{
    const QVariant v = store.value(name);
    return v.isValid() ? std::optional(v.toString()) : std::nullopt;
}

} // namespace

QString FileFor(const QString &appName) { return Store(appName).fileName(); }

void Flush() { HeldTexts::Instance().Flush(); }

bool WritePending() { return HeldTexts::Instance().Pending(); }

QDeadlineTimer NextWrite() { return HeldTexts::Instance().Due(); }

int FileWrites() { return HeldTexts::Instance().Writes(); }

void SetWriteDelay(std::chrono::milliseconds delay) { HeldTexts::Instance().SetDelay(delay); }

std::chrono::milliseconds WriteDelay() { return HeldTexts::Instance().Delay(); }

} // namespace Settings

namespace {

// What a reader gets under a name: the held text, else the file's.
std::optional<QString> Current(const QSettings &store, const QString &name)
{
    if (const auto held = Settings::HeldTexts::Instance().Find(store.fileName(), name))
        return held;
    return Settings::FileText(store, name);
}

} // namespace

QString GetSetting(const QString &appName, const QString &section, const QString &key, const QString &defaultValue)
{
    return Current(Settings::Store(appName), Settings::Name(section, key)).value_or(defaultValue);
}

void SaveSetting(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    const QSettings store = Settings::Store(appName);
    const QString name = Settings::Name(section, key);
    // A text saved again unchanged (a box that loses the focus, the close's choices) costs no write.
    if (Current(store, name) == value)
        return;
    Settings::HeldTexts::Instance().Hold(store.fileName(), name, value);
}
