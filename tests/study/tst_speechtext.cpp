// The words a problem is read aloud with: one reviewed row for the sampler's
// first problem of every kind (seed 7), and the readings that matter besides.
#include "core/SeededRandom.h"
#include "study/Kinds.h"
#include "study/SpeechText.h"

#include <QtTest>

namespace {

// What `morepo-sample --kind K --count 1 --seed 7` prints as the first problem.
Problem Sample(int kind)
{
    SeededRandom random(7);
    return DrawProblem(kind, 1, Draws{}, random)->problem;
}

}  // namespace

class TestSpeechText : public QObject {
    Q_OBJECT
private slots:
    // Reviewed by ear through the voice's phonemes: numbers as said, the
    // particle は as わ, the gaps as なに, the counted pictures not given away.
    void everyKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("spoken");
        const char16_t *rows[KindCount] = {
            u"いくつあるかな？ かぞえてみよう！",
            u"りんごとみかん、どっちがおおい？",
            u"ごまでのかずをかぞえましょう",
            u"りんごとみかん、どっちがおおい？",
            u"どのかずがいちばんおおきいかな？ なな、 ご、 きゅう",
            u"いち から ひとつとびに きゅう までじゅんばんにならべましょう",
            u"りんごわ、みぎ からなんばんめ？",
            u"ここにわなんのすうじがはいるかな？ なな ろく なに よん さん なに",
            u"あといくつでじゅうになりますか？",
            u"なな わ、 ご といくつ？",
            u"あわせるといくつになりますか？ なな たす に わ",
            u"のこりわいくつになりますか？ なな ひく ご わ",
            u"なな わ ご よりいくつおおい？",
            u"じゅうなな わ きゅう といくつですか？",
            u"どのかずがいちばんおおきいかな？ じゅうさん、 じゅう、 じゅうはち",
            u"ここにわなんのすうじがはいるかな？ じゅうなな じゅうろく なに じゅうよん じゅうさん なに",
            u"じゅういち から ひとつとびに じゅうきゅう までじゅんばんにならべましょう",
            u"いちご が よんこ あります。ごこ かうといくつになりますか？",
            u"ひよこ が ななわ います。ごわ かえるとなんわになりますか？",
            u"ひよこ が ななわ います。ろくわ くるとなんわになりますか？",
            u"ひよこ が じゅうろくわ います。はちわ かえるとなんわになりますか？",
            u"ねこ が じゅうよんひき いました。 よんひきいなくなり、そのあとはっぴきやってくるとぜんぶでなんびきになりますか？",
            u"どのかずがいちばんおおきいかな？ ろくじゅうさん、 よんじゅうなな、 はちじゅうきゅう",
            u"ここにわなんのすうじがはいるかな？ ごじゅういち ごじゅう なに よんじゅうはち よんじゅうなな なに",
            u"きゅうじゅう から ひとつとびに きゅうじゅうはち までじゅんばんにならべましょう",
        };
        for (int k = 1; k <= KindCount; ++k)
            QTest::addRow("kind %d", k) << k << QString::fromUtf16(rows[k - 1]);
    }
    void everyKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, spoken);
        QCOMPARE(ProblemSpeech(Sample(kind)), spoken);
    }

    void readings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        const std::pair<const char16_t *, const char16_t *> rows[] = {
            // Numbers, half- and full-width, up to the three-digit ones.
            {u"0 4 7 9 10 14 20 99 100", u"ぜろ よん なな きゅう じゅう じゅうよん にじゅう きゅうじゅうきゅう ひゃく"},
            {u"１０になりますか？", u"じゅうになりますか？"},
            {u"２1", u"にじゅういち"},
            // Counters take the sound the number gives them.
            {u"1こ 3こ 6こ 8こ 10こ 11こ 20こ", u"いっこ さんこ ろっこ はっこ じゅっこ じゅういっこ にじゅっこ"},
            {u"1ぽん 3ぼん 4ほん 6ぽん 8ぽん 10ぽん", u"いっぽん さんぼん よんほん ろっぽん はっぽん じゅっぽん"},
            {u"3ひき 1ひき 13びき 18ぴき 7ひき", u"さんびき いっぴき じゅうさんびき じゅうはっぴき ななひき"},
            {u"2まい 1わ 7ばんめ", u"にまい いちわ ななばんめ"},
            {u"１つとびに 2つ 9つ 10つ", u"ひとつとびに ふたつ ここのつ とお"},
            // The signs as words; ＞ and ＜ put their comparison after the number.
            {u"4+5=9", u"よん たす ご わ きゅう"},
            {u"14-4+8=18", u"じゅうよん ひく よん たす はち わ じゅうはち"},
            {u"5 ＞ 3", u"ご わ さん より おおきい"},
            {u"2 ＜ 9 ？", u"に わ きゅう より ちいさい？"},
            {u"○ □", u"まる なに"},
            {u"→　や　←のボタンをおして、\n手のしるしのばしょに", u"みぎ や ひだり のボタンをおして、 てのしるしのばしょに"},
            // は is read わ only as the particle; in words it stays.
            {u"はじめ はいる はっぱ", u"はじめ はいる はっぱ"},
            {u"りんごは、みぎ", u"りんごわ、みぎ"},
            {u"ここにはなんの", u"ここにわなんの"},
            {u"は", u"は"},
            {u"", u""},
        };
        for (const auto &[text, spoken] : rows)
            QTest::newRow(QString::fromUtf16(text).toUtf8().constData())
                << QString::fromUtf16(text) << QString::fromUtf16(spoken);
    }
    void readings()
    {
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(SpeechText(text), spoken);
    }

    // Nothing but kana, the marks of a sentence and spaces reaches the voice.
    void onlyKanaForEveryDraw()
    {
        for (int kind = 1; kind <= KindCount; ++kind) {
            SeededRandom random{quint32(kind)};
            Draws last{};
            for (int n = 0; n < 200; ++n) {
                const auto drawn = DrawProblem(kind, n % 10 + 1, last, random);
                last = drawn->draws;
                const QString spoken = ProblemSpeech(drawn->problem);
                QVERIFY(!spoken.isEmpty());
                for (QChar c : spoken) {
                    const bool kana = (c >= u'ぁ' && c <= u'ゖ') || (c >= u'ァ' && c <= u'ヺ') || c == u'ー';
                    QVERIFY2(kana || c == u' ' || QStringView(u"、。？！").contains(c),
                             qPrintable(QStringLiteral("kind %1: %2").arg(kind).arg(spoken)));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSpeechText)
#include "tst_speechtext.moc"
