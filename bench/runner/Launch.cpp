#include "bench/runner/Launch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Time on a CPU of every thread of the process, in seconds (nanosecond
// resolution from schedstat; the clock ticks of /proc/PID/stat are too coarse
// for a figure under 1 %).
double CpuSeconds(pid_t pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    double total = 0;
    for (const QString &thread : threads) {
        QFile schedstat(tasks.filePath(thread + QStringLiteral("/schedstat")));
        if (!schedstat.open(QIODevice::ReadOnly))
            continue;
        total += schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return total;
}

// Ends the child and collects its peak memory; a child deaf to SIGTERM is killed.
double EndChild(pid_t pid)
{
    ::kill(pid, SIGTERM);
    rusage usage{};
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    while (::wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (waited.elapsed() > 5000)
            ::kill(pid, SIGKILL);
        QThread::msleep(5);
    }
    return double(usage.ru_maxrss) / 1024.0;
}

// A window that cannot be watched for drawing (an input-only one) or is gone
// again by the time it is asked about is no error of the bench's.
int IgnoreXError(Display *, XErrorEvent *)
{
    return 0;
}

}  // namespace

LaunchResult StartOnce(const QString &displayName, const Launch &launch)
{
    LaunchResult result;
    Display *display = XOpenDisplay(displayName.toLocal8Bit().constData());
    if (!display) {
        result.error = QStringLiteral("cannot open display %1").arg(displayName);
        return result;
    }
    const Window root = DefaultRootWindow(display);
    XSetErrorHandler(&IgnoreXError);
    XSelectInput(display, root, SubstructureNotifyMask);
    // Every top-level window is watched for drawing from its creation on, so
    // the first frame painted after the map cannot slip past.
    int damageEvent = 0, damageError = 0;
    const bool damage = XDamageQueryExtension(display, &damageEvent, &damageError);
    XSync(display, False);

    const QByteArray exe = QFile::encodeName(launch.executable);
    std::vector<QByteArray> envBytes;
    for (const QString &e : launch.environment)
        envBytes.push_back(e.toLocal8Bit());
    std::vector<char *> env;
    for (QByteArray &e : envBytes)
        env.push_back(e.data());
    env.push_back(nullptr);
    char *argv[] = {const_cast<char *>(exe.constData()), nullptr};

    QElapsedTimer clock;
    clock.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The children's messages would only scramble the table.
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execve(exe.constData(), argv, env.data());
        ::_exit(127);
    }
    bool mapped = false, painted = false;
    Window window = 0;
    pollfd p{ConnectionNumber(display), POLLIN, 0};
    while (!painted && clock.elapsed() < 20000) {
        while (!painted && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (damage && event.type == CreateNotify && event.xcreatewindow.parent == root
                && !event.xcreatewindow.override_redirect)
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            if (!mapped && event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
                mapped = true;
                window = event.xmap.window;
                result.mapMs = double(clock.nsecsElapsed()) / 1e6;
                painted = !damage;
            } else if (mapped && event.type == damageEvent + XDamageNotify
                       && reinterpret_cast<XDamageNotifyEvent &>(event).drawable == window) {
                painted = true;
                result.paintMs = double(clock.nsecsElapsed()) / 1e6;
            }
        }
        if (painted)
            break;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            result.error = QStringLiteral("%1 ended before its window was mapped and painted").arg(launch.executable);
            XCloseDisplay(display);
            return result;
        }
        ::poll(&p, 1, 20);
    }
    XCloseDisplay(display);
    if (!mapped)
        result.error = QStringLiteral("no window mapped within 20 s");
    else if (!painted)
        result.error = QStringLiteral("no frame painted within 20 s");

    QThread::msleep(quint64(launch.settleMs));
    if (mapped && launch.idleMs > 0) {
        const double before = CpuSeconds(pid);
        QElapsedTimer idle;
        idle.start();
        QThread::msleep(quint64(launch.idleMs));
        const double after = CpuSeconds(pid);
        if (before >= 0 && after >= 0)
            result.idleCpuPercent = 100.0 * (after - before) / (double(idle.nsecsElapsed()) / 1e9);
    }
    result.peakMb = EndChild(pid);
    result.ok = painted;
    return result;
}
