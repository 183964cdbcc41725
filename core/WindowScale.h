#pragma once
// How large every screen is drawn. The layouts stay in twips and logical pixels;
// Qt's own device pixel ratio carries the scale, so text, pictures, frames and
// message boxes grow together and are drawn at the screen's resolution. Qt takes
// the factor from QT_SCALE_FACTOR when the application object is made, so it is
// chosen before that and checked against the screen right after.
#include <QSize>
#include <QString>
#include <array>
#include <optional>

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

// The factor an application running at `running` should have been started at, for
// a choice, when the screen's available area it sees (`available`, the screen's
// divided by `running` and rounded) says that `running` is wrong; none when it
// holds. A pixel of that rounding either way is allowed, so a screen at the very
// edge of a step does not start the program again at every start.
std::optional<double> CorrectedScale(int choice, double running, QSize available);

// Where the fit of the screen at the last start is kept (beside the settings file,
// whose format holds no such key): one number, "1.75".
QString RememberedFitPath();

// Before the application object: puts the factor for the settings file's choice and
// the remembered fit (1 when there is none) into QT_SCALE_FACTOR. Nothing when that
// variable is set already: a factor of the user's own wins, and is never checked.
void ChooseWindowScale();

// Right after the application object, before any window: checks the chosen factor
// against the primary screen and keeps the screen's fit. When the factor does not
// hold (the first start, another screen) the program is started again at once, at
// the right factor, with `arguments` (main's argv as it came, before Qt took its
// own options out), which finds QT_SCALE_FACTOR set and so is not checked again.
void CheckWindowScale(char **arguments);

// The device pixel ratio a window not yet shown will be drawn at: the primary
// screen's own (the window scale times any scale of the desktop's).
double WindowPixelRatio();
