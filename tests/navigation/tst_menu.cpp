// The main menu: buttons, the tour of the island, the long-use warning, the end.
#include "core/AppState.h"
#include "core/FormTimer.h"
#include "core/Records.h"
#include "core/Waits.h"
#include "core/AccessibleExtents.h"
#include "navigation/frmMenu.h"
#include "tests/common/TestEnvironment.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QAccessible>
#include <cmath>
#include <QtTest>

// Drives the main menu through its public controls and timer handlers, mostly calling the handlers
// directly instead of waiting for real time. Before each test a new TestEnvironment supplies the
// clock, random numbers, pauses, messages and help that the menu uses, and the test reads back
// what they recorded. Shared state lives in App() and in the static counters of frmMenu, so a test
// sets App() first, then builds a menu, then ticks or clicks. Timer1 counts idle ticks and starts
// tours, while Timer2 moves the picture along the places.
class TestMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Gives each of the 25 places its own coordinates, all multiples of 15, so the division by 15
    // in the tour checks is exact: place 4 is (1200, 600) and is expected at (80, 40). The largest
    // value, 7500, fits a qint16.
    void setPlaces()
    {
        for (int i = 1; i <= 25; ++i)
            App().Places[i] = PlaceRecord{0, qint16(300 * i), qint16(150 * i)};
    }

