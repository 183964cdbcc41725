/*
 * Starts a server as a child process and waits in the constructor for the one line it writes to a
 * pipe; the destructor ends the child and reaps it. A line left empty is how callers learn that
 * the start failed.
 */
#include "bench/runner/PrivateServer.h"

#include <QByteArray>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateServer::PrivateServer(std::vector<std::string> arguments)
{
    int pipeFds[2];
    if (arguments.empty() || ::pipe(pipeFds) != 0)
        return;
    for (std::string &a : arguments)
        if (const auto at = a.find("{fd}"); at != std::string::npos)
            a.replace(at, 4, std::to_string(pipeFds[1]));
    std::vector<char *> argv;
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(pipeFds[0]);
        // Their warnings (an fd limit a container will not raise, fonts) are not the bench's.
        if (const int null = ::open("/dev/null", O_WRONLY); null >= 0)
            ::dup2(null, STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    QByteArray line;
    pollfd p{pipeFds[0], POLLIN, 0};
    // The 10 s limit holds for each byte. A child that exits early closes the pipe, so read
    // returns 0 and the wait ends at once.
    while (pid_ > 0 && ::poll(&p, 1, 10000) > 0) {
        char c;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n')
            break;
        line += c;
    }
    ::close(pipeFds[0]);
    line_ = QString::fromLocal8Bit(line);
}

PrivateServer::~PrivateServer()
{
    // Without a child pid_ is -1, and kill(-1) would signal every process the user may signal.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}
