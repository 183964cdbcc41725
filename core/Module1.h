#pragma once
// Small routines that many screens share.
#include <QString>

// The waits end the running screen handler when its screen closed meanwhile.
void PauseStep();   // 0.15 s, no event runs meanwhile
void Pause(int n);  // n + 1 steps, letting pending events run after each
void LetEventsRun();  // lets pending events run, as the places that allow clicks mid-work do
QString MinuteSuffix(int minutes);
