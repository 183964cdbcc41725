#pragma once
// The guardian's worksheet dialog, opened from the settings screen: which
// kinds (by title) and how many sheets of each, then a PDF to save or, when a
// printer exists, printing at once.
#include "print/WorksheetSets.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    explicit WorksheetDialog(QWidget *parent = nullptr);

    QLabel *lblKinds;
    QListWidget *lstKinds;  // one checkable row a kind, in kind order
    QLabel *lblSheets;
    QSpinBox *spnSheets;
    QPushButton *cmdSave;
    QPushButton *cmdPrint;  // only with a printer
    QPushButton *cmdHelp;
    QPushButton *cmdClose;

    // Asks where the PDF goes; empty when the guardian cancelled. The
    // platform's file dialog unless a test puts its own in place.
    std::function<QString(QWidget *parent, const QString &suggested)> chooseFile;

    QList<int> chosenKinds() const;  // the checked kinds, in kind order
    // The checked kinds and the sheets, with a fresh seed from the program's random source.
    WorksheetRequest request() const;
    void save();
    void print();

    static constexpr int HelpTopic = 324;
    static constexpr int MostSheets = 20;

private:
    bool anyKindChosen();  // else asks for one
};
