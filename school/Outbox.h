#pragma once
// The sets finished in school mode and not yet on the server: one JSON line
// each, appended and synced as a history record is, and taken out only once
// the server has committed them. A set in the outbox counts as stored.
#include "school/SchoolSet.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <mutex>

class Outbox {
public:
    explicit Outbox(QString path) : path_(std::move(path)) {}
    const QString &path() const { return path_; }

    // Appends after the last whole line (a torn tail from a kill is written
    // over); true once every byte is in the file. The sync runs on the
    // background syncer, which calls `onSyncFailure` on the window thread.
    bool append(const SchoolSet &set, std::function<void()> onSyncFailure = {});
    // The whole sets in the order they were stored; torn or unreadable lines are skipped.
    QList<SchoolSet> sets() const;
    // Rewrites the file without these sets; every other line stays byte for byte.
    bool remove(const QSet<QString> &uuids);

private:
    QString path_;
    mutable std::mutex mutex_;  // the window thread appends while the sender removes
};
