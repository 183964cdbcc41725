// The kinds that lay their problem out themselves, and the words of kinds 11
// to 13, rebuilt from the slot as the review shows them (nothing is drawn);
// and every kind making its first problems on the screen.
#include "study/StudySet.h"
#include "core/SeededRandom.h"
#include "core/Pictures.h"
#include "study/generators/Generators.h"
#include "tests/problems/tst_mondai_support.h"

namespace {

// One label the review must show. The test finds it by objectName, converts left and top from
// twips to pixels, and compares picture with the label's "picture" property. Position and
// visibility are checked even where the picture is left empty.
struct Place {
    QString name;  // objectName of the control
    int left, top;
    QString picture;  // "" when not checked
};

// Builds the expected labels of one horizontal line, with both ends of the index range included.
// left belongs to index from, not to index 1: Row("Image2", 6, 7, 240, 465, 3640, "") gives
// Image2(6) at 240 and Image2(7) at 705.
QList<Place> Row(const QString &array, int from, int to, int left, int step, int top, const QString &picture)
{
    // Stays empty if to is below from, so such a call would add no checks.
    QList<Place> places;
    for (int k = from; k <= to; ++k)
        places.append({QStringLiteral("%1(%2)").arg(array).arg(k), left + (k - from) * step, top, picture});
    return places;
}

}  // namespace

// Lets a test table column carry a list of Place. The macro has to stand at global scope, hence
// outside the anonymous namespace that holds the type.
Q_DECLARE_METATYPE(QList<Place>)

class TestOwnLayouts : public QObject {
    Q_OBJECT
private slots:
    // Numbers are listed in slot order, so the first goes to number(1). The places need not name
    // every picture, as the total is checked separately, and a words list shorter than the labels
    // means the remaining labels must be blank.
    void rebuiltFromTheSlot_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<Place>>("places");
        QTest::addColumn<QStringList>("words");  // lbl_detail(0..5)
        QTest::addColumn<QString>("question");   // lblmondai
        const QString write = QStringLiteral("しきにかいてこたえましょう。");

