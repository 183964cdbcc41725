/*
 * Puts its own versions of the file-changing C calls in front of the library's. Each first counts
 * down in BeforeChange, which may end the process there, and otherwise hands its arguments on to
 * the real function found by Real. The count is shared by all of them, so it runs across every
 * kind of change in the order they are made.
 */
#include "tests/crash/KillSwitch.h"

#include <atomic>
#include <csignal>
#include <cstdarg>
#include <dlfcn.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::atomic<long> countdown{0};

void BeforeChange()
{
    // fetch_sub returns the value before the subtraction, so just one thread can see the 1. Armed
    // with 3, two changes go through and the third is never carried out.
    if (countdown.load() > 0 && countdown.fetch_sub(1) == 1)
        raise(SIGKILL);
}

template <typename F>
F Real(const char *name)
{
    // RTLD_NEXT looks past this executable; a plain lookup could find the wrapper itself and call
    // it without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void ArmKillSwitch(long fileChanges) { countdown = fileChanges; }

// The direct system call does not pass through the write defined below, and so not through the
// count.
long UncountedWrite(int fd, const void *bytes, unsigned long size) { return syscall(SYS_write, fd, bytes, size); }

// The program's and Qt's calls come here first (this executable defines them).
extern "C" {
ssize_t write(int fd, const void *buffer, size_t size)
{
    BeforeChange();
    static auto real = Real<ssize_t (*)(int, const void *, size_t)>("write");
    return real(fd, buffer, size);
}
int rename(const char *from, const char *to)
{
    BeforeChange();
    static auto real = Real<int (*)(const char *, const char *)>("rename");
    return real(from, to);
}
int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    BeforeChange();
    static auto real = Real<int (*)(int, const char *, int, const char *, unsigned int)>("renameat2");
    return real(fromDir, from, toDir, to, flags);
}
int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    BeforeChange();
    static auto real = Real<int (*)(int, const char *, int, const char *, int)>("linkat");
    return real(fromDir, from, toDir, to, flags);
}
int unlink(const char *path)
{
    BeforeChange();
    static auto real = Real<int (*)(const char *)>("unlink");
    return real(path);
}
int ftruncate64(int fd, off64_t length)
{
    BeforeChange();
    static auto real = Real<int (*)(int, off64_t)>("ftruncate64");
    return real(fd, length);
}
int fsync(int fd)
{
    BeforeChange();
    static auto real = Real<int (*)(int)>("fsync");
    return real(fd);
}
int fdatasync(int fd)
{
    BeforeChange();
    static auto real = Real<int (*)(int)>("fdatasync");
    return real(fd);
}
}
