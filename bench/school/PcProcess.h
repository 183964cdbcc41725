#pragma once
// One simulated PC of the room, a process of its own: a child finishes a set
// every 2 s, which goes through the program's own outbox and sender thread
// (school/Outbox, school/SchoolLink) over this PC's own connection.
#include <QString>
#include <cstdint>

struct PcOptions {
    QString folder;  // the PC's records folder (its outbox)
    int number = 0;
    int pupil = 0;
    int64_t startMicros = 0;  // the room's common start
    int64_t runMicros = 0;    // how long sets are made
    QString log;     // what was made and when the server had it
};

// Writes to the log: "made SEQ UUID APPEND_US" for each set in the outbox,
// "stored UUID US" when the server answered that it holds it, "left N" at the end.
int RunPc(const PcOptions &options);

// The second key of a set, besides its uuid: the PC and the set's number, in
// the first problem's question.
QString SetKey(int pc, int seq);
