#include "core/PlatformServices.h"

#include "core/AppState.h"
#include "core/HelpWindow.h"
#include "core/WavInfo.h"
#include "core/audio/SoundOutput.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

namespace {

// Longer than any start of a clip takes: a guard, never the normal end.
constexpr int EndGuardMs = 500;

}  // namespace

PlatformSound::PlatformSound() : output_(std::make_unique<SoundOutput>()) {}

PlatformSound::~PlatformSound() = default;

void PlatformSound::prepare()
{
    output_->prepare(App().AppPath);
}

void PlatformSound::play(const QString &path, bool synchronous)
{
    auto length = lengths_.constFind(path);
    if (length == lengths_.constEnd())
        length = lengths_.insert(path, WavDurationMs(path));
    if (*length < 0)
        return;  // a missing or unplayable file is silent
    prepare();
    const quint64 ticket = output_->play(path, *length);
    if (!synchronous)
        return;
    // Until the clip's last sample has been played (with no output, its own
    // length). Clicks and sockets (a second start, a signal to end) wait for
    // the clip; the sound thread tells the end through a queued signal.
    QEventLoop loop;
    QObject::connect(output_.get(), &SoundOutput::clipEnded, &loop, [&] {
        if (output_->ended(ticket))
            loop.quit();
    });
    QTimer::singleShot(*length + EndGuardMs, &loop, &QEventLoop::quit);
    if (!output_->ended(ticket))
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

quint64 PlatformSound::playSamples(const QByteArray &samples, int sampleRate)
{
    prepare();
    return output_->playSamples(samples, sampleRate);
}

void PlatformSound::stop(quint64 ticket)
{
    output_->stop(ticket);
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

QString PlatformFileDialog::askSaveName(QWidget *parent, const QString &title, const QString &suggested,
                                        const QString &filter)
{
    // A child of the screen, so a screen that closes closes its dialog too (Form::Unload).
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString suffix = QFileInfo(suggested).suffix();
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString PlatformFileDialog::askOpenName(QWidget *parent, const QString &title, const QString &folder,
                                        const QString &filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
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
