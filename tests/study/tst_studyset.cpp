// The set's rules, each in one table: a right answer, the pass mark, when and
// what is stored; and what the set tells its screens.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/SeededRandom.h"
#include "study/Kinds.h"
#include "study/StudySet.h"
#include "tests/common/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

using After = StudySet::AfterMarking;
// Lets this type travel in a QVariant: passAndStoring_data() adds a column of it and
// passAndStoring() fetches the value back.
Q_DECLARE_METATYPE(After)

class TestStudySet : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the two correct parts, the two given parts and the verdict. The comparison is
    // of exact text, part by part, so nothing is trimmed, converted or evaluated before it. A
    // problem with a one-part answer leaves the second part empty on both sides.
    void rightAnswer_data()
    {
        QTest::addColumn<QString>("correct1");
        QTest::addColumn<QString>("correct2");
        QTest::addColumn<QString>("given1");
        QTest::addColumn<QString>("given2");
        QTest::addColumn<bool>("right");
        QTest::newRow("the same digits") << "7" << "" << "7" << "" << true;
        QTest::newRow("other digits") << "7" << "" << "8" << "" << false;
        QTest::newRow("nothing given") << "7" << "" << "" << "" << false;
        // The digit U+FF17 is not folded to the ASCII 7, so whatever fills in an answer has to use
        // the same width as the generator.
        QTest::newRow("a full-width digit is another text") << "7" << "" << "７" << "" << false;
        QTest::newRow("a space more") << "7" << "" << "7 " << "" << false;
        QTest::newRow("the fruit") << "りんご" << "" << "りんご" << "" << true;
        QTest::newRow("an expression") << "3+4=7" << "" << "3+4=7" << "" << true;
        // Where the correct text is a whole expression, the bare result does not count, even
        // though 3+4 is 7.
        QTest::newRow("the sum alone is no expression") << "3+4=7" << "" << "7" << "" << false;
        QTest::newRow("both gaps") << "5" << "8" << "5" << "8" << true;
        QTest::newRow("the second gap wrong") << "5" << "8" << "5" << "9" << false;
        // Each gap is compared with its own place. Having the right two numbers in the other order
        // is wrong.
        QTest::newRow("the gaps swapped") << "5" << "8" << "8" << "5" << false;
    }
    void rightAnswer()
    {
        QFETCH(QString, correct1);
        QFETCH(QString, correct2);
        QFETCH(QString, given1);
        QFETCH(QString, given2);
        QFETCH(bool, right);
        Problem problem;
        // correct() and part() count from 1 and hand back something that can be assigned to, which
        // is how the test fills a problem without drawing one.
        problem.correct(1) = correct1;
        problem.correct(2) = correct2;
        Answer answer;
        answer.part(1) = given1;
        answer.part(2) = given2;
        QCOMPARE(IsRight(problem, answer), right);
    }

    // The score is ten points for each right answer, and reaching the mark is enough: 6 right
    // gives 60, which passes a mark of 60, while 5 right gives 50 and fails. What follows has
    // three cases: all right is stored at once, a pass with mistakes is reviewed before it is
    // stored, and a fail is stored before the review.
    void passAndStoring_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("passMark");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<After>("after");
        QTest::newRow("all right") << 10 << 60 << true << After::StorePassed;
        QTest::newRow("all right, mark 100") << 10 << 100 << true << After::StorePassed;
        QTest::newRow("just the mark") << 6 << 60 << true << After::ReviewThenStore;
        QTest::newRow("one below") << 5 << 60 << false << After::StoreFailedThenReview;
        // 9 right gives 90, still under a mark of 100, so with this mark only a full score passes
        // and no pass with mistakes can occur.
        QTest::newRow("nine of mark 100") << 9 << 100 << false << After::StoreFailedThenReview;
        QTest::newRow("none right") << 0 << 60 << false << After::StoreFailedThenReview;
    }
    void passAndStoring()
    {
        QFETCH(int, correct);
        QFETCH(int, passMark);
        QFETCH(bool, passed);
        QFETCH(After, after);
        TestEnvironment env;
        StudySet &set = CurrentSet();
        // begin() has to come before setCorrect(), because a new set puts the counts back to 0.
        set.begin(3, StudyMode::Test, passMark);
        set.setCorrect(correct);
        QCOMPARE(set.score(), correct * 10);
        QCOMPARE(set.passed(), passed);
        QCOMPARE(set.afterMarking(), after);
        // A failed test is already stored when its review opens, so leaving the review loses
        // nothing. A passed one with mistakes is stored only afterwards. The expected value
        // follows passed() alone, so it is true for a full score as well.
        QCOMPARE(set.leavingReviewDropsTest(), passed);
        // The same count and mark again, with only the mode changed, so the false below can come
        // from nothing but practice.
        set.begin(3, StudyMode::Practice, passMark);
        set.setCorrect(correct);
        QVERIFY(!set.leavingReviewDropsTest());  // practice is stored or not without asking
    }

    // What is stored is the set's own: its kind, mode, counts and time.
    void storeWritesTheSetAndTellsIt()
    {
        TestEnvironment env;
        // The test clock is fixed so that the stamp read back from the history can be compared as
        // exact text, with its trailing space.
        env.clock->start = QDateTime(QDate(2026, 12, 1), QTime(8, 30, 5));
        AppState &app = App();
        app.PlayerCount = app.CurrentPlayer = 1;
        // The name is padded with spaces as a stored name may be. The messages checked further
        // down must show it without the padding, directly before さん.
        app.Players[1].Name = QStringLiteral("ゆき        ");
        StudySet &set = CurrentSet();
        // 25 is the last kind. That matters below, because passing its test is what completes a
        // lap and puts the position back to 0.
        set.begin(25, StudyMode::Test, 60);
        set.setAnswered(10);
        set.setCorrect(7);
        set.setElapsedSeconds(301);
        // The spy must be connected before store() is called. The signal carries two flags, and
        // the second tells whether the record was written.
        QSignalSpy stored(&set, &StudySet::stored);
        QVERIFY(set.store(true));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.at(0).at(0).toBool(), true);
        QCOMPARE(stored.at(0).at(1).toBool(), true);
        const QList<HistoryRecord> history = ReadHistory(1);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history[0].Mode, StudyMode::Test);
        QCOMPARE(history[0].Kind, qint16(25));
        QCOMPARE(history[0].Stamp, QStringLiteral("20261201 083005 "));
        QCOMPARE(history[0].Answered, qint16(10));
        QCOMPARE(history[0].Correct, qint16(7));
        QCOMPARE(history[0].Seconds, qint16(301));
        QCOMPARE(history[0].Passed, true);
        // The last kind's test passed: a lap, and the rabbit home again.
        QCOMPARE(app.Players[1].Laps, qint16(1));
        QCOMPARE(app.Players[1].Position, qint16(0));

        // A history that cannot be written: nothing counted, and the guardian told what was lost.
        const PlayerRecord before = app.Players[1];
        // A directory now takes the place of the history file, so it cannot be opened for writing.
        // The directory inside it keeps it from being empty, so it cannot simply be removed or
        // replaced either.
        QFile::remove(env.path(QStringLiteral("Kiroku10.dat")));
        QVERIFY(QDir(env.programDir()).mkpath(QStringLiteral("Kiroku10.dat/inside")));
        QVERIFY(!set.store(true));
        // The signal is sent for a failed store too, with false as its second flag, so a listener
        // must look at that flag and not take the signal itself as success.
        QCOMPARE(stored.at(1).at(1).toBool(), false);
        QVERIFY(app.Players[1] == before);
        QCOMPARE(set.notStoredText(),
                 QStringLiteral("ゆきさんのしけん（%1）のけっかを、記録ファイル（Kiroku10.dat）に保存できませんでした。"
                                "これまでの記録は消えていません。ディスクの空きと、フォルダーに書き込めるかを"
                                "確かめてください。").arg(KindTitle(25).trimmed()));
        // A sync that failed after the record went in: stored, but perhaps not on the disk.
        QCOMPARE(set.notSyncedText(),
                 QStringLiteral("ゆきさんのしけん（%1）のけっかは、記録ファイル（Kiroku10.dat）に書きましたが、"
                                "ディスクに書き終わったことを確かめられませんでした。このまま電源が切れると、"
                                "このけっかは消えることがあります。ディスクの空きと、ディスクがつながっているかを"
                                "確かめてから、もれぽ１を終わらせてください。").arg(KindTitle(25).trimmed()));
    }

    // Follows one set through drawing, giving and marking, and counts the signals after each step,
    // so that a refused call is also seen to send none.
    void drawAndMarkTellTheScreens()
    {
        TestEnvironment env;
        // A fixed seed makes the draw repeatable. The test still reads the answer from the drawn
        // problem, so it does not depend on which numbers come up.
        Services::install(std::make_unique<SeededRandom>(5));
        StudySet &set = CurrentSet();
        set.begin(1, StudyMode::Practice, 60);
        QSignalSpy drawn(&set, &StudySet::problemDrawn);
        QSignalSpy marked(&set, &StudySet::problemMarked);
        // The first argument is the place in the set and the second the kind, as the two checks
        // after the signal count show.
        QVERIFY(set.draw(2, 1, Services::random()));
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn.at(0).at(0).toInt(), 2);
        QCOMPARE(set.problem(2).kind, 1);
        QVERIFY(!set.problem(2).correct(1).isEmpty());
        // Outside the set nothing is drawn and nothing told.
        QVERIFY(!set.draw(11, 1, Services::random()));
        // Place 3 is inside the set, but 0 is not a kind, so this is refused for the other reason
        // than the call before it.
        QVERIFY(!set.draw(3, 0, Services::random()));
        QCOMPARE(drawn.size(), 1);

        Answer answer;
        answer.part(1) = set.problem(2).correct(1);
        set.give(2, answer);
        // Problem 3 was never drawn, so its correct text is set by hand. The missing answer is
        // then compared with a real one and not with another empty text.
        set.problem(3).correct(1) = QStringLiteral("4");
        QVERIFY(set.mark(2));
        QVERIFY(!set.mark(3));  // not answered
        // Both marks are told, the wrong one too, with the verdict as the second argument.
        QCOMPARE(marked.size(), 2);
        QCOMPARE(marked.at(0).at(1).toBool(), true);
        QCOMPARE(marked.at(1).at(1).toBool(), false);
        QVERIFY(set.markedRight(2) && !set.markedRight(3));
        QCOMPARE(set.correct(), 1);  // the right one counted
    }

    // The draws remembered run on from set to set, as they always did; a new
    // set empties everything else.
    void beginKeepsOnlyTheRememberedDraws()
    {
        TestEnvironment env;
        StudySet &set = CurrentSet();
        set.begin(4, StudyMode::Test, 70);
        // From here on every value is set to something other than its empty state, so that each
        // one found empty after the next begin() was really cleared.
        set.setLastDraws({1, 2, 3, 4, 5});
        set.problem(1).question = QStringLiteral("q");
        set.problem(1).number(5) = 7;
        set.problem(1).hint(2) = QStringLiteral("x");
        set.problem(1).correct(2) = QStringLiteral("2");
        set.problem(1).kind = 3;
        set.given(1).part(1) = QStringLiteral("1");
        set.setMarkedRight(1, true);
        set.setAnswered(3);
        set.setCorrect(2);
        set.setElapsedSeconds(9);
        set.setCurrent(4);
        set.begin(5, StudyMode::Practice, 60);
        QCOMPARE(set.kind(), 5);
        QCOMPARE(set.mode(), StudyMode::Practice);
        QCOMPARE(set.passMark(), 60);
        const Problem &p = set.problem(1);
        QVERIFY(p.question.isEmpty() && p.hint(2).isEmpty() && p.correct(2).isEmpty());
        QCOMPARE(p.number(5) + p.kind, 0);
        QVERIFY(set.given(1).part(1).isEmpty() && !set.markedRight(1));
        // One sum covers four values. Had they been kept, it would be 3 + 2 + 9 + 4 = 18.
        QCOMPARE(set.answered() + set.correct() + set.elapsedSeconds() + set.current(), 0);
        QCOMPARE(set.lastDraws(), (Draws{1, 2, 3, 4, 5}));
        // The scratch problem outside the set never keeps what was written to it.
        set.problem(0).question = QStringLiteral("x");
        QVERIFY(set.problem(0).question.isEmpty());
    }

    // The set never reads a clock here: the test passes in every reading in milliseconds, so no
    // waiting is needed and the results are exact.
    void clockCountsWholeSecondsFromTheStart()
    {
        StudySet set;
        // The time of day is only kept for startTime(). Elapsed time is counted from the second
        // argument, the millisecond reading at the start.
        set.startClock(QTime(10, 0), 5'000);
        // 5999 - 5000 is 999 ms, which is cut down to 0 and not rounded up. One millisecond more
        // makes the first whole second.
        QCOMPARE(set.secondsAt(5'999), 0);
        QCOMPARE(set.secondsAt(6'000), 1);
        QCOMPARE(set.secondsAt(5'000 + 3'600'000), 3600);
        QCOMPARE(set.secondsAt(4'000), 0);  // never before its start
        QCOMPARE(set.startTime(), QTime(10, 0));
        // A reading is kept until the next one; a new start reads 0 again.
        QCOMPARE(set.readClock(12'400), 7);
        // 12400 - 5000 is 7400 ms, so 7 was read. lastReading() repeats that without needing a new
        // time.
        QCOMPARE(set.lastReading(), 7);
        set.startClock(QTime(11, 0), 20'000);
        QCOMPARE(set.lastReading(), 0);
    }
};

QTEST_MAIN(TestStudySet)
#include "tst_studyset.moc"
