#include "core/SingleInstance.h"

#include "core/PrivateFolder.h"

#include <QApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The user at the other end of a connected local socket is this user.
bool PeerIsThisUser(qintptr descriptor)
{
    struct ucred cred {};
    socklen_t length = sizeof cred;
    if (getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == getuid();
}

enum class RunningCopy { Asked, None, Busy };

RunningCopy AskRunningCopy(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(500)) {
        const auto error = socket.error();
        // Refused or absent: no copy listens (a killed copy's file may be left).
        if (error == QLocalSocket::ConnectionRefusedError || error == QLocalSocket::ServerNotFoundError)
            return RunningCopy::None;
        return RunningCopy::Busy;
    }
    if (!PeerIsThisUser(socket.socketDescriptor()))
        return RunningCopy::None;  // not ours: never obeyed, never answered
    socket.write("activate\n");
    socket.waitForBytesWritten(500);
    socket.waitForReadyRead(1000);  // the running copy answers once it has come forward
    return RunningCopy::Asked;
}

// Held while a start looks for a running copy and takes the socket, so two
// copies started at the same moment cannot both remove and take it.
class StartLock {
public:
    explicit StartLock(const QString &path)
        : fd_(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (fd_ >= 0)
            flock(fd_, LOCK_EX);
    }
    ~StartLock()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    StartLock(const StartLock &) = delete;
    StartLock &operator=(const StartLock &) = delete;

private:
    int fd_;
};

}  // namespace

SingleInstance::SingleInstance(const QString &socketPath) : path_(socketPath) {}

QString SingleInstance::DefaultSocketPath()
{
    const QString folder = PrivateRuntimeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/morepo1.socket");
}

bool SingleInstance::Claim()
{
    if (path_.isEmpty())
        return true;
    StartLock lock(path_ + QStringLiteral(".lock"));
    switch (AskRunningCopy(path_)) {
    case RunningCopy::Asked:
    case RunningCopy::Busy:  // a copy is there but cannot answer now; it stays the one
        return false;
    case RunningCopy::None:
        break;
    }
    QLocalServer::removeServer(path_);  // a socket file left by a killed copy
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (server_->listen(path_))
        Serve();
    return true;
}

void SingleInstance::Serve()
{
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!PeerIsThisUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                emit ActivationRequested();
                socket->write("ok\n");
                socket->flush();
                socket->disconnectFromServer();
            });
        }
    });
}

void BringScreenForward()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->inherits("Form"))
            continue;
        if (w->isMinimized())
            w->showNormal();
        w->raise();
        w->activateWindow();
    }
}
