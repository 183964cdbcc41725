/*
 * Workers come from the loaded module's table if there is one, else from the silent base class;
 * both public functions share one ProgramModule, made at first use.
 */
#include "core/audio/SoundModule.h"

#include "core/audio/SoundWorker.h"

#include <QtGlobal>

#include <mutex>

namespace {

ProgramModule &Module()
{
    static ProgramModule module(QStringLiteral("libmorepo1-sound.so"), "morepo1_sound", SoundModuleVersion,
                                int(sizeof(SoundModuleTable)));
    return module;
}

}  // namespace

SoundWorker *MakeSoundWorker()
{
    if (const auto *table = reinterpret_cast<const SoundModuleTable *>(Module().table()))
        return table->makeWorker();
    static std::once_flag told;
    std::call_once(told, [] { qWarning("morepo1: no sound: %s", qPrintable(Module().error())); });
    return new SoundWorker;
}

void UseSoundModule(const SoundModuleTable *table)
{
    // MakeSoundWorker casts the table back from its header, so the header must stay the first
    // member.
    Module().use(table ? &table->header : nullptr);
}
