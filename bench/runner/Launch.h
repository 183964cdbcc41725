#pragma once
// One start of a program under the private X server: the time from exec to
// its first window mapped, its peak memory, and (when asked) its CPU use
// while it idles on that window.
#include <QString>
#include <QStringList>

struct LaunchResult {
    bool ok = false;
    QString error;
    double mapMs = 0;        // fork + exec up to the window's MapNotify
    double paintMs = -1;     // fork + exec up to the first drawing into it after it was mapped
    double peakMb = 0;       // peak resident set size, from wait4
    double idleCpuPercent = -1;
};

struct Launch {
    QString executable;
    QStringList environment;  // NAME=value, the whole environment of the child
    int settleMs = 500;       // painted and quiet before it is measured further or ended
    int idleMs = 0;           // > 0: CPU time over this long a wait, as a share of one core
};

LaunchResult StartOnce(const QString &display, const Launch &launch);
