#pragma once
// The four data files of fixed-length little-endian records in the program
// directory: players, one history per player, places and the order of kinds.
#include "core/Records.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Record encoding, field by field.
QByteArray EncodePlayer(const PlayerRecord &record);
PlayerRecord DecodePlayer(const QByteArray &bytes);
QByteArray EncodeHistory(const HistoryRecord &record);
HistoryRecord DecodeHistory(const QByteArray &bytes);
QByteArray EncodePlace(const PlaceRecord &record);
PlaceRecord DecodePlace(const QByteArray &bytes);
QByteArray EncodeOrder(const OrderRecord &record);
OrderRecord DecodeOrder(const QByteArray &bytes);

// Name of the history file of the player at index 1..5.
QString HistoryFileName(int index);
QString DataFileName(const char *name);  // AppPath + "/" + name

// Whole records of a file, at most `limit` of them. A missing file is created
// empty. Returns false when the file exists but cannot be opened or read.
bool ReadRecords(const QString &path, int length, int limit, QList<QByteArray> *records);
QList<HistoryRecord> ReadHistory(int playerIndex);

void LoadData();
void RecountPlayer(int index);
void SaveHistory(qint16 result);
bool SavePlayers();
bool SaveKindOrder();
