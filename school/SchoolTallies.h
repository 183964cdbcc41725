#pragma once
// A pupil's island place and tallies in school mode: the sets the server holds
// and those still in the outbox, each once, counted in the order they were
// done by the start's own rule (CountRecord).
#include "core/Records.h"
#include "school/SchoolLink.h"

#include <QHash>

#include <mutex>
#include <optional>

PlayerRecord SchoolTallies(int pupil, const QList<ServerSetRow> &server, const QList<SchoolSet> &outbox);
// The outbox's sets of the pupil counted on top of tallies known before.
PlayerRecord SchoolTalliesOnTop(PlayerRecord base, int pupil, const QList<SchoolSet> &outbox);

// The tallies each pupil had on the server when it was last asked, moved on by
// every set sent since, kept in the records folder: a PC whose server is away
// still puts a child where the island last saw them.
class KeptTallies {
public:
    explicit KeptTallies(QString path);
    std::optional<PlayerRecord> of(int pupil) const;
    // The server's own count of the pupil's sets.
    void put(int pupil, const PlayerRecord &tallies);
    // A set the server has just taken, for a pupil whose count is kept.
    void count(int pupil, const HistoryRecord &record);

private:
    void save() const;

    QString path_;
    mutable std::mutex mutex_;  // asked on the window thread, written by the link's
    QHash<int, PlayerRecord> pupils_;
};
