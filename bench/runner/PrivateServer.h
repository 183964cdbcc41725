#pragma once
// A server of the bench's own (an X server, a session bus), started with a
// pipe on which it writes one line once it accepts connections (its display
// or its address), and ended with the object.
#include <QString>
#include <string>
#include <sys/types.h>
#include <vector>

class PrivateServer {
public:
    // `arguments` is the command line; "{fd}" in it stands for the pipe's descriptor.
    explicit PrivateServer(std::vector<std::string> arguments);
    ~PrivateServer();
    PrivateServer(const PrivateServer &) = delete;
    PrivateServer &operator=(const PrivateServer &) = delete;
    // The line it wrote, empty when it did not start within 10 s.
    QString Line() const { return line_; }

private:
    pid_t pid_ = -1;
    QString line_;
};
