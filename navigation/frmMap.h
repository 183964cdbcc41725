#pragma once
// The island map: the child's piece before a test, and after a passed one,
// the celebration of a completed lap.
#include "core/Form.h"

#include <array>

class FormTimer;
class QLabel;
class QPushButton;

class frmMap : public Form {
    Q_OBJECT
public:
    frmMap();

    QLabel *Img_Island;
    QLabel *lblStart;
    QLabel *lblGoal;
    std::array<QLabel *, 6> Img_Pic;
    QLabel *Img_Disp;
    QLabel *lblForward;
    QLabel *lblNext1;
    QLabel *lblNext2;
    QLabel *lblNext3;
    QLabel *lblMsg;
    QPushButton *cmdAct;
    FormTimer *Timer1;

    qint16 MapSpot = 0;
    qint16 BlinkState = 0;
    qint16 LapWait = 0;

    // A lap was just completed: the piece came back to 0 after a passed test.
    bool LapCase() const;
    void Timer1_Timer();
    void SetPiecePicture();
    void ShowStretchText();
    void cmdAct_Click();

private:
    void Load();
    void FirstTick();
    void Blink();
    void CountLapTicks();

    qint16 position_ = 0;  // the player's place when the map opened
};
