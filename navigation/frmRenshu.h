#pragma once
// The choice of a kind to practise: the 25 kinds on two pages, in the
// guardian's order.
#include "core/Form.h"

#include <array>

class QLabel;
class QPushButton;

class frmRenshu : public Form {
    Q_OBJECT
public:
    frmRenshu();

    QLabel *lblTitle;
    QLabel *lblSubTitle;
    std::array<QLabel *, 13> lblMondai;
    std::array<QPushButton *, 13> cmdMondai;
    QPushButton *cmdNext;
    QPushButton *cmdPrev;
    QPushButton *cmdCancel;

    qint16 PracticePage = 1;

    void ShowPage(int page);
    void cmdMondai_Click(int index);
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdCancel_Click();

protected:
    void BackAction() override { cmdCancel_Click(); }

private:
    void Load();
};
