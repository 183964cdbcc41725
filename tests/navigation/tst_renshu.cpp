// The practice screen: the kinds on two pages in the guardian's order.
#include "study/Kinds.h"
#include "core/Module1.h"
#include "navigation/frmRenshu.h"
#include "tests/navigation/NavigationFixture.h"

#include <QLabel>
#include <QPointer>

// Checks the practice screen, which spreads 25 kinds over two pages of up to 13 rows and starts
// the kind whose row is pressed. Each row number n leads through App().KindOrder[n] to a kind, and
// that one lookup decides the title, whether the row can be pressed and what CurrentKind becomes.
// The tests fill the order first, then open the screen, turn pages with its buttons and compare
// the rows with the order. Leaving the screen is checked through the next screen shown and the
// deferred deletion of the old one.
class TestRenshu : public QObject {
    Q_OBJECT

    std::unique_ptr<NavigationFixture> fx;
    // Becomes null when the screen is deleted, which the tests of leaving it rely on.
    QPointer<frmRenshu> screen;

    void open()
    {
        screen = new frmRenshu();
        screen->show();
    }
    // Rows 0..count-1 read n = first, first + 1, … with the title of the kind at n.
    void checkRows(int first, int count)
    {
        // Goes through all 13 rows so that the unused ones are checked as hidden too. A failing
        // QCOMPARE returns from this helper alone, and the calling test goes on.
        for (int i = 0; i < 13; ++i) {
            const bool shown = i < count;
            QCOMPARE(screen->lblMondai[i]->isVisible(), shown);
            QCOMPARE(screen->cmdMondai[i]->isVisible(), shown);
            if (!shown)
                continue;
            const int n = first + i;
            QCOMPARE(screen->lblMondai[i]->text(), QString::number(n));
            QCOMPARE(screen->cmdMondai[i]->text(), KindTitle(App().KindOrder[n].Kind));
        }
    }

private slots:
    void init()
    {
        // The fixture comes first, and the tests then build on the values written below.
        fx = std::make_unique<NavigationFixture>();
        // The guardian's order begins 3, 1, 2; the rest as shipped.
        const int order[3] = {3, 1, 2};
        // Rows 1, 2 and 3 hold kinds 3, 1 and 2, so a screen that confused the row number with the
        // kind would fail; from 4 on the two are equal.
        for (int n = 1; n <= 25; ++n)
            App().KindOrder[n].Kind = qint16(n <= 3 ? order[n - 1] : n);
        App().CurrentMode = StudyMode::Practice;
        App().CurrentLimitTime = 20;
        App().CurrentPassMark = 60;
    }
    void cleanup() { fx.reset(); }

    void firstPageInTheGuardiansOrder()
    {
        open();
        QVERIFY(!(screen->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(screen->PracticePage, qint16(1));
        checkRows(1, 13);
        QCOMPARE(screen->cmdMondai[0]->text(), KindTitle(3));
        QVERIFY(screen->cmdNext->isVisible() && screen->cmdNext->isEnabled());
        QVERIFY(!screen->cmdPrev->isVisible() && !screen->cmdPrev->isEnabled());
    }

    void rowStartsPracticeOfItsKind_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::newRow("row 1 holds kind 3") << 1 << 0 << 3;
        QTest::newRow("row 2 holds kind 1") << 1 << 1 << 1;
        // Page 2 begins at 14, so the row with index 11 is 14 + 11 = 25, the last kind.
        QTest::newRow("page 2, row 25") << 2 << 11 << 25;
    }
    void rowStartsPracticeOfItsKind()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(int, kind);
        open();
        if (page == 2)
            Click(screen->cmdNext);
        Click(screen->cmdMondai[row]);
        QCOMPARE(App().CurrentKind, qint16(kind));
        QCOMPARE(App().CurrentMode, StudyMode::Practice);
        QVERIFY(NavigationFixture::Shown("frmMondai1"));
        QVERIFY(!screen || screen->IsUnloading());
    }

    void pagesAlternate()
    {
        open();
        // Kept from page 1, because the button for going back must later stand in the very same
        // place.
        const QRect buttonPlace = screen->cmdNext->geometry();
        Click(screen->cmdNext);
        QCOMPARE(screen->PracticePage, qint16(2));
        // 25 kinds less the 13 of page 1 leave 12, numbered 14 to 25, and the thirteenth row is
        // hidden.
        checkRows(14, 12);
        QVERIFY(!screen->cmdNext->isVisible());
        QVERIFY(screen->cmdPrev->isVisible() && screen->cmdPrev->isEnabled());
        QCOMPARE(screen->cmdPrev->geometry(), buttonPlace);
        Click(screen->cmdPrev);
        QCOMPARE(screen->PracticePage, qint16(1));
        checkRows(1, 13);
        QVERIFY(screen->cmdNext->isVisible() && screen->cmdNext->isEnabled());
        QVERIFY(!screen->cmdPrev->isVisible());
    }

    // Kinds run from 1 to 25, so 0 and 26 lie just outside either end, and -1 covers a negative
    // entry.
    void entryNamingNoKindCannotStart_data()
    {
        QTest::addColumn<int>("badKind");
        QTest::newRow("0") << 0;
        QTest::newRow("26") << 26;
        QTest::newRow("-1") << -1;
    }
    void entryNamingNoKindCannotStart()
    {
        QFETCH(int, badKind);
        // Entry 14 is the first row of page 2, so the bad entry shows up at index 0 after turning
        // the page.
        App().KindOrder[14].Kind = qint16(badKind);
        open();
        Click(screen->cmdNext);
        QCOMPARE(screen->cmdMondai[0]->text(), QString());
        QVERIFY(screen->cmdMondai[0]->isVisible());
        QVERIFY(!screen->cmdMondai[0]->isEnabled());
        QVERIFY(screen->cmdMondai[1]->isEnabled());
        // Qt gives a disabled button no clicks, so this press must open nothing and leave the
        // screen standing.
        QTest::mouseClick(screen->cmdMondai[0], Qt::LeftButton);
        QVERIFY(!NavigationFixture::Shown("frmMondai1"));
        QVERIFY(screen && screen->isVisible());
        Click(screen->cmdPrev);  // the row is enabled again for the kind on page 1
        QVERIFY(screen->cmdMondai[0]->isEnabled());
    }

    void backToTheMenu_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("もどる") << true;
        QTest::newRow("window closed") << false;
    }
    void backToTheMenu()
    {
        QFETCH(bool, byButton);
        open();
        if (byButton)
            Click(screen->cmdCancel);
        else
            screen->close();
        QVERIFY(NavigationFixture::Shown("frmMenu"));
        NavigationFixture::DeleteUnloaded();
        QVERIFY(!screen);
    }
};

QTEST_MAIN(TestRenshu)
#include "tst_renshu.moc"
