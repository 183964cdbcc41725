/*
 * An application-wide event filter waits for a window's first expose event, then queues the
 * callback and stops listening.
 */
#include "core/FirstShow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

class FirstShowWatch : public QObject {
public:
    FirstShowWatch(std::function<void()> shown, QObject *parent) : QObject(parent), shown_(std::move(shown))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            // Without this, each later expose would queue the callback again.
            qApp->removeEventFilter(this);
            // The filter runs before the window handles its expose, so the call waits for the
            // event loop.
            QTimer::singleShot(0, this, shown_);
        }
        return false;
    }

private:
    std::function<void()> shown_;
};

}  // namespace

QObject *AfterFirstShow(std::function<void()> shown, QObject *parent)
{
    return new FirstShowWatch(std::move(shown), parent);
}
