// A screen closed during one of its own waits: it is hidden at once, lives
// until its handler has returned, and the code after the wait does not run.
// The real message box and the real sound are used, so their own loops run.
// A screen just shown holds only the second half of a double click begun on the screen before.
#include "core/Form.h"
#include "core/FormTimer.h"
#include "core/Module1.h"
#include "core/PlatformServices.h"
#include "core/Waits.h"
#include "tests/common/CoreEnvironment.h"
#include "tests/common/Wave.h"

#include <QAccessible>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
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

    void onlyADoubleClicksSecondHalfIsHeldOnANewScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("pressBefore");  // the press on the screen before, that opened this one
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<int>("movedPx");
        QTest::addColumn<bool>("acts");
        QTest::newRow("second half of a double click") << "mouse" << true << 150 << 0 << false;
        QTest::newRow("just inside the interval") << "mouse" << true << 399 << 2 << false;
        QTest::newRow("after the interval") << "mouse" << true << 400 << 0 << true;
        QTest::newRow("quick click with the pointer moved") << "mouse" << true << 100 << 40 << true;
        QTest::newRow("first click on a fresh screen") << "mouse" << false << 0 << 0 << true;
        QTest::newRow("key at once") << "key" << true << 0 << 0 << true;
        QTest::newRow("accessibility at once") << "accessible" << true << 0 << 0 << true;
    }
    void onlyADoubleClicksSecondHalfIsHeldOnANewScreen()
    {
        QFETCH(QString, how);
        QFETCH(bool, pressBefore);
        QFETCH(int, afterMs);
        QFETCH(int, movedPx);
        QFETCH(bool, acts);
        CoreEnvironment env;
        QApplication::setDoubleClickInterval(400);
        // Two screens in the same place of the desktop, a button in the same place on each.
        const QRect place(100, 100, 300, 200);
        auto *before = new Form();
        before->setGeometry(place);
        auto *opener = new QPushButton(QStringLiteral("もどる"), before);
        opener->setGeometry(20, 20, 120, 60);
        auto *screen = new Form();
        screen->setGeometry(place);
        auto *button = new QPushButton(QStringLiteral("おわり"), screen);
        button->setGeometry(20, 20, 120, 60);
        int clicks = 0;
        screen->On(button, &QPushButton::clicked, [&] { ++clicks; });
        env.clock->advance(5000);  // some time into the run
        if (pressBefore) {
            before->show();
            QTest::mouseClick(opener, Qt::LeftButton);
            before->hide();
        }
        screen->show();
        QApplication::setActiveWindow(screen);
        button->setFocus();
        env.clock->advance(afterMs);
        const QPoint at = button->rect().center() + QPoint(movedPx, 0);
        if (how == QLatin1String("mouse")) {
            QTest::mouseClick(button, Qt::LeftButton, {}, at);
        } else if (how == QLatin1String("key")) {
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QAccessibleInterface *access = QAccessible::queryAccessibleInterface(button);
            QVERIFY(access && access->actionInterface());
            access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QTRY_VERIFY(acts ? clicks >= 1 : clicks == 0);  // a screen reader's press is an animated click, a moment later
        if (!acts) {
            QTest::qWait(50);
            QCOMPARE(clicks, 0);
        }
        delete screen;
        delete before;
    }
};

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
