// School mode's words on its server reach the teacher over the menu or the
// settings screen at once, and wait for the next menu while a child is busy.
#include "app/SchoolTrouble.h"
#include "navigation/frmMenu.h"
#include "navigation/frmRenshu.h"
#include "settings/frmSettei.h"
#include "tests/navigation/NavigationFixture.h"

// Drives TellSchoolTrouble() with real screens and reads the outcome from the fixture's recorded
// message calls. Each case gets a new fixture and one player in init(), then shows a screen before
// telling the trouble, since the screen in view decides between an immediate message and a held
// one.
class TestSchoolTrouble : public QObject {
    Q_OBJECT
    std::unique_ptr<NavigationFixture> fx;
    const QString trouble = QStringLiteral("学校のサーバーにつながりません。");

private slots:
    void init()
    {
        fx = std::make_unique<NavigationFixture>();
        App().PlayerCount = 1;
        App().Players[1].Name = QStringLiteral("ゆき        ");
    }
    // init() builds its new fixture before the assignment destroys the old one, so without this
    // reset two would overlap.
    void cleanup() { fx.reset(); }

    void toldAtOnceWhereTheTeacherLooks_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("menu") << QStringLiteral("frmMenu");
        QTest::newRow("settings") << QStringLiteral("frmSettei");
    }
    void toldAtOnceWhereTheTeacherLooks()
    {
        QFETCH(QString, screen);
        // The cast gives both branches a common type; frmMenu* and frmSettei* alone would not
        // compile.
        Form *shown = screen == QLatin1String("frmMenu") ? static_cast<Form *>(new frmMenu()) : new frmSettei();
        shown->show();
        // Counted after show(), so a message from opening the screen is not mistaken for the
        // trouble.
        const qsizetype before = fx->env.messages->calls.size();
        TellSchoolTrouble(trouble);
        QCOMPARE(fx->env.messages->calls.size(), before + 1);
        QCOMPARE(fx->env.messages->calls.last().text, trouble);
        QVERIFY(App().StartNotes.isEmpty());
    }

    void keptForTheNextMenuWhileAChildIsBusy()
    {
        auto *practice = new frmRenshu();
        practice->show();
        TellSchoolTrouble(trouble);
        QVERIFY(fx->env.messages->calls.isEmpty());
        Click(practice->cmdCancel);
        QVERIFY(NavigationFixture::Shown("frmMenu"));
        QCOMPARE(fx->env.messages->calls.size(), 1);
        QCOMPARE(fx->env.messages->calls.last().text, trouble);
        // Once.
        auto *again = new frmMenu();
        // A second menu leaves the count at 1: telling the note also used it up.
        again->show();
        QCOMPARE(fx->env.messages->calls.size(), 1);
    }
};

QTEST_MAIN(TestSchoolTrouble)
#include "tst_schooltrouble.moc"
