/*
 * Runs a screen's periodic tick without overlap and not while a hold is alive. Each timeout
 * reaches Fire, which parks the timer in a shared list, drops the tick if the previous one is
 * still running, or runs it through the screen. The last hold to end empties that list and queues
 * the parked ticks.
 */
#include "core/FormTimer.h"

#include "core/Form.h"

#include <QPointer>
#include <QVector>

namespace {

int holds = 0;

QVector<QPointer<FormTimer>> &HeldTimers()
{
    static QVector<QPointer<FormTimer>> timers;
    return timers;
}

}  // namespace

FormTimer::FormTimer(Form *screen, int intervalMs, std::function<void()> tick)
    : QTimer(screen), screen_(screen), tick_(std::move(tick))
{
    setInterval(intervalMs);
    connect(this, &QTimer::timeout, this, &FormTimer::Fire);
    connect(screen, &Form::Unloading, this, &QTimer::stop);
}

void FormTimer::Fire()
{
    if (HoldTicks::Active()) {
        if (!pending_) {
            pending_ = true;
            HeldTimers().append(this);
        }
        return;
    }
    if (busy_)
        return;
    busy_ = true;
    // The handler may delete this timer, for instance by closing its screen, so busy_ is touched
    // afterwards only if the guard still holds.
    QPointer<FormTimer> self(this);
    screen_->RunHandler(tick_);
    if (self)
        busy_ = false;
}

HoldTicks::HoldTicks()
{
    ++holds;
}

HoldTicks::~HoldTicks()
{
    if (--holds > 0)
        return;
    // The ticks come after the sound, through the event loop, in the order they fell due.
    const QVector<QPointer<FormTimer>> due = std::exchange(HeldTimers(), {});
    for (const QPointer<FormTimer> &timer : due) {
        if (!timer)
            continue;
        // Cleared before the queued call runs, so a hold that begins in between can park the timer
        // again.
        timer->pending_ = false;
        if (timer->isActive())
            QMetaObject::invokeMethod(timer, &FormTimer::Fire, Qt::QueuedConnection);
    }
}

bool HoldTicks::Active()
{
    return holds > 0;
}
