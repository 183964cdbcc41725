/*
 * Gives fuzz inputs a real directory to be read from and resets the program's state between them.
 * Setup() must come first, because the folder and message calls dereference pointers it fills;
 * repeated, it returns at once, so a target can call it for every input. Files stay until
 * overwritten or removed, since ResetState() touches only memory.
 */
#include "fuzz/FuzzFolder.h"

#include "core/AppState.h"
#include "tests/common/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QTemporaryDir *folder = nullptr;
FakeMessages *messages = nullptr;

}  // namespace

namespace Fuzz {

void Setup()
{
    if (folder)
        return;
    // A RAM folder keeps a run of millions of inputs off the disk.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    folder = new QTemporaryDir(base + QStringLiteral("/morepo-fuzz-XXXXXX"));
    QDir(folder->path()).mkpath(QStringLiteral("config/morepo1"));
    qputenv("XDG_CONFIG_HOME", (folder->path() + QStringLiteral("/config")).toLocal8Bit());
    auto fake = std::make_unique<FakeMessages>();
    // Ownership moves to Services below, so a plain pointer is kept for reading and clearing the
    // calls.
    messages = fake.get();
    Services::install(std::move(fake));
    // Deleting the QTemporaryDir removes the directory with its contents; a process that aborts
    // skips this and leaves it behind.
    std::atexit([] { delete folder; });
    ResetState();
}

QString ProgramDir() { return folder->path(); }

QString ConfigFile() { return folder->path() + QStringLiteral("/config/morepo1/MOREPO.DAT"); }

void Write(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as failure too, and the descriptor is still closed then.
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    if (fd < 0 || ::close(fd) != 0 || !written)
        std::abort();  // the scratch folder itself failed: no finding to trust
}

void Remove(const QString &path) { ::unlink(QFile::encodeName(path).constData()); }

QStringList Files()
{
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder->path()).constData());
    if (!dir)
        std::abort();
    while (const dirent *entry = ::readdir(dir)) {
        struct stat info {};
        // Some file systems report DT_UNKNOWN, and only then is a stat call spent on the entry.
        const bool plain = entry->d_type == DT_UNKNOWN
                               ? ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode)
                               : entry->d_type == DT_REG;
        if (plain)
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

QByteArray Bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

void ResetState()
{
    App() = AppState{};
    App().AppPath = folder->path();
    App().SettingsFile = QStringLiteral("MOREPO.DAT");
    messages->calls.clear();
}

FakeMessages &Messages() { return *messages; }

}  // namespace Fuzz
