#pragma once
// Small builders for the screens' controls: every control carries its
// documented name, its mark and its design place in twips.
#include <QColor>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A label sized to its text, transparent, in the design face.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                  double points, bool bold = false);
// A label of a fixed size, text centred.
QLabel *MakeBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
                double points, bool bold = false);
// The same for a label of a kind of its own, made by the screen.
QLabel *SetUpBox(QLabel *label, const QString &name, int left, int top, int width, int height, double points,
                 bool bold = false);
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                        int width, int height, double points, bool bold = true);
// A picture control (mark "2").
QLabel *MakePicture(QWidget *parent, const QString &name, int left, int top, int width, int height);

// Labels sized to their text take their size again (after the layout set their font).
void FitSizedToText(QWidget *screen);
// The back colour of a screen (or any widget), filled behind its controls.
void SetBackColour(QWidget *widget, const QColor &colour);
void SetOpaque(QLabel *label, const QColor &back, const QColor &fore = Qt::black);
void SetTransparent(QLabel *label, const QColor &fore);
// The platform's colour of a text field, which the cells and number buttons show.
QColor SystemWindowColour();
QColor SystemWindowTextColour();

// Sets a label's caption: a label sized to its text follows it; a fixed one
// keeps its size and takes a smaller font only when the text would not fit.
// A label marked "fillWhenText" shows its background only while it has text.
void SetCaption(QLabel *label, const QString &text);
