#pragma once
// The screens a navigation left on the desktop: the one shown by name, and
// closing them all between cases.
#include "core/Form.h"

#include <QApplication>
#include <QEvent>

inline Form *ShownScreen(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<Form *>(w);
    return nullptr;
}

inline void CloseAll()
{
    UnloadAllScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
