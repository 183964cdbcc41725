// The story pieces: verbs, endings and questions by object class, the one-step
// story, and the opening and continuation of a three-number story with the
// draws that choose their phrases.
#include "study/generators/Generators.h"
#include "study/generators/Drawing.h"
#include "study/generators/Sentences.h"
#include "tests/common/TestEnvironment.h"

#include <QtTest>

namespace {

// The two sentences that draw a phrase, drawn from the test's scripted source.
QString Opening(int n, int i)
{
    // Draws{} is a fresh, empty record on each call, so no test's choice of phrase depends on an
    // earlier sentence. Services::random() is the source the test queues its values in, so a
    // TestEnvironment must be alive before Opening or TwoStep is called.
    Drawing g(Services::random(), 1, Draws{});
    return OpeningSentence(g, n, i);
}

// The numbers come before the object here, as in TwoStepSentence; all the arguments are int, so a
// swapped order would still compile.
QString TwoStep(int pattern, int a, int b, int i)
{
    Drawing g(Services::random(), 1, Draws{});
    return TwoStepSentence(g, pattern, a, b, i);
}

// The middle of value v's interval for a draw 0..m.
double R(int v, int m)
{
    // For v = 1 and m = 3 this is 1.5 / 4 = 0.375, halfway through the interval 0.25 to 0.5 that
    // belongs to 1. The middle keeps rounding from tipping a draw into its neighbour, as a value
    // on the boundary could.
    return (v + 0.5) / (m + 1);
}

constexpr double Spare = 0.123;  // left in the queue to show that nothing more was drawn

}  // namespace

