#pragma once
// The in-program help viewer: the HTML help of the program directory.
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();
    void openTopic(int topic);  // 0: the contents
    static QString TopicFile(int topic);

private:
    QTextBrowser *browser_;
};
