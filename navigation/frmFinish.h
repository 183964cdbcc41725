#pragma once
// The celebration of a completed lap: the child's name with a cheer, the
// rabbit filling 33 spots while the background changes softly, then the menu.
#include "core/Form.h"

#include <QColor>
#include <array>

class FormTimer;
class QLabel;

class frmFinish : public Form {
    Q_OBJECT
public:
    frmFinish();

    QLabel *lblName;
    QLabel *Img_Usa;
    std::array<QLabel *, 33> Img_Pic;
    FormTimer *Timer1;

    qint16 FinishTicks = 0;

    void Timer1_Timer();
    // The top-left corner of spot i in twips, in the order the spots are filled.
    static QPoint SpotPlace(int i);
    // The soft colours the background takes in turn: no saturated red, and the
    // black cheer reads on each (contrast at least 4.5:1).
    static const std::array<QColor, 6> &CheerColours();
    // The background changes at most this often, far below what can trouble a
    // child sensitive to flashing.
    static constexpr qint64 ColourChangeMs = 1000;

private:
    void Load();
    void NextBackgroundWhenDue();

    qint64 colourSince_ = 0;  // monotonic time of the last change of background
    int nextColour_ = 0;
};
