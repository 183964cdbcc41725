#pragma once
// A small INI reader/writer with the Windows profile-string behaviour: section
// and key matched without regard to case, values trimmed, and every other line
// of the file (other sections, keys, comments) left as it stands on a write.
#include <QList>
#include <QPair>
#include <QString>

QString ReadProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &fallback);
// The keys of one section as read, for a reader of several: one read and one
// parse of the file in place of one per key, with ReadProfileString's rules.
struct ProfileSection {
    QList<QPair<QString, QByteArray>> keys;  // names and values as stored, in file order; the first of a name wins
    bool readable = true;                 // false when the file is there but cannot be read whole
    QString value(const QString &key, const QString &fallback) const;
};
ProfileSection ReadProfileSection(const QString &path, const QString &section);
// False when the file is there but cannot be read whole (a missing one is fine).
bool ProfileFileReadable(const QString &path);
// Returns false when the file could not be written, or exists but could not
// be read: rewriting it then would lose every other line.
bool WriteProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value);
// Several keys of one section, set in the given order and written at once:
// either all of them reach the file or none does.
bool WriteProfileStrings(const QString &path, const QString &section,
                         const QList<QPair<QString, QString>> &values);
