#pragma once
// Only one copy runs for each user: a second start asks the first to come to
// the front and ends. A killed copy leaves nothing behind (abstract socket).
#include <QObject>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &name = DefaultName());
    // True when this copy is the only one; false after the running copy was
    // asked to come forward.
    bool Claim();
    static QString DefaultName();

signals:
    void ActivationRequested();

private:
    QString name_;
    QLocalServer *server_ = nullptr;
};

// Brings the visible screen to the front, restoring it when minimised.
void BringScreenForward();
