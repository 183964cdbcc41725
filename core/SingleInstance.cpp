#include "core/SingleInstance.h"

#include "core/PrivateFolder.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// What a second start writes, and what the running copy answers once it has come forward.
constexpr char Request[] = "activate\n";
constexpr char Reply[] = "ok\n";
// Only this user reaches the socket file (the execute bit means nothing on a socket).
constexpr mode_t SocketMode = 0700;

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The socket's address; false when the path does not fit in one, so that no
// shortened path is ever used: nothing can listen there, and nothing will.
bool AddressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.contains('\0') || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// The user at the other end of a connected local socket is this user.
bool PeerIsThisUser(int descriptor)
{
    struct ucred cred {};
    socklen_t length = sizeof cred;
    if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == getuid();
}

void SetTimeout(int fd, int option, int milliseconds)
{
    const timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit);
}

enum class RunningCopy { Asked, None, Busy };

RunningCopy AskRunningCopy(const QString &path)
{
    sockaddr_un address;
    if (!AddressOf(path, address))
        return RunningCopy::None;
    const Descriptor connection(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int fd = connection.get();
    if (fd < 0)
        return RunningCopy::Busy;
    // A copy whose queue is full keeps connect() waiting until the limit (EAGAIN then).
    SetTimeout(fd, SO_SNDTIMEO, 500);
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // Refused or absent: no copy listens (a killed copy's file may be left).
        if (errno == ECONNREFUSED || errno == ENOENT)
            return RunningCopy::None;
        return RunningCopy::Busy;
    }
    if (!PeerIsThisUser(fd))
        return RunningCopy::None;  // not ours: never obeyed, never answered
    send(fd, Request, sizeof Request - 1, MSG_NOSIGNAL);
    // The running copy answers once it has come forward; what it says is not needed.
    SetTimeout(fd, SO_RCVTIMEO, 1000);
    char answer[sizeof Reply];
    recv(fd, answer, sizeof answer, 0);
    return RunningCopy::Asked;
}

// The running copy's listening socket, or -1 when it cannot listen there.
int Listen(const QString &path)
{
    sockaddr_un address;
    if (!AddressOf(path, address))
        return -1;
    Descriptor listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const int fd = listener.get();
    if (fd < 0)
        return -1;
    // The file takes the socket's own mode when bound, so it is never open to
    // others, whatever the umask; chmod then sets it exactly.
    fchmod(fd, SocketMode);
    if (bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return -1;
    if (chmod(address.sun_path, SocketMode) != 0 || listen(fd, SOMAXCONN) != 0) {
        unlink(address.sun_path);
        return -1;
    }
    return listener.release();
}

// A descriptor the event loop watches for reading. It is closed with the
// watch, after the watch has stopped, so the loop never polls a closed one.
class Watch : public QSocketNotifier {
public:
    Watch(int fd, QObject *parent) : QSocketNotifier(fd, QSocketNotifier::Read, parent) {}
    ~Watch() override
    {
        setEnabled(false);
        close(int(socket()));
    }
};

// Held while a start looks for a running copy and takes the socket, so two
// copies started at the same moment cannot both remove and take it.
class StartLock {
public:
    explicit StartLock(const QString &path)
        : fd_(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        if (fd_.get() >= 0)
            flock(fd_.get(), LOCK_EX);
    }

private:
    Descriptor fd_;
};

}  // namespace

SingleInstance::SingleInstance(const QString &socketPath) : path_(socketPath) {}

SingleInstance::~SingleInstance()
{
    if (listening_)
        unlink(QFile::encodeName(path_).constData());
}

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
    unlink(QFile::encodeName(path_).constData());  // a socket file left by a killed copy
    const int listener = Listen(path_);
    if (listener < 0)
        return true;  // unguarded rather than not at all
    listening_ = true;
    auto *watch = new Watch(listener, this);
    connect(watch, &QSocketNotifier::activated, this, [this, listener] { Accept(listener); });
    return true;
}

void SingleInstance::Accept(int listener)
{
    for (;;) {
        const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;  // none left waiting
        }
        if (!PeerIsThisUser(fd)) {
            close(fd);  // another user's: dropped unread
            continue;
        }
        auto *peer = new Watch(fd, this);
        connect(peer, &QSocketNotifier::activated, this, [this, peer] { Answer(*peer); });
    }
}

void SingleInstance::Answer(QSocketNotifier &peer)
{
    const int fd = int(peer.socket());
    char buffer[64];
    bool asked = false;
    ssize_t got = 0;
    while ((got = recv(fd, buffer, sizeof buffer, 0)) > 0)
        asked = true;
    if (!asked && got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;  // nothing yet: the loop calls again when something comes
    // Once for each connection: whatever came is the request; an end with
    // nothing is no request. Stopped first, as coming forward may run events.
    peer.setEnabled(false);
    if (asked) {
        emit ActivationRequested();
        send(fd, Reply, sizeof Reply - 1, MSG_NOSIGNAL);
    }
    peer.deleteLater();  // closes the connection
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
