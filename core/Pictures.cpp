/*
 * Renders SVG pictures from the program's resources into pixmaps and keeps them in memory by name,
 * size and pixel ratio. SetPicture draws at the label's current size, so the label must have its
 * geometry first. The last two functions turn numbers into the file names that the loader takes.
 */
#include "core/Pictures.h"

#include "core/WindowScale.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

QPixmap LoadPicture(const QString &name, QSize logicalSize, qreal dpr)
{
    // Settled before the key is built, so a call that leaves the ratio open shares its entry with
    // one that names it.
    if (dpr <= 0)
        dpr = WindowPixelRatio();
    // Every screen draws the same few pictures at the same sizes: each is
    // rendered once and shared (a QPixmap copy shares its pixels).
    static QHash<QString, QPixmap> rendered;
    // The static's initialiser runs once, on the first call, so the clean-up is registered a
    // single time.
    static const bool clearedAtEnd = [] {
        qAddPostRoutine([] { rendered.clear(); });  // pixmaps go before the application does
        return true;
    }();
    Q_UNUSED(clearedAtEnd);
    const QString key = QStringLiteral("%1 %2x%3 %4").arg(name).arg(logicalSize.width()).arg(logicalSize.height()).arg(dpr);
    if (const auto found = rendered.constFind(key); found != rendered.constEnd())
        return *found;
    QSvgRenderer renderer(QStringLiteral(":/pictures/") + name);
    // A missing picture or an empty size gives a null pixmap, which is not stored, so the next
    // call tries again.
    if (!renderer.isValid() || logicalSize.isEmpty())
        return QPixmap();
    // A 24 by 24 picture at ratio 1.5 gets 36 by 36 real pixels; the ratio set after painting
    // makes it show at 24 by 24 again.
    QPixmap pixmap(logicalSize * dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(dpr);
    rendered.insert(key, pixmap);
    return pixmap;
}

void SetPicture(QLabel *label, const QString &name)
{
    label->setPixmap(LoadPicture(name, label->size(), label->devicePixelRatioF()));
}

QString PiecePicture(int stretch)
{
    static const char *const names[6] = {"piece0_swimring", "piece1_raft", "piece2_canoe",
                                         "piece3_yacht", "piece4_motorboat", "piece5_ship"};
    // Out-of-range numbers take the nearest end: -3 gives the swim ring and 9 the ship.
    return QString::fromLatin1(names[qBound(0, stretch, 5)]) + QStringLiteral(".svg");
}

QString ObjectPicture(int object)
{
    static const char *const names[13] = {"apple", "mandarin", "lemon", "strawberry", "cake",
                                          "doughnut", "softcream", "pudding", "banana", "pencil",
                                          "rabbit", "chick", "cat"};
    // Clamped to the table as well; the number is padded to two digits, so 5 gives
    // object05_doughnut.svg.
    const int i = qBound(0, object, 12);
    return QStringLiteral("object%1_%2.svg").arg(i, 2, 10, QLatin1Char('0')).arg(QLatin1String(names[i]));
}
