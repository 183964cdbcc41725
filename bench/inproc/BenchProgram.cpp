/*
 * Runs the program's screens inside the bench process and times an action up to the frame it
 * causes. An event filter on the application notes paints, and MsToFrame arms it, runs the action
 * and turns the event loop until a paint is seen. One shared clock lets the screen factories mark
 * when a build begins. InstallBenchServices comes before the measurements, and Start before a
 * screen is used.
 */
#include "bench/inproc/BenchProgram.h"

#include "bench/common/Fixture.h"
#include "core/AppState.h"
#include "core/Form.h"
#include "core/Services.h"
#include "core/Startup.h"
#include "tests/common/Fakes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>

namespace {

// Notes a paint of any widget of a shown screen once it is armed.
class PaintWatch : public QObject {
public:
    bool armed = false;
    bool painted = false;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // The filter sits on the application and sees the events of all widgets, so it returns
        // false to let them through. A paint of a child control counts too, as its window() is the
        // Form; a paint of another kind of window does not.
        if (armed && event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(object);
            if (widget && qobject_cast<Form *>(widget->window()) && widget->window()->isVisible())
                painted = true;
        }
        return false;
    }
};

PaintWatch &Watch()
{
    // Made and installed at the first call, which therefore needs an application object; later
    // calls find the same watch.
    static PaintWatch *watch = [] {
        auto *w = new PaintWatch;
        qApp->installEventFilter(w);
        return w;
    }();
    return *watch;
}

}  // namespace

QString ShippedDataDir()
{
    return QStringLiteral(MOREPO_DATA_DIR);
}

void InstallBenchServices()
{
    // The platform services go in first; installed after the doubles, they would replace them.
    Services::installPlatform();
    static FakeClock unused;  // the waits' double moves this clock, not the program's
    Services::install(std::make_unique<FakeSound>());
    Services::install(std::make_unique<FakeMessages>());
    Services::install(std::make_unique<FakeHelp>());
    Services::install(std::make_unique<FakeWait>(&unused));
    // The roads click as soon as a screen has painted; no click is a double click's second.
    QApplication::setDoubleClickInterval(0);
}

BenchProgram::BenchProgram(int children, int sets)
{
    CopyProgramDir(ShippedDataDir(), dir_.path());
    if (children > 0)
        WriteChildren(dir_.path(), children, sets);
}

void BenchProgram::Start()
{
    // Drops what an earlier run left in the shared state, so that start-up begins from defaults.
    App() = AppState{};
    RunStartup(dir_.path());
}

void BenchProgram::CloseAll()
{
    UnloadAllScreens();
    // A plain processEvents may leave deleteLater requests waiting, so they are sent explicitly.
    // It takes several rounds because a destructor or handler can post more.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    qDeleteAll(QApplication::topLevelWidgets());
}

Form *Shown(const QString &name)
{
    // A screen on its way out can still be visible, so IsUnloading is asked as well; otherwise a
    // click could go to the old one.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<Form *>(w); screen && screen->isVisible() && !screen->IsUnloading()
                                                    && screen->objectName() == name)
            return screen;
    return nullptr;
}

namespace {
QElapsedTimer &BenchClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}
// Nanoseconds on BenchClock; -1 means no build has been marked since the last reset.
qint64 lastBuildNs = -1;
}  // namespace

void MarkScreenBuild()
{
    lastBuildNs = BenchClock().nsecsElapsed();
}

double MsToFrame(const std::function<void()> &action, bool fromBuild)
{
    PaintWatch &watch = Watch();
    watch.armed = false;
    watch.painted = false;
    QElapsedTimer clock;
    clock.start();
    const qint64 startNs = BenchClock().nsecsElapsed();
    lastBuildNs = -1;
    action();
    // With `fromBuild`, an action that marked no build leaves -1 here, and the result is negative
    // even if a frame came.
    const qint64 builtNs = fromBuild ? lastBuildNs : startNs;
    // Only a paint after the handler has ended shows its whole work.
    watch.armed = true;
    QTimer guard;
    guard.start(50);  // wakes the wait below now and then
    // WaitForMoreEvents blocks while nothing happens; the guard's tick every 50 ms brings the loop
    // back to its 3000 ms limit.
    while (!watch.painted && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // The filter sees a paint before the widget draws. The time is read after processEvents has
    // returned, so the drawing is included.
    const double ms = double(BenchClock().nsecsElapsed() - builtNs) / 1e6;
    watch.armed = false;
    return watch.painted && builtNs >= 0 ? ms : -1;
}

double ClickToFrame(QWidget *control)
{
    if (!control)
        return -1;
    return MsToFrame([control] { QTest::mouseClick(control, Qt::LeftButton); });
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
