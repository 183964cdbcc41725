// The lap-finished screen: the cheer, the 33 spots with the flashing
// background, three ticks and back to the menu, and a close during its waits.
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "core/SeededRandom.h"
#include "navigation/frmFinish.h"
#include "tests/navigation/NavigationFixture.h"

#include <QLabel>
#include <QPointer>

class TestFinish : public QObject {
    Q_OBJECT

    std::unique_ptr<NavigationFixture> fx;
    QPointer<frmFinish> screen;

    void open()
    {
        screen = new frmFinish();
        screen->show();
    }
    QColor Background() const { return screen->palette().color(QPalette::Window); }
    int Filled() const
    {
        int n = 0;
        for (QLabel *spot : screen->Img_Pic)
            n += spot->pixmap().isNull() ? 0 : 1;
        return n;
    }

private slots:
    void init()
    {
        fx = std::make_unique<NavigationFixture>();
        App().CurrentName = QStringLiteral("ゆき        ");
    }
    void cleanup() { fx.reset(); }

    void loads()
    {
        open();
        QCOMPARE(Background(), QColor(0, 128, 255));
        QCOMPARE(screen->FinishTicks, qint16(0));
        QVERIFY(screen->Timer1->isActive());
        QCOMPARE(screen->Timer1->interval(), 100);
        QCOMPARE(screen->lblName->geometry(), TwipRect(1200, 240, 7215, 3015));
        QVERIFY(!screen->Img_Usa->pixmap().isNull() && screen->Img_Usa->isHidden());
        QCOMPARE(Filled(), 0);
        QVERIFY(!(screen->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void spotsPlaces_data()
    {
        QTest::addColumn<int>("spot");
        QTest::addColumn<QPoint>("twips");
        QTest::newRow("0") << 0 << QPoint(1200, 3600);
        QTest::newRow("8") << 8 << QPoint(720, 3600);
        QTest::newRow("21") << 21 << QPoint(7440, 4920);
        QTest::newRow("32") << 32 << QPoint(8640, 5760);
    }
    void spotsPlaces()
    {
        QFETCH(int, spot);
        QFETCH(QPoint, twips);
        open();
        QCOMPARE(screen->Img_Pic[spot]->geometry(), TwipRect(twips.x(), twips.y(), 480, 480));
    }

    void firstTickFillsTheSpotsInOrder()
    {
        // Spot i's colour: red i/64 (exact in binary), green 0.5, blue 0.999.
        for (int i = 0; i < 33; ++i)
            fx->env.random->values << i / 64.0 << 0.5 << 0.999;
        open();
        QList<int> filledAtStep;
        QList<QColor> colourAtStep;
        fx->env.wait->onStep = [&](int) {
            filledAtStep.append(Filled());
            colourAtStep.append(Background());
        };
        screen->Timer1->Fire();
        QCOMPARE(screen->lblName->text(), QStringLiteral("ゆき        \n\nやった\n\nぜんもん"));
        QCOMPARE(fx->env.wait->steps, 33);
        QCOMPARE(fx->env.clock->elapsedMs, qint64(33 * 150));
        for (int i = 0; i < 33; ++i) {
            QCOMPARE(filledAtStep[i], i + 1);
            QCOMPARE(colourAtStep[i], QColor(qRound(255.0 * i / 64), 128, 255));
        }
        QCOMPARE(screen->Img_Pic[32]->pixmap().cacheKey(), screen->Img_Usa->pixmap().cacheKey());
        QCOMPARE(screen->FinishTicks, qint16(1));
        QVERIFY(screen->isVisible());
    }

    void backToTheMenuAfterThreeTicks()
    {
        Services::install(std::make_unique<SeededRandom>(1));  // 99 background colours, any will do
        open();
        for (int tick = 1; tick <= 3; ++tick) {
            QVERIFY(!NavigationFixture::Shown("frmMenu"));
            screen->Timer1->Fire();
            QCOMPARE(fx->env.wait->steps, 33 * tick);
        }
        QCOMPARE(fx->env.clock->elapsedMs, qint64(3 * 33 * 150));  // about 15 s
        QVERIFY(NavigationFixture::Shown("frmMenu"));
        QVERIFY(!screen || screen->IsUnloading());
        NavigationFixture::DeleteUnloaded();
        QVERIFY(!screen);
    }

    void closedDuringAWait()
    {
        Services::install(std::make_unique<SeededRandom>(1));
        open();
        fx->env.wait->onStep = [&](int step) {
            if (step == 40)
                screen->Unload();
        };
        screen->Timer1->Fire();
        screen->Timer1->Fire();
        QCOMPARE(fx->env.wait->steps, 40);  // the second tick stops with the screen
        if (screen)
            QCOMPARE(screen->FinishTicks, qint16(1));
        screen->Timer1->Fire();  // a tick after the close finds nothing to do
        QCOMPARE(fx->env.wait->steps, 40);
        QVERIFY(!NavigationFixture::Shown("frmMenu"));
        NavigationFixture::DeleteUnloaded();
        QVERIFY(!screen);
    }
};

QTEST_MAIN(TestFinish)
#include "tst_finish.moc"
