#pragma once
// A small INI reader/writer with the Windows profile-string behaviour: section
// and key matched without regard to case, values trimmed, and every other line
// of the file (other sections, keys, comments) left as it stands on a write.
#include <QString>

QString ReadProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &fallback);
// Returns false when the file could not be written.
bool WriteProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value);
