// The menu needs neither the voice nor a sound: both are set up, each on a
// thread of its own, when the child first leaves it, and a start that shows
// only the menu sets up neither.
#include "core/Navigator.h"
#include "core/speech/Voice.h"
#include "tests/common/CoreEnvironment.h"

#include <QtTest>

class TestLeavingMenu : public QObject {
    Q_OBJECT
private slots:
    void leavingTheMenuStartsTheVoiceAndTheSound()
    {
        CoreEnvironment env;
        // The screens themselves do not matter here: the set-up comes before them.
        RegisterScreen(QStringLiteral("frmMenu"), []() -> Form * { return nullptr; });
        RegisterScreen(QStringLiteral("frmPlayerSelect"), []() -> Form * { return nullptr; });
        ShowScreen(QStringLiteral("frmMenu"), nullptr);
        QVERIFY(!Voice::started());
        QCOMPARE(env.sound->prepared, 0);

        ShowScreen(QStringLiteral("frmPlayerSelect"), nullptr);
        QVERIFY(Voice::started());
        QCOMPARE(env.sound->prepared, 1);
        ShowScreen(QStringLiteral("frmMenu"), nullptr);
        QCOMPARE(env.sound->prepared, 1);
    }
};

QTEST_MAIN(TestLeavingMenu)
#include "tst_leavingmenu.moc"
