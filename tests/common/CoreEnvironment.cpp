#include "tests/common/CoreEnvironment.h"

#include "core/AppState.h"
#include "core/BackgroundSync.h"

#include <QApplication>
#include <QDir>
#include <QFile>

CoreEnvironment::CoreEnvironment()
{
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    App() = AppState{};
    App().AppPath = program_.path();
    App().SettingsFile = QStringLiteral("MOREPO.DAT");
    // The cases click as a child does after a screen has settled; the guard
    // against a double click across a screen change is tested with a real
    // interval on its own (tst_lifecycle, tst_playerselect).
    QApplication::setDoubleClickInterval(0);

    auto c = std::make_unique<FakeClock>();
    clock = c.get();
    auto w = std::make_unique<FakeWait>(clock);
    wait = w.get();
    auto s = std::make_unique<FakeSound>();
    sound = s.get();
    auto m = std::make_unique<FakeMessages>();
    messages = m.get();
    auto f = std::make_unique<FakeFileDialog>();
    fileDialog = f.get();
    auto h = std::make_unique<FakeHelp>();
    help = h.get();
    auto r = std::make_unique<ScriptedRandom>();
    random = r.get();
    Services::install(std::move(c));
    Services::install(std::move(w));
    Services::install(std::move(s));
    Services::install(std::move(m));
    Services::install(std::move(f));
    Services::install(std::move(h));
    Services::install(std::move(r));
}

CoreEnvironment::~CoreEnvironment()
{
    // No sync of this test's files outlives it, nor tells its failure to the next.
    WaitForBackgroundSyncs(false);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    App() = AppState{};
}

QString CoreEnvironment::settingsPath() const
{
    return configDir() + QStringLiteral("/morepo1/MOREPO.DAT");
}

void CoreEnvironment::writeFile(const QString &fileName, const QByteArray &bytes) const
{
    QFile file(path(fileName));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

QByteArray CoreEnvironment::readFile(const QString &fileName) const
{
    QFile file(path(fileName));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void CoreEnvironment::writeSettings(const QByteArray &text) const
{
    QDir().mkpath(configDir() + QStringLiteral("/morepo1"));
    QFile file(settingsPath());
    file.open(QIODevice::WriteOnly);
    file.write(text);
}
