#pragma once
// A file rewritten whole goes through a temporary file and a rename, so an
// interruption leaves the old file or the new one, never half of one.
#include <QByteArray>
#include <QString>

bool WriteWholeFile(const QString &path, const QByteArray &bytes);
