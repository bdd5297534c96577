#pragma once
// One running copy per user. The first copy listens on a local socket in the user's private runtime
// folder, which no other user can enter; a later copy that reaches it asks it to bring its main
// window to the front and then ends. A copy that finds no answer (no copy runs, or a stale socket of
// one that crashed) becomes the running copy itself, and so does every copy when the runtime folder
// is missing or not private.

#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another copy runs and took the request: this copy must end without starting up.
    // False when this copy is now the running one.
    bool ActivatePrevInstance();

    // The socket of this user's running copy: a path in the private runtime folder; empty when there
    // is no such folder.
    static QString ServerName();
    // The socket's file name within that folder.
    static QString SocketFileName();

    // The window is gone: later copies start on their own instead of asking this one.
    void Release();

Q_SIGNALS:
    // A later copy asks this one to restore and raise its main window.
    void ActivateRequested();

private:
    bool AskRunningCopy();
    bool Listen();

    QLocalServer *server_ = nullptr;
};
