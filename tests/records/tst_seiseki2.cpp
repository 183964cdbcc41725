// One player's record pages: ten records a page read from the history file,
// the page buttons, and the format of every column.
#include "study/Kinds.h"
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Grid.h"
#include "core/Module1.h"
#include "records/frmSeiseki2.h"
#include "tests/common/ShownWhole.h"
#include "tests/common/TestEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr StudyMode Test = StudyMode::Test, Practice = StudyMode::Practice;

// Answered stays at 10 whatever the caller passes, while ProblemCount can be changed on its own.
// That lets a row set the problem count to 0 and still carry correct answers. The int arguments
// are narrowed to qint16, so a value above 32767 would not survive; 9999, used for a damaged kind,
// still fits.
HistoryRecord Record(StudyMode mode, int kind, int correct, int seconds, bool passed, int problems = 10)
{
    HistoryRecord h;
    h.Mode = mode;
    h.Kind = qint16(kind);
    // Sixteen characters: the date, a blank, the time and a closing blank. The expected cells show
    // only the first eight, 20260601.
    h.Stamp = QStringLiteral("20260601 093015 ");
    h.ProblemCount = qint16(problems);
    h.Answered = 10;
    h.Correct = qint16(correct);
    h.Seconds = qint16(seconds);
    h.Passed = passed;
    return h;
}

// `count` records of player 2, record n of kind (n - 1) % 25 + 1.
void WriteHistory(const TestEnvironment &env, int count)
{
    QByteArray bytes;
    // Records are joined with nothing between them, so a record's place in the file is its number.
    // The tests write at most 23, so kind and number agree, and column 2 then tells which record a
    // row really holds, independently of the number in column 0. From record 26 on the kind would
    // start again at 1.
    for (int n = 1; n <= count; ++n)
        bytes += EncodeHistory(Record(Test, (n - 1) % 25 + 1, 7, 125, true));
    env.writeFile(QStringLiteral("Kiroku11.dat"), bytes);
}

// The record numbers shown in column 0, blanks for empty rows.
QStringList Numbers(const frmSeiseki2 &screen)
{
    QStringList numbers;
    // Row 0 holds the headers, so the records start at row 1.
    for (int r = 1; r <= 10; ++r)
        numbers << screen.msgSeiseki->CellText(r, 0).trimmed();
    // Only blanks at the end are dropped. An empty row between two records stays in the list as an
    // empty string and makes the comparison with Range fail.
    while (!numbers.isEmpty() && numbers.last().isEmpty())
        numbers.removeLast();
    return numbers;
}

// Both ends are included: Range(21, 23) gives 21, 22, 23. A first above last gives an empty list.
QStringList Range(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::number(n);
    return out;
}

}  // namespace

