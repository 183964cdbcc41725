#include "core/PlatformServices.h"

#include "core/HelpWindow.h"
#include "core/WavInfo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QSoundEffect>
#include <QThread>
#include <QTimer>
#include <QUrl>

void PlatformSound::play(const QString &path, bool synchronous)
{
    const int duration = WavDurationMs(path);
    if (duration < 0)
        return;  // a missing or unplayable file is silent
    QPointer<QSoundEffect> &effect = effects_[path];
    if (!effect) {
        effect = new QSoundEffect(qApp);
        effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }
    if (playing_ && playing_ != effect)
        playing_->stop();
    effect->stop();
    effect->play();
    playing_ = effect;
    if (!synchronous)
        return;
    // Wait for the clip's own length: with no audio device the effect never
    // reports that it has stopped. Clicks and sockets (a second start, a
    // signal to end) wait for the clip; the audio keeps flowing.
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void PlatformMessages::inform(QWidget *parent, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool PlatformMessages::askYesNo(QWidget *parent, const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

void PlatformHelp::show(QWidget *parent, int topic)
{
    Q_UNUSED(parent);
    if (!window_)
        window_ = new HelpWindow();
    window_->openTopic(topic);
}

void PlatformRandom::reseed()
{
    generator_.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
}

void PlatformWait::pauseStep()
{
    // Measured on the monotonic clock, so a change of the time of day cannot stretch it.
    QElapsedTimer step;
    step.start();
    for (qint64 left = 150; left > 0; left = 150 - step.elapsed())
        QThread::msleep(quint64(left));
}
