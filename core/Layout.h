#pragma once
// Screen geometry in twips (1/1440 inch) and the layout every screen applies at load.
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

constexpr int DesignWidth = 9720;   // every screen's window, twips
constexpr int DesignHeight = 7320;
constexpr int TwipsPerPixel = 15;   // Qt's logical pixels are 96 per inch

inline int Px(int twips) { return twips / TwipsPerPixel; }
inline QRect TwipRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}
void PlaceTwips(QWidget *w, int left, int top, int width, int height);
void MoveTwips(QWidget *w, int left, int top);
int LeftTwips(const QWidget *w);
int TopTwips(const QWidget *w);

// What a control is: "1" shows text, "2" a picture, "9" a timer. Only "1" is
// touched by the layout.
void SetMark(QWidget *w, const char *mark);
QString Mark(const QWidget *w);

// The face the screens are designed in, shown with IPAGothic on this platform:
// RegisterFonts makes these its stand-ins.
inline const QString DesignFace = QStringLiteral("ＭＳ ゴシック");
inline const QStringList DesignFaceStandIns = {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                                               QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("monospace")};
void RegisterFonts();

// Sizes the window, centres it on the desktop and sets the face and whole-point
// sizes of its text controls.
void ScaleLayout(QWidget *screen);
int TwipsPerScreenPixel(const QWidget *screen);
