#include "single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcInstance, "girderix.instance")

namespace {

constexpr int kAnswerTimeoutMs = 3000;
const QByteArray kActivate = "activate\n";
const QByteArray kDone = "done\n";

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::ServerName()
{
    // Without a path the socket lies in the temporary folder, where each user's copy has its own name.
    return QStringLiteral("girderix-%1").arg(::getuid());
}

bool SingleInstance::ActivatePrevInstance()
{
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
    // access option Qt would build it aside and move it over the running copy's socket). The file
    // gets the user's umask, which keeps other users from writing to it.
    auto *server = new QLocalServer(this);
    if (!server->listen(ServerName())) {
        delete server;
        return false;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    if (socket->readLine() != kActivate)
                        continue;
                    qCDebug(lcInstance) << "another copy asks for the main window";
                    Q_EMIT ActivateRequested();
                    socket->write(kDone);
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
    socket.write(kActivate);
    socket.flush();
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
            return false;
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return false;
    }
    const bool done = socket.readLine() == kDone;
    socket.disconnectFromServer();
    qCDebug(lcInstance) << (done ? "handed over to the running copy" : "the running copy did not answer");
    return done;
}
