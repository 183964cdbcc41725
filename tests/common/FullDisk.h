#pragma once
// A disk that fills up in the middle of a write: each write puts down half of
// what it was given, and the last byte finds no room (ENOSPC), as a full file
// system does. Only the program's own file writers see it.
#include "core/WholeFile.h"

#include <cerrno>
#include <unistd.h>

inline ssize_t HalfThenFull(int fd, const void *data, size_t size)
{
    if (size > 1)
        return ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
}

struct FullDisk {
    FullDisk() { SetWriteStepForTests(&HalfThenFull); }
    ~FullDisk() { SetWriteStepForTests(nullptr); }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
};
