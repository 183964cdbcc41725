#pragma once
// A scratch program folder for the fuzz targets: AppPath and the settings
// location point into it, message boxes are recorded instead of shown, and a
// file is given the fuzzer's bytes before the program's reader runs on it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

class FakeMessages;

namespace Fuzz {
// Makes the folder (on /dev/shm when there is one) once per process.
void Setup();
QString ProgramDir();
QString ConfigFile();  // the settings file the program reads
// Write and Files go straight to the system: a QFile's 16 KB buffer and a
// QDir listing cost more than the reader under test.
void Write(const QString &path, const QByteArray &bytes);
void Remove(const QString &path);
// The names of the plain files in the program folder, in no set order.
QStringList Files();
QByteArray Bytes(const uint8_t *data, size_t size);
// A fresh AppState pointing at the folder, as a start finds it.
void ResetState();
FakeMessages &Messages();
}  // namespace Fuzz
