#include "fuzz/FuzzFolder.h"

#include "core/AppState.h"
#include "tests/common/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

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
    messages = fake.get();
    Services::install(std::move(fake));
    std::atexit([] { delete folder; });
    ResetState();
}

QString ProgramDir() { return folder->path(); }

QString ConfigFile() { return folder->path() + QStringLiteral("/config/morepo1/MOREPO.DAT"); }

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();  // the scratch folder itself failed: no finding to trust
}

void Remove(const QString &path) { QFile::remove(path); }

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
