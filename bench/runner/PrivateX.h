#pragma once
// A private Xvfb for the bench's windows, and a session bus of their own as a
// desktop gives every program (without one, Qt's accessibility asks libdbus to
// start one, which costs each start a few milliseconds, more where the package
// dbus-x11 is installed). Both end with the object.
#include "bench/runner/PrivateServer.h"

#include <QSize>
#include <QString>

class PrivateX {
public:
    PrivateX();
    bool Running() const { return !x_.Line().isEmpty(); }
    // Xvfb writes its display number once it accepts connections.
    QString Display() const { return QLatin1Char(':') + x_.Line(); }  // ":N"
    QString SessionBus() const { return bus_.Line(); }                // empty when dbus-daemon could not start
    static QSize ScreenSize() { return {1280, 1024}; }

private:
    PrivateServer x_, bus_;  // the X server first: the bus is no use without it
};