private slots:
    // As the program does, before any widget.
    void initTestCase() { ReportControlsWhereDrawn(); }
    // MenuTick and TourStep are statics that outlive a menu object. Without the reset, the ticks
    // of one test would carry on into the next and shift every tick number expected there.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        frmMenu::ResetRunState();
        setPlaces();
    }
    void cleanup() { env.reset(); }

    void buttonsAndTexts()
    {
        // Set before the menu is built, because the credit line is read straight after
        // construction.
        App().VersionText = QStringLiteral("1.0.4");
        frmMenu menu;
        QCOMPARE(menu.windowTitle(), QStringLiteral("もれぽ１"));
        QCOMPARE(menu.lblTitle->text(), QStringLiteral("もれぽになれるかな!?"));
        QCOMPARE(menu.lblSubTitle->text(), QStringLiteral("ぽむぽむじま１しゅう"));
        QVERIFY(menu.lblCredit[2]->text().endsWith(QStringLiteral("Ver 1.0.4")));
        QCOMPARE(menu.cmdSettei->text(), QStringLiteral("設定"));
        QCOMPARE(menu.cmdSettei->toolTip(), QStringLiteral("なまえのとうろくなどをする。お父さんやお母さんにやってもらおうね。"));
        QCOMPARE(menu.cmdEnd->toolTip(), QStringLiteral("もれぽをおわりにします"));
        QCOMPARE(menu.size(), QSize(648, 488));
        QVERIFY(menu.Img_Island->pixmap().isNull());  // no island file: the menu still stands
    }

    // The menu has to be shown here, since isVisible() is false for a child of a window that is
    // not shown.
    void theNoNamesLineSaysWhereAndStandsClear()
    {
        App().PlayerCount = 0;
        frmMenu menu;
        menu.show();
        QVERIFY(menu.lblNoNames->isVisible());
        QCOMPARE(menu.lblNoNames->text(), QStringLiteral("おうちのひとに「設定」で なまえを いれてもらってね"));
        // Inside the window, clear of every text and button.
        QVERIFY(menu.rect().contains(menu.lblNoNames->geometry()));
        // geometry() is relative to the parent, so the comparison with these widgets holds as long
        // as they share one parent with the line.
        QList<QWidget *> others = {menu.lblTitle, menu.lblSubTitle, menu.cmdStudy, menu.cmdSeiseki,
                                   menu.cmdSettei,  menu.cmdHelp,     menu.cmdEnd};
        for (QLabel *credit : menu.lblCredit)
            others << credit;
        for (QWidget *other : others)
            QVERIFY2(!menu.lblNoNames->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
    }

    // What the start found wrong with the files: one message, on the first menu only.
    void theStartNoticeIsShownOnce()
    {
        App().MissingFiles = {QStringLiteral("島の絵（Morepo1.bmp）"), QStringLiteral("ヘルプ（help フォルダー）")};
        App().StartNotes = {QStringLiteral("名前のファイル（Player1.dat）を読み込めませんでした。")};
        {
            // The inner block destroys the first menu before the second is built, as happens when
            // a child leaves the menu and returns.
            frmMenu first;
        }
        frmMenu again;
        // One call after two menus shows both halves of the rule: the first menu spoke and the
        // second kept silent. The missing files and the start note share that one message.
        QCOMPARE(env->messages->calls.size(), 1);
        QCOMPARE(env->messages->calls[0].title, QStringLiteral("もれぽになれるかな!?"));
        QCOMPARE(env->messages->calls[0].text,
                 QStringLiteral("もれぽ１といっしょに入っているはずの、次のファイルが見つかりません。"
                                "このままでも使えますが、入れ直すことをおすすめします。\n"
                                "・島の絵（Morepo1.bmp）\n・ヘルプ（help フォルダー）\n\n"
                                "名前のファイル（Player1.dat）を読み込めませんでした。"));
    }

    void studyAndRecordsNeedPlayers_data()
    {
        QTest::addColumn<int>("players");
        QTest::newRow("none") << 0;
        QTest::newRow("two") << 2;
    }
    void studyAndRecordsNeedPlayers()
    {
        QFETCH(int, players);
        App().PlayerCount = qint16(players);
        frmMenu menu;
        QCOMPARE(menu.cmdStudy->isEnabled(), players > 0);
        QCOMPARE(menu.cmdSeiseki->isEnabled(), players > 0);
        QVERIFY(menu.cmdSettei->isEnabled() && menu.cmdHelp->isEnabled() && menu.cmdEnd->isEnabled());
        // isHidden() reads the label's own flag and works on a menu that was not shown;
        // isVisible() would be false in both rows.
        QCOMPARE(menu.lblNoNames->isHidden(), players > 0);  // who registers the names, and where
    }

    // The list holds one entry per request, so {0} means help was asked for once, with topic 0.
    void helpOpensTheContents()
    {
        frmMenu menu;
        QTest::mouseClick(menu.cmdHelp, Qt::LeftButton);
        QCOMPARE(env->help->topics, QList<int>{0});
    }

    // At the window scale of the run (1, and 1.75 and 2 in runs of their own) every
    // button of the menu keeps its place in logical pixels and takes that many more
    // device pixels, and the accessibility interface reports it where it is drawn,
    // in the desktop's pixels: what stands at the centre it reports is the button.
    void buttonsAreReportedWhereDrawn()
    {
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        App().PlayerCount = 1;
        frmMenu menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.devicePixelRatioF(), scale);
        // Each edge is scaled and rounded by itself, halves away from zero: at 1.75 a logical 10
        // becomes 17.5 and then 18.
        const auto desktop = [scale](int logical) { return int(std::lround(logical * scale)); };
        for (QPushButton *button : {menu.cmdStudy, menu.cmdSeiseki, menu.cmdSettei, menu.cmdHelp, menu.cmdEnd}) {
            QCOMPARE(button->grab().size(), button->size() * scale);
            const QRect logical(button->mapToGlobal(QPoint(0, 0)), button->size());
            // The corners of a QRect are inclusive, hence the -1 on the far edges. A button from
            // 10 with width 20 at scale 1.75 starts at 18 and ends at 53 - 1 = 52, which is 35
            // device pixels wide.
            const QRect drawn(QPoint(desktop(logical.left()), desktop(logical.top())),
                              QPoint(desktop(logical.left() + logical.width()) - 1, desktop(logical.top() + logical.height()) - 1));
            QAccessibleInterface *reported = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(reported->rect(), drawn);
            // The reported rectangle is in device pixels while mapFromGlobal() and childAt() work
            // in logical ones, so the centre is divided by the scale first.
            const QPoint centre = (QPointF(drawn.center()) / scale).toPoint();
            QCOMPARE(menu.childAt(menu.mapFromGlobal(centre)), button);
        }
        QAccessibleInterface *help = QAccessible::queryAccessibleInterface(menu.cmdHelp);
        help->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(env->help->topics, QList<int>{0});  // Qt's press is an animated click
    }

    // With MenuTourShown still unset, three ticks must start nothing and the fourth starts Timer2
    // and sets the flag. Once the tour has taken its first step, Timer1 is stopped, so no idle
    // ticks are counted meanwhile.
    void firstTourStartsOnTheFourthTick()
    {
        frmMenu menu;
        for (int i = 0; i < 3; ++i)
            menu.Timer1_Timer();
        QVERIFY(!menu.Timer2->isActive());
        menu.Timer1_Timer();
        QCOMPARE(App().MenuTourShown, true);
        QVERIFY(menu.Timer2->isActive());
        menu.Timer2_Timer();
        QVERIFY(!menu.Img_Disp->isHidden());
        QCOMPARE(menu.Img_Disp->pos(), QPoint(StartPointX / 15, StartPointY / 15));
        QVERIFY(!menu.Timer1->isActive());
    }

    // Runs the same four ticks from the same count as the first tour, with the flag already set,
    // so the flag alone makes the difference.
    void laterVisitsDoNotRepeatTheFirstTour()
    {
        App().MenuTourShown = true;
        frmMenu::MenuTick = 0;
        frmMenu menu;
        for (int i = 0; i < 4; ++i)
            menu.Timer1_Timer();
        QVERIFY(!menu.Timer2->isActive());
    }

    void tourVisitsTwentySixPositions()
    {
        frmMenu menu;
        QList<int> pictures;
        // Step 0 is the start point and steps 1 to 24 are places. Step 25 is handled after the
        // loop because it also rests, hides the picture and resets the tour.
        for (int step = 0; step <= 24; ++step) {
            menu.Timer2_Timer();
            const QPoint expected = step == 0 ? QPoint(StartPointX, StartPointY)
                                              : QPoint(App().Places[step].X, App().Places[step].Y);
            QCOMPARE(menu.Img_Disp->pos(), expected / 15);
            pictures.append(menu.Img_Disp->property("picture").toInt());
        }
        // The steps above were called by hand, so Timer2 is started here to make the later check
        // mean that the last step stopped it.
        menu.Timer2->start();
        menu.Timer2_Timer();  // place 25: rest, vanish, back to the ticks
        // The picture is hidden again by the time the last step returns, so its number is added by
        // hand and the list reaches 26 entries.
        pictures.append(5);
        // Steps 0 to 4 show picture 0, and after that the picture changes every four steps: 5 to 8
        // show 1, 9 to 12 show 2, and 21 to 24 show 5.
        QCOMPARE(pictures, (QList<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5}));
        // A pause of n takes n + 1 steps here, so 3 gives 4 and 1 gives 2.
        QCOMPARE(env->wait->steps, 4 + 2);  // Pause(3) then Pause(1)
        QVERIFY(menu.Img_Disp->isHidden());
        QCOMPARE(frmMenu::TourStep, 0);
        QVERIFY(!menu.Timer2->isActive());
        QVERIFY(menu.Timer1->isActive());
    }

    void leavingDuringTheRestEndsTheTour()
    {
        // Allocated with new and held by a QPointer, because the menu deletes itself after
        // Unload() and the pointer then turns null.
        QPointer<frmMenu> menu = new frmMenu;
        menu->show();
        // Jumps straight to the last place, whose handler is the one that waits.
        frmMenu::TourStep = 25;
        // Runs inside the pause, so the menu is unloaded while its own timer handler is still on
        // the stack.
        env->wait->onStep = [&](int step) {
            if (step == 2 && menu)
                menu->Unload();
        };
        menu->Timer2->Fire();
        if (menu) {
            QVERIFY(!menu->Timer1->isActive());
            QVERIFY(!menu->isVisible());
        }
        QCOMPARE(env->wait->steps, 2);  // the wait ends with the screen: no further step, no restart
        // No event loop runs in this test, so the posted deletion is delivered by hand before the
        // pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!menu);
    }

    void tickCycleAndReseeds()
    {
        frmMenu menu;
        // Keeps the first tour from starting at the fourth tick, which would stop the count.
        App().MenuTourShown = true;
        env->random->values.enqueue(0.9);  // 2.7 rounds to 3: no tour at tick 48
        for (int i = 0; i < 480; ++i)
            menu.Timer1_Timer();
        QCOMPARE(frmMenu::MenuTick, 480);
        QCOMPARE(env->random->reseeds, 4);  // ticks 48, 167, 291, 408
        QVERIFY(!menu.Timer2->isActive());
        // The count reaches 480 and the next tick brings it back to 0, so a cycle is 481 ticks
        // long.
        menu.Timer1_Timer();
        QCOMPARE(frmMenu::MenuTick, 0);
    }

    // The random value is multiplied by 3 and rounded with halves going to the even number, and
    // the tour starts when the result is 1.
    void chanceTourAtTick48_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("tour");
        QTest::newRow("0.4 → 1.2 → 1") << 0.4 << true;
        QTest::newRow("0.5 → 1.5 → 2 (even)") << 0.5 << false;
        // This row tells the rounding apart: halves rounded up would turn 0.5 into 1 and start a
        // tour.
        QTest::newRow("1/6 → 0.5 → 0 (even)") << (1.0 / 6.0) << false;
        QTest::newRow("0.6 → 1.8 → 2") << 0.6 << false;
        QTest::newRow("0.17 → 0.51 → 1") << 0.17 << true;
    }
    void chanceTourAtTick48()
    {
        QFETCH(double, r);
        QFETCH(bool, tour);
        App().MenuTourShown = true;
        // One tick short of 48, so a single call reaches the tick that draws the chance.
        frmMenu::MenuTick = 47;
        frmMenu menu;
        env->random->values.enqueue(r);
        menu.Timer1_Timer();
        QCOMPARE(menu.Timer2->isActive(), tour);
    }

    // The warning comes when the whole minutes elapsed exceed the alarm time. 3659 seconds are 60
    // whole minutes, not more than 60, while 3660 are 61; 119 seconds are still 1.
    void warningAfterLongUse_data()
    {
        QTest::addColumn<int>("alarm");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("warned");
        QTest::newRow("60 at 60:59") << 60 << 3659 << false;
        QTest::newRow("60 at 61:00") << 60 << 3660 << true;
        QTest::newRow("30 at 95:00") << 30 << 5700 << true;
        QTest::newRow("1 at 1:59") << 1 << 119 << false;
    }
    void warningAfterLongUse()
    {
        QFETCH(int, alarm);
        QFETCH(int, seconds);
        QFETCH(bool, warned);
        App().AlarmTime = qint16(alarm);
        delete new frmMenu;  // the first display starts the clock
        QVERIFY(env->messages->calls.isEmpty());
        env->clock->advance(qint64(seconds) * 1000);
        frmMenu again;
        QCOMPARE(env->messages->calls.size(), warned ? 1 : 0);
        if (warned) {
            // The text names the set limit, not the time used: after 95 minutes with an alarm of
            // 30 it says 30.
            QCOMPARE(env->messages->calls[0].text,
                     QStringLiteral("はじめてから、 %1 ぷん いじょうすぎたよ。\nもう、やめようね。").arg(alarm));
            QCOMPARE(env->messages->calls[0].title, QStringLiteral("もれぽになれるかな!?"));
        }
    }

    // From 23:30, 62 minutes lead to 00:32 the next day. Comparing times of day alone would give
    // -1378 minutes and no warning, so the date has to count.
    void warningClockCrossesMidnight()
    {
        App().AlarmTime = 60;
        env->clock->start = QDateTime(QDate(2026, 6, 1), QTime(23, 30));
        delete new frmMenu;
        env->clock->advance(qint64(62) * 60 * 1000);
        frmMenu again;
        QCOMPARE(env->messages->calls.size(), 1);
    }

    void endAndCloseSaveThePlayers_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("おわり") << true;
        QTest::newRow("window closed") << false;
    }
    // Both ways out must have written the file by the time the click or close() returns, since it
    // is read before any posted event is delivered.
    void endAndCloseSaveThePlayers()
    {
        QFETCH(bool, byButton);
        App().PlayerCount = 1;
        App().Players[1].Name = QStringLiteral("ゆき");
        QPointer<frmMenu> menu = new frmMenu;
        menu->show();
        if (byButton)
            QTest::mouseClick(menu->cmdEnd, Qt::LeftButton);
        else
            menu->close();
        QCOMPARE(env->readFile(QStringLiteral("Player1.dat")).size(), 28);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!menu);
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
