#pragma once
// Only one copy runs for each user: a second start asks the first to come to
// the front and ends. The socket lies in the user's private runtime folder,
// so another user can neither take its place nor reach it; a socket file left
// by a killed copy is removed by the next start.
#include <QObject>

class QSocketNotifier;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &socketPath = DefaultSocketPath());
    // Stops listening and removes the socket file, so the next start finds none.
    ~SingleInstance() override;
    // True when this copy is the only one; false after the running copy was
    // asked to come forward. With no private folder (an empty path) the copy
    // runs unguarded rather than not at all.
    bool Claim();
    // "morepo1.socket" in PrivateRuntimeFolder(); empty when there is none.
    static QString DefaultSocketPath();

signals:
    void ActivationRequested();

private:
    void Accept(int listener);
    void Answer(QSocketNotifier &peer);

    QString path_;
    bool listening_ = false;
};

// Brings the visible screen to the front, restoring it when minimised.
void BringScreenForward();
