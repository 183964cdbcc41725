/*
 * Declares the form whose two starting buttons share SelectPlayer, and whose back action does the
 * same as its cancel button.
 */
#pragma once
// The choice of the child's name, and of a test or practice.
#include "core/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmPlayerSelect : public Form {
    Q_OBJECT
public:
    frmPlayerSelect();

    QLabel *lblTitle;
    QLabel *lblSelect;
    QGroupBox *frmPlayer;
    std::array<QRadioButton *, 5> optPlayer;
    QPushButton *cmdShiken;
    QPushButton *cmdRenshu;
    QPushButton *cmdCancel;

    // False when no name is chosen; the caller must then stay on this screen.
    bool SelectPlayer();
    void cmdShiken_Click();
    void cmdRenshu_Click();
    void cmdCancel_Click();

protected:
    void BackAction() override { cmdCancel_Click(); }
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Load();
};
