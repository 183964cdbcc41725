// The help window opens a topic's page, else the contents, else says so;
// Escape closes it.
#include "core/AppState.h"
#include "core/HelpWindow.h"
#include "tests/common/CoreEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTextBrowser>
#include <QtTest>

// Writes help pages into a temporary program folder or leaves them out, opens topics by number,
// and reads the browser's source and text to see which page was chosen.
class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void opensTheTopicOrTheContents()
    {
        CoreEnvironment env;
        QDir(env.programDir()).mkdir(QStringLiteral("help"));
        env.writeFile(QStringLiteral("help/index.html"), "<p>もくじ</p>");
        env.writeFile(QStringLiteral("help/34.html"), "<p>もんだいのがめん</p>");
        HelpWindow window;
        auto *browser = window.findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        window.openTopic(34);
        QVERIFY(window.isVisible());
        QCOMPARE(browser->source().fileName(), QStringLiteral("34.html"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("もんだいのがめん")));
        // The same window is used again, so this also shows that the fallback replaces the page of
        // topic 34 still on display.
        window.openTopic(322);  // no page of its own: the contents
        QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
    }

    void escapeClosesIt()
    {
        CoreEnvironment env;
        auto *window = new HelpWindow;
        window->openTopic(0);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Closing may delete the window or only hide it. The guarded pointer turns null on
        // deletion, so the check below can accept either without touching a dead object.
        QPointer<HelpWindow> open(window);
        QTest::keyClick(window->findChild<QTextBrowser *>(), Qt::Key_Escape);
        QTRY_VERIFY(!open || !open->isVisible());
    }

    void saysSoWhenThereIsNoHelp()
    {
        // No help page is written here, so both the topic's page and the contents are lacking.
        CoreEnvironment env;
        HelpWindow window;
        window.openTopic(0);
        QVERIFY(window.findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("みつかりません")));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
