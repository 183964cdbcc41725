// The default-value and order panels of the settings screen: checks, the exact
// lines of the settings file, the minute buttons, frozen order positions and
// the rewritten order file.
#include "study/Kinds.h"
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Module1.h"
#include "settings/frmSettei.h"
#include "tests/common/ShownWhole.h"
#include "tests/common/FullDisk.h"
#include "tests/common/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// These texts are compared whole with the recorded messages, so a change of wording in the screen
// has to be made here as well.
const QString BadLimit = QStringLiteral("制限時間の値が正しくありません。");
const QString BadMark = QStringLiteral("合格点の値が正しくありません。");
const QString BadAlarm = QStringLiteral("連続使用時警告メッセージ表示時間の値が正しくありません。");
const QString Choose = QStringLiteral("順序を変更する問題を選択してください。");
const QString Top = QStringLiteral("これ以上、上に移動できません。");
const QString Bottom = QStringLiteral("これ以上、下に移動できません。");
const QString Frozen = QStringLiteral("すでに回答を済ませた人がいるので変更できません。");

}  // namespace

// Every test works on a real frmSettei inside a fresh TestEnvironment. init() sets known values in
// App() and saves the order file, the test adds its own state and calls open(), then clicks
// controls and compares the recorded messages, App() and the bytes on disk. State has to be in
// place before open(), because the screen is filled from it.
class TestValuesOrder : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // Set by open() and left pointing at the old screen after cleanup(), so a test must call
    // open() before it uses it.
    frmSettei *screen = nullptr;

    void open()
    {
        screen = new frmSettei();
        screen->show();
    }
    // Gives the texts in the order they were shown. Comparing the whole list therefore also proves
    // that no further message appeared.
    QStringList messages() const
    {
        QStringList texts;
        for (const MessageCall &c : env->messages->calls)
            texts << c.text;
        return texts;
    }
    // Reads the kinds from top to bottom as the list shows them, not as App() stores them. Each
    // item ends in a two-digit kind number, so the last two characters "07" give 7.
    QList<int> listedKinds() const
    {
        QList<int> kinds;
        for (int i = 0; i < screen->lstOrder->count(); ++i)
            kinds << screen->lstOrder->item(i)->text().right(2).toInt();
        return kinds;
    }
    // Rows count from 0 but places in App().KindOrder from 1: choose(3) picks the fourth place.
    void choose(int row) { screen->lstOrder->setCurrentRow(row); }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // values left by another.
    void init()
    {
        // The environment has to exist first, since SaveKindOrder() below writes Order1.dat into
        // its program folder.
        env = std::make_unique<TestEnvironment>();
        App().LimitTime = 20;
        App().PassMark = 60;
        App().AlarmTime = 60;
        App().AnswerTiming = AnswerChecking::InPracticeOnly;
        // Kind i stands at place i. Only place 1 has a 7 in the first field, which lets
        // applyingTheOrderRewritesTheFile() see whether that field stays with the place or travels
        // with the kind.
        for (int i = 1; i <= 25; ++i)
            App().KindOrder[i] = OrderRecord{qint16(i == 1 ? 7 : 0), qint16(i)};
        QVERIFY(SaveKindOrder());
    }
    void cleanup()
    {
        // The screens are closed while env still exists; env.reset() has to stay last.
        UnloadAllScreens();
        // Pending deleteLater() calls would otherwise wait for an event loop. Delivering them here
        // lets those objects go before the environment they were used with.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    // The mark is rounded to tens for display, a half going to the even ten: 65 is 6.5 tens and
    // becomes 6, so "60"; 75 is 7.5 tens and becomes 8, so "80". 120 has no entry in the list and
    // is shown as it is.
    void loadShowsTheValues_data()
    {
        QTest::addColumn<int>("passMark");
        QTest::addColumn<QString>("shown");
        QTest::newRow("60") << 60 << QStringLiteral("60");
        QTest::newRow("65 halves to even") << 65 << QStringLiteral("60");
        QTest::newRow("75 halves to even") << 75 << QStringLiteral("80");
        QTest::newRow("100") << 100 << QStringLiteral("100");
        QTest::newRow("outside the list") << 120 << QStringLiteral("120");
    }
    void loadShowsTheValues()
    {
        QFETCH(int, passMark);
        QFETCH(QString, shown);
        App().PassMark = qint16(passMark);
        open();
        QCOMPARE(screen->cboPassMark->currentText(), shown);
        QCOMPARE(screen->txtLimit->text(), QStringLiteral("20"));
        QCOMPARE(screen->txtAlarm->text(), QStringLiteral("60"));
        // The second button stands for InPracticeOnly, which init() has set.
        QVERIFY(screen->optAns[1]->isChecked());
        QCOMPARE(screen->lstOrder->count(), 25);
        // Row 6 is the seventh place. The 50 blanks push the two-digit number away from the title;
        // listedKinds() depends on this ending.
        QCOMPARE(screen->lstOrder->item(6)->text(), KindTitle(7) + QString(50, QLatin1Char(' ')) + QStringLiteral("07"));
    }

    // Each row breaks one value just outside its range or form, with 20, 60 and 60 as the good
    // ones. The first row breaks all three and expects the limit's message alone, so the checks
    // run limit, mark, alarm and stop at the first refusal. "60点" shows that the whole text must
    // be a number, not just its beginning.
    void refusedValuesWriteNothing_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QString>("message");
        QTest::newRow("limit 61, all wrong") << "61" << "59" << "0" << BadLimit;
        QTest::newRow("limit 0") << "0" << "60" << "60" << BadLimit;
        QTest::newRow("limit letters") << "abc" << "60" << "60" << BadLimit;
        QTest::newRow("limit decimal") << "1.5" << "60" << "60" << BadLimit;
        QTest::newRow("limit empty") << "" << "60" << "60" << BadLimit;
        QTest::newRow("mark 59") << "20" << "59" << "60" << BadMark;
        QTest::newRow("mark 101") << "20" << "101" << "60" << BadMark;
        QTest::newRow("mark with text") << "20" << "60点" << "60" << BadMark;
        QTest::newRow("alarm 0") << "20" << "60" << "0" << BadAlarm;
        QTest::newRow("alarm 101") << "20" << "60" << "101" << BadAlarm;
        QTest::newRow("alarm empty") << "20" << "60" << "" << BadAlarm;
    }
    void refusedValuesWriteNothing()
    {
        QFETCH(QString, limit);
        QFETCH(QString, mark);
        QFETCH(QString, alarm);
        QFETCH(QString, message);
        open();
        screen->txtLimit->setText(limit);
        // setEditText() types into the combo box, so values that are not in its list can be tried
        // too.
        screen->cboPassMark->setEditText(mark);
        screen->txtAlarm->setText(alarm);
        QTest::mouseClick(screen->optSettei[1], Qt::LeftButton);
        QTest::mouseClick(screen->cmdApplyValue, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{message});
        // No settings file was written beforehand, so the mere presence of one would show that a
        // refused value had reached the disk.
        QVERIFY(!QFile::exists(env->settingsPath()));
        QCOMPARE(App().LimitTime, qint16(20));
        QCOMPARE(App().PassMark, qint16(60));
        QCOMPARE(App().AlarmTime, qint16(60));
    }

    void appliedValuesLandInTheSettingsFile()
    {
        // Only LimitTime is present among the keys written here. Debug and the [Other] section are
        // there to show that foreign lines survive.
        env->writeSettings("[Morepo1]\r\nDebug=0\r\nLimitTime=20\r\n\r\n[Other]\r\nKeep=1\r\n");
        open();
        screen->txtLimit->setText(QStringLiteral("30"));
        screen->cboPassMark->setEditText(QStringLiteral("100"));
        screen->txtAlarm->setText(QStringLiteral("45"));
        // The timing reaches App() with the click itself, while the typed values wait for the
        // apply button. The second button is clicked afterwards, so the file must hold the last
        // choice.
        screen->optAns[0]->click();
        QCOMPARE(App().AnswerTiming, AnswerChecking::Always);  // at once
        screen->optAns[1]->click();
        QTest::mouseClick(screen->cmdApplyValue, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{QStringLiteral("既定値の変更を行いました。")});
        QFile file(env->settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // LimitTime is replaced where it stood. The three missing keys go to the end of [Morepo1],
        // before the blank line and not at the end of the file. The blank after "AnswerTiming=" is
        // part of the expected line.
        QCOMPARE(file.readAll(), QByteArray("[Morepo1]\r\nDebug=0\r\nLimitTime=30\r\nChallengeMark1=100\r\nAlarmTime=45\r\n"
                                            "AnswerTiming= 2\r\n\r\n[Other]\r\nKeep=1\r\n"));
        QCOMPARE(App().LimitTime, qint16(30));
        QCOMPARE(App().PassMark, qint16(100));
        QCOMPARE(App().AlarmTime, qint16(45));
        QCOMPARE(App().AnswerTiming, AnswerChecking::InPracticeOnly);
    }

    // The screens' size: shown as the file has it, written only when the guardian
    // changed it, so a file without the key keeps its bytes.
    void theScaleIsWrittenOnlyWhenChanged()
    {
        env->writeSettings("[Morepo1]\r\nLimitTime=20\r\n");
        open();
        // Without a Scale key the first size is the chosen one.
        QVERIFY(screen->optScale[0]->isChecked());
        QCOMPARE(screen->optScale[0]->text(), QStringLiteral("ぴったり"));
        QCOMPARE(screen->optScale[2]->text(), QStringLiteral("1.5倍"));
        QTest::mouseClick(screen->optSettei[1], Qt::LeftButton);
        QVERIFY(screen->frmScale->isVisible());
        QTest::mouseClick(screen->cmdApplyValue, Qt::LeftButton);
        // The first apply leaves the size alone, so no Scale line may appear, although the other
        // missing keys are added with the values from init().
        const QByteArray values("[Morepo1]\r\nLimitTime=20\r\nChallengeMark1=60\r\nAlarmTime=60\r\nAnswerTiming= 2\r\n");
        QFile file(env->settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), values);
        // QFile refuses to open a file that is already open; closing it here lets the same object
        // read the new contents from the start below.
        file.close();

        QTest::mouseClick(screen->optScale[3], Qt::LeftButton);
        QTest::mouseClick(screen->cmdApplyValue, Qt::LeftButton);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The number written is the index of the button, here 3, and the new line follows the
        // existing keys of the section.
        QCOMPARE(file.readAll(), values + "Scale=3\r\n");
        QCOMPARE(App().Scale, qint16(3));
        // Only the apply that changed the size adds the sentence that it takes effect at the next
        // start.
        QCOMPARE(messages(), (QStringList{QStringLiteral("既定値の変更を行いました。"),
                                          QStringLiteral("既定値の変更を行いました。画面の大きさは、次に起動したときから変わります。")}));
        // A newly built screen has to show the stored size, so the check cannot pass on the state
        // of the old buttons.
        UnloadAllScreens();
        open();
        QVERIFY(screen->optScale[3]->isChecked());
    }

    // "もんだいをよみあげる" is its own key, written when it is changed; the
    // other lines stay byte for byte, and a failed write leaves it as it was.
    void readingAloudIsWrittenAtOnce()
    {
        env->writeSettings("[Morepo1]\r\nDebug=0\r\nLimitTime=20\r\n\r\n[Other]\r\nKeep=1\r\n");
        open();
        QTest::mouseClick(screen->optSettei[1], Qt::LeftButton);
        QVERIFY(screen->chkReadAloud->isVisible());
        QCOMPARE(screen->chkReadAloud->accessibleName(), QStringLiteral("もんだいをよみあげる"));
        QVERIFY(!screen->chkReadAloud->isChecked());
        // No apply button is pressed here: the click alone must write ReadAloud=1 at the end of
        // [Morepo1], and without any message.
        screen->chkReadAloud->click();
        QCOMPARE(App().ReadAloud, true);
        QFile file(env->settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Morepo1]\r\nDebug=0\r\nLimitTime=20\r\nReadAloud=1\r\n\r\n[Other]\r\nKeep=1\r\n"));
        file.close();
        QVERIFY(messages().isEmpty());

        {
            // The disk counts as full only until this block ends, so the checks after it run under
            // normal conditions.
            FullDisk full;
            screen->chkReadAloud->click();
        }
        // The second click would have switched reading off. As the write failed, the box has to go
        // back to checked, in step with App() and the file, and one message is shown.
        QVERIFY(screen->chkReadAloud->isChecked());
        QCOMPARE(App().ReadAloud, true);
        QCOMPARE(messages().size(), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("ReadAloud=1\r\n"));
    }

    // The typed 65 is stored exactly, although loadShowsTheValues() shows that the same number is
    // displayed as "60" when the screen opens.
    void aPassMarkOffTheListIsWrittenAsTyped()
    {
        open();
        screen->cboPassMark->setEditText(QStringLiteral("65"));
        QTest::mouseClick(screen->cmdApplyValue, Qt::LeftButton);
        QCOMPARE(App().PassMark, qint16(65));
        QFile file(env->settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // There was no file before, and the new one ends its lines with a bare \n: "65\r\n" would
        // not match. The files written with \r\n in the tests above keep \r\n.
        QVERIFY(file.readAll().contains("ChallengeMark1=65\n"));
    }

    // A settings file that is there but cannot be read (a folder here) would
    // lose every other key if it were rewritten.
    void anUnreadableSettingsFileIsLeftAlone()
    {
        // The folder inside keeps the outer one from being empty, so it cannot simply be removed
        // or replaced by a file of that name.
        QVERIFY(QDir().mkpath(env->settingsPath() + QStringLiteral("/blocked")));
        open();
        screen->txtLimit->setText(QStringLiteral("30"));
        QTest::mouseClick(screen->cmdApplyValue, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{QStringLiteral("設定ファイル（MOREPO.DAT）を読み書きできませんでした。"
                                                        "既定値は変更されていません。")});
        // App() must keep the old limit, or the running program and the stored settings would
        // disagree.
        QCOMPARE(App().LimitTime, qint16(20));
        QVERIFY(QFileInfo(env->settingsPath()).isDir());
    }

    // Each click moves the value by one, within 1 to 60 for the limit and 1 to 100 for the alarm.
    // At an end the value stays, and text that is not a whole number, such as "5.5", is left as
    // typed.
    void minuteButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("limit up") << "cmdLimitUp" << "20" << "21";
        QTest::newRow("limit up at 60") << "cmdLimitUp" << "60" << "60";
        QTest::newRow("limit down at 1") << "cmdLimitDown" << "1" << "1";
        QTest::newRow("limit down") << "cmdLimitDown" << "2" << "1";
        QTest::newRow("alarm up at 100") << "cmdAlarmUp" << "100" << "100";
        QTest::newRow("alarm up") << "cmdAlarmUp" << "99" << "100";
        QTest::newRow("alarm down at 1") << "cmdAlarmDown" << "1" << "1";
        QTest::newRow("letters") << "cmdAlarmUp" << "abc" << "abc";
        QTest::newRow("decimal") << "cmdLimitDown" << "5.5" << "5.5";
    }
    void minuteButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(QString, after);
        open();
        QTest::mouseClick(screen->optSettei[1], Qt::LeftButton);
        // The start of the button's name decides which box it belongs to; a new button needs a
        // name that fits this rule.
        QLineEdit *box = button.startsWith(QStringLiteral("cmdLimit")) ? screen->txtLimit : screen->txtAlarm;
        box->setText(before);
        QTest::mouseClick(screen->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(box->text(), after);
        // Reaching an end or finding letters is passed over silently; the refusal with a message
        // belongs to the apply button.
        QVERIFY(env->messages->calls.isEmpty());
    }

    // Every title is shown whole (a long one on two lines), the kind number not at all.
    void everyTitleIsShownWhole()
    {
        open();
        screen->optSettei[2]->click();
        // CutTexts() is called again only to name the cut titles when the check fails.
        QVERIFY2(CutTexts(screen->lstOrder, false).isEmpty(), qPrintable(CutTexts(screen->lstOrder, false).join(QLatin1Char('\n'))));
        // Row i holds kind i + 1 because init() stored the plain order. Joining the wrapped lines
        // must give back the title with nothing lost and no number added.
        for (int i = 0; i < 25; ++i)
            QCOMPARE(LinesOf(screen->lstOrder, i, 0).join(QString()), KindTitle(i + 1).trimmed());
        QCOMPARE(LinesOf(screen->lstOrder, 24, 0),
                 (QStringList{"かずのじゅんばん７", "(じゅんばんにならべる：２１～１００)"}));
    }

    // With farthest 3, places 1 to 3 (rows 0 to 2) are frozen. A move swaps two neighbours, so it
    // is refused when either place is frozen: row 3 may not go up into row 2, but may go down to
    // row 4. The missing choice and the top of the list are reported ahead of the frozen places,
    // as "up 1st, frozen 3" and "down, none chosen" show.
    void orderMoves_data()
    {
        QTest::addColumn<int>("farthest");
        QTest::addColumn<int>("row");       // -1 none chosen
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("movedTo");   // -1 unchanged
        QTest::newRow("up 4th, frozen 3") << 3 << 3 << true << Frozen << -1;
        QTest::newRow("down 3rd, frozen 3") << 3 << 2 << false << Frozen << -1;
        QTest::newRow("down 4th, frozen 3") << 3 << 3 << false << QString() << 4;
        QTest::newRow("up 5th, frozen 3") << 3 << 4 << true << QString() << 3;
        QTest::newRow("up 1st, frozen 3") << 3 << 0 << true << Top << -1;
        QTest::newRow("up 1st, free") << 0 << 0 << true << Top << -1;
        QTest::newRow("down 1st, free") << 0 << 0 << false << QString() << 1;
        QTest::newRow("up 2nd, free") << 0 << 1 << true << QString() << 0;
        QTest::newRow("down last") << 0 << 24 << false << Bottom << -1;
        QTest::newRow("up, none chosen") << 0 << -1 << true << Choose << -1;
        QTest::newRow("down, none chosen") << 3 << -1 << false << Choose << -1;
    }
    void orderMoves()
    {
        QFETCH(int, farthest);
        QFETCH(int, row);
        QFETCH(bool, up);
        QFETCH(QString, message);
        QFETCH(int, movedTo);
        App().PlayerCount = 2;
        App().Players[1].Position = qint16(farthest);
        // The second player is behind the first when farthest is 3 (3 and 1), so the screen has to
        // take the largest position and not that of the last player.
        App().Players[2].Position = qint16(qMin(1, farthest));
        open();
        QCOMPARE(screen->FarthestPosition, qint16(farthest));
        QTest::mouseClick(screen->optSettei[2], Qt::LeftButton);
        // For -1 nothing is selected, which relies on the list opening without a chosen row.
        if (row >= 0)
            choose(row);
        // Taken before the click, so that a refused move is compared with the untouched list.
        QList<int> expected = listedKinds();
        QTest::mouseClick(up ? screen->cmdUp : screen->cmdDown, Qt::LeftButton);
        QCOMPARE(messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (movedTo >= 0) {
            // Moving one item past its neighbour is the same as swapping the two: from row 3 to 4,
            // kinds 4, 5 become 5, 4. The selection has to go along with the moved kind.
            expected.move(row, movedTo);
            QCOMPARE(screen->lstOrder->currentRow(), movedTo);
        }
        QCOMPARE(listedKinds(), expected);
        QCOMPARE(App().KindOrder[1].Kind, qint16(1));  // nothing stored before 適用
    }

    void applyingTheOrderRewritesTheFile()
    {
        open();
        choose(0);
        // The selection follows the kind, so two clicks carry kind 1 from place 1 to place 3 and
        // the order starts 2, 3, 1.
        QTest::mouseClick(screen->cmdDown, Qt::LeftButton);
        QTest::mouseClick(screen->cmdDown, Qt::LeftButton);
        QTest::mouseClick(screen->cmdApplyOrder, Qt::LeftButton);
        QCOMPARE(messages(), QStringList{QStringLiteral("出題順の変更を行いました。")});
        QCOMPARE(App().KindOrder[1], (OrderRecord{7, 2}));  // the reserved field stays with its place
        QCOMPARE(App().KindOrder[3], (OrderRecord{0, 1}));
        QByteArray expected;
        // The file is the encoded records of places 1 to 25 one after another; index 0 of
        // KindOrder is not part of it.
        for (int i = 1; i <= 25; ++i)
            expected += EncodeOrder(App().KindOrder[i]);
        QCOMPARE(env->readFile(QStringLiteral("Order1.dat")), expected);
        // Nothing but the order file may remain in the program folder, so a temporary file left by
        // saving would be noticed.
        QCOMPARE(QDir(env->programDir()).entryList(QDir::Files), QStringList{QStringLiteral("Order1.dat")});
    }

    // Up and down change only the list on the screen; leaving with cmdCancel must touch neither
    // Order1.dat nor App().
    void leavingWithoutApplyKeepsTheOrder()
    {
        const QByteArray before = env->readFile(QStringLiteral("Order1.dat"));
        open();
        choose(5);
        QTest::mouseClick(screen->cmdUp, Qt::LeftButton);
        QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
        QCOMPARE(env->readFile(QStringLiteral("Order1.dat")), before);
        QCOMPARE(App().KindOrder[6].Kind, qint16(6));
        // A new screen is filled from the stored order as soon as it is built, without being
        // shown, so row 5 must end in "06" again.
        screen = new frmSettei();
        QCOMPARE(screen->lstOrder->item(5)->text().right(2), QStringLiteral("06"));
    }

    // Three causes lead to the same outcome: one message about Order1.dat, the order in App()
    // unchanged and the file as it was.
    void aDamagedOrderOrAFailedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("damaged order read") << "damaged";
        QTest::newRow("order file cannot be written") << "folder";
        QTest::newRow("disk full") << "full";
    }
    void aDamagedOrderOrAFailedWriteChangesNothing()
    {
        QFETCH(QString, failure);
        if (failure == QLatin1String("damaged")) {
            // Kind 0 is no valid kind, and one such place is enough for the whole order to be
            // refused.
            App().KindOrder[25].Kind = 0;  // a short file read at start
        } else if (failure == QLatin1String("folder")) {
            // The file has to go before a folder can take its name. The folder holds another one,
            // so it cannot be replaced as an empty one could.
            QFile::remove(env->path(QStringLiteral("Order1.dat")));
            QVERIFY(QDir(env->programDir()).mkpath(QStringLiteral("Order1.dat/blocked")));
        }
        // Stays empty when a folder stands in the file's place; the last check of the test is then
        // skipped, as there are no bytes to compare.
        const QByteArray onDisk = QFileInfo(env->path(QStringLiteral("Order1.dat"))).isFile()
                                      ? env->readFile(QStringLiteral("Order1.dat"))
                                      : QByteArray();
        const auto before = App().KindOrder;
        open();
        // A real move is made first, so an order taken over by mistake would differ from the one
        // kept in before.
        choose(3);
        QTest::mouseClick(screen->cmdUp, Qt::LeftButton);
        {
            // Only the "full" row makes the disk full. For the other rows the pointer is null, and
            // in each case the effect ends with the block, before the file is read again.
            std::unique_ptr<FullDisk> full(failure == QLatin1String("full") ? new FullDisk : nullptr);
            QTest::mouseClick(screen->cmdApplyOrder, Qt::LeftButton);
        }
        QCOMPARE(messages().size(), 1);
        // The success message starts with other words, so this also proves that no success was
        // told.
        QVERIFY(messages()[0].startsWith(QStringLiteral("出題順のファイル（Order1.dat）")));
        QVERIFY(App().KindOrder == before);
        if (!onDisk.isEmpty())
            QCOMPARE(env->readFile(QStringLiteral("Order1.dat")), onDisk);
    }

    // A full disk keeps the settings file as it was, with its other lines,
    // and the values in use; no success is told.
    void aFullDiskKeepsTheSettingsFile()
    {
        // The comment line, the foreign section in front and the bare \n line ends would each show
        // a file that had been rebuilt instead of left alone.
        const QByteArray text = "; the guardian's note\n[Other]\nKey=1\n[Morepo1]\nLimitTime=20\n";
        env->writeSettings(text);
        open();
        screen->txtLimit->setText(QStringLiteral("30"));
        {
            FullDisk full;
            QTest::mouseClick(screen->cmdApplyValue, Qt::LeftButton);
        }
        QCOMPARE(messages(), QStringList{QStringLiteral("設定ファイル（MOREPO.DAT）を読み書きできませんでした。"
                                                        "既定値は変更されていません。")});
        QCOMPARE(App().LimitTime, qint16(20));
        QFile file(env->settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
        // The folder must hold the settings file alone; a half-written temporary file would raise
        // the count to 2.
        QCOMPARE(QDir(QFileInfo(env->settingsPath()).absolutePath()).entryList(QDir::Files).size(), 1);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestValuesOrder)
#include "tst_values_order.moc"
