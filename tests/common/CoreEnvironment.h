#pragma once
// A fresh program directory, settings location, AppState and set of fakes for
// one test case; all that core/ needs (the screens: TestEnvironment).
#include "tests/common/Fakes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class CoreEnvironment {
public:
    CoreEnvironment();
    ~CoreEnvironment();

    QString programDir() const { return program_.path(); }
    QString configDir() const { return config_.path(); }
    QString settingsPath() const;
    QString path(const QString &fileName) const { return programDir() + QLatin1Char('/') + fileName; }
    void writeFile(const QString &fileName, const QByteArray &bytes) const;
    QByteArray readFile(const QString &fileName) const;
    void writeSettings(const QByteArray &text) const;

    FakeSound *sound;
    FakeMessages *messages;
    FakeFileDialog *fileDialog;
    FakeHelp *help;
    FakeClock *clock;
    ScriptedRandom *random;
    FakeWait *wait;

private:
    QTemporaryDir program_;
    QTemporaryDir config_;
    QByteArray oldConfig_;
};
