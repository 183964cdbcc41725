#pragma once
// How large every screen is drawn. The layouts stay in twips and logical pixels;
// Qt's own device pixel ratio carries the scale, so text, pictures, frames and
// message boxes grow together and are drawn at the screen's resolution.
#include <QSize>
#include <array>

// The guardian's choice, the settings file's "Scale": 0 fits the screen (ぴったり),
// 1..3 fix the scale to the factor of that row.
inline constexpr std::array<double, 4> FixedScales{0.0, 1.0, 1.5, 2.0};

// What the window manager adds around a screen (title bar and borders), in logical
// pixels: it is not known before the window is decorated, so this allows for the
// common desktops' frames.
inline constexpr QSize FrameAllowance(16, 48);

// The largest factor, in quarters from 1 up to 3, at which `window` with `frame`
// around it fits in `available`; 1 when even that does not fit.
double FittingScale(QSize available, QSize window, QSize frame = FrameAllowance);

// The factor for a choice of the settings file (an unknown one fits the screen). A
// fixed factor larger than `fitting` comes down to it: a window beyond the screen
// would hide the very buttons that change the choice back.
double ChosenScale(int choice, double fitting);

// The factor for the screen the first window opens on (the primary screen), for a choice.
double ScaleForPrimaryScreen(int choice);

// At start, once the application object exists and before any window: the factor
// for the settings file's choice, unless QT_SCALE_FACTOR asks for one of its own.
void ScaleWindowsForStart();

// The device pixel ratio a window not yet shown will be drawn at: the primary
// screen's own. The application's ratio (qApp->devicePixelRatio()) is kept from its
// first use and may be from before the scale was set.
double WindowPixelRatio();

// Sets the factor of every window. Takes effect for windows made afterwards: call it
// before the first window and before anything takes the device pixel ratio.
void SetWindowScale(double factor);
