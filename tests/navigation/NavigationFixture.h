#pragma once
// What the navigation screens' tests share: a fresh environment, the screens
// opened by name found among the top-level windows, and cleaning them away.
#include "core/AppState.h"
#include "core/Form.h"
#include "tests/common/TestEnvironment.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

struct NavigationFixture {
    ~NavigationFixture()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A window may own another (a combo box its list's popup): each once.
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            windows.append(w);
        for (const QPointer<QWidget> &w : windows)
            delete w.data();
    }
    // The visible screen of that name, or null.
    static Form *Shown(const char *name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return qobject_cast<Form *>(w);
        return nullptr;
    }
    static void DeleteUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestEnvironment env;
};

inline void Click(QWidget *button)
{
    QVERIFY2(button, "no such control");
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + QStringLiteral(" is hidden")));
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + QStringLiteral(" is disabled")));
    QTest::mouseClick(button, Qt::LeftButton);
}
