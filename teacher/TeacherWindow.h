#pragma once
// The teacher's window (morepo1 --teacher): the teacher's classes, the class
// on view one row per pupil, read again whenever a PC stores a set for it
// (ClassListener), with つまずき marked to be seen across the room; one
// child's chart and wrong problems; the class's settings, its sets as CSV and
// its roster. A desktop window of its own size, not one of the children's screens.
#include "school/ClassListener.h"
#include "school/ClassView.h"
#include "teacher/TeacherLink.h"

#include <QMainWindow>

#include <memory>

class ChildWindow;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class RosterPanel;
class SettingsPanel;

class TeacherWindow : public QMainWindow {
    Q_OBJECT
public:
    // `role` is the login role connected; `classes` the teacher's, as read.
    // The listener connects by `listen` (ConnectToSchool by default).
    TeacherWindow(std::unique_ptr<TeacherLink> link, const QString &role, const QList<TeacherClass> &classes,
                  std::function<SchoolConnection()> listen = {});
    ~TeacherWindow() override;

    // Shows sample rows without a server (the preview).
    void showRows(const QList<PupilOverview> &pupils);
    int classOnView() const { return classId_; }
    // How many times the class view was read and shown (a test waits for the next).
    int viewsShown() const { return viewsShown_; }
    // The listener hears the server now (a test stores its set after this).
    bool live() const { return listener_ && listener_->listening(); }
    // How many times the banner said the server was lost.
    int timesLost() const { return timesLost_; }

    QComboBox *cboClass;
    QLabel *lblBanner;
    QPushButton *cmdCsv;
    QTabWidget *tabs;
    QTableWidget *tblPupils;
    SettingsPanel *settingsPanel;
    RosterPanel *rosterPanel;
    ChildWindow *childWindow;

    void cmdCsv_Click();
    void openChild(int row);
    // The banner over the view: while the server cannot be reached; empty hides it.
    void setBanner(const QString &text);

protected:
    // The child's window goes with it, so closing this one ends the program.
    void closeEvent(QCloseEvent *event) override;

private:
    void chooseClass(int index);
    void readView();

    std::unique_ptr<TeacherLink> link_;
    std::unique_ptr<ClassListener> listener_;
    QList<TeacherClass> classes_;
    QList<PupilOverview> rows_;
    int classId_ = 0;
    bool reading_ = false, readAgain_ = false;
    int viewsShown_ = 0, timesLost_ = 0;
};
