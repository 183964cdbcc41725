/*
 * Loads the icon's sizes as QImage on a worker thread and leaves the QPixmap step to the window
 * thread, where Qt requires it.
 */
#include "app/WindowIcon.h"

#include <QPixmap>

std::future<QList<QImage>> ReadWindowIconInBackground()
{
    return std::async(std::launch::async, [] {
        QList<QImage> pictures;
        for (int size : {16, 32, 48, 64, 128})
            pictures.append(QImage(QStringLiteral(":/icons/%1/morepo1.png").arg(size)));
        return pictures;
    });
}

QIcon WindowIcon(const QList<QImage> &pictures)
{
    QIcon icon;
    // A picture that could not be loaded is null and is left out.
    for (const QImage &picture : pictures)
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}
