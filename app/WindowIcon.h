#pragma once
// The program's window icon: the desktop icon's own PNGs (16 to 128 px).
#include <QIcon>
#include <QImage>
#include <QList>
#include <future>

// Reads the icon's pictures on a thread of its own while the start goes on:
// reading them loads Qt's image plugins (libjpeg among them), about 2 ms the
// window thread need not spend.
std::future<QList<QImage>> ReadWindowIconInBackground();
// The icon of those pictures, made on the window thread. Unlike QIcon::addFile
// it never reads Qt's pixel ratio, which Qt keeps from its first reading: read
// before the window scale is set, it drew Qt's own icons (a message box's,
// its buttons') at 1x, blurred at 1.75x and 2x.
QIcon WindowIcon(const QList<QImage> &pictures);
