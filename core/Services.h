#pragma once
// The platform boundary: sound, message boxes, the save dialog, help, clock, random source and
// waits. Screens reach them only through here (the waits that screens call,
// PlaySound, ShowMessage, Pause and the like: core/Waits); tests install fakes.
#include "core/ServiceTypes.h"

#include <QString>
#include <memory>

// The title of every message box but one.
inline const QString MessageTitle = QStringLiteral("もれぽになれるかな!?");

namespace Services {
SoundService &sound();
MessageService &messages();
FileDialogService &fileDialog();
HelpService &help();
ClockService &clock();
RandomSource &random();
WaitService &wait();

void install(std::unique_ptr<SoundService> service);
void install(std::unique_ptr<MessageService> service);
void install(std::unique_ptr<FileDialogService> service);
void install(std::unique_ptr<HelpService> service);
void install(std::unique_ptr<ClockService> service);
void install(std::unique_ptr<RandomSource> service);
void install(std::unique_ptr<WaitService> service);
// The real ones, for the program.
void installPlatform();
}  // namespace Services
