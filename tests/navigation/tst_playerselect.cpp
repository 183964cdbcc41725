// The player selection: names as stored, the test and the practice ways, and back.
#include "core/Layout.h"
#include "navigation/frmMenu.h"
#include "navigation/frmPlayerSelect.h"
#include "tests/navigation/NavigationFixture.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>

// Checks the screen where a child picks a name and goes on to the test, the practice or back to
// the menu. Each test starts from three stored players and known settings in App(), opens the
// screen, presses its controls and then reads App() and which screen is shown next. The choice
// travels through the Current fields of App(), so these are compared as closely as the screen
// change. State has to be set before open(), and a screen left behind is deleted later, not at
// once.
class TestPlayerSelect : public QObject {
    Q_OBJECT

    std::unique_ptr<NavigationFixture> fx;
    // Turns null by itself when the screen is deleted, so a test can look at it after the screen
    // has gone.
    QPointer<frmPlayerSelect> screen;

    void open()
    {
        screen = new frmPlayerSelect();
        screen->show();
    }

private slots:
    void init()
    {
        fx = std::make_unique<NavigationFixture>();
        AppState &app = App();
        app.PlayerCount = 3;
        const char *names[3] = {"ゆき", "たろう", "はなこ"};
        // Players are numbered from 1 and the array of names from 0.
        for (int i = 1; i <= 3; ++i) {
            const QString name = QString::fromUtf8(names[i - 1]);
            // Each kana counts as two towards a width of 12: ゆき gets 12 - 4 = 8 spaces and たろう
            // gets 12 - 6 = 6.
            app.Players[i].Name = name + QString(12 - 2 * name.size(), QLatin1Char(' '));  // as stored
            app.Players[i].Position = qint16(i * 3 + 1);
        }
        app.PassMark = 80;
        app.LimitTime = 15;
        // Starts as true so that the tests can tell a choice that clears it from a refused press
        // that leaves it alone.
        app.ReviewMode = true;
    }
    void cleanup() { fx.reset(); }

