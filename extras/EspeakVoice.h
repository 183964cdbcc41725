#pragma once
// The Japanese voice itself (libespeak-ng), behind the program's Voice calls
// (core/speech/Voice.h says what each does).
#include "core/speech/Voice.h"

namespace EspeakVoice {
void start();
bool available();
void request(const QString &kana, QObject *context, std::function<void(const Speech &)> done);
void cancel();
Speech synthesise(const QString &kana);
}  // namespace EspeakVoice
