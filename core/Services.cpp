/*
 * Keeps one owned instance of each service in a single registry and hands out references to it. An
 * accessor creates the platform's version when its slot is empty, while install() puts another in
 * its place. Fakes installed before the first request therefore keep the real service from ever
 * being made.
 */
#include "core/Services.h"

#include "core/PlatformServices.h"

namespace {

struct Registry {
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<MessageService> messages;
    std::unique_ptr<FileDialogService> fileDialog;
    std::unique_ptr<HelpService> help;
    std::unique_ptr<ClockService> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<WaitService> wait;
};

Registry &registry()
{
    // Built on the first call, so the registry is ready even when a static initialiser elsewhere
    // asks for a service.
    static Registry r;
    return r;
}

// Whatever is not installed yet falls back to the real service.
template <typename T, typename Real>
T &ensure(std::unique_ptr<T> &slot)
{
    if (!slot)
        slot = std::make_unique<Real>();
    return *slot;
}

}  // namespace

namespace Services {
SoundService &sound() { return ensure<SoundService, PlatformSound>(registry().sound); }
MessageService &messages() { return ensure<MessageService, PlatformMessages>(registry().messages); }
FileDialogService &fileDialog() { return ensure<FileDialogService, PlatformFileDialog>(registry().fileDialog); }
HelpService &help() { return ensure<HelpService, PlatformHelp>(registry().help); }
ClockService &clock() { return ensure<ClockService, PlatformClock>(registry().clock); }
RandomSource &random() { return ensure<RandomSource, PlatformRandom>(registry().random); }
WaitService &wait() { return ensure<WaitService, PlatformWait>(registry().wait); }

// Each install destroys the service it replaces, so a reference fetched earlier must not be used
// afterwards. Installing a null pointer empties the slot, and the next request makes the real
// service again.
void install(std::unique_ptr<SoundService> s) { registry().sound = std::move(s); }
void install(std::unique_ptr<MessageService> s) { registry().messages = std::move(s); }
void install(std::unique_ptr<FileDialogService> s) { registry().fileDialog = std::move(s); }
void install(std::unique_ptr<HelpService> s) { registry().help = std::move(s); }
void install(std::unique_ptr<ClockService> s) { registry().clock = std::move(s); }
void install(std::unique_ptr<RandomSource> s) { registry().random = std::move(s); }
void install(std::unique_ptr<WaitService> s) { registry().wait = std::move(s); }

// Replaces whatever the slots hold, so fakes have to be installed after this call, not before it.
void installPlatform()
{
    install(std::make_unique<PlatformSound>());
    install(std::make_unique<PlatformMessages>());
    install(std::make_unique<PlatformFileDialog>());
    install(std::make_unique<PlatformHelp>());
    install(std::make_unique<PlatformClock>());
    install(std::make_unique<PlatformRandom>());
    install(std::make_unique<PlatformWait>());
}
}  // namespace Services
