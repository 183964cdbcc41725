// The island map: the piece, the marker and the texts in both phases, the
// blinking and the button, and the celebration of a lap with its waits.
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "navigation/frmMap.h"
#include "tests/navigation/NavigationFixture.h"

#include <QLabel>
#include <QPointer>

// Puts a player at a chosen place and phase, opens frmMap and fires its timer by hand, so no real
// time passes. The first tick sets out the piece, marker and texts; the next one shows the button,
// or after a finished lap leads on towards frmFinish. Pauses inside a tick go through the
// environment's wait, whose onStep lets a test look at the screen or close it halfway. The places
// are set in init and the player in open, both before the screen is created.
class TestMap : public QObject {
    Q_OBJECT

    std::unique_ptr<NavigationFixture> fx;
    // Turns null once the screen is deleted, so a test can tell unloading from deletion.
    QPointer<frmMap> map;

    static constexpr MapVisit Before = MapVisit::BeforeTest, After = MapVisit::AfterTest;

    // Fills in the state first, as the constructor and the ticks work from it. CurrentKind follows
    // from the position: 4 before a test gives kind 5, 5 after a test gives 5, and 0 after a test
    // gives 25, because the lap has just ended and the position has gone back to 0.
    void open(int position, MapVisit phase, int laps = 0)
    {
        AppState &app = App();
        app.CurrentPlayer = 2;
        app.Players[2].Position = qint16(position);
        app.Players[2].Laps = qint16(laps);
        app.MapPhase = phase;
        // The kind of the test that brought the child here, or of the next one.
        app.CurrentKind = qint16(phase == After ? (position == 0 ? 25 : position) : position + 1);
        map = new frmMap();
        map->show();
    }
    // The offset is added before the conversion to pixels, so the sum is rounded once.
    static QPoint PlacePx(int place, int down = 0)
    {
        return QPoint(Px(App().Places[place].X), Px(App().Places[place].Y + down));
    }
    static QColor Fore(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

private slots:
    // Gives each of the 25 places a spot of its own on a slanting line, for example place 7 at
    // (2100, 1050), so a piece or marker at the wrong place can't pass by chance. It runs after
    // the fixture is made, since that sets up the environment.
    void init()
    {
        fx = std::make_unique<NavigationFixture>();
        for (int i = 1; i <= 25; ++i)
            App().Places[i] = PlaceRecord{0, qint16(300 * i), qint16(150 * i)};
    }
    void cleanup() { fx.reset(); }

    void loadsWithPieceHiddenAndTimerAt500()
    {
        open(7, Before);
        QVERIFY(map->Img_Island->pixmap().isNull());  // no island file: the map still works
        // The piece already stands at its place but stays hidden until the first tick.
        QCOMPARE(map->Img_Disp->pos(), PlacePx(7));
        QVERIFY(map->Img_Disp->isHidden() && map->lblForward->isHidden() && map->cmdAct->isHidden());
        QCOMPARE(map->Timer1->interval(), 500);
        QVERIFY(map->Timer1->isActive());
        QCOMPARE(map->BlinkState, qint16(0));
        QCOMPARE(map->lblStart->text(), QStringLiteral("スタート"));
        QCOMPARE(map->lblGoal->text(), QStringLiteral("ゴール"));
        QVERIFY(!(map->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void firstTick_data()
    {
        // picture is the number expected in the piece's "picture" property. The text appears in
        // one of two labels, next3 or msg, and the other must be empty.
        QTest::addColumn<int>("position");
        QTest::addColumn<MapVisit>("phase");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("next3");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("button");
        QTest::newRow("start of a lap") << 0 << Before << 0 << "しま１しゅうのスタートだ" << "" << "スタート";
        QTest::newRow("4 before the cake shop") << 4 << Before << 0 << "" << "つぎは、ケーキやさんだ" << "スタート";
        QTest::newRow("5 reached") << 5 << After << 1 << "" << "ケーキやさんについたので\nいかだにのろう" << "もどる";
        QTest::newRow("5 before the next test") << 5 << Before << 1 << "" << "つぎは、ゆうえんちをめざそう" << "スタート";
        // The cake shop is place 5, so from place 1 there are 4 to go.
        QTest::newRow("1, half-width comma") << 1 << Before << 0 << "" << "ケーキやさんまで,\nあと４つ" << "スタート";
        QTest::newRow("16 top right") << 16 << Before << 3 << "つぎは、はしだ" << "" << "スタート";
        QTest::newRow("17 before a test, top right") << 17 << Before << 4 << "つぎは、きをめざそう" << "" << "スタート";
        QTest::newRow("17 reached") << 17 << After << 4 << "" << "はしについたので\nモーターボートに\nのりかえよう" << "もどる";
        QTest::newRow("18 begins with a break") << 18 << After << 4 << "" << "\nきのところまで、\nあと３つ" << "もどる";
        QTest::newRow("24 big ship") << 24 << Before << 5 << "" << "つぎは、ゴールだ" << "スタート";
        // Gives the same result as the row above it, because the position is limited to 24.
        QTest::newRow("damaged place 30 shows 24") << 30 << Before << 5 << "" << "つぎは、ゴールだ" << "スタート";
    }
    void firstTick()
    {
        QFETCH(int, position);
        QFETCH(MapVisit, phase);
        QFETCH(int, picture);
        QFETCH(QString, next3);
        QFETCH(QString, msg);
        QFETCH(QString, button);
        open(position, phase);
        map->Timer1->Fire();
        // A lap has 25 places, and the marker stands one ahead of the piece. 24 is therefore the
        // last position with a next place, and a larger number is shown as 24.
        const int spot = qMin(position, 24);
        QCOMPARE(map->MapSpot, qint16(spot));
        // Position 0 is the start, which has coordinates of its own instead of an entry in Places.
        QCOMPARE(map->Img_Disp->pos(), spot == 0 ? QPoint(Px(StartPointX), Px(StartPointY)) : PlacePx(spot));
        QVERIFY(map->Img_Disp->isVisible());
        QCOMPARE(map->Img_Disp->property("picture").toInt(), picture);
        QCOMPARE(map->lblForward->text(), QStringLiteral("●"));
        QVERIFY(map->lblForward->isVisible());
        QCOMPARE(map->lblForward->pos(), PlacePx(spot + 1, 240));
        QCOMPARE(Fore(map->lblForward), QColor(255, 255, 255));
        QCOMPARE(map->lblNext3->text(), next3);
        QCOMPARE(map->lblMsg->text(), msg);
        for (const QLabel *text : {map->lblNext3, map->lblMsg})  // read whole, inside the window
            QVERIFY2(map->rect().contains(text->geometry()), qPrintable(text->objectName()));
        QCOMPARE(map->lblNext1->text(), QString());
        QCOMPARE(map->lblNext2->text(), QString());
        QCOMPARE(map->cmdAct->text(), button);
        QVERIFY(map->cmdAct->isHidden());  // shown only by the next tick
        QCOMPARE(map->Timer1->interval(), 1000);
        // Pauses belong to the end of a lap; an ordinary first tick has none.
        QCOMPARE(fx->env.wait->steps, 0);
    }

    void markerBlinksAndButtonComes()
    {
        open(3, Before);
        map->Timer1->Fire();
        QList<QColor> colours;
        for (int i = 0; i < 3; ++i) {
            map->Timer1->Fire();
            QVERIFY(map->cmdAct->isVisible());
            colours.append(Fore(map->lblForward));
        }
        // The first tick leaves the marker white, so the three that follow give red, white, red.
        QCOMPARE(colours, (QList<QColor>{QColor(255, 0, 0), QColor(255, 255, 255), QColor(255, 0, 0)}));
        QCOMPARE(map->Timer1->interval(), 1000);
    }

    void buttonLeads_data()
    {
        QTest::addColumn<MapVisit>("phase");
        QTest::addColumn<QString>("next");
        QTest::newRow("スタート: the test") << Before << "frmMondai1";
        QTest::newRow("もどる: the menu") << After << "frmMenu";
    }
    void buttonLeads()
    {
        QFETCH(MapVisit, phase);
        QFETCH(QString, next);
        // open() sets this again from the position: 5 for the row before a test, 4 for the one
        // after it.
        App().CurrentKind = 5;
        App().CurrentMode = StudyMode::Test;
        App().CurrentLimitTime = 20;
        App().CurrentPassMark = 60;
        open(4, phase);
        // Two ticks are needed: the first sets the button's text, the second shows it, and Click
        // refuses a hidden button.
        map->Timer1->Fire();
        map->Timer1->Fire();
        Click(map->cmdAct);
        QVERIFY(NavigationFixture::Shown(qPrintable(next)));
        QVERIFY(!map || map->IsUnloading());
        NavigationFixture::DeleteUnloaded();
        QVERIFY(!map);
    }

    void lapIsCelebrated_data()
    {
        // The number of short ticks is laps - 1, but not below 0: lap 1 gives 0, lap 4 gives 3,
        // and a damaged count of 0 behaves like a first lap.
        QTest::addColumn<int>("laps");
        QTest::addColumn<int>("ticksOf100");  // after the 1000 ms that follow the first tick
        QTest::newRow("first lap") << 1 << 0;
        QTest::newRow("fourth lap") << 4 << 3;
        QTest::newRow("damaged count 0") << 0 << 0;
    }
    void lapIsCelebrated()
    {
        QFETCH(int, laps);
        QFETCH(int, ticksOf100);
        // Position 0 after a test is what marks a finished lap.
        open(0, After, laps);
        // Nothing of the lap is on show while the first tick waits; the texts are.
        bool pieceHiddenDuringWait = true;
        // Once the piece has been seen during a pause the flag stays false, so one early
        // appearance in the five pauses is enough to fail.
        fx->env.wait->onStep = [&](int) { pieceHiddenDuringWait = pieceHiddenDuringWait && map->Img_Disp->isHidden(); };
        map->Timer1->Fire();
        QCOMPARE(fx->env.wait->steps, 5);
        QCOMPARE(fx->env.clock->elapsedMs, qint64(750));
        QVERIFY(pieceHiddenDuringWait);
        QCOMPARE(map->lblNext1->text(), QStringLiteral("やった。とうとう"));
        QCOMPARE(map->lblNext2->text(), QStringLiteral("ぽむぽむじま１しゅう"));
        QCOMPARE(map->lblNext3->text(), QStringLiteral("にせいこうしたぞ。"));
        QCOMPARE(Fore(map->lblNext2), QColor(255, 0, 0));
        QCOMPARE(map->lblMsg->text(), QString());
        // The player's position is 0, yet the piece is drawn at the goal, place 25.
        QCOMPARE(map->Img_Disp->pos(), PlacePx(25));
        QCOMPARE(map->Img_Disp->property("picture").toInt(), 5);
        QVERIFY(map->Img_Disp->isVisible());
        QVERIFY(map->lblForward->isHidden());
        QCOMPARE(map->Timer1->interval(), 1000);

        for (int i = 0; i < ticksOf100; ++i) {
            map->Timer1->Fire();
            QCOMPARE(map->Timer1->interval(), 100);
            QVERIFY(map->isVisible() && map->cmdAct->isHidden());
            QVERIFY(!NavigationFixture::Shown("frmFinish"));
        }
        // One more tick after the short ones opens the finish screen. For a first lap this is the
        // tick that follows the 1000 ms.
        map->Timer1->Fire();
        QVERIFY(NavigationFixture::Shown("frmFinish"));
        QVERIFY(!map || map->IsUnloading());
    }

    void closedDuringTheLapWait()
    {
        open(0, After, 1);
        fx->env.wait->onStep = [&](int step) {
            // Unloads the screen from inside its own tick, in the second of the five pauses.
            if (step == 2)
                map->Unload();
        };
        map->Timer1->Fire();
        QCOMPARE(fx->env.wait->steps, 2);  // the wait ends with the screen
        // The screen may still exist, as its deletion is deferred. The rest of the tick must not
        // have run: no piece, no change of BlinkState and no timer left running.
        if (map) {
            QVERIFY(map->Img_Disp->isHidden());
            QCOMPARE(map->BlinkState, qint16(0));
            QVERIFY(!map->Timer1->isActive());
        }
        QVERIFY(!NavigationFixture::Shown("frmFinish"));
        NavigationFixture::DeleteUnloaded();
        QVERIFY(!map);
    }

    void closingFromOutsideIsRefused()
    {
        open(3, Before);
        map->close();
        // close() is what the window system would ask for, and the screen turns it down. Unload(),
        // used in the test above, is the way that does close it.
        QVERIFY(map && map->isVisible() && !map->IsUnloading());
    }
};

QTEST_MAIN(TestMap)
#include "tst_map.moc"
