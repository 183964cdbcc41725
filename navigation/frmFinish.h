#pragma once
// The celebration of a completed lap: the child's name with a cheer, the
// rabbit filling 33 spots while the background flashes, then the menu.
#include "core/Form.h"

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

private:
    void Load();
    void SetRandomBackground();
};