// Each slot ending in _data fills the table of the slot it is named after, and Qt Test runs that
// slot once for each row. The slots that pass a Drawing make their own TestEnvironment, so no
// queued value is carried from one row to the next.
class TestSentences : public QObject {
    Q_OBJECT
private slots:
    void piecesByObject_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("gain");  // v = 0, 1, 2
        QTest::addColumn<QStringList>("loss");
        QTest::addColumn<QString>("question");
        const QString aru = QStringLiteral(" あります。");
        const QString iru = QStringLiteral(" います。");
        // Two verbs exist for v = 0 and v = 1; the third entry is empty because v = 2 lies past
        // them. An empty and a null QString compare equal, so either result passes.
        const QStringList buyGet = {QStringLiteral("もらうと"), QStringLiteral("かうと"), QString()};
        const QStringList giveEat = {QStringLiteral("あげると"), QStringLiteral("たべると"), QString()};
        // The count constructor makes three equal entries: for living things the verb is the same
        // whatever v is, even at 2, where the verbs for apples run out.
        const QStringList comes(3, QStringLiteral("くると"));
        const QStringList goes(3, QStringLiteral("かえると"));
        const QStringList gives(3, QStringLiteral("あげると"));
        const QString ikutsu = QStringLiteral("いくつになりますか？");
        QTest::newRow("apple") << 0 << aru << buyGet << giveEat << ikutsu;
        QTest::newRow("pudding") << 7 << aru << buyGet << giveEat << ikutsu;
        QTest::newRow("banana") << 8 << aru << buyGet << giveEat << QStringLiteral("なんぼんになりますか？");
        // A pencil is gained like food but never eaten, so its loss is giving for each v.
        QTest::newRow("pencil") << 9 << aru << buyGet << gives << QStringLiteral("なんぼんになりますか？");
        QTest::newRow("rabbit") << 10 << iru << comes << goes << QStringLiteral("なんわになりますか？");
        QTest::newRow("chick") << 11 << iru << comes << goes << QStringLiteral("なんわになりますか？");
        QTest::newRow("cat") << 12 << iru << comes << goes << QStringLiteral("なんびきになりますか？");
        // An object number past the cat still gets the ending and verbs of a living thing, but its
        // question is empty.
        QTest::newRow("outside the table") << 13 << iru << comes << goes << QString();
    }
    void piecesByObject()
    {
        QFETCH(int, i);
        QFETCH(QString, ending);
        QFETCH(QStringList, gain);
        QFETCH(QStringList, loss);
        QFETCH(QString, question);
        QCOMPARE(ThereIsEnding(i), ending);
        // The range goes one past the last verb on purpose, so that the empty result for things is
        // checked too.
        for (int v = 0; v <= 2; ++v) {
            QCOMPARE(GainVerb(i, v), gain[v]);
            QCOMPARE(LossVerb(i, v), loss[v]);
        }
        QCOMPARE(HowManyQuestion(i), question);
    }

    void oneStepExamples_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("sentence");
        // Qt Test decodes a plain literal streamed into a QString column as UTF-8, so the Japanese
        // needs no wrapper here. The verb runs straight into the question, without a space or a
        // comma.
        QTest::newRow("apples") << 0 << 3 << 4 << GainVerb(0, 0) << "りんご が 3こ あります。4こ もらうといくつになりますか？";
        // The counter is chosen for each number separately: 3 cats are 3びき and 2 are 2ひき within
        // one sentence.
        QTest::newRow("cats") << 12 << 3 << 2 << LossVerb(12, 0) << "ねこ が 3びき います。2ひき かえるとなんびきになりますか？";
        QTest::newRow("bananas") << 8 << 3 << 4 << GainVerb(8, 1) << "バナナ が 3ぼん あります。4ほん かうとなんぼんになりますか？";
        QTest::newRow("pencils") << 9 << 6 << 3 << LossVerb(9, 1) << "えんぴつ が 6ぽん あります。3ぼん あげるとなんぼんになりますか？";
        QTest::newRow("chicks") << 11 << 10 << 1 << GainVerb(11, 0) << "ひよこ が 10わ います。1わ くるとなんわになりますか？";
    }
    void oneStepExamples()
    {
        QFETCH(int, i);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, verb);
        QFETCH(QString, sentence);
        QCOMPARE(OneStepSentence(i, a, b, verb), sentence);
    }

    void opening_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("h");  // -1: nothing is drawn
        QTest::addColumn<QString>("sentence");
        // With h = 0 the story says that the things were there; with h = 1 it says that someone
        // had them, and the particle changes from が to を. Living things have the first form only,
        // so their rows draw nothing.
        QTest::newRow("apples, h 0") << 13 << 0 << 0 << "りんご が 13こ ありました。";
        QTest::newRow("pencils, h 1") << 11 << 9 << 1 << "えんぴつ を 11ぽん もっていました。";
        QTest::newRow("bananas, h 1") << 3 << 8 << 1 << "バナナ を 3ぼん もっていました。";
        QTest::newRow("rabbits, no draw") << 12 << 10 << -1 << "うさぎ が 12わ いました。";
        QTest::newRow("cats, no draw") << 7 << 12 << -1 << "ねこ が 7ひき いました。";
    }
    void opening()
    {
        QFETCH(int, n);
        QFETCH(int, i);
        QFETCH(int, h);
        QFETCH(QString, sentence);
        TestEnvironment env;
        if (h >= 0)
            env.random->values.enqueue(R(h, 1));
        // Spare goes in behind the scripted draw. A draw too many would take it, and a draw too
        // few would leave the scripted value in front of it, so the last comparison catches both.
        env.random->values.enqueue(Spare);
        QCOMPARE(Opening(n, i), sentence);
        QCOMPARE(env.random->values, QQueue<double>({Spare}));
    }

    // Every row of the phrase table: the pattern, an object of the class, the
    // draw of the row (q 0..3, h 0..1, or none) and the two phrases.
    void twoStepPhrases_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("drawTop");  // 3 for q, 1 for h, 0 for none
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The phrases are kept as UTF-16 pointers, which lets the table be a plain array; they
        // become QStrings when the rows are added.
        struct Row {
            int p, i, top, v;
            const char16_t *f, *s;
        };
        // Pattern 0 is gain then gain, 1 gain then loss, 2 loss then gain, 3 loss then loss. With
        // two verbs on each side, q picks the pair: in pattern 0, q = 1 is buy then receive and q
        // = 2 is receive then buy. Pencils cannot be eaten, so patterns 1 and 2 leave them a
        // single choice, h, and pattern 3 leaves none.
        const Row rows[] = {
            {0, 0, 3, 0, u"かい、さらに", u"かうとぜんぶで"},
            {0, 9, 3, 1, u"かい、さらに", u"もらうとぜんぶで"},
            {0, 4, 3, 2, u"もらい、さらに", u"かうとぜんぶで"},
            {0, 8, 3, 3, u"もらい、さらに", u"もらうとぜんぶで"},
            {0, 10, 1, 1, u"きたあと、さらに", u"くるとぜんぶで"},
            {0, 12, 1, 0, u"やってきて、さらに", u"くるとぜんぶで"},
            {1, 0, 3, 0, u"かい、そのなかから", u"ひとにあげるとぜんぶで"},
            {1, 8, 3, 1, u"かい、そのあと", u"たべるとぜんぶで"},
            {1, 3, 3, 2, u"もらい、そのなかから", u"ひとにあげるとぜんぶで"},
            {1, 5, 3, 3, u"もらい、そのあと", u"たべるとぜんぶで"},
            {1, 9, 1, 1, u"もらい、そのあと", u"ひとにあげるとぜんぶで"},
            {1, 9, 1, 0, u"かい、そのあと", u"ひとにあげるとぜんぶで"},
            {1, 12, 1, 1, u"きたあと、", u"かえるとぜんぶで"},
            {1, 11, 1, 0, u"やってきて、そのあと", u"いなくなるとぜんぶで"},
            {2, 0, 3, 0, u"たべ、そのあと", u"もらうとぜんぶで"},
            {2, 1, 3, 1, u"たべ、そのあと", u"かうとぜんぶで"},
            {2, 2, 3, 2, u"ひとにあげ、そのあと", u"もらうとぜんぶで"},
            {2, 8, 3, 3, u"ひとにあげ、そのあと", u"かうとぜんぶで"},
            {2, 9, 1, 1, u"ひとにあげ、そのあと", u"もらうとぜんぶで"},
            {2, 9, 1, 0, u"ひとにあげ、そのあと", u"かうとぜんぶで"},
            {2, 10, 1, 1, u"かえり、そのあと", u"くるとぜんぶで"},
            {2, 12, 1, 0, u"いなくなり、そのあと", u"やってくるとぜんぶで"},
            {3, 0, 3, 0, u"たべ、さらに", u"たべるとぜんぶで"},
            {3, 6, 3, 1, u"たべ、そのあと", u"ひとにあげるとぜんぶで"},
            {3, 7, 3, 2, u"ひとにあげ、そのあと", u"たべるとぜんぶで"},
            {3, 8, 3, 3, u"ひとにあげ、さらに", u"あげるとぜんぶで"},
            {3, 9, 0, 0, u"ひとにあげ、さらに", u"あげるとぜんぶで"},
            {3, 11, 1, 1, u"かえり、さらに", u"かえるとぜんぶで"},
            {3, 12, 1, 0, u"いなくなり、さらに", u"いなくなるとぜんぶで"},
        };
        // The pattern, object and draw together name a row, so a failure points to its line in the
        // table.
        for (const Row &r : rows)
            QTest::addRow("P %d object %d draw %d", r.p, r.i, r.v)
                << r.p << r.i << r.top << r.v << QString::fromUtf16(r.f) << QString::fromUtf16(r.s);
    }
    void twoStepPhrases()
    {
        QFETCH(int, pattern);
        QFETCH(int, i);
        QFETCH(int, drawTop);
        QFETCH(int, value);
        QFETCH(QString, first);
        QFETCH(QString, second);
        TestEnvironment env;
        // A top of 0 marks the row without a choice; nothing is scripted for it and Spare stands
        // alone in the queue.
        if (drawTop > 0)
            env.random->values.enqueue(R(value, drawTop));
        env.random->values.enqueue(Spare);
        // For pattern 1, cats and h = 1 this gives 7ひききたあと、3びきかえるとぜんぶでなんびきになりますか？. The counters
        // and the question come from the same functions the sentence is built with, so a row tests
        // its two phrases; twoStepExamples spells whole sentences out.
        const QString expected = Digits(7) + CounterWord(i, 7) + first + Digits(3) + CounterWord(i, 3) + second
                                 + HowManyQuestion(i);
        QCOMPARE(TwoStep(pattern, 7, 3, i), expected);
        QCOMPARE(env.random->values, QQueue<double>({Spare}));
    }

    void twoStepExamples()
    {
        TestEnvironment env;
        // R(0, 3) is 0.125, which picks q = 0, buy then buy. The first call uses this value up, so
        // the one queued next belongs to the second call alone.
        env.random->values.enqueue(R(0, 3));
        QCOMPARE(TwoStep(0, 3, 4, 0), QStringLiteral("3こかい、さらに4こかうとぜんぶでいくつになりますか？"));
        env.random->values.enqueue(R(1, 1));
        // R(1, 1) is 0.75, so h = 1. Three cats come and five leave: the function only words the
        // numbers it is given, and does not require the result to stay above zero.
        QCOMPARE(TwoStep(1, 3, 5, 12), QStringLiteral("3びききたあと、5ひきかえるとぜんぶでなんびきになりますか？"));
    }
};

// The moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit.
QTEST_MAIN(TestSentences)
#include "tst_sentences.moc"