// The tests look at the rows straight after construction, so a history must be written before the
// screen is made. Each test builds its own screen on the environment that init prepared.
class TestSeiseki2 : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    // QtTest calls this before every test function, and for cells before every data row, so no
    // player or file is carried from one to the next. CurrentPlayer must stay 2, because
    // WriteHistory writes that player's file.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        App().PlayerCount = 2;
        App().CurrentPlayer = 2;
        App().CurrentName = QStringLiteral("ゆうと");
    }
    // Destroys the old environment before init makes the next. Without it, the assignment in init
    // would construct the new one while the old one was still alive.
    void cleanup() { env.reset(); }

    void cells_data()
    {
        QTest::addColumn<HistoryRecord>("record");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("cells");
        // The number is padded with blanks to four places. 8 correct of 10 problems gives 80, and
        // 125 seconds is 2 * 60 + 5, shown as 02:05.
        QTest::newRow("test passed") << Record(Test, 7, 8, 125, true) << 7
                                     << QStringList{QStringLiteral("   7"), KindTitle(7), QStringLiteral("7"),
                                                    QStringLiteral("しけん"), QStringLiteral("20260601"),
                                                    QStringLiteral("80"), QStringLiteral("02:05"), QStringLiteral("○")};
        // A four-digit number fills the column without padding, and 59 seconds is the last value
        // before the minutes change.
        QTest::newRow("practice failed") << Record(Practice, 25, 0, 59, false) << 1234
                                         << QStringList{QStringLiteral("1234"), KindTitle(25), QStringLiteral("25"),
                                                        QStringLiteral("れんしゅう"), QStringLiteral("20260601"),
                                                        QStringLiteral("0"), QStringLiteral("00:59"), QStringLiteral("×")};
        // 10 of 10 gives a three-digit score, and 600 seconds needs both minute digits.
        QTest::newRow("ten minutes, full marks") << Record(Test, 1, 10, 600, true) << 10
                                                 << QStringList{QStringLiteral("  10"), KindTitle(1), QStringLiteral("1"),
                                                                QStringLiteral("しけん"), QStringLiteral("20260601"),
                                                                QStringLiteral("100"), QStringLiteral("10:00"),
                                                                QStringLiteral("○")};
        // With a ProblemCount of 0 there is nothing to divide by, so the score must be 0 even
        // though 5 answers are correct.
        QTest::newRow("no problems counted") << Record(Test, 3, 5, 61, false, 0) << 2
                                             << QStringList{QStringLiteral("   2"), KindTitle(3), QStringLiteral("3"),
                                                            QStringLiteral("しけん"), QStringLiteral("20260601"),
                                                            QStringLiteral("0"), QStringLiteral("01:01"),
                                                            QStringLiteral("×")};
        // Only the title is replaced for an unknown kind. The raw number 9999, the score and the
        // time are still shown.
        QTest::newRow("damaged: no such kind") << Record(Test, 9999, 10, 60, true) << 3
                                               << QStringList{QStringLiteral("   3"), QStringLiteral("（こわれた きろく）"),
                                                              QStringLiteral("9999"), QStringLiteral("しけん"),
                                                              QStringLiteral("20260601"), QStringLiteral("100"),
                                                              QStringLiteral("01:00"), QStringLiteral("○")};
        // Kind 4 is a valid one, yet an unknown mode also replaces the title, and the mode column
        // shows a question mark.
        QTest::newRow("damaged: no such mode") << Record(StudyMode::Unknown, 4, 0, 60, false) << 4
                                               << QStringList{QStringLiteral("   4"), QStringLiteral("（こわれた きろく）"),
                                                              QStringLiteral("4"), QStringLiteral("？"),
                                                              QStringLiteral("20260601"), QStringLiteral("0"),
                                                              QStringLiteral("01:00"), QStringLiteral("×")};
    }
    void cells()
    {
        QFETCH(HistoryRecord, record);
        QFETCH(int, number);
        QFETCH(QStringList, cells);
        QCOMPARE(frmSeiseki2::RecordCells(number, record), cells);
    }

    void headersAndName()
    {
        frmSeiseki2 screen;
        QCOMPARE(screen.lblName->text(), QStringLiteral("ゆうと の せいせきひょう"));
        const QStringList headers = {QStringLiteral("No"), QStringLiteral("もんだいのしゅるい"), QStringLiteral("ﾚﾍﾞﾙ"),
                                     QStringLiteral("モード"), QStringLiteral("べんきょうしたひ"), QStringLiteral("てんすう"),
                                     QStringLiteral("じかん"), QStringLiteral("○×")};
        for (int c = 0; c < 8; ++c)
            QCOMPARE(screen.msgSeiseki->CellText(0, c), headers[c]);
        // The title column gives the room the words of the narrow ones need.
        const int w = screen.msgSeiseki->WidthTwips();
        // Dividing twips by 15 gives pixels, the unit of columnWidth. For a grid of 9000 twips,
        // column 1 must be narrower than (9000 - 3960) / 15 = 336 pixels and column 4 wider than
        // 810 / 15 = 54.
        QVERIFY(screen.msgSeiseki->columnWidth(1) < (w - int(w * 0.44)) / 15);
        QVERIFY(screen.msgSeiseki->columnWidth(4) > int(w * 0.09) / 15);
    }

    // The headers break between their words, every cell of a page shows whole.
    void headersBreakBetweenWordsAndNothingIsCut()
    {
        frmSeiseki2 screen;
        // Qt delivers pending resizes when a widget is shown, so the line breaks are measured only
        // after this.
        screen.show();
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(LinesOf(screen.msgSeiseki, 0, 4), (QStringList{"べんきょう", "したひ"}));
        for (int c = 0; c < 8; ++c)
            QVERIFY2(BreaksBetweenWords(screen.msgSeiseki, 0, c), qPrintable(LinesOf(screen.msgSeiseki, 0, c).join('|')));
        QVERIFY2(CutTexts(screen.msgSeiseki).isEmpty(), qPrintable(CutTexts(screen.msgSeiseki).join(QLatin1Char('\n'))));
    }

    void noHistoryShowsHeadersOnly()
    {
        frmSeiseki2 screen;
        QVERIFY(Numbers(screen).isEmpty());
        // isHidden tells whether the button itself was hidden. isVisible would be false for both
        // buttons in any case, since the screen is never shown here.
        QVERIFY(screen.cmdNext->isHidden());
        QVERIFY(screen.cmdPrev->isHidden());
        QVERIFY(QFile::exists(env->path(QStringLiteral("Kiroku11.dat"))));  // opened, so created
        QVERIFY(env->messages->calls.isEmpty());
    }

    void threeRecords()
    {
        WriteHistory(*env, 3);
        frmSeiseki2 screen;
        QCOMPARE(Numbers(screen), Range(1, 3));
        // Numbers trims its texts, so the padding is checked on the cell itself.
        QCOMPARE(screen.msgSeiseki->CellText(3, 0), QStringLiteral("   3"));
        QCOMPARE(screen.msgSeiseki->CellText(3, 2), QStringLiteral("3"));
        QVERIFY(screen.cmdNext->isHidden());
        QVERIFY(screen.cmdPrev->isHidden());
    }

    // A full page offers the next one even when no record follows it. With ten records page 2 is
    // therefore reachable but empty, and from there only the way back is offered.
    void exactlyTenLeavesAnEmptyLastPage()
    {
        WriteHistory(*env, 10);
        frmSeiseki2 screen;
        QCOMPARE(Numbers(screen), Range(1, 10));
        QVERIFY(!screen.cmdNext->isHidden());
        QTest::mouseClick(screen.cmdNext, Qt::LeftButton);
        // PageNo counts from 1. The cast is needed because QCOMPARE wants both sides to have the
        // same type.
        QCOMPARE(screen.PageNo, qint16(2));
        QVERIFY(Numbers(screen).isEmpty());
        QVERIFY(screen.cmdNext->isHidden());
        QVERIFY(!screen.cmdPrev->isHidden());
        QTest::mouseClick(screen.cmdPrev, Qt::LeftButton);
        QCOMPARE(Numbers(screen), Range(1, 10));
        QVERIFY(screen.cmdPrev->isHidden());
        QVERIFY(!screen.cmdNext->isHidden());
    }

    void twentyThreeRecords()
    {
        WriteHistory(*env, 23);
        frmSeiseki2 screen;
        QCOMPARE(Numbers(screen), Range(1, 10));
        QTest::mouseClick(screen.cmdNext, Qt::LeftButton);
        QCOMPARE(Numbers(screen), Range(11, 20));
        QVERIFY(!screen.cmdNext->isHidden() && !screen.cmdPrev->isHidden());
        QTest::mouseClick(screen.cmdNext, Qt::LeftButton);
        QCOMPARE(Numbers(screen), Range(21, 23));
        // Page 3 starts at record (3 - 1) * 10 + 1 = 21, so its third row is record 23, whose kind
        // is 23 as well.
        QCOMPARE(screen.msgSeiseki->CellText(3, 2), QStringLiteral("23"));
        QVERIFY(screen.cmdNext->isHidden());
        // Going back from a short page must land on the full ten before it, not on a page shifted
        // by the three rows shown.
        QTest::mouseClick(screen.cmdPrev, Qt::LeftButton);
        QCOMPARE(Numbers(screen), Range(11, 20));
        QCOMPARE(screen.msgSeiseki->CellText(1, 2), QStringLiteral("11"));
        QVERIFY(!screen.cmdNext->isHidden() && !screen.cmdPrev->isHidden());
    }

    void aTornTailIsNoRecord()
    {
        WriteHistory(*env, 3);
        QFile file(env->path(QStringLiteral("Kiroku11.dat")));
        file.open(QIODevice::Append);
        // The length is given because the bytes include a zero, where a plain string write would
        // stop after the first byte. Three bytes are far less than a record, which holds a
        // 16-character stamp.
        file.write("\x01\x00\x05", 3);
        // Closing flushes the bytes to the file before the screen reads it.
        file.close();
        frmSeiseki2 screen;
        QCOMPARE(Numbers(screen), Range(1, 3));
    }
};

// QTEST_MAIN makes the QApplication that the widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSeiseki2)
#include "tst_seiseki2.moc"
