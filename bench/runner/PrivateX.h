#pragma once
// A private Xvfb for the bench's windows, and a session bus of their own as a
// desktop gives every program (without one, Qt's accessibility asks libdbus to
// start one, which costs each start a few milliseconds, more where the package
// dbus-x11 is installed). Both end with the object.
#include "bench/runner/PrivateServer.h"

#include <QSize>
#include <QString>
#include <memory>

class PrivateX {
public:
    PrivateX();
    bool Running() const { return !display_.isEmpty(); }
    QString Display() const { return display_; }           // ":N"
    QString SessionBus() const { return bus_->Line(); }    // empty when dbus-daemon could not start
    static QSize ScreenSize() { return {1280, 1024}; }

private:
    std::unique_ptr<PrivateServer> x_, bus_;
    QString display_;
};
