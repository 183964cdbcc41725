#pragma once
// The compiled-in pictures (SVG), drawn crisp at any scale.
#include <QPixmap>
#include <QString>

class QLabel;

// ":/pictures/<name>" rendered at the logical size, once for each size; empty when missing.
QPixmap LoadPicture(const QString &name, QSize logicalSize, qreal devicePixelRatio = 0);
void SetPicture(QLabel *label, const QString &name);  // fills the label at its size

// The names of the compiled-in pictures, in the order the screens index them.
QString PiecePicture(int stretch);   // 0..5
QString ObjectPicture(int object);   // 0..12
