// Without the Japanese voice's data (an empty data folder stands in for the
// package removed) the speaker is absent and a set runs as it always has,
// even with "もんだいをよみあげる" on.
#include "core/speech/ReadAloud.h"
#include "tests/problems/tst_mondai_support.h"

#include <QTemporaryDir>

class TestReadAloudNoVoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(empty_.isValid());
        qputenv("MOREPO_SPEECH_DATA", QFile::encodeName(empty_.path()));
        QVERIFY(!ReadAloud::Available());
    }

    void aSetRunsWithoutTheSpeaker()
    {
        ScreenFixture f;
        App().ReadAloud = true;
        for (int p = 1; p <= 10; ++p)
            ScriptCounting(f.env.random, p, p % 2 ? 1 : 3);
        frmMondai1 *s = f.open();
        Click(s->cmdNextMondai);
        for (int p = 1; p <= 10; ++p) {
            QVERIFY(!s->cmdYomiage->isVisible());
            for (QChar digit : QString::number(p))
                Click(s->cmdNum[digit.digitValue()]);
            Click(s->cmdNextMondai);
        }
        QTRY_VERIFY(f.marking());
        QVERIFY(f.env.sound->made.isEmpty());
        for (int p = 1; p <= 10; ++p)
            QCOMPARE(CurrentSet().given(p).part(1), QString::number(p));
    }

private:
    QTemporaryDir empty_;
};

QTEST_MAIN(TestReadAloudNoVoice)
#include "tst_readaloud_novoice.moc"
