// A screen closed during one of its own waits: it is hidden at once, lives
// until its handler has returned, and the code after the wait does not run.
// The real message box and the real sound are used, so their own loops run.
#include "core/Form.h"
#include "core/FormTimer.h"
#include "core/Module1.h"
#include "core/PlatformServices.h"
#include "core/Waits.h"
#include "tests/common/CoreEnvironment.h"
#include "tests/common/Wave.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    void closingDuringAMessageClosesTheBoxAndStopsTheHandler()
    {
        CoreEnvironment env;
        Services::install(std::make_unique<PlatformMessages>());
        QPointer<Form> screen = new Form();
        screen->show();
        bool after = false;
        // Something that runs inside the box's loop (a tick, a signal) closes the screen.
        QTimer::singleShot(50, screen, [&] { screen->Unload(); });
        screen->RunHandler([&] {
            ShowMessage(screen, QStringLiteral("まちがいです。"));
            after = true;
        });
        QVERIFY(!after);
        QVERIFY(screen);  // still there until the event loop deletes it
        QVERIFY(!screen->isVisible());
        QVERIFY(screen->findChildren<QMessageBox *>().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screen);
    }

    void aClosedScreenLivesUntilItsOutermostHandlerReturns()
    {
        CoreEnvironment env;
        QPointer<Form> screen = new Form();
        screen->show();
        QStringList steps;
        env.wait->onStep = [&](int step) {
            if (step == 1)
                screen->RunHandler([&] {  // a click handled inside the pause
                    steps << "inner";
                    screen->Unload();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    steps << (screen ? "alive" : "gone");
                    PauseStep();
                    steps << "inner after";
                });
        };
        screen->RunHandler([&] {
            steps << "outer";
            Pause(3);
            steps << "outer after";
        });
        QCOMPARE(steps, (QStringList{"outer", "inner", "alive"}));
        QCOMPARE(env.wait->steps, 1);
        screen->RunHandler([&] { steps << "closed screens run nothing"; });
        QCOMPARE(steps.size(), 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screen);
    }

    void aSynchronousSoundHoldsTheTicksUntilItEnds()
    {
        CoreEnvironment env;
        Services::install(std::make_unique<PlatformSound>());
        QFile clip(env.path(QStringLiteral("long.wav")));
        QVERIFY(clip.open(QIODevice::WriteOnly));
        clip.write(Wave(400));
        clip.close();

        Form screen;
        int ticks = 0;
        int ticksDuringClip = -1;
        auto *timer = new FormTimer(&screen, 20, [&] { ++ticks; });
        timer->start();
        screen.RunHandler([&] {
            PlaySound(QStringLiteral("long.wav"), true);
            ticksDuringClip = ticks;
        });
        QCOMPARE(ticksDuringClip, 0);
        timer->stop();  // only the held tick is left to come
        QCoreApplication::processEvents();
        QCOMPARE(ticks, 1);  // the tick that fell due came once, after the clip
    }
};

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
