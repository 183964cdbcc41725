#pragma once
// A private Xvfb for the bench's windows, ended with the object.
#include <QSize>
#include <QString>
#include <sys/types.h>

class PrivateX {
public:
    PrivateX();
    ~PrivateX();
    PrivateX(const PrivateX &) = delete;
    PrivateX &operator=(const PrivateX &) = delete;
    bool Running() const { return pid_ > 0 && !display_.isEmpty(); }
    QString Display() const { return display_; }  // ":N"
    static QSize ScreenSize() { return {1280, 1024}; }

private:
    pid_t pid_ = -1;
    QString display_;
};
