#pragma once
// Where the accessibility interface (AT-SPI on this desktop: screen readers,
// magnifiers, anything that clicks by it) finds every control: in the desktop's
// pixels, on the control as drawn. Qt 6.4's bridge hands on its interfaces'
// places in logical pixels, which at any window scale but 1× lie beside the
// controls (at 1.75×, a button at 465,264 is drawn at about 814,462), however the
// scale is set (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, Xft.dpi alike).
#include <QRect>

class QAccessibleInterface;
class QScreen;

// Installs a factory that wraps Qt's own interface of every widget, and of every
// item of a list or table, in one whose places (extents, characters, pictures,
// hit tests) are the desktop's; all else is Qt's. Call it once the application
// object exists and before any widget: factories installed later are asked first.
// On Wayland, where a window has no place on the desktop to report, nothing is installed.
void ReportControlsWhereDrawn();

// `logical`, a rectangle on `screen` in Qt's logical pixels, in the desktop's
// pixels: the two meet at the screen's top left corner and differ by its device
// pixel ratio (all of it Qt's own scaling on X11). Qt keeps a window's place in
// whole logical pixels, so the result may lie a desktop pixel beside the drawing
// (less than half the scale).
QRect DesktopRect(const QRect &logical, const QScreen *screen);
