#pragma once
// The one program-wide state record: the settings, the players and what the
// next screen is to do. The running set of problems is study/StudySet.
#include "core/Records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>

// When the child may check an answer before the set is marked: the guardian's
// choice (the settings file's "AnswerTiming").
enum class AnswerChecking { Always, InPracticeOnly, Never };
// Why the island map is on view: before a test (on to its problems) or after a
// passed one (back to the menu).
enum class MapVisit { None, BeforeTest, AfterTest };

struct AppState {
    QString AppPath;      // the shipped files (the program folder when run from a build)
    QString RecordsPath;  // the files the program rewrites; empty means AppPath
    qint16 AlarmTime = 0;
    qint16 LimitTime = 0;
    qint16 CurrentPassMark = 0;
    qint16 CurrentLimitTime = 0;
    qint16 PassMark = 0;
    AnswerChecking AnswerTiming = AnswerChecking::Never;  // until the settings are read
    qint16 Scale = 0;  // the guardian's choice of the screens' size (core/WindowScale); used from the next start
    bool ReadAloud = false;  // each new problem is read aloud
    MapVisit MapPhase = MapVisit::None;
    bool UseClockStarted = false;
    bool MenuTourShown = false;
    qint16 PlayerCount = 0;
    qint16 CurrentPlayer = 0;
    qint16 CurrentKind = 0;
    QString VersionText;
    QString CurrentName;
    QDateTime UseStartTime;
    StudyMode CurrentMode = StudyMode::Unknown;
    bool ReviewMode = false;
    bool DebugMode = false;  // the problem screen offers the shortcut through a set
    QString SettingsFile;
    std::array<PlaceRecord, 26> Places{};   // 1..25
    std::array<PlayerRecord, 6> Players{};  // 1..5; 0 is the pupil at the PC in school mode (never saved)
    std::array<OrderRecord, 26> KindOrder{}; // 1..25
    // Set when the players file existed but could not be read at start: saving
    // then would replace every name with whatever little was read.
    bool PlayersUnreadable = false;
    // The players file as this copy read it or last wrote it; one changed on
    // the disk since is kept as a copy before it is written over
    // (core/PlayersFile).
    QByteArray PlayersOnDisk;
    // Set when the players file ends in a cut record: nothing is written over
    // it until the guardian changes the names, and then it is kept as a copy.
    bool PlayersCut = false;
    QString PlayersNotice;  // what was kept beside the players file, until told
    // Set when the records folder could not be made: nothing is written and
    // the start says so once.
    bool RecordsFolderMissing = false;
    // What the start found wrong with the files, for the guardian, and what
    // school mode had to say of its server while a child was busy: shown once,
    // in one message, by the next menu, then emptied.
    QStringList StartNotes;
    QStringList MissingFiles;  // files that come with the program and are not there
    // Set once the program has begun to end: no screen opens and nothing is asked.
    bool ProgramEnding = false;
};

// The running program's state; tests reset it with `App() = AppState{}`.
AppState &App();
