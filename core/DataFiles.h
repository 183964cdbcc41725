#pragma once
// The four data files of fixed-length little-endian records (their folders:
// core/FileLocations): players, one history per player, places and the order of kinds.
#include "core/Records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <functional>

// Record encoding, field by field.
QByteArray EncodePlayer(const PlayerRecord &record);
PlayerRecord DecodePlayer(const QByteArray &bytes);
// Players 1..count (at most 5) as the players file holds them.
QByteArray EncodePlayerTable(const std::array<PlayerRecord, 6> &players, int count);
QByteArray EncodeHistory(const HistoryRecord &record);
HistoryRecord DecodeHistory(const QByteArray &bytes);
QByteArray EncodePlace(const PlaceRecord &record);
PlaceRecord DecodePlace(const QByteArray &bytes);
QByteArray EncodeOrder(const OrderRecord &record);
OrderRecord DecodeOrder(const QByteArray &bytes);

// The history file of the player at index 1..5: its name (Kiroku10.dat for the
// first) and where it lies. The one place that numbers the history files.
QString HistoryBaseName(int index);
QString HistoryFileName(int index);
QString DataFileName(const char *name);  // where core/FileLocations puts that file

// A whole file in one read. Missing is no error; Unreadable is a file (or
// something else) that is there but cannot be read.
enum class FileRead { Read, Missing, Unreadable };
FileRead ReadWholeFile(const QString &path, QByteArray *bytes);

// Whole records of a file, at most `limit` of them after the first `skip`. A
// missing file is created empty. Returns false when the file exists but cannot
// be opened or read.
bool ReadRecords(const QString &path, int length, int limit, QList<QByteArray> *records, qint64 skip = 0);
// The whole records in bytes read from such a file, as ReadRecords counts them.
QList<QByteArray> SplitRecords(const QByteArray &bytes, int length, int limit, qint64 skip = 0);
QList<HistoryRecord> ReadHistory(int playerIndex);
// The whole history of a player for reading only: a missing file is an empty
// history and is not created, so the guardian's views and exports write nothing.
FileRead ReadHistoryForView(int playerIndex, QList<HistoryRecord> *history);
// The records in bytes read from a history file.
QList<HistoryRecord> DecodeHistories(const QByteArray &bytes);
// Every whole record of the player's history in its order, read a piece at a
// time so that no more than a piece is held, however long the history; a
// missing file is no records and is not created.
FileRead ForEachHistoryRecord(int playerIndex, const std::function<void(const HistoryRecord &)> &each);
// Up to `count` history records of the player after the first `skip`.
bool ReadHistoryPage(int playerIndex, qint64 skip, int count, QList<HistoryRecord> *page);

// History files on their own: created empty when missing (`created` tells
// whether it was), and moved without ever replacing a file that is there. A
// missing source is nothing to move and no error.
bool CreateHistoryFile(const QString &path, bool *created);
bool MoveHistoryFile(const QString &from, const QString &to);

// (The start's reading of these files: core/DataLoad; the tallies: core/Tallies.)
struct HistoryCheck {
    bool read = true;  // false: the file is there but cannot be read; tallies kept
    int damaged = 0;   // records skipped as damaged
};
// The player's tallies recounted from the history file (created empty when missing).
HistoryCheck RecountPlayer(int index);
// The tallies from a history file's bytes in one pass, counted from zero by
// core/Tallies' rule; damaged records are skipped and their number returned.
int RecountTallies(const QByteArray &history, PlayerRecord *player);
// Appends a record to the history of the player at `playerIndex`; the player's
// tallies in Players move by it only once it is in the file. False when it was
// not stored. Its sync to the disk ends on a thread of its own (core/
// BackgroundSync); `onSyncFailure` runs on the window thread if that fails.
bool AppendHistory(int playerIndex, const HistoryRecord &record, std::function<void()> onSyncFailure = {});
// (The players file's writes: core/PlayersFile.)
// Whether entries 1..KindCount hold every kind exactly once; a damaged order is never written back.
bool IsEveryKindOnce(const std::array<OrderRecord, 26> &order);
bool SaveKindOrder();
bool SaveKindOrder(const std::array<OrderRecord, 26> &order);
