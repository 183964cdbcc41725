#pragma once
// The program's Japanese voice: libespeak-ng's voice "ja", run on a thread of
// its own and synthesising into memory (16-bit mono samples), so reading
// never holds the window. Built without the library, or run where it or its
// Japanese data is missing, the voice is simply not available.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

struct Speech {
    QByteArray samples;  // 16-bit signed, native-endian, mono
    int sampleRate = 0;
};

namespace Voice {
// Starts the voice's own start-up on its thread; the caller goes on at once.
// The data folder is $MOREPO_SPEECH_DATA when set, else the library's own.
void start();
// Whether start() (or any call that needs the voice) has begun its start-up.
bool started();
// True when the voice can speak Japanese; waits for the start-up if it is
// still running (about 0.1 s, begun when the child left the menu).
bool available();
// Synthesises the kana text on the voice's thread and hands the result to
// `done` on `context`'s thread. A newer request or cancel() drops it (the
// synthesis in progress stops at its next piece), and so does the end of `context`.
void request(const QString &kana, QObject *context, std::function<void(const Speech &)> done);
void cancel();
// The same synthesis, waited for: for the tests and measurements.
Speech synthesise(const QString &kana);
}  // namespace Voice
