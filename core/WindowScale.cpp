#include "core/WindowScale.h"

#include "core/Layout.h"
#include "core/PrivateFolder.h"
#include "core/Settings.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <unistd.h>

static_assert(FixedScales.size() == std::size_t(RangeOf(Setting::Scale).highest) + 1,
              "one factor for every choice the settings file holds");

namespace {

// What ChooseWindowScale decided, for the check once the screen is known: nothing
// to check when QT_SCALE_FACTOR was set before (the user's, or a start made again).
struct Chosen {
    int choice = 0;
    double factor = 1.0;
};
std::optional<Chosen> chosen;

// The fits an application running at `running` can tell from the available area
// it sees: the screen's, divided by the factor and rounded, so a pixel either way.
struct Fits {
    double lowest, middle, highest;
};
Fits FitsSeenAt(double running, QSize available)
{
    const QSize window(Px(DesignWidth), Px(DesignHeight));
    const auto fitWith = [&](int pixels) {
        return FittingScale(QSize(int(std::floor((available.width() + pixels) * running)),
                                  int(std::floor((available.height() + pixels) * running))),
                            window);
    };
    return {fitWith(-1), fitWith(0), fitWith(1)};
}

std::optional<double> ReadRememberedFit()
{
    QFile file(RememberedFitPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const double fit = file.read(16).trimmed().toDouble(&ok);
    // Only a step the fit can take: anything else was not written by the program.
    if (!ok || fit < 1 || fit > 3 || fit * 4 != std::floor(fit * 4))
        return std::nullopt;
    return fit;
}

void RememberFit(double fit)
{
    // A fit that cannot be kept costs the next start a second start, nothing more.
    const QString path = RememberedFitPath();
    if (QDir::isAbsolutePath(path) && MakePrivateFolders(QFileInfo(path).path()))
        WriteWholeFile(path, QByteArray::number(fit) + '\n');
}

void StartAgainAt(double factor, char **arguments)
{
    const QByteArray text = QByteArray::number(factor);
    qputenv("QT_SCALE_FACTOR", text);
    std::fflush(nullptr);
    ::execv("/proc/self/exe", arguments);
    std::fprintf(stderr, "morepo1: could not start again at the window scale %s; going on at this one\n",
                 text.constData());
}

}  // namespace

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

std::optional<double> CorrectedScale(int choice, double running, QSize available)
{
    if (available.isEmpty())
        return std::nullopt;  // no screen to fit
    const Fits fits = FitsSeenAt(running, available);
    if (ChosenScale(choice, fits.lowest) <= running && running <= ChosenScale(choice, fits.highest))
        return std::nullopt;
    return ChosenScale(choice, fits.middle);
}

QString RememberedFitPath()
{
    return QFileInfo(SettingsFilePath()).path() + QStringLiteral("/window-scale");
}

void ChooseWindowScale()
{
    chosen.reset();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;  // the user's own, or ours in a start made again: checked already
    const int choice = ReadRanged(Setting::Scale);
    const double factor = ChosenScale(choice, ReadRememberedFit().value_or(1.0));
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    chosen = Chosen{choice, factor};
}

void CheckWindowScale(char **arguments)
{
    if (!chosen)
        return;
    const Chosen at = *chosen;
    chosen.reset();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize available = screen->availableGeometry().size();
    if (available.isEmpty())
        return;
    const Fits fits = FitsSeenAt(at.factor, available);
    const std::optional<double> remembered = ReadRememberedFit();
    if (!remembered || *remembered < fits.lowest || *remembered > fits.highest)
        RememberFit(fits.middle);
    if (const std::optional<double> corrected = CorrectedScale(at.choice, at.factor, available))
        StartAgainAt(*corrected, arguments);
}

double WindowPixelRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}
