#include "print_wait.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <optional>

#include <pthread.h>
#include <unistd.h>

namespace PrintWait {

namespace {

// The wait window's texts.
constexpr char kWaitsFor[] = "The print waits for %1 to take it.";
constexpr char kWrittenOf[] = "%1 of %2 bytes written";
constexpr char kStop[] = "Stop";

// How long a print waits unseen before the wait window shows: a reader that takes the print a moment
// later (one that reads block by block) is not worth a window that flashes up.
constexpr std::chrono::milliseconds kUnseenWait(400);

// The progress bar's steps, whatever the print's size.
constexpr int kBarSteps = 1000;

// While it lives a write into a pipe whose reader has gone fails with EPIPE instead of ending the
// program; the signal such a write raised for this thread is taken before the thread takes signals
// again (one that was waiting before is left to the program).
class PipeSignalHeld {
public:
    PipeSignalHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        waiting_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    }
    ~PipeSignalHeld()
    {
        const timespec now{};
        if (!waiting_)
            while (::sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
            }
        ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

private:
    sigset_t pipe_{};
    sigset_t before_{};
    bool waiting_ = false;
};

// The bytes of a print and how far they are written into the file.
class Writer {
public:
    Writer(int fd, const QByteArray &bytes) : fd_(fd), bytes_(bytes) {}

    // Writes as much as the file takes now; true once there is nothing more to write, every byte
    // written or a write failed.
    bool Write()
    {
        while (!Ended()) {
            ssize_t wrote = 0;
            int error = 0;
            {
                const PipeSignalHeld held;
                wrote = ::write(fd_, bytes_.constData() + written_, static_cast<size_t>(bytes_.size() - written_));
                error = wrote < 0 ? errno : 0;
            }
            if (wrote > 0)
                written_ += wrote;
            else if (error == EINTR)
                continue;
            // A file that takes nothing now, without a reason, is waited for as a full pipe is.
            else if (wrote == 0 || error == EAGAIN || error == EWOULDBLOCK)
                return false;
            else
                error_ = error;
        }
        return true;
    }

    bool Ended() const { return error_ || written_ == bytes_.size(); }
    int Error() const { return error_; }
    qsizetype Written() const { return written_; }
    qsizetype Size() const { return bytes_.size(); }

private:
    int fd_;
    const QByteArray &bytes_;
    qsizetype written_ = 0;
    int error_ = 0;
};

// A small window over the print's window while the print waits: what for, how much is written, and
// Stop, which has the focus; Esc and a close stop too.
class WaitWindow : public QDialog {
public:
    WaitWindow(QWidget *parent, const QString &path) : QDialog(parent)
    {
        setObjectName(QStringLiteral("printWait"));
        setWindowTitle(parent ? parent->window()->windowTitle() : QString());
        setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(this);
        auto *waits = new QLabel(QString::fromLatin1(kWaitsFor).arg(QDir::toNativeSeparators(path)), this);
        waits->setWordWrap(true);
        layout->addWidget(waits);
        written_ = new QLabel(this);
        layout->addWidget(written_);
        bar_ = new QProgressBar(this);
        bar_->setRange(0, kBarSteps);
        layout->addWidget(bar_);
        auto *buttons = new QDialogButtonBox(this);
        QPushButton *stop = buttons->addButton(QString::fromLatin1(kStop), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        stop->setDefault(true);
        stop->setFocus();
    }

    void Show(const Writer &writer)
    {
        written_->setText(
            QString::fromLatin1(kWrittenOf).arg(QString::number(writer.Written()), QString::number(writer.Size())));
        bar_->setValue(static_cast<int>(writer.Written() * kBarSteps / writer.Size()));
    }

private:
    QLabel *written_;
    QProgressBar *bar_;
};

// While it lives, a close asked of a watched window (the wait window, the print's window) does not
// close it but stops the print: the print's window, closed under the running print, would have been
// gone while its print still ran from it; it closes once the print has ended.
class CloseStops : public QObject {
public:
    explicit CloseStops(std::function<void()> stop) : stop_(std::move(stop)) {}

    void Watch(QWidget *window)
    {
        if (window)
            window->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        stop_();
        return true;
    }

private:
    std::function<void()> stop_;
};

// Waits for the file to take the rest of the print, or for the user to stop it; true when stopped.
bool Wait(Writer &writer, int fd, const QString &path, QWidget *parent)
{
    QEventLoop loop;
    bool stopped = false;
    QSocketNotifier room(fd, QSocketNotifier::Write);
    std::optional<WaitWindow> window;
    QObject::connect(&room, &QSocketNotifier::activated, &loop, [&] {
        if (writer.Write()) {
            room.setEnabled(false);
            loop.quit();
        } else if (window) {
            window->Show(writer);
        }
    });
    const auto stop = [&] {
        stopped = true;
        room.setEnabled(false);
        loop.quit();
    };
    CloseStops closes(stop);
    if (parent)
        closes.Watch(parent->window());

    // Unseen at first: the window paints and its timers run, the user's input waits for the print.
    QTimer unseen;
    unseen.setSingleShot(true);
    QObject::connect(&unseen, &QTimer::timeout, &loop, &QEventLoop::quit);
    unseen.start(kUnseenWait);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    unseen.stop();
    if (writer.Ended() || stopped)
        return stopped;

    window.emplace(parent, path);
    QObject::connect(&*window, &QDialog::rejected, &loop, stop);
    closes.Watch(&*window);
    window->Show(writer);
    window->show();
    loop.exec();
    window->hide();
    return stopped;
}

} // namespace

Written WriteInto(int fd, const QByteArray &bytes, const QString &path, QWidget *parent)
{
    Writer writer(fd, bytes);
    const bool stopped = !writer.Write() && Wait(writer, fd, path, parent);
    int error = writer.Error();
    if (::close(fd) != 0 && !error && !stopped && errno != EINTR)
        error = errno;
    return {error, stopped};
}

} // namespace PrintWait