        // The mandarin third from the right among ten doughnuts.
        QList<Place> seven = Row("Image2", 1, 10, 240, 480, 2640, ObjectPicture(5));
        // The list counts from 0 and the labels from 1, so entry 7 is Image2(8): third from the
        // right among ten is 10 - 3 + 1 = 8. The surrounding pictures are ObjectPicture(5) for a
        // stored 6, one lower than the slot's number.
        seven[7].picture = ObjectPicture(1);
        QTest::newRow("7") << 7 << QList<int>{3, 1, 1, 6} << seven << QStringList{} << QString();
        QList<Place> sevenLeft = Row("Image2", 1, 10, 240, 480, 2640, ObjectPicture(2));
        // Entry 9 is Image2(10), the tenth from the left. The third number is 0 here and 1 in the
        // row above, which is what switches the counting side.
        sevenLeft[9].picture = ObjectPicture(0);
        QTest::newRow("7 tenth from the left") << 7 << QList<int>{10, 0, 0, 3} << sevenLeft << QStringList{} << QString();
        QTest::newRow("9") << 9 << QList<int>{3, 0, 7, 8} << Row("Image2", 1, 3, 240, 480, 3140, ObjectPicture(8))
                           << QStringList{} << QString();
        // Groups wrap after five pictures, 500 twips lower, and the second group goes on with the
        // numbering. With 7 and 3, the first group takes 1 to 5 and 6 to 7, and the second takes 8
        // to 10 from left 3240.
        QTest::newRow("10") << 10 << QList<int>{7, 3, 2}
                            << Row("Image2", 1, 5, 240, 465, 3140, ObjectPicture(2))
                                   + Row("Image2", 6, 7, 240, 465, 3640, "") + Row("Image2", 8, 10, 3240, 465, 3140, "")
                            << QStringList{"は", "と"} << QString();
        QTest::newRow("10 two full groups") << 10 << QList<int>{10, 9, 0}
                                            << Row("Image2", 6, 10, 240, 465, 3640, "")
                                                   + Row("Image2", 11, 15, 3240, 465, 3140, "")
                                                   + Row("Image2", 16, 19, 3240, 465, 3640, "")
                                            << QStringList{"は", "と"} << QString();
        // This kind wraps after ten, and its second group lives in Image3, numbered from 1 again,
        // instead of continuing Image2 at 14.
        QTest::newRow("14") << 14 << QList<int>{13, 5, 2}
                            << Row("Image2", 1, 10, 240, 465, 2640, ObjectPicture(1))
                                   + Row("Image2", 11, 13, 240, 465, 3140, "")
                                   + Row("Image3", 1, 5, 240, 465, 4040, ObjectPicture(1))
                            << QStringList{} << QString();
        // Eighteen pictures fill four lines of at most five, so 16 to 18 stand at 2640 + 3 * 500 =
        // 4140. The second group then begins at 19, back on the top line.
        QTest::newRow("21") << 21 << QList<int>{18, 9, 12, 0}
                            << Row("Image2", 1, 5, 240, 480, 2640, ObjectPicture(12))
                                   + Row("Image2", 11, 15, 240, 480, 3640, "") + Row("Image2", 16, 18, 240, 480, 4140, "")
                                   + Row("Image2", 19, 23, 3240, 480, 2640, "") + Row("Image2", 24, 27, 3240, 480, 3140, "")
                            << QStringList{} << write;
        // The last two words repeat the slot's numbers 3 and 4, for the written sum under the
        // pictures.
        QTest::newRow("11") << 11 << QList<int>{3, 4, 1} << Row("Image2", 4, 7, 3240, 465, 2640, ObjectPicture(1))
                            << QStringList{"と", "は", "＋", "＝", "3", "4"} << QString();
        QTest::newRow("12") << 12 << QList<int>{9, 3, 2} << Row("Image2", 6, 9, 240, 465, 3140, ObjectPicture(2))
                            << QStringList{"から", "をとると", "－", "＝", "9", "3"} << QString();
        QTest::newRow("13") << 13 << QList<int>{7, 3, 4} << Row("Image2", 8, 10, 3240, 465, 2640, "")
                            << QStringList{"は", "より"} << QString();
    }
    // Stores the numbers in slot 1, has the generator lay them out in review mode, and compares
    // the result with the table. It ends by clearing, to show that nothing of the problem is left
    // behind.
    void rebuiltFromTheSlot()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, numbers);
        QFETCH(QList<Place>, places);
        QFETCH(QStringList, words);
        QFETCH(QString, question);
        ScreenFixture f(kind);
        frmMondai1 *s = f.open();
        AppState &app = App();
        app.ReviewMode = true;  // the slot is shown as stored: a draw would end the test
        CurrentSet().setCurrent(1);
        for (int i = 0; i < numbers.size(); ++i)
            CurrentSet().problem(1).number(i + 1) = qint16(numbers[i]);
        s->RunHandler([&] { s->MakeProblem(kind); });

        for (const Place &p : places) {
            auto *w = f.find<QLabel>(p.name);
            QVERIFY2(w && w->isVisible(), qPrintable(p.name));
            QCOMPARE(w->pos(), TwipPoint(p.left, p.top));
            if (!p.picture.isEmpty())
                QCOMPARE(w->property("picture").toString(), p.picture);
        }
        // Kind 7 has ten pictures whatever its numbers are, and kind 14 counts only its first
        // group because the second is in Image3. For the others the two groups add up: kind 21
        // gives 18 + 9 = 27.
        const int pictures = kind == 7 ? 10 : kind == 14 ? numbers[0] : numbers[0] + numbers[1];
        QCOMPARE(s->Image2.Count(), kind == 22 ? 1 : pictures + 1);
        // Indexed like lbl_detail. Only the first two words move with the kind; the four of the
        // sum line are fixed.
        const QList<QPoint> wordPlaces = {
            kind == 10 ? TwipPoint(2740, 3390) : kind == 11 ? TwipPoint(2740, 2890) : TwipPoint(2740, 3640),
            kind == 10 ? TwipPoint(5740, 3390) : kind == 11 ? TwipPoint(5740, 2890) : TwipPoint(5740, 3640),
            TwipPoint(2740, 4080), TwipPoint(5740, 4080), TwipPoint(740, 4080), TwipPoint(4240, 4080)};
        // Runs one label past the table's six: lbl_detail[6] must be blank while no answer has
        // been given. Positions are compared only where a word is expected, which keeps the index
        // inside wordPlaces.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(s->lbl_detail[i]->text(), i < words.size() ? words[i] : QString());
            if (i < words.size())
                QCOMPARE(s->lbl_detail[i]->pos(), wordPlaces[i]);
        }
        QCOMPARE(s->lblmondai->text(), question);

        // Both arrays must shrink to their single remaining entry, since the next problem numbers
        // its pictures from 1 again.
        s->ClearProblem();
        QCOMPARE(s->Image2.Count(), 1);
        QCOMPARE(s->Image3.Count(), 1);
    }

    // This kind is rebuilt from its stored hints instead of numbers. The second hint becomes the
    // question, followed by a blank line and the instruction to write a sum, and no picture is
    // added.
    void storyOfThreeNumbers()
    {
        ScreenFixture f(22);
        frmMondai1 *s = f.open();
        AppState &app = App();
        app.ReviewMode = true;
        CurrentSet().setCurrent(1);
        CurrentSet().problem(1).hint(1) = QStringLiteral("りんご が 3こ ありました。");
        CurrentSet().problem(1).hint(2) = QStringLiteral("7こかい、さらに4こかうとぜんぶでいくつになりますか？");
        s->RunHandler([&] { s->MakeProblem(22); });
        QCOMPARE(s->lblmondai->text(),
                 QStringLiteral("7こかい、さらに4こかうとぜんぶでいくつになりますか？\r\n\r\nしきにかいてこたえましょう。"));
        QCOMPARE(s->Image2.Count(), 1);
        for (QWidget *w : {s->cmdPlus, s->cmdMinus, s->cmdEqual, s->cmdClear, static_cast<QPushButton *>(s->cmdNum[0])})
            QVERIFY(w->isVisible());
    }

    // The start and the next problems of every kind: no kind ends the set with
    // the message of a kind the program cannot make.
    void everyKindMakesItsProblems_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 1; kind <= 25; ++kind)
            QTest::addRow("kind %d", kind) << kind;
    }
    // Uses seeded draws in place of scripted ones, with the kind as seed, so a failing kind fails
    // the same way on each run.
    void everyKindMakesItsProblems()
    {
        QFETCH(int, kind);
        ScreenFixture f(kind);
        Services::install(std::make_unique<SeededRandom>(quint32(kind)));
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        // On entry problem n - 1 is showing, so problems 1 to 3 are examined in full. The last
        // pass also makes problem 4, which only the two checks after the loop cover. The handler
        // is called directly because a click would need an answer first.
        for (int n = 2; n <= 4; ++n) {
            QCOMPARE(CurrentSet().current(), int(n - 1));
            QCOMPARE(s->lbl_setsumei->text(), CurrentSet().problem(n - 1).hint(1));
            QVERIFY(!CurrentSet().problem(n - 1).correct(1).isEmpty());
            s->RunHandler([&] { s->cmdNextMondai_Click(); });
        }
        QVERIFY(f.env.messages->calls.isEmpty());
        QVERIFY(!f.unloaded());
    }
};

QTEST_MAIN(TestOwnLayouts)
#include "tst_own_layouts.moc"
