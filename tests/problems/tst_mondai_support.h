#pragma once
// What the problem screen's tests share: a fresh program state with the fakes,
// the screen shown, and scripted draws for exact problems.
#include "study/StudySet.h"
#include "core/AppState.h"
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "problems/frmMondai1.h"
#include "tests/common/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

// r values that make the generator of kinds 1 and 3 draw n objects of object o (1-based).
inline void ScriptCounting(ScriptedRandom *random, int n, int o, int most = 10)
{
    random->values.enqueue((n - 1 + 0.5) / most);
    random->values.enqueue((o - 1 + 0.5) / 5.0);
}

struct ScreenFixture {
    explicit ScreenFixture(int kind = 1, StudyMode mode = StudyMode::Practice)
    {
        AppState &app = App();
        app.CurrentKind = qint16(kind);
        app.CurrentMode = mode;
        app.CurrentLimitTime = 20;
        app.CurrentPassMark = 60;
        app.AnswerTiming = AnswerChecking::InPracticeOnly;
        CurrentSet().begin(kind, mode, app.CurrentPassMark);
    }
    ~ScreenFixture()
    {
        // Screens unload with deleteLater; the menu they open is a top-level window too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(QApplication::topLevelWidgets());
    }
    frmMondai1 *open()
    {
        screen = new frmMondai1();
        screen->show();
        return screen;
    }
    // A problem put on the screen straight from its slot, as the generator frame does in a review.
    void showSlot(int kind, std::initializer_list<int> numbers, int n = 1)
    {
        CurrentSet().setCurrent(n);
        CurrentSet().problem(n).kind = kind;
        int i = 1;
        for (int v : numbers)
            CurrentSet().problem(n).number(i++) = qint16(v);
        screen->PrepareScreen();
        screen->LayoutObjects();
    }
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        return screen->findChild<T *>(name);
    }
    bool unloaded() const { return !screen || screen->IsUnloading(); }
    QWidget *shown(const QString &screenName) const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == screenName && w->isVisible())
                return w;
        return nullptr;
    }
    QWidget *menu() const { return shown(QStringLiteral("frmMenu")); }
    QWidget *marking() const { return shown(QStringLiteral("frmSaiten1")); }

    TestEnvironment env;
    QPointer<frmMondai1> screen;
};

inline void Click(QWidget *button)
{
    QVERIFY2(button, "no such control");
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + QStringLiteral(" is hidden")));
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + QStringLiteral(" is disabled")));
    QTest::mouseClick(button, Qt::LeftButton);
}

// A position in twips, as the pixel grid holds it.
inline QPoint TwipPoint(int left, int top)
{
    return QPoint(Px(left), Px(top));
}
