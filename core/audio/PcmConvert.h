#pragma once
// Brings a clip to the one format the sound output is opened with.
#include "core/WavInfo.h"

#include <QByteArray>

// 16-bit signed native-endian samples at the given rate and channel count
// (1 or 2): channels mixed or copied, the rate changed by linear interpolation.
QByteArray ConvertPcm(const WavClip &clip, int sampleRate, int channels);
