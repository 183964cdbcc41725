#include "navigation/Island.h"

#include "core/FileLocations.h"
#include "core/Layout.h"
#include "core/Pictures.h"
#include "core/ScreenParts.h"
#include "core/WindowScale.h"
#include "navigation/IslandPicture.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace {

QString IslandPath(const QString &shippedFolder)
{
    return shippedFolder + QStringLiteral("/Morepo1.bmp");
}

}  // namespace

void StartIslandForFirstScreen(const QString &shippedFolder)
{
    // A widget not yet shown takes the ratio of the primary screen, as the island's label will.
    StartIslandDecode(IslandPath(shippedFolder), TwipRect(0, 0, 9660, 7320).size(), WindowPixelRatio());
}

QLabel *MakeIsland(QWidget *screen)
{
    // The island covers all but a thin strip on the right: let it be sky, not grey.
    SetBackColour(screen, QColor(200, 234, 248));
    QLabel *island = MakePicture(screen, QStringLiteral("Img_Island"), 0, 0, 9660, 7320);
    const QPixmap picture = IslandPixmap(ProgramFile(QStringLiteral("Morepo1.bmp")), island->size(), island->devicePixelRatioF());
    if (picture.isNull())
        island->clear();
    else
        island->setPixmap(picture);
    island->lower();
    return island;
}

std::array<QLabel *, 6> MakePiecePictures(QWidget *screen)
{
    std::array<QLabel *, 6> pictures{};
    for (int i = 0; i < 6; ++i) {
        // Drawn when the piece first needs it: the menu shows none at start.
        pictures[i] = MakePicture(screen, QStringLiteral("Img_Pic(%1)").arg(i), 0, 0, 480, 480);
        pictures[i]->hide();
    }
    return pictures;
}

QLabel *MakePiece(QWidget *screen)
{
    QLabel *piece = MakePicture(screen, QStringLiteral("Img_Disp"), 0, 0, 480, 480);
    piece->hide();
    return piece;
}

void ShowPiecePicture(QLabel *piece, const std::array<QLabel *, 6> &pictures, int i)
{
    if (pictures[i]->pixmap().isNull())
        SetPicture(pictures[i], PiecePicture(i));
    piece->setPixmap(pictures[i]->pixmap());
    piece->setProperty("picture", i);
}

int PiecePictureOfPlace(int place)
{
    if (place <= 4)
        return 0;
    return qMin(5, (place - 1) / 4);
}
