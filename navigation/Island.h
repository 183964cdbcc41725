#pragma once
// What the menu and the map share: the island picture over a sky background,
// and the six pictures of the piece with the piece itself.
#include <QString>
#include <array>

class QLabel;
class QWidget;

// Gives the screen the sky colour and puts the island picture (9660 × 7320
// twips, stretched from the shipped Morepo1.bmp, decoded once for all screens) at
// the back; without the file the sky alone shows.
QLabel *MakeIsland(QWidget *screen);

// Begins to decode the island of the folder of shipped files on a thread of
// its own, so the first screen finds it ready when the start has read its
// files and set up its fonts.
void StartIslandForFirstScreen(const QString &shippedFolder);

// The hidden pictures Img_Pic(0)..(5), one per stretch of the island, each
// drawn the first time the piece takes it.
std::array<QLabel *, 6> MakePiecePictures(QWidget *screen);
// The hidden piece Img_Disp, 480 × 480 twips.
QLabel *MakePiece(QWidget *screen);
// The piece takes picture i of the six, which it remembers as "picture".
void ShowPiecePicture(QLabel *piece, const std::array<QLabel *, 6> &pictures, int i);
// Which of the six pictures the piece shows on a place: 0 up to place 4, then
// one more every four places, the big ship from place 21.
int PiecePictureOfPlace(int place);
