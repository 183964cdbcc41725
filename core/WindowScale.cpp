#include "core/WindowScale.h"

#include "core/Layout.h"
#include "core/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>

static_assert(FixedScales.size() == std::size_t(RangeOf(Setting::Scale).highest) + 1,
              "one factor for every choice the settings file holds");

double FittingScale(QSize available, QSize window, QSize frame)
{
    // In quarters, so every product is a whole number.
    for (int quarters = 12; quarters > 4; --quarters) {
        if (window.width() * quarters + 4 * frame.width() <= 4 * available.width()
            && window.height() * quarters + 4 * frame.height() <= 4 * available.height())
            return quarters / 4.0;
    }
    return 1.0;
}

double ChosenScale(int choice, double fitting)
{
    if (choice <= 0 || choice >= int(FixedScales.size()))
        return fitting;
    return qMin(FixedScales[std::size_t(choice)], qMax(1.0, fitting));
}

double ScaleForPrimaryScreen(int choice)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    return ChosenScale(choice, FittingScale(screen->availableGeometry().size(), QSize(Px(DesignWidth), Px(DesignHeight))));
}

double WindowPixelRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

void SetWindowScale(double factor)
{
    // Qt offers its scale factor publicly only as QT_SCALE_FACTOR, read once when the
    // application object is made; the screen is known only after that.
    QHighDpiScaling::setGlobalFactor(factor);
}

void ScaleWindowsForStart()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    SetWindowScale(ScaleForPrimaryScreen(ReadRanged(Setting::Scale)));
}
