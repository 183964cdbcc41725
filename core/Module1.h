#pragma once
// Small routines that many screens share.
#include <QString>

QString MinuteSuffix(int minutes);