    void namesAsStoredForThePlayersThereAre()
    {
        open();
        QCOMPARE(screen->windowTitle(), QStringLiteral("もれぽ１"));
        for (int i = 0; i < 5; ++i) {
            // Five buttons exist for three players, so the last two must stay out of sight.
            QCOMPARE(screen->optPlayer[i]->isVisible(), i < 3);
            QVERIFY(!screen->optPlayer[i]->isChecked());
        }
        QCOMPARE(screen->optPlayer[1]->text(), App().Players[2].Name);
        QVERIFY(screen->optPlayer[1]->text().endsWith(QStringLiteral("      ")));  // padding kept
        QCOMPARE(screen->lblSelect->text(), QStringLiteral("べんきょうするひとをえらんでください。"));
        // A sizable window that cannot shrink over its controls.
        QCOMPARE(screen->minimumSize(), QSize(648, 488));
        QVERIFY(screen->maximumWidth() > 648);
        QVERIFY(screen->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(screen->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void noNameChosen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("しけん") << QStringLiteral("cmdShiken");
        QTest::newRow("れんしゅう") << QStringLiteral("cmdRenshu");
    }
    void noNameChosen()
    {
        QFETCH(QString, button);
        open();
        // The button is looked up by its object name, which lets one body serve both rows.
        Click(screen->findChild<QPushButton *>(button));
        QCOMPARE(fx->env.messages->calls.size(), 1);
        QCOMPARE(fx->env.messages->calls[0].text, QStringLiteral("べんきょうするひとをえらんでください。"));
        QCOMPARE(fx->env.messages->calls[0].title, QStringLiteral("もれぽ１"));
        QVERIFY(screen->isVisible() && !screen->IsUnloading());
        // A refused press leaves no trace: no player, no mode, and the review flag still as init()
        // set it.
        QCOMPARE(App().CurrentPlayer, qint16(0));
        QCOMPARE(App().CurrentMode, StudyMode::Unknown);
        QCOMPARE(App().ReviewMode, true);
    }

    // The option counts from 0, as the buttons do, while the player it selects counts from 1.
    // QTest turns the plain literals into QString for the string columns.
    void nameChosen_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("press");
        QTest::addColumn<StudyMode>("mode");
        QTest::addColumn<MapVisit>("phase");
        QTest::addColumn<QString>("next");
        const StudyMode test = StudyMode::Test, practice = StudyMode::Practice;
        const MapVisit before = MapVisit::BeforeTest, none = MapVisit::None;
        QTest::newRow("test, first name") << 0 << "cmdShiken" << test << before << "frmMap";
        QTest::newRow("test, third name") << 2 << "cmdShiken" << test << before << "frmMap";
        QTest::newRow("practice") << 1 << "cmdRenshu" << practice << none << "frmRenshu";
        QTest::newRow("Esc is practice") << 1 << "Esc" << practice << none << "frmRenshu";
    }
    void nameChosen()
    {
        QFETCH(int, option);
        QFETCH(QString, press);
        QFETCH(StudyMode, mode);
        QFETCH(MapVisit, phase);
        QFETCH(QString, next);
        App().KindOrder[option + 1].Kind = 20;  // a test never asks the order
        open();
        Click(screen->optPlayer[option]);
        if (press == QLatin1String("Esc"))
            QTest::keyClick(screen->optPlayer[option], Qt::Key_Escape);
        else
            Click(screen->findChild<QPushButton *>(press));
        const AppState &app = App();
        QVERIFY(fx->env.messages->calls.isEmpty());
        QCOMPARE(app.CurrentPlayer, qint16(option + 1));
        QCOMPARE(app.CurrentName, app.Players[option + 1].Name);
        // The kind follows the last position reached: the first player stands at 4 and gets 5, the
        // third at 10 and gets 11. The 20 put into the order above must not turn up here.
        QCOMPARE(app.CurrentKind, qint16(app.Players[option + 1].Position + 1));
        QCOMPARE(app.ReviewMode, false);
        QCOMPARE(app.CurrentMode, mode);
        QCOMPARE(app.MapPhase, phase);
        QCOMPARE(app.CurrentPassMark, qint16(80));
        QCOMPARE(app.CurrentLimitTime, qint16(15));
        QVERIFY(NavigationFixture::Shown(qPrintable(next)));
        // The old screen may already be deleted or still be waiting for it; both count as left.
        QVERIFY(!screen || screen->IsUnloading());
    }

    void menuStudyOpensIt()
    {
        auto *menu = new frmMenu();
        menu->show();
        Click(menu->cmdStudy);
        QVERIFY(NavigationFixture::Shown("frmPlayerSelect"));
        // Reading the menu after the click relies on its deletion being deferred.
        QVERIFY(menu->IsUnloading());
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
        // Delivers the pending deletion, without which the pointer would still be set.
        NavigationFixture::DeleteUnloaded();
        QVERIFY(!screen);
    }

    void aDoubleClickOnBackDoesNotEndTheProgram()
    {
        // もどる and the menu's おわり lie under the same place of the window.
        QApplication::setDoubleClickInterval(400);
        open();
        // Well beyond the 400 ms interval, so the click on もどる stands as a click of its own.
        fx->env.clock->advance(2000);  // the child has looked at the names a while
        const QPoint place(Px(8520), Px(5640));  // on もどる, and on おわり of the menu
        const QPoint pointer = screen->mapToGlobal(place);
        // mouseClick() takes a position relative to the button, so the shared point of the window
        // is mapped into it.
        QTest::mouseClick(screen->cmdCancel, Qt::LeftButton, {}, screen->cmdCancel->mapFrom(screen, place));
        auto *menu = qobject_cast<frmMenu *>(NavigationFixture::Shown("frmMenu"));
        QVERIFY(menu);
        // The test means something only if the menu opens exactly where the old screen stood, with
        // おわり under the resting pointer.
        QCOMPARE(menu->mapToGlobal(place), pointer);
        fx->env.clock->advance(150);  // the second click of the double click, the pointer still
        QTest::mouseClick(menu->cmdEnd, Qt::LeftButton, {}, menu->cmdEnd->mapFrom(menu, place));
        QVERIFY(!App().ProgramEnding);
        QVERIFY(menu->isVisible());
        // A quick click elsewhere on the new screen acts.
        fx->env.clock->advance(50);
        // Now 200 ms after the first click and still inside the interval, so it is the different
        // place, not the time, that lets this click through.
        Click(menu->cmdEnd);
        QVERIFY(App().ProgramEnding);
    }
};

QTEST_MAIN(TestPlayerSelect)
#include "tst_playerselect.moc"
