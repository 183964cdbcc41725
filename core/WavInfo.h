#pragma once
#include <QString>

// Length of a PCM WAVE clip in milliseconds from its header; -1 when the file
// is missing or no WAVE file.
int WavDurationMs(const QString &path);
