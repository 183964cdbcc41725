#pragma once
// The keyboard on the problem screen and in its review: a key presses the
// button it stands for, exactly as a click on that button would.
#include <QObject>

class frmMondai1;
class QKeyEvent;
class QPushButton;

class PadKeys : public QObject {
public:
    explicit PadKeys(frmMondai1 *screen);

    // The button a key presses now: the first of its buttons that is shown and
    // enabled, or null (the key then does nothing of ours).
    QPushButton *Target(const QKeyEvent *key) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmMondai1 *screen_;
};
