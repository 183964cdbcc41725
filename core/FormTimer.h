#pragma once
// A screen's timer whose tick never starts again while the previous one runs
// (ticks may let events run in the middle of their work).
#include <QPointer>
#include <QTimer>
#include <functional>

class FormTimer : public QTimer {
    Q_OBJECT
public:
    FormTimer(QObject *parent, int intervalMs, std::function<void()> tick)
        : QTimer(parent), tick_(std::move(tick))
    {
        setInterval(intervalMs);
        connect(this, &QTimer::timeout, this, &FormTimer::Fire);
    }
    bool InTick() const { return busy_; }

private:
    void Fire()
    {
        if (busy_)
            return;
        busy_ = true;
        QPointer<FormTimer> self(this);
        tick_();
        if (self)
            busy_ = false;
    }
    std::function<void()> tick_;
    bool busy_ = false;
};
