#pragma once
// What the parent knows must be on disk: every step a child reported done,
// and the one it had begun when it was killed (which may or may not stand).
#include <QList>
#include <QString>
#include <QStringList>

struct ExpectedRecord {
    int mode, kind, seconds, correct, passed;
};

struct ExpectedPlayer {
    QString name;  // a kana and the player's id; the id never changes
    QList<ExpectedRecord> records;
};

struct ExpectedState {
    QList<ExpectedPlayer> players;
    QList<int> order;        // the 25 kinds
    QStringList settings;    // LimitTime, ChallengeMark1, AlarmTime, AnswerTiming
    // Applies one step line ("set 2 1 5 123 7 -1", "add あ12", …) as a child reported it.
    bool Apply(const QString &step);
    // The lines a start's dump must show for this state (see CrashChild's dump).
    QStringList DumpLines() const;
};

// Every player's id is the number after the first character of the name, and
// the Seconds field of each of its records carries the same number.
int IdOfName(const QString &name);
