// Shared little routines: minute counters and pauses.
#include "core/AppState.h"
#include "core/Module1.h"
#include "core/Waits.h"
#include "tests/common/CoreEnvironment.h"

#include <QtTest>

// Checks the reading of minute counts from a table, and the length of a pause on the environment's
// own clock and step counter.
class TestModule1 : public QObject {
    Q_OBJECT
private slots:
    void minuteSuffix_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("suffix");
        const QString pun = QStringLiteral("ぷん"), fun = QStringLiteral("ふん");
        // The last digit decides, as 11 goes with 1 and 12 with 2; only 0 differs, taking ふん where
        // 10 takes ぷん.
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

    void pauseTakesOneStepMoreThanAsked()
    {
        CoreEnvironment env;
        // Three asked gives four steps of 150 ms, 600 in all.
        Pause(3);
        QCOMPARE(env.wait->steps, 4);
        QCOMPARE(env.clock->elapsedMs, 600);
    }
};

QTEST_MAIN(TestModule1)
#include "tst_module1.moc"
