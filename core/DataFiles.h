#pragma once
// The four data files of fixed-length little-endian records (their folders:
// core/FileLocations): players, one history per player, places and the order of kinds.
#include "core/Records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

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

// Name of the history file of the player at index 1..5.
QString HistoryFileName(int index);
QString DataFileName(const char *name);  // where core/FileLocations puts that file

// Whole records of a file, at most `limit` of them after the first `skip`. A
// missing file is created empty. Returns false when the file exists but cannot
// be opened or read.
bool ReadRecords(const QString &path, int length, int limit, QList<QByteArray> *records, qint64 skip = 0);
QList<HistoryRecord> ReadHistory(int playerIndex);
// Up to `count` history records of the player after the first `skip`.
bool ReadHistoryPage(int playerIndex, qint64 skip, int count, QList<HistoryRecord> *page);

// History files on their own: created empty when missing (`created` tells
// whether it was), and moved without ever replacing a file that is there. A
// missing source is nothing to move and no error.
bool CreateHistoryFile(const QString &path, bool *created);
bool MoveHistoryFile(const QString &from, const QString &to);

void LoadData();
void RecountPlayer(int index);
void SaveHistory(qint16 result);
bool SavePlayers();
// Writes the given table in place of the players file (temporary file and
// rename); refused when the players file could not be read at start.
bool SavePlayerTable(const std::array<PlayerRecord, 6> &players, int count);
bool SaveKindOrder();
bool SaveKindOrder(const std::array<OrderRecord, 26> &order);
