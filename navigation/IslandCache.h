#pragma once
// The island as it was last shown, kept in the user's cache folder
// ($XDG_CACHE_HOME/morepo1, else ~/.cache/morepo1): reading its pixels back
// costs a fraction of decoding and smoothing the 3.8 MB picture, which at
// every start took CPU the window and the X server wanted on a small machine.
// A kept file serves only the same picture (its size and time of change) at
// the same pixel size; anything else is decoded, and the result kept anew.
#include <QImage>
#include <QSize>
#include <QString>

// The kept pixels of `picturePath` at `pixelSize` (RGB32), or null when none fit.
QImage ReadKeptIsland(const QString &picturePath, QSize pixelSize);

// Keeps an RGB32 image of `picturePath` for the next start, replacing what
// was kept at its size; at most a few sizes are kept. False when it could not
// be written (nothing changes then, the next start decodes again).
bool KeepIsland(const QString &picturePath, const QImage &image);

// Where the kept pixels live; empty when the user has no cache folder.
QString IslandCacheFolder();
