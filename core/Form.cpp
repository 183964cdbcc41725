#include "core/Form.h"

#include "core/AppState.h"
#include "core/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QShowEvent>
#include <QStyleHints>
#include <QVector>

namespace {

// Screens whose handlers are running, innermost last.
QVector<Form *> &HandlerStack()
{
    static QVector<Form *> stack;
    return stack;
}

// Holds the second half of a double click whose first half opened a new
// screen, so it cannot press what lies under the pointer there: a press on a
// screen shown since the press before it, within the desktop's double-click
// interval and distance of that press, does nothing, and neither do its
// release and double-click event. Every other click acts at once; keys and
// accessibility actions never come here.
class DoubleClickAcrossScreens : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press a control ignores reaches its parents too: it is judged once.
        if (event->type() == QEvent::MouseButtonPress && !(judged_ && mouse->timestamp() == judgedStamp_)) {
            const qint64 now = Services::clock().monotonicMs();
            const auto *screen = qobject_cast<Form *>(static_cast<QWidget *>(watched)->window());
            holding_ = screen && lastPressMs_ >= 0 && screen->ShownSince(lastPressMs_)
                       && now - lastPressMs_ < QApplication::doubleClickInterval()
                       && (mouse->globalPosition() - lastPressAt_).manhattanLength()
                              <= QGuiApplication::styleHints()->mouseDoubleClickDistance();
            lastPressMs_ = now;
            lastPressAt_ = mouse->globalPosition();
            judged_ = true;
            judgedStamp_ = mouse->timestamp();
        }
        return holding_;
    }

private:
    qint64 lastPressMs_ = -1;
    QPointF lastPressAt_;
    bool holding_ = false;
    bool judged_ = false;
    quint64 judgedStamp_ = 0;
};

void GuardDoubleClicksAcrossScreens()
{
    static QPointer<DoubleClickAcrossScreens> filter;
    if (!filter && qApp) {
        filter = new DoubleClickAcrossScreens(qApp);
        qApp->installEventFilter(filter);
    }
}

}  // namespace

Form::Form(bool closeBox, bool minimiseBox)
{
    GuardDoubleClicksAcrossScreens();
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (closeBox || minimiseBox)
        flags |= Qt::WindowSystemMenuHint;
    if (minimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QStringLiteral("もれぽ１"));
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    On(help, &QShortcut::activated, &Form::ShowHelp);
}

void Form::ShowHelp()
{
    Services::help().show(this, HelpContextID);
}

Form *Form::Running()
{
    return HandlerStack().isEmpty() ? nullptr : HandlerStack().last();
}

void Form::CheckStillOpen()
{
    if (Form *screen = Running(); screen && screen->unloading_)
        throw ScreenClosed{};
}

void Form::RunHandler(const std::function<void()> &handler)
{
    if (unloading_)
        return;  // a click or tick queued before the close finds nothing to do
    ++running_;
    HandlerStack().append(this);
    try {
        handler();
    } catch (const ScreenClosed &) {
        // The screen went during one of this handler's waits: the rest is skipped.
    }
    HandlerStack().removeLast();
    if (--running_ == 0 && unloading_)
        deleteLater();
}

void Form::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    emit Unloading();
    CloseOpenMessages();
    hide();
    if (running_ == 0)
        deleteLater();
}

void Form::CloseOpenMessages()
{
    // The box's own loop returns first; the box is destroyed by whoever opened it.
    for (QDialog *box : findChildren<QDialog *>())
        if (box->isVisible())
            box->done(0);
}

bool Form::ShownSince(qint64 ms) const
{
    return shownAtMs_ >= ms;
}

void Form::showEvent(QShowEvent *event)
{
    // Shown by the program (not restored by the window manager): a new screen.
    if (!event->spontaneous())
        shownAtMs_ = Services::clock().monotonicMs();
    QWidget::showEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!unloading_ && App().ProgramEnding)
        Unload();  // the program is ending: nothing is asked and nothing opens
    if (!unloading_)
        RunHandler([this] { BackAction(); });
    event->setAccepted(unloading_);
}

void UnloadAllScreens()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<Form *>(window))
            screen->Unload();
}
