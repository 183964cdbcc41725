// The marking screen: one problem a second, faces and score, the pass/fail
// messages, when the history is stored and which screen comes next.
#include "study/StudySet.h"
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/FormTimer.h"
#include "core/Grid.h"
#include "records/frmSaiten1.h"
#include "tests/common/FullDisk.h"
#include "tests/common/ShownWhole.h"
#include "tests/common/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// Ten problems of kind 1 whose right answer is the problem's number; the
// problems listed in `wrong` were answered 0, those after `answered` not at all.
void FillSet(int answered, QList<int> wrong = {}, int kind = 1)
{
    // Call this after MarkingFixture has begun the set. Answers beyond `answered` are left as they
    // were, so a set filled twice would keep its older ones.
    for (int n = 1; n <= 10; ++n) {
        CurrentSet().problem(n).kind = kind;
        CurrentSet().problem(n).question = QStringLiteral("もんだい%1").arg(n);
        CurrentSet().problem(n).correct(1) = QString::number(n);
        if (n <= answered)
            CurrentSet().given(n).part(1) = wrong.contains(n) ? QStringLiteral("0") : QString::number(n);
    }
    // The screen takes from this how many problems to mark: with 6, the seventh second gives the
    // result instead of a mark.
    CurrentSet().setAnswered(answered);
}

// Gives the object name of the first visible window that has one, or an empty string if there is
// none. Qt promises no order for its top-level widgets, so the answer is clear just while a single
// named screen is showing.
QString VisibleScreen()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty())
            return w->objectName();
    return QString();
}

// Puts one player with a begun set into the application's shared state, then drives the marking
// screen by hand. The environment is a member, so it exists before the constructor body fills that
// state, and it outlives the destructor body, which deletes the screens while it is still there.
struct MarkingFixture {
    MarkingFixture(StudyMode mode = StudyMode::Test, int passMark = 60)
    {
        AppState &app = App();
        app.PlayerCount = 1;
        app.CurrentPlayer = 1;
        app.Players[1].Name = QStringLiteral("ゆき");
        app.CurrentKind = 1;
        app.CurrentMode = mode;
        app.CurrentPassMark = qint16(passMark);
        app.CurrentLimitTime = 20;
        CurrentSet().begin(1, mode, passMark);
        // 125 seconds is 2 minutes and 5 seconds, the two figures the loading test reads.
        CurrentSet().setElapsedSeconds(125);
    }
    ~MarkingFixture()
    {
        // Deferred deletes wait for an event loop or for a call like this one. Running them first
        // means that the list taken on the next line holds just the widgets still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(QApplication::topLevelWidgets());
    }
    // The guarded member turns null once the screen is deleted, but the plain pointer returned
    // does not. After a step that may lead to the next screen, ask the member.
    frmSaiten1 *open()
    {
        screen = new frmSaiten1();
        screen->show();
        return screen;
    }
    // Presses the button and lets `ticks` seconds pass.
    void mark(int ticks)
    {
        // The seconds are fired directly, so no test waits for real time. The result may close or
        // delete the screen in the middle of the loop, hence the check before every tick.
        QTest::mouseClick(screen->cmdSaiten, Qt::LeftButton);
        for (int i = 0; i < ticks && screen && !screen->IsUnloading(); ++i)
            screen->Timer1->Fire();
    }
    TestEnvironment env;
    QPointer<frmSaiten1> screen;
};

}  // namespace

class TestSaiten : public QObject {
    Q_OBJECT

private slots:
    void loadShowsTheSetAndTheTimeTaken()
    {
        MarkingFixture f;
        FillSet(10);
        frmSaiten1 *s = f.open();
        // The 125 seconds of the fixture, split into minutes and seconds.
        QCOMPARE(s->lbljissekimm->text(), QStringLiteral("2"));
        QCOMPARE(s->Label5->text(), QStringLiteral("ふん"));
        QCOMPARE(s->lbljissekiss->text(), QStringLiteral("5"));
        QCOMPARE(s->msgSaiten->CellText(0, 1), QStringLiteral("もんだい"));
        QCOMPARE(s->msgSaiten->CellText(0, 4), QStringLiteral("○×"));
        // Row 0 holds the headers, so a problem's row has the same number as the problem.
        QCOMPARE(s->msgSaiten->CellText(10, 0), QStringLiteral("10"));
        QCOMPARE(s->msgSaiten->CellText(3, 1), QStringLiteral(" もんだい3"));
        QVERIFY(s->cmdSaiten->isVisible() && s->cmdSaiten->isEnabled());
        // Marking waits for the button; the timer must not run before it is pressed.
        QVERIFY(!s->Timer1->isActive());
        // The customised frame offers no close and no minimise button.
        QVERIFY(s->windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(!(s->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)));
    }

