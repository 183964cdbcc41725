#pragma once
// The class's settings as the teacher keeps them: time limit, pass mark,
// warning time, answer checking and the order of kinds, within the settings
// screen's ranges, written to the server; every PC uses them from its next set.
#include "school/SchoolRoster.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TeacherLink;

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    SettingsPanel(TeacherLink &link, QWidget *parent);

    void showClass(int classId);  // reads the class's settings
    // Settings as read (or made up, by the preview) into the boxes.
    void showSettings(const ClassSettings &settings);
    // The pass mark on view (the chart's line): the class's, as last read.
    int passMark() const { return shown_.passMark; }

    QLineEdit *txtLimit;
    QLineEdit *txtPassMark;
    QLineEdit *txtAlarm;
    std::array<QRadioButton *, 3> optAns{};
    QListWidget *lstOrder;
    QPushButton *cmdUp;
    QPushButton *cmdDown;
    QPushButton *cmdApply;

    void cmdApply_Click();

private:
    void moveKind(int step);

    TeacherLink &link_;
    int classId_ = 0;
    ClassSettings shown_;
};
