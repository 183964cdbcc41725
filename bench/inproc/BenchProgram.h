#pragma once
// What the in-process benchmarks share: a program directory made from the
// shipped data, the real platform services with doubles only for sound,
// message boxes, help and waits (so a figure is the program's own work, not
// a clip's length or a person reading a box), and the time from an action to
// the next frame painted on a screen.
#include "core/Form.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>

class BenchProgram {
public:
    // A program directory with `children` children of `sets` stored sets each.
    BenchProgram(int children, int sets);
    QString Dir() const { return dir_.path(); }
    // A fresh start as the program makes it: settings and data files read.
    void Start();
    // Every screen closed and destroyed.
    void CloseAll();

private:
    QTemporaryDir dir_;
};

// The shown screen of that name, or null.
Form *Shown(const QString &name);
// A control of the shown screen, or null.
template <typename T>
T *Control(const QString &screen, const QString &name)
{
    Form *shown = Shown(screen);
    return shown ? shown->findChild<T *>(name) : nullptr;
}

// Runs the action (a click: its handler runs to the end inside it) and then
// the event loop until a screen of the program has painted a frame; returns
// the milliseconds from the start of the action to the end of that paint.
// Negative when no frame came within 3 s. With `fromBuild`, the time counts
// from the start of the building of the last screen the action opened (a
// timer tick that plays an animation before it opens the next screen).
double MsToFrame(const std::function<void()> &action, bool fromBuild = false);
// Called by the bench's screen factories when a screen begins to be built.
void MarkScreenBuild();
// The same for a left click on the control.
double ClickToFrame(QWidget *control);
// Lets pending events run until no frame is owed (set-up between measurements).
void Settle();

// Installs the doubles for sound, message boxes, help and waits over the
// real platform services.
void InstallBenchServices();
QString ShippedDataDir();

