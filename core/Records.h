#pragma once
// The fixed-length records of the program's data files, as held in memory.
#include <QString>
#include <QtGlobal>

struct PlayerRecord {
    qint16 Reserved = 0;
    qint16 Laps = 0;
    qint16 Position = 0;
    QString Name;  // as stored: padded with half-width spaces to 12 bytes
    // The name's bytes as the file held them. Written back as they are while
    // `Name` is still what they read as, so a byte that is no code page 932
    // character (shown as U+FFFD) survives until the name is changed.
    QByteArray NameAsRead;
    qint16 PracticeTaken = 0;
    qint16 PracticePassed = 0;
    qint16 TestsTaken = 0;
    qint16 TestsPassed = 0;
    // Equal when they say the same; how the name's bytes were read is no part of it.
    bool operator==(const PlayerRecord &o) const
    {
        return Reserved == o.Reserved && Laps == o.Laps && Position == o.Position && Name == o.Name
               && PracticeTaken == o.PracticeTaken && PracticePassed == o.PracticePassed
               && TestsTaken == o.TestsTaken && TestsPassed == o.TestsPassed;
    }
};

// A set is a test or a practice. Unknown: no set chosen yet, or a stored
// record whose mode is damaged.
enum class StudyMode { Unknown, Test, Practice };

struct HistoryRecord {
    StudyMode Mode = StudyMode::Unknown;
    qint16 Kind = 0;
    QString Stamp;    // "yyyymmdd hhmmss "
    qint16 ProblemCount = 0;
    qint16 Answered = 0;
    qint16 Correct = 0;
    qint16 Seconds = 0;
    bool Passed = false;
    bool operator==(const HistoryRecord &) const = default;
};

struct PlaceRecord {
    qint16 Reserved = 0;
    qint16 X = 0;
    qint16 Y = 0;
    bool operator==(const PlaceRecord &) const = default;
};

struct OrderRecord {
    qint16 Reserved = 0;
    qint16 Kind = 0;
    bool operator==(const OrderRecord &) const = default;
};

// The kinds of problems are 1..KindCount, one place of the island each; a
// passed test of the last one completes a lap.
constexpr int KindCount = 25;

constexpr int PlayerRecordLength = 28;
constexpr int HistoryRecordLength = 30;
constexpr int PlaceRecordLength = 6;
constexpr int OrderRecordLength = 4;
constexpr int NameBytes = 12;

constexpr int StartPointX = 3480;
constexpr int StartPointY = 1080;
