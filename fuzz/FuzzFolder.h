#pragma once
// A scratch program folder for the fuzz targets: AppPath and the settings
// location point into it, message boxes are recorded instead of shown, and a
// file is given the fuzzer's bytes before the program's reader runs on it.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

class FakeMessages;

namespace Fuzz {
// Makes the folder (on /dev/shm when there is one) once per process.
void Setup();
QString ProgramDir();
QString ConfigFile();  // the settings file the program reads
void Write(const QString &path, const QByteArray &bytes);
void Remove(const QString &path);
QByteArray Bytes(const uint8_t *data, size_t size);
// A fresh AppState pointing at the folder, as a start finds it.
void ResetState();
FakeMessages &Messages();
}  // namespace Fuzz
