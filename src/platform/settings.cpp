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
// takes, short enough not to be felt. The writes as the application ends wait longer, all of them
// together no longer than kLastLockWait.
constexpr std::chrono::milliseconds kLockWait{250};
constexpr std::chrono::milliseconds kLastLockWait{5000};

// A write that found the folder locked is tried again soon, without a wait, until the lock is free:
// first after kLockRetry, then after twice as long each time, up to kLockRetryMax. A write that failed
// otherwise (a full disk) is tried again after the write delay, twice as long each time, up to
// kRetryMax.
constexpr std::chrono::milliseconds kLockRetry{100};
constexpr std::chrono::milliseconds kLockRetryMax{1000};
constexpr std::chrono::milliseconds kRetryMax{32000};

enum class Written { Yes, LockBusy, Failed };

// Writes texts into a settings file: all of them, every other byte of the file kept, or the file keeps
// its bytes. The file is read, edited and replaced under the folder's lock, so that a text another copy
// wrote meanwhile stays. It goes in place through the data files' checked replacement, which flushes
// the new file and its folder only; Qt reads the new file first, and only one that gives each text
// and every other key as the old file gave it takes the old one's place. `known` is what was last read
// of the file, and becomes what was written.
Written WriteFile(const QString &file, const std::map<QString, QString> &texts, std::chrono::milliseconds lockWait,
                  IniText::Snapshot &known)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (RecordFile::MakeFolder(folder))
        return Written::Failed;
    const RecordFile::FolderLock lock(folder, lockWait);
    if (!lock.Held())
        return Written::LockBusy;
    // The file as it lies on the disk now, another copy's last write included.
    if (!IniText::Refresh(file, known))
        return Written::Failed;
    std::map<QString, QString> named;
    for (const auto &[name, value] : texts)
        named[IniText::NormalizedName(name)] = value;
    IniText::Snapshot edited{IniText::Edit(known.bytes, named), {}};
    const auto keeps = [&](const QString &newFile) {
        std::optional<IniText::Reading> after = IniText::Read(newFile);
        if (!after || !IniText::Keeps(known.reading, *after, named))
            return false;
        edited.reading = std::move(*after);
        return true;
    };
    if (RecordFile::ReplaceFile(file, edited.bytes, keeps))
        return Written::Failed;
    known = std::move(edited);
    return Written::Yes;
}

class WriteAgent;

// The texts saved but not yet written, by file and name, and what was last read of each file.
class HeldTexts {
public:
    static HeldTexts &Instance()
    {
        static HeldTexts held;
        return held;
    }
    ~HeldTexts() { FlushAtEnd(); }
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

    // Qt's reading of the file as it lies on the disk now; none when it cannot be read.
    const IniText::Reading *FileReading(const QString &file)
    {
        IniText::Snapshot &known = files_[file];
        if (IniText::Refresh(file, known))
            return &known.reading;
        files_.erase(file);
        return nullptr;
    }

    void Hold(const QString &file, const QString &name, const QString &value);
    void Flush(std::chrono::milliseconds lockWait = kLockWait);
    // The writes as the application ends: together they wait no longer than kLastLockWait for the lock.
    void FlushAtEnd();
    void TimedFlush() { Flush(timedLockWait_); }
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

    // Arms the timed write for `delay` from now, unless one falls due before.
    void WriteWithin(std::chrono::milliseconds delay);
    // Tries the texts a write left held again before long.
    void Retry(bool lockBusy);

    std::map<QString, std::map<QString, QString>> held_;
    std::map<QString, IniText::Snapshot> files_;
    int writes_ = 0;
    std::chrono::milliseconds delay_ = kWriteDelay;
    QPointer<WriteAgent> agent_;
    QDeadlineTimer due_{QDeadlineTimer::Forever};
    std::chrono::milliseconds timedLockWait_ = kLockWait;
    int retries_ = 0;                     // tries in a row that left texts held
    std::optional<QDeadlineTimer> endBy_; // set by the first write as the application ends
};

void FlushAtApplicationEnd() { HeldTexts::Instance().FlushAtEnd(); }

// Lives in the running application: runs the timed write on its event loop, and writes what still
// waits when the application quits or is destroyed.
class WriteAgent : public QObject {
public:
    explicit WriteAgent(QCoreApplication *app) : QObject(app)
    {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [] { HeldTexts::Instance().TimedFlush(); });
        connect(app, &QCoreApplication::aboutToQuit, this, [] { HeldTexts::Instance().FlushAtEnd(); });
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
    endBy_.reset(); // the program goes on
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        Flush(); // no event loop of ours to wait on
        return;
    }
    if (!agent_)
        agent_ = new WriteAgent(app);
    // Later changes do not put a write on its way off; a retry far off is brought forward.
    WriteWithin(delay_);
}

void HeldTexts::WriteWithin(std::chrono::milliseconds delay)
{
    const QDeadlineTimer due(delay);
    if (!agent_ || (!due_.isForever() && due_ <= due))
        return;
    due_ = due;
    agent_->Arm(delay);
}

void HeldTexts::Flush(std::chrono::milliseconds lockWait)
{
    if (agent_)
        agent_->Disarm();
    due_ = QDeadlineTimer(QDeadlineTimer::Forever);
    timedLockWait_ = kLockWait;
    bool lockBusy = false;
    for (auto f = held_.begin(); f != held_.end();) {
        const Written written = WriteFile(f->first, f->second, lockWait, files_[f->first]);
        ++writes_;
        lockBusy = lockBusy || written == Written::LockBusy;
        // A file that cannot be written keeps its texts held, and is tried again.
        f = written == Written::Yes ? held_.erase(f) : std::next(f);
    }
    if (held_.empty()) {
        retries_ = 0;
        endBy_.reset();
        return;
    }
    Retry(lockBusy);
}

void HeldTexts::Retry(bool lockBusy)
{
    const int doublings = std::min(retries_++, 16);
    const auto grown = [doublings](std::chrono::milliseconds first, std::chrono::milliseconds most) {
        return std::min(first * (1 << doublings), most);
    };
    // The lock is tried without a wait, often, so that the window is not held up while another copy
    // keeps it.
    if (lockBusy)
        timedLockWait_ = std::chrono::milliseconds(0);
    WriteWithin(lockBusy ? grown(kLockRetry, kLockRetryMax)
                         : grown(std::max(delay_, kLockRetry), std::max(delay_, kRetryMax)));
}

void HeldTexts::FlushAtEnd()
{
    if (held_.empty())
        return;
    // What one end step could not write stays held; the next has what is left of the bound.
    if (!endBy_)
        endBy_ = QDeadlineTimer(kLastLockWait);
    Flush(std::chrono::duration_cast<std::chrono::milliseconds>(endBy_->remainingTimeAsDuration()));
}

void HeldTexts::AgentGone(const WriteAgent *agent)
{
    if (agent_ != agent)
        return;
    agent_ = nullptr;
    FlushAtEnd();
}

// The text a store's file holds under a name, as GetSetting gives it: the file's as it lies on the disk
// now; for a name it does not hold, or a file that cannot be read, Qt's (the files Qt falls back on).
std::optional<QString> FileText(const QSettings &store, const QString &name)
{
    if (const IniText::Reading *reading = HeldTexts::Instance().FileReading(store.fileName())) {
        const auto found = reading->find(IniText::NormalizedName(name));
        if (found != reading->end() && found->second.isValid())
            return found->second.toString();
    }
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
