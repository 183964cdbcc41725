#pragma once
// Small routines that many screens share.
#include <QString>

QString MinuteSuffix(int minutes);
QString KindTitle(int kind);
void ResetSlots();
