// Only one copy runs: a second claim fails and asks the first to come forward.
#include "core/SingleInstance.h"

#include <QSignalSpy>
#include <QtTest>

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondClaimAsksTheFirst()
    {
        const QString name = QStringLiteral("morepo1-test-%1").arg(QCoreApplication::applicationPid());
        SingleInstance first(name);
        QVERIFY(first.Claim());
        QSignalSpy asked(&first, &SingleInstance::ActivationRequested);
        SingleInstance second(name);
        QVERIFY(!second.Claim());
        QVERIFY(asked.wait(2000));
    }

    void aCopyThatIsGoneBlocksNothing()
    {
        const QString name = QStringLiteral("morepo1-gone-%1").arg(QCoreApplication::applicationPid());
        {
            SingleInstance earlier(name);
            QVERIFY(earlier.Claim());
        }
        SingleInstance next(name);
        QVERIFY(next.Claim());
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
