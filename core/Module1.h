#pragma once
// Small routines that many screens share.
#include <QString>

void PauseStep();
void Pause(int n);  // n + 1 steps, letting pending events run after each
QString MinuteSuffix(int minutes);
QString KindTitle(int kind);
void ResetSlots();
