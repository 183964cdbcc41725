#pragma once
// The marking screen: lists the ten problems of the set just ended, marks the
// answered ones one a second with a sound and a face, announces pass or fail,
// stores the history and hands over to the review, the map or the menu.
#include "core/Form.h"

#include <array>

class FormTimer;
class Grid;
class QLabel;
class QPushButton;

class frmSaiten1 : public Form {
    Q_OBJECT
public:
    frmSaiten1();

    QLabel *lblTitle;
    QLabel *lblSubTitle;
    QLabel *Label3;
    QLabel *lbljissekimm;
    QLabel *Label5;
    QLabel *lbljissekiss;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *lbltensu;
    QLabel *Label10;
    std::array<QLabel *, 10> ImgTensuu;
    QLabel *Imgnico1;
    QLabel *Imgbatsu1;
    QPushButton *cmdSaiten;
    FormTimer *Timer1;
    Grid *msgSaiten;


    void cmdSaiten_Click();
    void Timer1_Timer();

private:
    void BuildControls();
    void Load();
    void MarkProblem(int n);
    // Draws the mark of problem n the set has just made.
    void ShowMark(int n, bool right);
    void Finish();
    void StoreHistory(bool passed);
};
