#pragma once
// One child as the teacher sees them: the progress chart of the record pages
// (from the server's sets) and the problems the child got wrong, newest first.
// A window of its own beside the class view; Escape closes it.
#include "school/ChildView.h"

#include <QDialog>

class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

class ChildWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChildWindow(QWidget *parent);

    // Shows who is being read while the answer is on its way.
    void showReading(int pupil, const QString &name);
    // The child's sets and wrong problems; `passMark` is the class's.
    void showChild(int pupil, const QString &name, const ChildView &child, int passMark);
    void showRefusal(const QString &text);
    int pupil() const { return pupil_; }

    QLabel *lblName;
    QLabel *lblPlace;
    QChartView *chartView;
    QTableWidget *tblWrong;
    QPushButton *cmdClose;

private:
    // Each row as tall as its longest cell's lines, broken between words and phrases.
    void fitRows();
    int pupil_ = 0;
};
