#include "single_instance.h"

#include "instance_message.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

// Off unless asked for: QT_LOGGING_RULES="girderix.instance.debug=true".
Q_LOGGING_CATEGORY(lcInstance, "girderix.instance", QtInfoMsg)

namespace {

constexpr int kAnswerTimeoutMs = 3000;

// A folder of this user's alone: not a link, owned by the user, closed to everyone else.
bool PrivateFolder(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketFileName() { return QStringLiteral("girderix-instance"); }

QString SingleInstance::ServerName()
{
    // In the shared temporary folder another user could take the name first and make every start
    // of this user's program hand over to a copy that is not there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !PrivateFolder(folder))
        return {};
    return QDir(folder).filePath(SocketFileName());
}

void SingleInstance::Release()
{
    if (server_)
        server_->close(); // removes the socket file
    delete server_;
    server_ = nullptr;
}

bool SingleInstance::ActivatePrevInstance()
{
    if (ServerName().isEmpty()) {
        qCDebug(lcInstance) << "no private runtime folder; starting as the only copy";
        return false;
    }
    if (Listen())
        return false;
    if (AskRunningCopy())
        return true;
    // Nobody answers on the socket: a copy that crashed left it behind.
    qCDebug(lcInstance) << "no running copy answers; starting as the only copy";
    QLocalServer::removeServer(ServerName());
    Listen();
    return false;
}

bool SingleInstance::Listen()
{
    // Default options: the socket is made in place, so a name in use makes listen() fail (with an
    // access option Qt would build it aside and move it over the running copy's socket). Other users
    // cannot reach it: its folder is closed to them.
    auto *server = new QLocalServer(this);
    if (!server->listen(ServerName())) {
        delete server;
        return false;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto reader = std::make_shared<InstanceMessage::LineReader>();
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
                for (const QByteArray &line : reader->Take(socket->readAll())) {
                    if (line != InstanceMessage::kActivate)
                        continue;
                    qCDebug(lcInstance) << "another copy asks for the main window";
                    Q_EMIT ActivateRequested();
                    socket->write(InstanceMessage::Line(InstanceMessage::kDone));
                    socket->flush();
                }
            });
        }
    });
    return true;
}

bool SingleInstance::AskRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return false;
    socket.write(InstanceMessage::Line(InstanceMessage::kActivate));
    socket.flush();
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
            return false;
    }
    // The first line is the answer.
    InstanceMessage::LineReader reader;
    QList<QByteArray> lines = reader.Take(socket.readAll());
    while (lines.isEmpty()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return false;
        lines = reader.Take(socket.readAll());
    }
    const bool done = lines.first() == InstanceMessage::kDone;
    socket.disconnectFromServer();
    qCDebug(lcInstance) << (done ? "handed over to the running copy" : "the running copy did not answer");
    return done;
}
