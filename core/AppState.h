#pragma once
// The one program-wide state record: the settings, the players and what the
// next screen is to do. The running set of problems is study/StudySet.
#include "core/Records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>

constexpr qint16 True = -1;
constexpr qint16 False = 0;

struct AppState {
    QString AppPath;      // the shipped files (the program folder when run from a build)
    QString RecordsPath;  // the files the program rewrites; empty means AppPath
    qint16 AlarmTime = 0;
    qint16 LimitTime = 0;
    qint16 CurrentPassMark = 0;
    qint16 CurrentLimitTime = 0;
    qint16 PassMark = 0;
    qint16 AnswerTiming = 0;
    qint16 Scale = 0;  // the guardian's choice of the screens' size (core/WindowScale); used from the next start
    qint16 ReadAloud = 0;  // 1: each new problem is read aloud
    qint16 MapPhase = 0;
    qint16 UseClockStarted = 0;
    qint16 MenuTourShown = 0;
    qint16 PlayerCount = 0;
    qint16 CurrentPlayer = 0;
    qint16 CurrentKind = 0;
    QString VersionText;
    QString CurrentName;
    QDateTime UseStartTime;
    qint16 CurrentMode = 0;
    qint16 ReviewMode = 0;
    qint16 DebugMode = 0;
    QString SettingsFile;
    std::array<PlaceRecord, 26> Places{};   // 1..25
    std::array<PlayerRecord, 6> Players{};  // 1..5
    std::array<OrderRecord, 26> KindOrder{}; // 1..25
    // Set when the players file existed but could not be read at start: saving
    // then would replace every name with whatever little was read.
    bool PlayersUnreadable = false;
    // What the start found wrong with the files, for the guardian: shown once,
    // in one message, by the first menu, then emptied.
    QStringList StartNotes;
    QStringList MissingFiles;  // files that come with the program and are not there
    // Set once the program has begun to end: no screen opens and nothing is asked.
    bool ProgramEnding = false;
};

// The running program's state; tests reset it with `App() = AppState{}`.
AppState &App();
