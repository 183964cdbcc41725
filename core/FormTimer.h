#pragma once
// A screen's timer. Its tick runs as a handler of the screen, never starts
// again while the previous tick is still running (ticks may let events run in
// the middle of their work), and waits while a synchronous sound plays.
#include <QTimer>
#include <functional>

class Form;

class FormTimer : public QTimer {
    Q_OBJECT
public:
    FormTimer(Form *screen, int intervalMs, std::function<void()> tick);
    bool InTick() const { return busy_; }
    // Runs the tick now, as the timer does when it falls due.
    void Fire();

private:
    Form *screen_;
    std::function<void()> tick_;
    bool busy_ = false;
    bool pending_ = false;  // fell due while ticks were held
    friend class HoldTicks;
};

// While one of these lives no screen's tick runs; a tick that falls due
// meanwhile runs once after the last hold ends.
class HoldTicks {
public:
    HoldTicks();
    ~HoldTicks();
    HoldTicks(const HoldTicks &) = delete;
    HoldTicks &operator=(const HoldTicks &) = delete;
    static bool Active();
};
