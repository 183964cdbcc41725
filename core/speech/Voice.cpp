#include "core/speech/Voice.h"

#include "core/Extras.h"

// The voice lives in the extras module: without it there is no voice.
namespace Voice {

void start()
{
    if (const ExtrasTable *extras = Extras())
        extras->voiceStart();
}

bool available()
{
    const ExtrasTable *extras = Extras();
    return extras && extras->voiceAvailable();
}

void request(const QString &kana, QObject *context, std::function<void(const Speech &)> done)
{
    if (const ExtrasTable *extras = Extras())
        extras->voiceRequest(kana, context, std::move(done));
}

void cancel()
{
    if (const ExtrasTable *extras = Extras())
        extras->voiceCancel();
}

Speech synthesise(const QString &kana)
{
    const ExtrasTable *extras = Extras();
    return extras ? extras->voiceSynthesise(kana) : Speech{};
}

}  // namespace Voice
