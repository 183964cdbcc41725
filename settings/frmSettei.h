#pragma once
// The guardian's settings screen: three panels for the players' names, the
// default values and the order of the problem kinds.
#include "core/Form.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmSettei : public Form {
    Q_OBJECT
public:
    frmSettei();

    // The frame.
    QLabel *lblTitle;
    QLabel *lblSubTitle;
    QGroupBox *fraSettei;
    std::array<QRadioButton *, 3> optSettei;
    QPushButton *cmdCancel;
    QPushButton *cmdHelp;
    QPushButton *cmdPrint;  // worksheets to print (settings/WorksheetDialog)
    QLabel *lblSchool;      // at school: the teacher sets these on the server

    // Panel 0: names.
    QLabel *lblName;
    QLineEdit *txtName;
    QListWidget *lstName;
    QGroupBox *frmSelect;
    QRadioButton *optInsert;
    QRadioButton *optAmend;
    QRadioButton *optDel;
    QPushButton *cmdApplyName;

    // Panel 1: default values.
    QLabel *lblLimitTime;
    QLineEdit *txtLimit;
    QPushButton *cmdLimitUp;
    QPushButton *cmdLimitDown;
    QLabel *lblPassMark;
    QComboBox *cboPassMark;
    QLabel *lblWarningTime;
    QLineEdit *txtAlarm;
    QPushButton *cmdAlarmUp;
    QPushButton *cmdAlarmDown;
    QGroupBox *frmAnswer;
    std::array<QRadioButton *, 3> optAns;
    QGroupBox *frmScale;
    std::array<QRadioButton *, 4> optScale;  // the settings file's choices 0..3 (core/WindowScale)
    QCheckBox *chkReadAloud;  // each new problem read aloud; written when it is changed
    QPushButton *cmdApplyValue;

    // Panel 2: order of kinds.
    QListWidget *lstOrder;
    QPushButton *cmdUp;
    QPushButton *cmdDown;
    QPushButton *cmdApplyOrder;

    qint16 SelectedPlayer = 0;
    qint16 FarthestPosition = 0;

    void optSettei_Click(int index);
    void cmdHelp_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void lstName_Click();
    void cmdApplyName_Click();
    void MinuteButton_Click(QLineEdit *box, int step, int low, int high);
    void optAns_Click(int index);
    void cmdApplyValue_Click();
    void chkReadAloud_Toggled(bool on);
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdApplyOrder_Click();

    // The text of an entry of the order list for a kind.
    static QString OrderEntry(int kind);

protected:
    void BackAction() override { cmdCancel_Click(); }

private:
    void Load();
    void ShowSchoolNotice();
    void BuildNamePanel();
    void BuildValuePanel();
    void BuildOrderPanel();
    void LoadValuePanel();
    int ScaleChoice() const;
    void LoadOrderPanel();
    void FillNameList();
    void AddName(const QString &typed);
    void AmendName(const QString &typed);
    void DeleteName(const QString &typed);
    bool NameFits(const QString &typed);
    int ChosenOrderEntry() const;
    void MoveOrderEntry(int from, int to);
};
