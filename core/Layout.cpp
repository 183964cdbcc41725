/*
 * Places widgets from measures in twips and prepares a screen at load. ScaleLayout fixes the
 * window size, centres it and resets the font of the descendants marked "1". The mark is a dynamic
 * property on the widget, so controls must exist and be marked before ScaleLayout runs.
 */
#include "core/Layout.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

void PlaceTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(TwipRect(left, top, width, height));
}

void MoveTwips(QWidget *w, int left, int top)
{
    w->move(Px(left), Px(top));
}

int LeftTwips(const QWidget *w) { return w->x() * TwipsPerPixel; }
int TopTwips(const QWidget *w) { return w->y() * TwipsPerPixel; }

void SetMark(QWidget *w, const char *mark)
{
    w->setProperty("mark", QString::fromLatin1(mark));
}

QString Mark(const QWidget *w)
{
    return w->property("mark").toString();
}

void RegisterFonts()
{
    QFont::insertSubstitutions(DesignFace, DesignFaceStandIns);
}

int TwipsPerScreenPixel(const QWidget *screen)
{
    const int dpi = screen->logicalDpiX();
    // 96 dpi gives 15 and 120 dpi gives 12; the division drops any remainder.
    return dpi > 0 ? 1440 / dpi : TwipsPerPixel;
}

void ScaleLayout(QWidget *screen)
{
    const int t = TwipsPerScreenPixel(screen);
    screen->setFixedSize(Px(DesignWidth), Px(DesignHeight));
    if (QScreen *desktop = screen->screen() ? screen->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = desktop->availableGeometry();
        screen->move(area.x() + (area.width() - screen->width()) / 2,
                     area.y() + (area.height() - screen->height()) / 2);
    }
    for (QWidget *control : screen->findChildren<QWidget *>()) {
        if (Mark(control) != QLatin1String("1"))
            continue;
        QFont font = control->font();
        font.setFamily(DesignFace);
        // A font sized in pixels reports a point size of -1, so 9 points stands in for it.
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
        // Rounded down to whole points: 10.5 becomes 10 at 15 twips per pixel, and 9 becomes 7 at
        // 12. The floor of 1 is there because Qt rejects a size of zero.
        font.setPointSize(qMax(1, int(std::floor(t * points / 15.0))));
        control->setFont(font);
    }
}
