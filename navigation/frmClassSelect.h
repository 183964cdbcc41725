#pragma once
// School mode, on a PC that serves several classes: the class first, then its
// names (frmPupilSelect).
#include "core/Form.h"

#include <QList>

class QLabel;
class QPushButton;

class frmClassSelect : public Form {
    Q_OBJECT
public:
    static constexpr int Most = 24;

    frmClassSelect();

    QLabel *lblSelect;
    QList<QPushButton *> cmdClass;
    QPushButton *cmdCancel;

    void cmdCancel_Click();
    // From the menu: the class screen when the PC serves several classes, else
    // straight to the one class's names.
    static void Open(Form *from);

protected:
    void BackAction() override { cmdCancel_Click(); }

private:
    QList<int> classes_;
};
