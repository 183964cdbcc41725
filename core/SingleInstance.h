#pragma once
// Only one copy runs for each user: a second start asks the first to come to
// the front and ends. The socket lies in the user's private runtime folder,
// so another user can neither take its place nor reach it; a socket file left
// by a killed copy is removed by the next start.
#include <QObject>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &socketPath = DefaultSocketPath());
    // True when this copy is the only one; false after the running copy was
    // asked to come forward. With no private folder (an empty path) the copy
    // runs unguarded rather than not at all.
    bool Claim();
    // "morepo1.socket" in PrivateRuntimeFolder(); empty when there is none.
    static QString DefaultSocketPath();

signals:
    void ActivationRequested();

private:
    void Serve();

    QString path_;
    QLocalServer *server_ = nullptr;
};

// Brings the visible screen to the front, restoring it when minimised.
void BringScreenForward();
