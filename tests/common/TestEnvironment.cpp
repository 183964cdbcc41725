#include "tests/common/TestEnvironment.h"

#include "app/Screens.h"
#include "core/AppState.h"
#include "study/StudySet.h"

#include <QDir>
#include <QFile>

TestEnvironment::TestEnvironment()
{
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    App() = AppState{};
    CurrentSet().reset();
    App().AppPath = program_.path();
    App().SettingsFile = QStringLiteral("MOREPO.DAT");
    RegisterScreens();

    auto c = std::make_unique<FakeClock>();
    clock = c.get();
    auto w = std::make_unique<FakeWait>(clock);
    wait = w.get();
    auto s = std::make_unique<FakeSound>();
    sound = s.get();
    auto m = std::make_unique<FakeMessages>();
    messages = m.get();
    auto h = std::make_unique<FakeHelp>();
    help = h.get();
    auto r = std::make_unique<ScriptedRandom>();
    random = r.get();
    Services::install(std::move(c));
    Services::install(std::move(w));
    Services::install(std::move(s));
    Services::install(std::move(m));
    Services::install(std::move(h));
    Services::install(std::move(r));
}

TestEnvironment::~TestEnvironment()
{
    qputenv("XDG_CONFIG_HOME", oldConfig_);
    App() = AppState{};
    CurrentSet().reset();
}

QString TestEnvironment::settingsPath() const
{
    return configDir() + QStringLiteral("/morepo1/MOREPO.DAT");
}

void TestEnvironment::writeFile(const QString &fileName, const QByteArray &bytes) const
{
    QFile file(path(fileName));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

QByteArray TestEnvironment::readFile(const QString &fileName) const
{
    QFile file(path(fileName));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void TestEnvironment::writeSettings(const QByteArray &text) const
{
    QDir().mkpath(configDir() + QStringLiteral("/morepo1"));
    QFile file(settingsPath());
    file.open(QIODevice::WriteOnly);
    file.write(text);
}
