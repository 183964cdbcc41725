#pragma once
// One player's record pages: the stored sets, ten to a page, oldest first,
// read from the history file page by page; from here the guardian opens the
// child's progress view and saves the sets as a CSV file.
#include "core/Form.h"
#include "core/Records.h"

#include <QList>

class Grid;
class QLabel;
class QPushButton;

class frmSeiseki2 : public Form {
    Q_OBJECT
public:
    frmSeiseki2();

    QLabel *Label1;
    QLabel *lblName;
    QPushButton *cmdCancel;
    QPushButton *cmdPrev;
    QPushButton *cmdNext;
    QPushButton *cmdGraph;
    QPushButton *cmdCsv;
    Grid *msgSeiseki;

    qint16 PageNo = 0;
    qint32 RecordsRead = 0;
    bool HistoryEnded = false;
    QList<HistoryRecord> PageRecords;

    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdCancel_Click();
    void cmdGraph_Click();
    void cmdCsv_Click();

    // The eight cells of the record shown as record number `number`.
    static QStringList RecordCells(int number, const HistoryRecord &record);

protected:
    void BackAction() override { cmdCancel_Click(); }

private:
    void Load();
    void ReadRecordPage();
    void ShowRecordPage();
};
