// The lap-finished screen: the cheer, the 33 spots with the softly changing
// background, three ticks and back to the menu, and a close during its waits.
#include "core/FormTimer.h"
#include "core/Layout.h"
#include "navigation/frmFinish.h"
#include "tests/navigation/NavigationFixture.h"

#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two.
double Luminance(const QColor &c)
{
    // Turns an sRGB channel of 0 to 255 into linear light of 0 to 1: a straight line near black, a
    // power curve above it. 128 becomes about 0.216, not 0.5.
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // Taking max and min makes the order of the two colours irrelevant. Black and white give 1.05
    // / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// Drives frmFinish without real time passing: Timer1->Fire() runs a tick at once, and the
// environment's wait counts the pauses, moves the test clock by 150 ms for each and calls onStep.
// Since a tick returns after its pauses are over, onStep is where a test sees the screen in the
// middle of a tick, or closes it there. The step count runs on from tick to tick.
class TestFinish : public QObject {
    Q_OBJECT

    std::unique_ptr<NavigationFixture> fx;
    // Becomes null when the screen is deleted, which is how the tests tell an unloaded screen from
    // one that is really gone.
    QPointer<frmFinish> screen;

    // The screen has no parent. If a test leaves it open, the fixture's destructor deletes it with
    // the other top-level widgets.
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
    // Runs before each test and each data row. The fixture comes first because it sets up the
    // environment in which the name is then stored. The name is padded with blanks, and the cheer
    // is expected to keep them.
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
        // Loaded but never shown here: this hidden label holds the picture that the last spot
        // gets.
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
        open();
        QList<int> filledAtStep;
        // Notes how many spots are filled at each pause. One spot is filled before each pause, so
        // the list should read 1, 2, up to 33.
        fx->env.wait->onStep = [&](int) { filledAtStep.append(Filled()); };
        screen->Timer1->Fire();
        QCOMPARE(screen->lblName->text(), QStringLiteral("ゆき        \n\nやった\n\nぜんもん"));
        QCOMPARE(fx->env.wait->steps, 33);
        QCOMPARE(fx->env.clock->elapsedMs, qint64(33 * 150));
        for (int i = 0; i < 33; ++i)
            QCOMPARE(filledAtStep[i], i + 1);
        // Equal cache keys mean that the spot shares the very pixmap of Img_Usa.
        QCOMPARE(screen->Img_Pic[32]->pixmap().cacheKey(), screen->Img_Usa->pixmap().cacheKey());
        QCOMPARE(screen->FinishTicks, qint16(1));
        QVERIFY(screen->isVisible());
    }

    void backgroundColoursAreSoftAndReadable_data()
    {
        QTest::addColumn<QColor>("colour");
        for (const QColor &colour : frmFinish::CheerColours())
            QTest::newRow(qPrintable(colour.name())) << colour;
    }
    void backgroundColoursAreSoftAndReadable()
    {
        QFETCH(QColor, colour);
        open();
        const QColor text = screen->lblName->palette().color(QPalette::WindowText);
        QVERIFY2(ContrastRatio(colour, text) >= 4.5, qPrintable(QString::number(ContrastRatio(colour, text))));
        // hsvHueF() is -1 for greys, which have no hue. That makes hue -360 here, and the hue >= 0
        // test below keeps greys from counting as red.
        const double hue = colour.hsvHueF() * 360;
        // Red lies on both sides of 0 degrees, hence the two ranges. A pale red is still allowed,
        // as the check below also asks for a saturation above 0.6.
        const bool nearRed = hue >= 0 && (hue <= 20 || hue >= 340);
        QVERIFY2(!(nearRed && colour.hsvSaturationF() > 0.6), "a saturated red");
    }

    void backgroundChangesAtMostOnceASecond()
    {
        open();
        QList<QPair<qint64, QColor>> changes;  // when each new background was set, and to what
        // Starts as the opening colour, so the first change is measured too: with last at 0, it
        // may not come before 1000 ms.
        QColor shown = Background();
        fx->env.wait->onStep = [&](int) {
            if (Background() != shown) {
                shown = Background();
                changes.append({fx->env.clock->elapsedMs - 150, shown});  // set just before this pause
            }
        };
        for (int tick = 0; tick < 3; ++tick)
            screen->Timer1->Fire();
        // Three ticks last 14850 ms and changes fall on multiples of 150 ms, so the shortest
        // allowed gap is 1050 ms and at most 14 changes fit. Without a lower limit, a background
        // that never changed would pass the loop below.
        QVERIFY2(changes.size() >= 10, "the celebration keeps changing colours");
        qint64 last = 0;
        for (const auto &[at, colour] : changes) {
            QVERIFY2(at - last >= 1000, qPrintable(QStringLiteral("changed at %1 ms after %2 ms").arg(at).arg(last)));
            QVERIFY(std::find(frmFinish::CheerColours().begin(), frmFinish::CheerColours().end(), colour) !=
                    frmFinish::CheerColours().end());
            last = at;
        }
    }

    void backToTheMenuAfterThreeTicks()
    {
        open();
        for (int tick = 1; tick <= 3; ++tick) {
            QVERIFY(!NavigationFixture::Shown("frmMenu"));
            screen->Timer1->Fire();
            QCOMPARE(fx->env.wait->steps, 33 * tick);
        }
        QCOMPARE(fx->env.clock->elapsedMs, qint64(3 * 33 * 150));  // about 15 s
        QVERIFY(NavigationFixture::Shown("frmMenu"));
        // Deletion is deferred, so right after the third tick the screen may still exist, but then
        // it must be unloading. DeleteUnloaded carries the deletion out.
        QVERIFY(!screen || screen->IsUnloading());
        NavigationFixture::DeleteUnloaded();
        QVERIFY(!screen);
    }

    void closedDuringAWait()
    {
        open();
        fx->env.wait->onStep = [&](int step) {
            // Step 40 is the seventh pause of the second tick, as the first tick used 33.
            if (step == 40)
                screen->Unload();
        };
        screen->Timer1->Fire();
        screen->Timer1->Fire();
        QCOMPARE(fx->env.wait->steps, 40);  // the second tick stops with the screen
        // The interrupted tick is not counted: FinishTicks stays at the 1 left by the first.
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
