#pragma once
// The players file between the start and the end. What this copy read or last
// wrote is remembered (AppState::PlayersOnDisk), so a file changed on the disk
// meanwhile (a restored back-up, another program) is never written over; a
// file that ends in a cut record (AppState::PlayersCut) is not written back
// until the guardian changes the names, and is then kept as a copy beside it
// with the histories of the names it cut, so no new name inherits them.
#include "core/Records.h"

#include <QByteArray>
#include <QString>
#include <array>

// The start's reading of the players file's bytes: remembered, and a size that
// is no whole number of records marks the file as cut.
void TakePlayersFileAsRead(const QByteArray &bytes);
// After this copy has put `bytes` in place of the players file.
void RememberPlayersFile(const QByteArray &bytes);

enum class PlayersSave {
    Saved,
    Failed,         // not written (or unreadable at start, or a cut that could not be kept)
    ChangedOnDisk,  // another copy or program wrote the file since: refused, nothing touched
};
// Before a change of names writes the players file (the table itself or a
// delete's journal): refused when the file changed on the disk; a cut file and
// the histories of the names it cut are first kept as copies.
PlayersSave PrepareNamesChange();
// A change of names: the given table in place of the players file.
PlayersSave SavePlayerTable(const std::array<PlayerRecord, 6> &players, int count);
// The end's write of Players. A players file that changed on the disk stays as
// it is and this copy's table goes beside it as a copy (told by
// TakePlayersFileNotice). False when nothing could be written, or nothing may
// be (unreadable or cut at start).
bool SavePlayers();

// What was kept beside the players file, in words for the guardian, once;
// empty when nothing was.
QString TakePlayersFileNotice();
// "Player1.dat" → "Player1-copy<n>.dat" in the records folder (and the same for
// a history file's name).
QString CopyName(const QString &fileName, int n);
