#include "core/Form.h"

#include "core/Services.h"

#include <QCloseEvent>
#include <QShortcut>

Form::Form(bool closeBox)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QStringLiteral("もれぽ１"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &Form::ShowHelp);
}

void Form::ShowHelp()
{
    Services::help().show(this, HelpContextID);
}

void Form::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    if (!inCloseEvent_)
        close();  // inside closeEvent the event itself is accepted instead
}

void Form::closeEvent(QCloseEvent *event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    inCloseEvent_ = true;
    BackAction();
    inCloseEvent_ = false;
    event->setAccepted(unloading_);
}

void ShowScreen(QWidget *next, Form *current)
{
    next->show();
    if (current)
        current->Unload();
}
