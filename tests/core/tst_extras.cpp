// Leaving the menu starts the voice on a thread of its own, once, whether the
// extras were loaded from their module or handed over by a build that links them.
#include "core/Extras.h"

#include <QtTest>
#include <atomic>

namespace {

std::atomic<int> voiceStarts{0};

}  // namespace

class TestExtras : public QObject {
    Q_OBJECT
private slots:
    void leavingTheMenuStartsAGivenVoiceOnce()
    {
        static ExtrasTable table{};
        table.header = {ExtrasVersion, int(sizeof(ExtrasTable))};
        table.voiceStart = [] { ++voiceStarts; };
        UseExtras(&table);
        for (int i = 0; i < 3; ++i)
            LoadExtrasInBackground();
        QTRY_COMPARE(voiceStarts.load(), 1);
        QTest::qWait(50);
        QCOMPARE(voiceStarts.load(), 1);
    }
};

QTEST_GUILESS_MAIN(TestExtras)
#include "tst_extras.moc"
