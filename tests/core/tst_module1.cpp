// Shared little routines: kind titles, minute counters, slot reset, pauses.
#include "core/AppState.h"
#include "core/Module1.h"
#include "core/TextCodec.h"
#include "core/Waits.h"
#include "tests/common/CoreEnvironment.h"

#include <QtTest>

namespace {
// Columns as the fixed-pitch face shows them: a full-width character takes two.
int Columns(const QString &text)
{
    return Cp932Length(text);
}
}  // namespace

class TestModule1 : public QObject {
    Q_OBJECT
private slots:
    void kindTitleWidths_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("columns");
        for (int k = 1; k <= 25; ++k)
            QTest::addRow("kind %d", k) << k << (k == 17 ? 52 : k == 25 ? 54 : 45);
    }
    void kindTitleWidths()
    {
        QFETCH(int, kind);
        QFETCH(int, columns);
        QCOMPARE(Columns(KindTitle(kind)), columns);
    }

    void kindTitleTexts()
    {
        QCOMPARE(KindTitle(1), QStringLiteral("もののかず１") + QString(33, QLatin1Char(' ')));
        QCOMPARE(KindTitle(2), QStringLiteral("かずをくらべる１(１～５)") + QString(19, QLatin1Char(' ')) + QChar(0x3000));
        QCOMPARE(KindTitle(17), QStringLiteral("かずのじゅんばん５(じゅんばんにならべる：１１～２０)"));
        // Kind 24 mixes a full-width 2 with a half-width 1.
        QVERIFY(KindTitle(24).startsWith(QStringLiteral("かずのじゅんばん６(あなうめ：２1～１００)    ")));
        QVERIFY(KindTitle(0).isEmpty());
        QVERIFY(KindTitle(26).isEmpty());
    }

    void minuteSuffix_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("suffix");
        const QString pun = QStringLiteral("ぷん"), fun = QStringLiteral("ふん");
        for (int m : {1, 3, 4, 6, 8, 10, 11, 20, 30, 60})
            QTest::addRow("%d", m) << m << pun;
        for (int m : {0, 2, 5, 7, 9, 12, 15, 59})
            QTest::addRow("%d", m) << m << fun;
    }
    void minuteSuffix()
    {
        QFETCH(int, minutes);
        QFETCH(QString, suffix);
        QCOMPARE(MinuteSuffix(minutes), suffix);
    }

    void resetSlotsClearsEverySlotButTheRememberedDraws()
    {
        CoreEnvironment env;
        AppState &app = App();
        for (int n = 1; n <= 10; ++n) {
            app.SlotNumbers[5][n] = 7;
            app.SlotHint[2][n] = QStringLiteral("x");
            app.SlotGiven[1][n] = QStringLiteral("1");
            app.SlotCorrect[2][n] = QStringLiteral("2");
            app.SlotKind[n] = 3;
            app.SlotResult[n] = 1;
            app.SlotQuestion[n] = QStringLiteral("q");
        }
        app.LastDraw3 = 9;
        ResetSlots();
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(app.SlotNumbers[5][n], qint16(0));
            QVERIFY(app.SlotHint[2][n].isEmpty() && app.SlotGiven[1][n].isEmpty() && app.SlotCorrect[2][n].isEmpty());
            QCOMPARE(app.SlotKind[n], qint16(0));
            QCOMPARE(app.SlotResult[n], qint16(0));
            QVERIFY(app.SlotQuestion[n].isEmpty());
        }
        QCOMPARE(app.LastDraw3, qint16(9));
    }

    void pauseTakesOneStepMoreThanAsked()
    {
        CoreEnvironment env;
        Pause(3);
        QCOMPARE(env.wait->steps, 4);
        QCOMPARE(env.clock->elapsedMs, 600);
    }
};

QTEST_MAIN(TestModule1)
#include "tst_module1.moc"
