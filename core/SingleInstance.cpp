#include "core/SingleInstance.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <unistd.h>

SingleInstance::SingleInstance(const QString &name) : name_(name) {}

QString SingleInstance::DefaultName()
{
    return QStringLiteral("morepo1-%1").arg(getuid());
}

static bool AskRunningCopy(const QString &name)
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name);
    if (!socket.waitForConnected(500))
        return false;
    socket.write("activate\n");
    socket.waitForBytesWritten(500);
    socket.waitForReadyRead(1000);  // the running copy answers once it has come forward
    return true;
}

bool SingleInstance::Claim()
{
    if (AskRunningCopy(name_))
        return false;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server_->listen(name_)) {
        // Lost a race with a copy starting at the same moment.
        if (AskRunningCopy(name_))
            return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                emit ActivationRequested();
                socket->write("ok\n");
                socket->flush();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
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