    // The longest runs of numbers and the longest story, marked: nothing cut,
    // the headers broken between their words.
    void everyTextIsShownWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::newRow("kind 17") << 17 << QStringLiteral("20 から １つずつ 14 までじゅんばんにならべましょう")
                                 << QStringLiteral("20 19 18 17 16 15 14");
        QTest::newRow("kind 25") << 25 << QStringLiteral("94 から １つずつ 100 までじゅんばんにならべましょう")
                                 << QStringLiteral("94 95 96 97 98 99 100");
        QTest::newRow("kind 22") << 22
                                 << QStringLiteral("バナナ を 5ほん もっていました。5ほんもらい、そのなかから8ぽんひとに"
                                                   "あげるとぜんぶでなんぼんになりますか？")
                                 << QStringLiteral("15-5+6=16");
    }
    void everyTextIsShownWhole()
    {
        QFETCH(int, kind);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        MarkingFixture f;
        FillSet(10, {}, kind);
        // Replaces the short texts of FillSet in all ten rows. Giving the right answer as the
        // child's own puts the long text into both answer columns at once.
        for (int n = 1; n <= 10; ++n) {
            CurrentSet().problem(n).question = question;
            CurrentSet().problem(n).correct(1) = answer;
            CurrentSet().given(n).part(1) = answer;
        }
        frmSaiten1 *s = f.open();
        f.mark(10);
        // Shows that marking got as far as the last row, since the measuring below means little on
        // a grid still half empty.
        QCOMPARE(s->msgSaiten->CellText(10, 3), answer);
        QVERIFY2(CutTexts(s->msgSaiten).isEmpty(), qPrintable(CutTexts(s->msgSaiten).join(QLatin1Char('\n'))));
        for (int c = 0; c < 5; ++c)
            QVERIFY2(BreaksBetweenWords(s->msgSaiten, 0, c), qPrintable(LinesOf(s->msgSaiten, 0, c).join('|')));
    }

    // A set whose texts fit keeps the grid as it was designed.
    void shortTextsKeepTheDesignedGrid()
    {
        MarkingFixture f;
        FillSet(10);
        frmSaiten1 *s = f.open();
        const int w = s->msgSaiten->WidthTwips();
        // Widths are designed in twips, 15 to a pixel, and cut down twice: first to whole twips,
        // then to whole pixels. A grid of 5010 twips gives 951.9, then 951, then 63 pixels.
        QCOMPARE(s->msgSaiten->columnWidth(2), int(w * 0.19) / 15);
        // Eleven equal rows: the header and the ten problems.
        QCOMPARE(s->msgSaiten->rowHeight(1), s->msgSaiten->HeightTwips() / 11 / 15);
        QVERIFY2(CutTexts(s->msgSaiten).isEmpty(), qPrintable(CutTexts(s->msgSaiten).join(QLatin1Char('\n'))));
    }

    void timeOutAfterSixAnsweredMarksSix()
    {
        MarkingFixture f;
        FillSet(6);
        frmSaiten1 *s = f.open();
        // Exactly the answered problems are marked, which stops one tick short of the result, so
        // the state between the two can be examined.
        f.mark(6);
        QVERIFY(!s->cmdSaiten->isVisible());
        QCOMPARE(s->msgSaiten->CellText(6, 4), QStringLiteral("○"));
        QCOMPARE(s->msgSaiten->CellText(7, 1), QStringLiteral(" もんだい7"));
        // A problem without an answer shows its question but neither the right answer nor a mark,
        // so the review can still ask it.
        QCOMPARE(s->msgSaiten->CellText(7, 2), QString());
        QCOMPARE(s->msgSaiten->CellText(7, 4), QString());
        QCOMPARE(s->lbltensu->text(), QStringLiteral("60"));
        // The score already stands at 60, yet no message may appear until the next second.
        QVERIFY(f.env.messages->calls.isEmpty());
        f.mark(1);  // the seventh second gives the result
        // 60 against a pass mark of 60 is a pass with problems left over: the congratulation comes
        // first, then the call to review.
        QCOMPARE(f.env.messages->calls.size(), 2);
        QCOMPARE(CurrentSet().correct(), int(6));
        QCOMPARE(App().ReviewMode, true);
        // The review re-asks the problems never answered, from problem 7 on.
        QCOMPARE(VisibleScreen(), QStringLiteral("frmMondai1"));
        QCOMPARE(CurrentSet().current(), int(7));
    }

    void resultDecidesTheMessagesTheHistoryAndTheNextScreen_data()
    {
        QTest::addColumn<StudyMode>("mode");
        QTest::addColumn<int>("passMark");
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("stored");  // 1 stored as passed, 0 as not passed, -2: nothing stored now
        QTest::addColumn<QString>("next");
        const QString pass = QStringLiteral("おめでとう！　ごうかくです。");
        const QString review = QStringLiteral("さあ、ふくしゅうをしましょう。");
        // Five wrong of ten gives 50, below 60. A failed test is stored at once, although the
        // review still follows.
        QTest::newRow("failed test") << StudyMode::Test << 60 << QList<int>{1, 2, 3, 4, 5} << "hugokaku.wav"
                                     << QStringList{"60てんよりわるいので、ふごうかくです。"} << 0 << "frmMondai1";
        // Nine right is a good score but still fails, since the pass mark of the set decides.
        QTest::newRow("90 against 100") << StudyMode::Test << 100 << QList<int>{4} << "hugokaku.wav"
                                        << QStringList{"100てんよりわるいので、ふごうかくです。"} << 0 << "frmMondai1";
        // Four wrong gives exactly 60, and reaching the mark is enough to pass. Unlike a failed
        // test, this set has not been stored when the review opens.
        QTest::newRow("just the pass mark") << StudyMode::Test << 60 << QList<int>{2, 4, 6, 8} << "goukaku.wav"
                                            << QStringList{pass, review} << -2 << "frmMondai1";
        // With nothing to review the set is stored straight away, and the mode decides the next
        // screen: the map after a test, the menu after practice.
        QTest::newRow("all right, test") << StudyMode::Test << 60 << QList<int>{} << "goukaku.wav"
                                         << QStringList{"やった！　ぜんもんせいかいだ！"} << 1 << "frmMap";
        QTest::newRow("all right, practice") << StudyMode::Practice << 60 << QList<int>{} << "goukaku.wav"
                                             << QStringList{"やった！　ぜんもんせいかいだ！"} << 1 << "frmMenu";
    }
    void resultDecidesTheMessagesTheHistoryAndTheNextScreen()
    {
        QFETCH(StudyMode, mode);
        QFETCH(int, passMark);
        QFETCH(QList<int>, wrong);
        QFETCH(QString, sound);
        QFETCH(QStringList, messages);
        QFETCH(int, stored);
        QFETCH(QString, next);
        MarkingFixture f(mode, passMark);
        FillSet(10, wrong);
        f.open();
        QStringList soundsBeforeTheBox;
        // Copies the sounds played up to the first message. Later messages find the list filled
        // and leave it alone, so a sound played after the first box can't pass for an earlier one.
        f.env.messages->onShow = [&](const MessageCall &) {
            if (soundsBeforeTheBox.isEmpty())
                soundsBeforeTheBox = f.env.sound->fileNames();
        };
        // Ten seconds for the marks and one more for the result.
        f.mark(11);

        QCOMPARE(soundsBeforeTheBox.last(), sound);  // plays while the first box is open
        QStringList shown;
        for (const MessageCall &call : f.env.messages->calls)
            shown << call.text;
        QCOMPARE(shown, messages);
        // Reads the stored history back instead of trusting the state in memory.
        const QList<HistoryRecord> history = ReadHistory(1);
        if (stored == -2) {
            QVERIFY(history.isEmpty());
        } else {
            QCOMPARE(history.size(), 1);
            QCOMPARE(history[0].Passed, stored == 1);
            QCOMPARE(history[0].Correct, qint16(10 - wrong.size()));
            QCOMPARE(history[0].Mode, mode);
        }
        QCOMPARE(VisibleScreen(), next);
        // The old screen may be deleted already or just be on its way out; both count as having
        // left.
        QVERIFY(!f.screen || f.screen->IsUnloading());
        if (next == QLatin1String("frmMap"))
            QCOMPARE(App().MapPhase, MapVisit::AfterTest);
        if (next == QLatin1String("frmMondai1"))
            QCOMPARE(App().ReviewMode, true);
    }

    // A full disk: the guardian reads what was not stored, nothing stored
    // before is touched, the tallies stay, and the child goes on.
    void aSetThatCannotBeStoredIsToldAndTheChildGoesOn_data()
    {
        QTest::addColumn<StudyMode>("mode");
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<QString>("next");
        QTest::newRow("failed test") << StudyMode::Test << QList<int>{1, 2, 3, 4, 5} << "frmMondai1";
        QTest::newRow("all right, test") << StudyMode::Test << QList<int>{} << "frmMap";
        QTest::newRow("all right, practice") << StudyMode::Practice << QList<int>{} << "frmMenu";
    }
    void aSetThatCannotBeStoredIsToldAndTheChildGoesOn()
    {
        QFETCH(StudyMode, mode);
        QFETCH(QList<int>, wrong);
        QFETCH(QString, next);
        MarkingFixture f(mode);
        // One earlier set of kind 1 is stored, and the player's figures below are made to agree
        // with it. The new set is of kind 2, so storing it by mistake would show in the file or in
        // the tallies.
        const QByteArray stored = EncodeHistory(HistoryRecord{StudyMode::Test, 1, QStringLiteral("20260601 090000 "), 10, 10, 10, 60, true});
        f.env.writeFile(QStringLiteral("Kiroku10.dat"), stored);
        App().Players[1].Position = 1;
        App().Players[1].TestsTaken = App().Players[1].TestsPassed = 1;
        App().CurrentKind = 2;
        // Copied after the figures are set and before marking, for the comparison at the end.
        const PlayerRecord before = App().Players[1];
        FillSet(10, wrong, 2);
        f.open();
        {
            // The inner block ends the full disk before the file is read back.
            FullDisk full;
            f.mark(11);
        }
        // The notice must come last, after whatever the result itself had to say.
        QCOMPARE(f.env.messages->calls.last().text, CurrentSet().notStoredText());
        QCOMPARE(f.env.messages->calls.last().title, MessageTitle);
        QVERIFY(CurrentSet().notStoredText().startsWith(QStringLiteral("ゆきさんの")));
        // Compared byte by byte, so a partly written record at the end would fail as well.
        QCOMPARE(f.env.readFile(QStringLiteral("Kiroku10.dat")), stored);
        QVERIFY(App().Players[1] == before);
        QCOMPARE(VisibleScreen(), next);
    }

    void facesFillFromBothEnds()
    {
        MarkingFixture f;
        FillSet(10, {2, 5, 9});
        frmSaiten1 *s = f.open();
        f.mark(10);
        // Copies of one pixmap share its cache key, so equal keys show which face a label holds
        // without comparing pixels.
        const qint64 smile = s->Imgnico1->pixmap().cacheKey();
        const qint64 cry = s->Imgbatsu1->pixmap().cacheKey();
        // Three wrong leaves seven right: smiles in places 0 to 6 and crying faces in 7 to 9,
        // whatever the order of the problems.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(s->ImgTensuu[i]->pixmap().cacheKey(), i <= 6 ? smile : cry);
        QCOMPARE(CurrentSet().markedRight(2), qint16(0));
        QCOMPARE(CurrentSet().markedRight(3), qint16(1));
        // Problem 2 is the wrong one among the first three. The list is cut there because later
        // marks add more sounds.
        QCOMPARE(f.env.sound->fileNames().mid(0, 3), (QStringList{"maru.wav", "BATSU.wav", "maru.wav"}));
    }

    void aTwoPartAnswerIsShownAndComparedWhole()
    {
        MarkingFixture f;
        // One answered problem is enough. FillSet gives both first parts the text 1, and the lines
        // below make the second parts differ.
        FillSet(1, {}, 8);
        CurrentSet().problem(1).correct(2) = QStringLiteral("5");
        CurrentSet().given(1).part(2) = QStringLiteral("6");  // the first part is right, the second not
        frmSaiten1 *s = f.open();
        f.mark(1);
        // The parts are joined by three spaces. Column 2 is the right answer and column 3 the
        // child's; one differing part makes the whole answer wrong.
        QCOMPARE(s->msgSaiten->CellText(1, 2), QStringLiteral("1   5"));
        QCOMPARE(s->msgSaiten->CellText(1, 3), QStringLiteral("1   6"));
        QCOMPARE(s->msgSaiten->CellText(1, 4), QStringLiteral("×"));
    }
};

QTEST_MAIN(TestSaiten)
#include "tst_saiten.moc"
