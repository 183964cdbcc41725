#pragma once
// The compiled-in pictures (SVG) and picture files, drawn crisp at any scale.
#include <QPixmap>
#include <QString>

class QLabel;

// ":/pictures/<name>" rendered at the logical size; empty when missing.
QPixmap LoadPicture(const QString &name, QSize logicalSize, qreal devicePixelRatio = 0);
// A picture file stretched over the label; returns false (label left empty) when it cannot be read.
bool StretchPictureFile(QLabel *label, const QString &path);
void SetPicture(QLabel *label, const QString &name);  // fills the label at its size

// The names of the compiled-in pictures, in the order the screens index them.
QString PiecePicture(int stretch);   // 0..5
QString ObjectPicture(int object);   // 0..12
