#pragma once
// The class's names as the teacher keeps them: add, rename, move to another of
// their classes, take off the list (the sets stay) or back on, and a class
// list from a CSV file, all or nothing, every refused line named.
#include "school/ClassView.h"
#include "school/TeacherRoster.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TeacherLink;

class RosterPanel : public QWidget {
    Q_OBJECT
public:
    RosterPanel(TeacherLink &link, QWidget *parent);

    void showClass(int classId, const QList<TeacherClass> &classes);
    // Called after each change that took, so the class view reads again.
    std::function<void()> onChanged;

    QTableWidget *tblRoster;
    QLineEdit *txtName;
    QLineEdit *txtReading;
    QPushButton *cmdAdd;
    QPushButton *cmdRename;
    QComboBox *cboMoveTo;
    QPushButton *cmdMove;
    QPushButton *cmdActive;
    QPushButton *cmdImport;
    QLabel *lblImport;  // the last import's outcome, line by line

    void cmdAdd_Click();
    void cmdRename_Click();
    void cmdMove_Click();
    void cmdActive_Click();
    void cmdImport_Click();

private:
    void read();
    void fill(const QList<RosterPupil> &pupils);
    const RosterPupil *chosen() const;
    void edit(std::function<TeacherEdit(PgConnection &)> change, const QString &done);

    TeacherLink &link_;
    int classId_ = 0;
    QList<RosterPupil> pupils_;
};
