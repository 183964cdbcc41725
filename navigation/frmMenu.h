#pragma once
// The main menu: the island, the way to every other screen, the tour of the
// piece round the island, the warning after long use, and the program's end.
#include "core/Form.h"

#include <array>

class QLabel;
class QPushButton;
class FormTimer;

class frmMenu : public Form {
    Q_OBJECT
public:
    frmMenu();

    QLabel *Img_Island;
    QLabel *lblTitle;
    QLabel *lblSubTitle;
    std::array<QLabel *, 3> lblCredit;
    QPushButton *cmdStudy;
    QPushButton *cmdSeiseki;
    QPushButton *cmdSettei;
    QPushButton *cmdHelp;
    QPushButton *cmdEnd;
    QLabel *lblNoNames;  // shown while no player is registered
    std::array<QLabel *, 6> Img_Pic;
    QLabel *Img_Disp;
    FormTimer *Timer1;
    FormTimer *Timer2;

    void Timer1_Timer();
    void Timer2_Timer();
    void cmdEnd_Click();

    // Counters that belong to the run, not to one visit of the menu.
    static int MenuTick;
    static int TourStep;
    static void ResetRunState();
    static QString AlarmText(int alarmTime);
    static int PictureOfStep(int tourStep);

protected:
    void BackAction() override { cmdEnd_Click(); }

private:
    void Load();
    void StartTour();
    void EndTour();
};
