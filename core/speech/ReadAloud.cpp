/*
 * A reading passes from a pending request to a clip's ticket, never both at once, and stop()
 * undoes whichever is held.
 */
#include "core/speech/ReadAloud.h"

#include "core/Services.h"
#include "core/speech/Voice.h"

ReadAloud::~ReadAloud()
{
    stop();
}

bool ReadAloud::Available()
{
    return Voice::available();
}

void ReadAloud::read(const QString &kana)
{
    stop();
    if (kana.isEmpty() || !Available())
        return;
    waiting_ = true;
    Voice::request(kana, this, [this](const Speech &speech) {
        waiting_ = false;
        if (!speech.samples.isEmpty())
            ticket_ = Services::sound().playSamples(speech.samples, speech.sampleRate);
    });
}

void ReadAloud::stop()
{
    // The cancel reaches the whole process's voice, so it is skipped when nothing is awaited here.
    if (waiting_)
        Voice::cancel();
    waiting_ = false;
    if (ticket_)
        Services::sound().stop(ticket_);
    ticket_ = 0;
}
