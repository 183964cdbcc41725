#pragma once
// School mode: the names of the class on view, up to 40 on one screen, large
// enough for a child's finger; on the way to a set of problems (しけん or
// れんしゅう, as the home players' screen) or to the child's records.
#include "core/Form.h"
#include "school/SchoolRoster.h"

#include <QList>

class QButtonGroup;
class QLabel;
class QPushButton;

class frmPupilSelect : public Form {
    Q_OBJECT
public:
    static constexpr int PageSize = 40;

    frmPupilSelect();

    QLabel *lblSelect;
    QLabel *lblClass;
    QLabel *lblNoNames;
    QList<QPushButton *> cmdPupil;  // the names of the page, in the class's order
    QPushButton *cmdShiken;
    QPushButton *cmdRenshu;
    QPushButton *cmdNext;
    QPushButton *cmdPrev;
    QPushButton *cmdCancel;

    void cmdShiken_Click();
    void cmdRenshu_Click();
    void cmdCancel_Click();
    // The name of a pupil as a child reads it: the kana reading when there is one.
    static QString ShownName(const SchoolPupil &pupil);

protected:
    void BackAction() override { cmdCancel_Click(); }

private:
    void Load();
    void ShowPage(int page);
    void PupilClicked();
    bool TakePupil();

    QList<SchoolPupil> pupils_;
    QButtonGroup *group_;
    int page_ = 0;
};
