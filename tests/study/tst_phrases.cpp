// Where the problems' sentences may break their lines: reviewed splits of
// every kind of sentence, and every text the generators make made wholly of
// known words, so that a new word shows here before it is broken on a screen.
#include "core/SeededRandom.h"
#include "study/Kinds.h"
#include "study/Phrases.h"

#include <QtTest>

class TestPhrases : public QObject {
    Q_OBJECT
private slots:
    void reviewedSplits_data()
    {
        QTest::addColumn<QString>("split");  // the text with "|" where a line may break
        const char16_t *rows[] = {
            // Stories: a number with its counter, a verb with its particle, the question.
            u"りんご |が |3こ |あります。|4こ |もらうと|いくつに|なりますか？",
            u"ねこ |が |3びき |います。|2ひき |かえると|なんびきに|なりますか？",
            u"3こ|かい、|さらに|4こ|かうと|ぜんぶで|いくつに|なりますか？",
            u"5ほん|もらい、|そのなかから|8ぽん|ひとに|あげると|ぜんぶで|なんぼんに|なりますか？",
            u"3びき|きたあと、|5ひき|かえると|ぜんぶで|なんびきに|なりますか？",
            u"2わ|やってきて、|そのあと|1わ|いなくなると|ぜんぶで|なんわに|なりますか？",
            u"3わ|いなくなり、|そのあと|2わ|やってくると|ぜんぶで|なんわに|なりますか？",
            u"2ひき|いなくなり、|そのあと|2ひき|やってくると|ぜんぶで|なんびきに|なりますか？",
            u"1ぽん|ひとに|あげ、|さらに|6ぽん|あげると|ぜんぶで|なんぼんに|なりますか？",
            u"えんぴつ |を |11ぽん |もっていました。",
            // Instructions and questions of the other kinds.
            u"いくつ|あるかな？　|かぞえて|みよう！",
            u"５までの|かずを|かぞえましょう",
            u"りんごと|みかん、|どっちが|おおい？",
            u"どの|かずが|いちばん|おおきいかな？",
            u"20 |から |１つずつ |14 |まで|じゅんばんに|ならべましょう",
            u"りんごは、|ひだり　|から|なんばんめ？",
            u"ここには|なんの|すうじが|はいるかな？",
            u"あと|いくつで|１０に|なりますか？",
            u"12 |は |10 |と|いくつですか？",
            u"7 |は |3 |より|いくつ|おおい？",
            u"りんごが|３こ、 |みかんが|５こ",
            u"しきに|かいて|こたえましょう。",
            // A word it does not know is kept whole; a line break of the text is one.
            u"りんごは |ちょこれーとをたべる",
            u"4こ|かうと|ぜんぶで|いくつに|なりますか？\r\n|\r\n|しきに|かいて|こたえましょう。",
        };
        for (const char16_t *row : rows)
            QTest::newRow(qPrintable(QString::fromUtf16(row))) << QString::fromUtf16(row);
    }
    void reviewedSplits()
    {
        QFETCH(QString, split);
        const QString text = QString(split).remove(QLatin1Char('|'));
        QCOMPARE(Phrases(text).join(QLatin1Char('|')), split);
    }

    // Every instruction, story and question of every kind, over many draws.
    void everyGeneratedTextIsMadeOfKnownWords()
    {
        QStringList unknown;
        for (int kind = 1; kind <= KindCount; ++kind) {
            SeededRandom random{quint32(kind)};
            Draws previous{};
            for (int n = 0; n < 400; ++n) {
                const auto drawn = DrawProblem(kind, n % 10 + 1, previous, random);
                QVERIFY(drawn);
                previous = drawn->draws;
                for (const QString &text : {drawn->problem.hint(1), drawn->problem.hint(2), drawn->problem.question}) {
                    const QString line = QStringLiteral("kind %1: %2").arg(kind).arg(text);
                    if (!PhrasesKnown(text) && !unknown.contains(line))
                        unknown << line;
                }
            }
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPhrases)
#include "tst_phrases.moc"
