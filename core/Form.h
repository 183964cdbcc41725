#pragma once
// The base of every screen: the program's caption, F1 help at the screen's
// topic, and closing from outside running the screen's own back action.
#include <QWidget>

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(bool closeBox = true);
    int HelpContextID = 0;  // 0: the contents
    bool IsUnloading() const { return unloading_; }
    // Unloads the screen as the program does (no back action).
    void Unload();
    void ShowHelp();

protected:
    // What the screen's back button does; closing the window from outside runs it.
    virtual void BackAction() {}
    void closeEvent(QCloseEvent *event) override;

private:
    bool unloading_ = false;
    bool inCloseEvent_ = false;
};

// Shows the next screen, then unloads the current one.
void ShowScreen(QWidget *next, Form *current);
