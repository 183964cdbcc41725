#pragma once
// One screen's reading aloud: the kana text is synthesised by the program's
// voice off the window thread and played as a clip through the program's
// sound output. A new reading replaces the one going on; stop() (or the
// object's end) silences it. Nothing here waits.
#include <QObject>
#include <QString>

class ReadAloud : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ReadAloud() override;
    // Whether there is a Japanese voice to read with.
    static bool Available();
    void read(const QString &kana);
    void stop();
    // Asked for and not yet stopped: being synthesised, or its clip given to the sound.
    bool active() const { return waiting_ || ticket_ != 0; }

private:
    bool waiting_ = false;
    quint64 ticket_ = 0;  // the clip's, while it may still be playing
};
