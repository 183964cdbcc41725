#include "bench/runner/PrivateX.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

PrivateX::PrivateX()
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        const std::string screen = std::to_string(ScreenSize().width()) + 'x' + std::to_string(ScreenSize().height()) + "x24";
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 "-noreset", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // Xvfb writes its display number once it accepts connections.
    QByteArray number;
    pollfd p{pipeFds[0], POLLIN, 0};
    while (::poll(&p, 1, 10000) > 0) {
        char c;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(pipeFds[0]);
    if (!number.isEmpty())
        display_ = QLatin1Char(':') + QString::fromLatin1(number);
}

PrivateX::~PrivateX()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}
