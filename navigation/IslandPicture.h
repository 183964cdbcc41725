#pragma once
// The island picture decoded once, at the size it is shown: the menu and the
// map share one decoded copy. At a scale whose height divides the BMP's (1×,
// 2×) it is read in strips, so its full-size image never sits in memory.
#include <QPixmap>
#include <QSize>
#include <QString>

// The picture file stretched to `logicalSize` at the device pixel ratio `dpr`,
// smoothly, exactly as QPixmap::scaled draws it; null when the file cannot be
// read. The last picture made is kept until the file or the size changes.
QPixmap IslandPixmap(const QString &path, QSize logicalSize, qreal dpr);

// Starts decoding the picture on a thread of its own, so that the start can
// set up fonts and files meanwhile; IslandPixmap then takes the result when
// it asks for the same file, size and ratio (and decodes it itself otherwise).
void StartIslandDecode(const QString &path, QSize logicalSize, qreal dpr);

// How many times a picture was decoded (ahead or not), for the tests.
int IslandDecodeCount();

// The decoding itself, without the keeping: an uncompressed 24-bit BMP whose
// height is a whole multiple of the target's is read a strip at a time;
// anything else is read whole and scaled. Null when the file cannot be read.
QImage ReadStretched(const QString &path, QSize pixelSize);
