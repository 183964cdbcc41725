// The name panel of the settings screen: every refusal leaves players and
// files as they were; adding, renaming and deleting write the players file at
// once and move the history files with their players.
#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/DataLoad.h"
#include "core/PlayersFile.h"
#include "settings/frmSettei.h"
#include "tests/common/FullDisk.h"
#include "tests/common/TestEnvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The texts are written out here and not taken from the program, so a change of wording on the
// screen fails the tests until it is repeated here.
const QString Empty = QStringLiteral("名前を入力あるいは選択してください。");
const QString Full = QStringLiteral("既に５人登録されています。追加の前に削除を行ってください。");
const QString TooLong = QStringLiteral("名前は全角で６文字、半角で１２文字以内で入力してください。");
const QString Unchanged = QStringLiteral("名前が変更されていません。");
const QString Edited = QStringLiteral("名前が変更されています。");
const QString NoOperation = QStringLiteral("処理を選択してください。");
const QString BadCharacter = QStringLiteral("名前に使えない文字（絵文字など）が含まれています。別の文字で入力してください。");
const QString ChooseToAmend = QStringLiteral("変更する名前を一覧から選択してください。");
const QString ChooseToDelete = QStringLiteral("削除する名前を一覧から選択してください。");
const QString Question = QStringLiteral("１回削除するとデータを戻せません。いいですか？");

// Hidden windows are passed over, so a screen that exists but is not shown gives null just like
// one that was not created.
Form *ShownScreen(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return qobject_cast<Form *>(w);
    return nullptr;
}

// Thirty equal bytes, a different letter for each player: B for player 1, C for player 2. After a
// delete the content of a file tells whose history it is.
QByteArray HistoryOf(int player) { return QByteArray(30, char('A' + player)); }

}  // namespace

// Places count from 1 in App().Players but from 0 in the list and the file names: player 2 is list
// row 1 and Kiroku11.dat. A test prepares the players and files first, then opens the screen, then
// chooses and applies; messages are recorded in env, which also supplies the answers to questions.
class TestNames : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    // Not owned here. The pointer is stale once UnloadAllScreens has run and the deferred deletes
    // are delivered, until open() sets it again.
    frmSettei *screen = nullptr;

    // Players "P1".."Pn" on disk and in memory, each with a history of its own.
    void setPlayers(int count)
    {
        App().PlayerCount = qint16(count);
        for (int i = 1; i <= count; ++i) {
            // Names are held padded with spaces to 12 half-width columns, so the test players must
            // have the same form.
            App().Players[i].Name = QStringLiteral("P%1").arg(i).leftJustified(12, QLatin1Char(' '));
            // Position equals the original place, which makes it a mark that travels with the
            // player when others are deleted or names change.
            App().Players[i].Position = qint16(i);
            env->writeFile(QStringLiteral("Kiroku1%1.dat").arg(i - 1), HistoryOf(i));
        }
        QVERIFY(SavePlayers());
    }
    // A picture of the program folder, taken before and after an action; equality means that no
    // file was added, removed or altered.
    struct Disk {
        QByteArray players;
        QStringList files;
        QList<QByteArray> contents;
        bool operator==(const Disk &) const = default;
    };
    Disk disk() const
    {
        Disk d;
        // In some tests a folder stands in the place of Player1.dat, and then there is nothing to
        // read. The listing below takes files alone, so such folders are not part of the
        // comparison.
        if (QFileInfo(env->path(QStringLiteral("Player1.dat"))).isFile())
            d.players = env->readFile(QStringLiteral("Player1.dat"));
        // Sorted by name, so that two pictures list the files in the same order and each content
        // stands at the index of its file.
        d.files = QDir(env->programDir()).entryList(QDir::Files, QDir::Name);
        for (const QString &f : d.files)
            d.contents << env->readFile(f);
        return d;
    }
    void open()
    {
        screen = new frmSettei();
        screen->show();
    }
    // A real click on the row, counted from 0, so the screen reacts as it does for a user: it
    // notes the player and puts the name in the box. The screen must be shown for the row to have
    // a place.
    void choose(int row)
    {
        const QRect r = screen->lstName->visualItemRect(screen->lstName->item(row));
        QTest::mouseClick(screen->lstName->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A null operation leaves the options as they are. The typed text replaces what choose() put
    // in the box, so a test chooses first and applies afterwards.
    void apply(QRadioButton *operation, const QString &typed)
    {
        if (operation)
            operation->setChecked(true);
        screen->txtName->setText(typed);
        QTest::mouseClick(screen->cmdApplyName, Qt::LeftButton);
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const MessageCall &c : env->messages->calls)
            texts << c.text;
        return texts;
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        UnloadAllScreens();
        // No event loop runs between tests, so the deferred deletes have to be delivered by hand.
        // This comes before env goes away, so that no screen is left over when its surroundings
        // are removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("chosen");      // list row clicked, -1 none
        QTest::addColumn<int>("operation");   // 0 none, 1 add, 2 change, 3 delete
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << 2 << -1 << 1 << QString() << Empty;
        QTest::newRow("ascii spaces") << 2 << 0 << 2 << QStringLiteral("   ") << Empty;
        // Two things are wrong here, no name and no operation. The message about the name must
        // win, which fixes the order of the two checks.
        QTest::newRow("empty before no operation") << 2 << -1 << 0 << QString() << Empty;
        // Five is the largest number of players. The name itself would be acceptable, so the count
        // alone causes the refusal.
        QTest::newRow("sixth player") << 5 << -1 << 1 << QStringLiteral("F") << Full;
        // The limit is 12 half-width columns, and a full-width character takes two: 13 half-width
        // letters are one too many, and the 7 hiragana in the next row take 14.
        QTest::newRow("13 half-width") << 2 << -1 << 1 << QStringLiteral("ABCDEFGHIJKLM") << TooLong;
        QTest::newRow("7 full-width") << 2 << -1 << 1 << QStringLiteral("あいうえおかき") << TooLong;
        QTest::newRow("change to 13 bytes") << 2 << 0 << 2 << QStringLiteral("ABCDEFGHIJKLM") << TooLong;
        QTest::newRow("emoji") << 2 << -1 << 1 << QStringLiteral("はな🌸") << BadCharacter;
        // The stored name is P2 followed by ten spaces, and the typed one is P2. The padding must
        // not make this look like a change.
        QTest::newRow("same name") << 2 << 1 << 2 << QStringLiteral("P2") << Unchanged;
        QTest::newRow("delete edited") << 2 << 1 << 3 << QStringLiteral("P2x") << Edited;
        // P1 is chosen but P2 is typed, which is the name of another player. The delete must be
        // refused and must remove neither of them.
        QTest::newRow("delete another's name") << 2 << 0 << 3 << QStringLiteral("P2") << Edited;
        QTest::newRow("no operation") << 2 << 0 << 0 << QStringLiteral("P1") << NoOperation;
        QTest::newRow("change, none chosen") << 2 << -1 << 2 << QStringLiteral("Q") << ChooseToAmend;
        QTest::newRow("delete, none chosen") << 2 << -1 << 3 << QStringLiteral("P1") << ChooseToDelete;
    }
    void refusalsChangeNothing()
    {
        QFETCH(int, players);
        QFETCH(int, chosen);
        QFETCH(int, operation);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        setPlayers(players);
        const auto before = App().Players;
        const Disk onDisk = disk();
        open();
        if (chosen >= 0)
            choose(chosen);
        // Indexed by the operation column of the data; entry 0 is null, so apply() leaves the
        // options unchecked, as they are when the screen opens with names present.
        QRadioButton *ops[4] = {nullptr, screen->optInsert, screen->optAmend, screen->optDel};
        apply(ops[operation], typed);
        // Exactly one message is expected, so a refused delete may not ask its question first.
        QCOMPARE(messages(), QStringList{message});
        QVERIFY(App().Players == before);
        QCOMPARE(App().PlayerCount, qint16(players));
        QVERIFY(disk() == onDisk);
        QCOMPARE(screen->lstName->count(), players);
    }

    void chosenPlayerDeletedBeforeIsNoLongerThere()
    {
        setPlayers(3);
        // Answers the question that the delete will ask with yes; it has to be queued before the
        // button is clicked.
        env->messages->answers.enqueue(true);
        open();
        choose(2);
        apply(screen->optDel, QStringLiteral("P3"));
        QCOMPARE(App().PlayerCount, qint16(2));
        // Taken after the delete, because the change of name that follows is the step that must
        // leave the files alone. P3 was in the last place, so nobody moved up and no player is
        // chosen any more.
        const Disk onDisk = disk();
        apply(screen->optAmend, QStringLiteral("NEW"));
        QCOMPARE(messages().last(), ChooseToAmend);
        QVERIFY(disk() == onDisk);
    }

    void addStoresTheNamePadded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Three full-width characters take 6 of the 12 columns, so 6 spaces are added.
        QTest::newRow("three hiragana") << QStringLiteral("はなこ") << QStringLiteral("はなこ      ");
        QTest::newRow("12 half-width") << QStringLiteral("ABCDEFGHIJKL") << QStringLiteral("ABCDEFGHIJKL");
        QTest::newRow("6 full-width") << QStringLiteral("あいうえおか") << QStringLiteral("あいうえおか");
        QTest::newRow("5 full, 2 half") << QStringLiteral("あいうえおAB") << QStringLiteral("あいうえおAB");
        // Half-width spaces around a name are dropped before it is padded. The next row shows that
        // a full-width space is kept and counts as a name, although a box of half-width spaces
        // counts as empty.
        QTest::newRow("spaces around") << QStringLiteral("  ken ") << QStringLiteral("ken         ");
        QTest::newRow("full-width space") << QStringLiteral("　") << QStringLiteral("　          ");
        // The character takes two columns, so it gets 10 spaces and the stored text is 11
        // characters long.
        QTest::newRow("windows character") << QStringLiteral("①") << QStringLiteral("①          ");
    }
    void addStoresTheNamePadded()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        setPlayers(1);
        open();
        apply(screen->optInsert, typed);
        // Adding succeeds without a message, unlike a change of name, which reports that it is
        // done.
        QVERIFY(env->messages->calls.isEmpty());
        QCOMPARE(App().PlayerCount, qint16(2));
        // Apart from the name, a new player must equal an empty record, so nothing is carried over
        // from an earlier player in that place.
        PlayerRecord added;
        added.Name = stored;
        QCOMPARE(App().Players[2], added);
        QCOMPARE(screen->lstName->item(1)->text(), stored);
        QVERIFY(screen->txtName->text().isEmpty());
        // The new player becomes the chosen one, counted from 1, so a change of name can follow at
        // once without a click in the list.
        QCOMPARE(screen->SelectedPlayer, qint16(2));
        // The new player in place 2 gets an empty history file. That it exists is checked
        // separately from its content being empty.
        QVERIFY(QFile::exists(env->path(QStringLiteral("Kiroku11.dat"))));
        QCOMPARE(env->readFile(QStringLiteral("Kiroku11.dat")), QByteArray());
        // Written at once, not at the program's end.
        QCOMPARE(env->readFile(QStringLiteral("Player1.dat")), EncodePlayer(App().Players[1]) + EncodePlayer(App().Players[2]));
    }

    void theFirstNameIsTypedAndEntered()
    {
        // With no names 追加 is chosen, and Enter in the name box is 適用.
        open();
        QVERIFY(screen->optInsert->isChecked());
        screen->txtName->setFocus();
        screen->txtName->setText(QStringLiteral("はな"));  // as an input method leaves it
        // No click on the button and no choice of operation: the option checked at opening and the
        // Return key must be enough to add the name.
        QTest::keyClick(screen->txtName, Qt::Key_Return);
        QVERIFY(env->messages->calls.isEmpty());
        QCOMPARE(App().PlayerCount, qint16(1));
        // The name is padded to 12 columns, not 12 characters: two full-width characters take 4
        // columns and 8 spaces follow, so the string is 10 long.
        QCOMPARE(screen->lstName->item(0)->text(), QStringLiteral("はな").leftJustified(10, QLatin1Char(' ')));
        // Once there are names, nothing is chosen for the guardian.
        UnloadAllScreens();
        // The first screen is really gone before the second opens, so the options checked below
        // belong to a new screen that found one name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        open();
        QVERIFY(!screen->optInsert->isChecked() && !screen->optAmend->isChecked() && !screen->optDel->isChecked());
    }

    void renameKeepsPlaceAndHistory()
    {
        setPlayers(2);
        open();
        apply(screen->optInsert, QStringLiteral("たろう"));
        apply(screen->optAmend, QStringLiteral("じろう"));  // adding chose the new player
        // The one message comes from the change of name; the add before it was silent.
        QCOMPARE(messages(), QStringList{QStringLiteral("名前の変更が終了しました。")});
        QCOMPARE(App().Players[3].Name, QStringLiteral("じろう      "));
        choose(0);
        // The box shows the name without its padding, so the user can edit it without first
        // removing spaces.
        QCOMPARE(screen->txtName->text(), QStringLiteral("P1"));
        apply(screen->optAmend, QStringLiteral("ABCDEFGHIJKL"));
        QCOMPARE(App().Players[1].Name, QStringLiteral("ABCDEFGHIJKL"));
        // A change of name touches the name alone: the position and the history file stay with the
        // place.
        QCOMPARE(App().Players[1].Position, qint16(1));
        QCOMPARE(env->readFile(QStringLiteral("Kiroku10.dat")), HistoryOf(1));
        QCOMPARE(env->readFile(QStringLiteral("Player1.dat")),
                 EncodePlayer(App().Players[1]) + EncodePlayer(App().Players[2]) + EncodePlayer(App().Players[3]));
        QCOMPARE(screen->lstName->item(0)->text(), QStringLiteral("ABCDEFGHIJKL"));
    }

    void deleteMovesLaterPlayersWithTheirHistories()
    {
        setPlayers(4);
        // Kept to compare with: the records after the delete must be those of players 1, 3 and 4
        // in full, not just their names.
        const auto before = App().Players;
        env->messages->answers.enqueue(true);
        open();
        choose(1);
        apply(screen->optDel, QStringLiteral("P2"));
        QCOMPARE(env->messages->calls.size(), 1);
        QVERIFY(env->messages->calls[0].question);
        QCOMPARE(env->messages->calls[0].text, Question);
        QCOMPARE(App().PlayerCount, qint16(3));
        QCOMPARE(App().Players[1], before[1]);
        QCOMPARE(App().Players[2], before[3]);
        QCOMPARE(App().Players[3], before[4]);
        // The place that became free at the end is reset to an empty record, so no old data waits
        // there for the next player added.
        QCOMPARE(App().Players[4], PlayerRecord{});
        QCOMPARE(env->readFile(QStringLiteral("Kiroku10.dat")), HistoryOf(1));
        // The histories move down with their players: the file of place 3 becomes that of place 2,
        // and the file of place 4 that of place 3.
        QCOMPARE(env->readFile(QStringLiteral("Kiroku11.dat")), HistoryOf(3));
        QCOMPARE(env->readFile(QStringLiteral("Kiroku12.dat")), HistoryOf(4));
        // The exact list of files shows that Kiroku13.dat is gone and that nothing set aside
        // during the delete was left behind.
        QCOMPARE(QDir(env->programDir()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("Kiroku10.dat"), QStringLiteral("Kiroku11.dat"),
                              QStringLiteral("Kiroku12.dat"), QStringLiteral("Player1.dat")}));
        QCOMPARE(env->readFile(QStringLiteral("Player1.dat")),
                 EncodePlayer(before[1]) + EncodePlayer(before[3]) + EncodePlayer(before[4]));
        QCOMPARE(screen->lstName->count(), 3);
        QVERIFY(screen->txtName->text().isEmpty());

        // The choice stays on place 2, which now holds the third player.
        QCOMPARE(screen->SelectedPlayer, qint16(2));
        apply(screen->optAmend, QStringLiteral("NEW"));
        QCOMPARE(App().Players[2].Name, QStringLiteral("NEW         "));
        // Position 3 is the mark given to the original P3, so the new name went to the player who
        // moved up and not to a leftover of P2.
        QCOMPARE(App().Players[2].Position, qint16(3));
    }

    void deleteTheLastOrWithMissingFiles_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QList<QByteArray>>("after");  // histories 0..2 afterwards, null = no file
        QTest::newRow("last") << 3 << QStringList{} << QList<QByteArray>{HistoryOf(1), HistoryOf(2), {}};
        // The deleted player has no history file. That must not stop the delete, and the two later
        // histories still move down one place.
        QTest::newRow("own file missing") << 1 << QStringList{QStringLiteral("Kiroku10.dat")}
                                          << QList<QByteArray>{HistoryOf(2), HistoryOf(3), {}};
        // The missing history is made empty first, as the next start would.
        QTest::newRow("a later file missing") << 1 << QStringList{QStringLiteral("Kiroku11.dat")}
                                              << QList<QByteArray>{QByteArray(""), HistoryOf(3), {}};
    }
    void deleteTheLastOrWithMissingFiles()
    {
        QFETCH(int, place);
        QFETCH(QStringList, missing);
        QFETCH(QList<QByteArray>, after);
        // The files are removed after this, so the players are complete in memory and in
        // Player1.dat while a history is missing on the disk.
        setPlayers(3);
        for (const QString &f : missing)
            QFile::remove(env->path(f));
        env->messages->answers.enqueue(true);
        open();
        choose(place - 1);
        apply(screen->optDel, QStringLiteral("P%1").arg(place));
        // The question alone: a missing history is not reported to the user as a failure.
        QCOMPARE(messages(), QStringList{Question});
        QCOMPARE(App().PlayerCount, qint16(2));
        for (int n = 0; n < 3; ++n) {
            const QString f = QStringLiteral("Kiroku1%1.dat").arg(n);
            // A null array means that there must be no file, while an empty but not null one means
            // an empty file. Both have size 0, so isNull() and not isEmpty() tells them apart.
            QCOMPARE(QFile::exists(env->path(f)), !after[n].isNull());
            if (!after[n].isNull())
                QCOMPARE(env->readFile(f), after[n]);
        }
    }

    // No answer is queued, and the question then counts as answered with no. The chosen name stays
    // in the box, so the user can go on from where they were.
    void answeringNoKeepsEverything()
    {
        setPlayers(3);
        const Disk onDisk = disk();
        open();
        choose(1);
        apply(screen->optDel, QStringLiteral("P2"));
        QCOMPARE(App().PlayerCount, qint16(3));
        QVERIFY(disk() == onDisk);
        QCOMPARE(screen->txtName->text(), QStringLiteral("P2"));
        QCOMPARE(screen->lstName->count(), 3);
    }

    // A players file that cannot be written (here: a folder in its place)
    // puts every moved history back and leaves the table as it was.
    void aFailedWriteUndoesTheFiles_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("add") << 1 << false;
        QTest::newRow("change") << 2 << false;
        QTest::newRow("delete") << 3 << false;
        QTest::newRow("add, disk full") << 1 << true;
        QTest::newRow("change, disk full") << 2 << true;
        QTest::newRow("delete, disk full") << 3 << true;
    }
    void aFailedWriteUndoesTheFiles()
    {
        QFETCH(int, operation);
        QFETCH(bool, diskFull);
        setPlayers(3);
        if (!diskFull) {
            // Done after setPlayers(), which has to write the file. The folder gets another folder
            // inside it because an empty one could simply be removed or replaced; this one makes
            // the write fail.
            QFile::remove(env->path(QStringLiteral("Player1.dat")));
            QVERIFY(QDir(env->programDir()).mkpath(QStringLiteral("Player1.dat/blocked")));
        }
        const auto before = App().Players;
        const Disk onDisk = disk();
        env->messages->answers.enqueue(true);
        open();
        choose(0);
        QRadioButton *ops[4] = {nullptr, screen->optInsert, screen->optAmend, screen->optDel};
        {
            // The disk is full during the click alone; the block ends before the files are read
            // and compared.
            std::unique_ptr<FullDisk> full(diskFull ? new FullDisk : nullptr);
            apply(ops[operation], operation == 3 ? QStringLiteral("P1") : QStringLiteral("NEW"));
        }
        QCOMPARE(messages().size(), operation == 3 ? 2 : 1);  // the delete asks first; no success is told
        QCOMPARE(messages().last(),
                 QStringLiteral("名前のファイル（Player1.dat）に書き込めませんでした。名前の登録は変更されていません。"));
        // A failure must undo both halves, the table in memory and the files. For the delete the
        // histories have to be back under their old names with nothing set aside left over.
        QVERIFY(App().Players == before);
        QCOMPARE(App().PlayerCount, qint16(3));
        QVERIFY(disk() == onDisk);
    }

    void aHistoryThatCannotBeSetAsideStopsTheDelete()
    {
        setPlayers(2);
        // A folder with something in it occupies the name under which the delete sets the history
        // aside, so that first step fails and neither the players file nor another history may be
        // touched.
        QVERIFY(QDir(env->programDir()).mkpath(QStringLiteral("Kiroku10.dat.del/blocked")));
        const Disk onDisk = disk();
        env->messages->answers.enqueue(true);
        open();
        choose(0);
        apply(screen->optDel, QStringLiteral("P1"));
        QVERIFY(messages().last().startsWith(QStringLiteral("記録ファイル")));
        QCOMPARE(App().PlayerCount, qint16(2));
        QVERIFY(disk() == onDisk);
    }

    void anUnreadablePlayersFileIsNeverRewritten()
    {
        setPlayers(2);
        // The file on the disk is sound here; the flag alone must block the change. Writing out a
        // table that was not read properly would replace names that may still be in the file.
        App().PlayersUnreadable = true;
        const Disk onDisk = disk();
        open();
        apply(screen->optInsert, QStringLiteral("NEW"));
        QCOMPARE(messages(), QStringList{QStringLiteral("名前のファイル（Player1.dat）を読み込めなかったため、"
                                                        "名前の登録・変更・削除はできません。")});
        QCOMPARE(App().PlayerCount, qint16(2));
        QVERIFY(disk() == onDisk);
    }

    void panelsHelpAndLeaving()
    {
        setPlayers(1);
        open();
        QCOMPARE(screen->windowTitle(), QStringLiteral("もれぽ１"));
        QVERIFY(screen->optSettei[0]->isChecked());
        QVERIFY(screen->txtName->isVisible() && !screen->txtLimit->isVisible() && !screen->lstOrder->isVisible());
        const QList<QWidget *> applies = {screen->cmdApplyName, screen->cmdApplyValue, screen->cmdApplyOrder};
        for (int panel : {0, 1, 2}) {
            QTest::mouseClick(screen->optSettei[panel], Qt::LeftButton);
            // The button at the index of the open panel is visible and the other two are hidden.
            for (int i = 0; i < 3; ++i)
                QCOMPARE(applies[i]->isVisible(), i == panel);
            QCOMPARE(screen->lstName->isVisible(), panel == 0);
            QCOMPARE(screen->frmAnswer->isVisible(), panel == 1);
            QCOMPARE(screen->cmdUp->isVisible(), panel == 2);
            QTest::mouseClick(screen->cmdHelp, Qt::LeftButton);
            // Help follows the open panel: topics 321, 322 and 323 for names, values and order.
            QCOMPARE(env->help->topics.last(), 321 + panel);
        }
        // The three buttons share one place, so the button does not jump when the panel changes.
        // It also means that two visible at once would cover each other.
        QCOMPARE(applies[0]->geometry(), applies[1]->geometry());
        QCOMPARE(applies[0]->geometry(), applies[2]->geometry());
        // The Escape key goes to the active window, so the screen is made active before the key is
        // sent.
        QApplication::setActiveWindow(screen);
        QTest::keyClick(screen, Qt::Key_Escape);
        QVERIFY(ShownScreen(QStringLiteral("frmMenu")));
        QVERIFY(!screen->isVisible());
    }

    void panelsSwitchByTheirCheckedState()
    {
        // A key or a screen reader checks the option without a mouse click.
        open();
        // The order starts at 2 because panel 0 is already checked when the screen opens; checking
        // it again would change nothing and send no signal. From 2 down to 0 each step is a real
        // change.
        for (int panel : {2, 1, 0}) {
            screen->optSettei[panel]->setChecked(true);
            QCOMPARE(screen->lstName->isVisible(), panel == 0);
            QCOMPARE(screen->frmAnswer->isVisible(), panel == 1);
            QCOMPARE(screen->cmdUp->isVisible(), panel == 2);
            QCOMPARE(screen->HelpContextID, 321 + panel);
        }
    }

    void boxesAreNamedByTheirHeadings()
    {
        open();
        // The pass mark is checked on the line edit inside the combo box, since that is the part
        // which takes the typing and needs a name of its own.
        const QList<QPair<QWidget *, QString>> boxes = {
            {static_cast<QWidget *>(screen->txtName), QStringLiteral("名前")},
            {static_cast<QWidget *>(screen->txtLimit), QStringLiteral("制限時間（分）")},
            {static_cast<QWidget *>(screen->cboPassMark->lineEdit()), QStringLiteral("合格点")},
            {static_cast<QWidget *>(screen->txtAlarm), QStringLiteral("連続使用警告ﾒｯｾｰｼﾞ表示時間(分）")},
        };
        for (const auto &[box, name] : boxes)
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), name);
        // The combo box itself is labelled by its heading.
        const auto labels = QAccessible::queryAccessibleInterface(screen->cboPassMark)->relations(QAccessible::Label);
        // One label and no more, so that a screen reader does not read several headings for the
        // same box.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].first->text(QAccessible::Name), QStringLiteral("合格点"));
    }

    // Two names cut to 55 bytes: the first change of names keeps the cut file
    // and the cut name's history as copies, and the name added next starts
    // from a history of its own.
    void aCutPlayersFileHandsNoHistoryToTheNextName()
    {
        setPlayers(2);
        // A record takes 28 bytes, so two take 56. At 55 the second record is one byte short and
        // cannot be read, while the first is still whole.
        const QByteArray cut = env->readFile(QStringLiteral("Player1.dat")).left(55);
        env->writeFile(QStringLiteral("Player1.dat"), cut);
        // Memory is reset to an empty state and filled again from the disk, as at a new start of
        // the program. The path is set first because loading needs to know the folder.
        App() = AppState{};
        App().AppPath = env->programDir();
        LoadData();
        QCOMPARE(App().PlayerCount, qint16(1));
        App().StartNotes.clear();
        open();
        apply(screen->optInsert, QStringLiteral("そら"));
        QCOMPARE(messages(), QStringList{QStringLiteral("こわれていた名前のファイルと、読めなかった名前の記録は、"
                                                        "Player1-copy1.dat、Kiroku11-copy1.dat として、"
                                                        "同じフォルダー（%1）に残してあります。")
                                             .arg(env->programDir())});
        QCOMPARE(App().PlayerCount, qint16(2));
        // Place 2 is free in the table, but the unreadable player's history was still lying under
        // its file name. The new player must get an empty file, with the old content kept in the
        // copy.
        QCOMPARE(env->readFile(QStringLiteral("Kiroku11.dat")), QByteArray());
        QCOMPARE(App().Players[2].TestsTaken, qint16(0));
        QCOMPARE(env->readFile(QStringLiteral("Kiroku11-copy1.dat")), HistoryOf(2));
        QCOMPARE(env->readFile(QStringLiteral("Player1-copy1.dat")), cut);
        // Two whole records again, 56 bytes, where the cut file had 55.
        QCOMPARE(env->readFile(QStringLiteral("Player1.dat")).size(), 2 * 28);
        QCOMPARE(env->readFile(QStringLiteral("Kiroku10.dat")), HistoryOf(1));
    }

    // The players file changed on the disk since this copy read it: no change
    // of names writes over it.
    void namesAreNotChangedOverAnotherWritersFile()
    {
        setPlayers(2);
        // The first 28 bytes are a valid file with P1 alone, as if another program had deleted P2.
        // The file is sound, so it is the difference from what was read earlier that must be
        // noticed.
        env->writeFile(QStringLiteral("Player1.dat"), env->readFile(QStringLiteral("Player1.dat")).left(28));
        env->messages->answers.enqueue(true);
        // Taken after the other writer's change: it is that writer's file that must survive, not
        // the one first saved here.
        const Disk onDisk = disk();
        open();
        apply(screen->optInsert, QStringLiteral("そら"));
        choose(1);
        apply(screen->optDel, QStringLiteral("P2"));
        choose(0);
        apply(screen->optAmend, QStringLiteral("Q"));
        const QString refused = QStringLiteral("名前のファイル（Player1.dat）が、もれぽ１を起動したあとで、ほかで書き換えられています。"
                                               "名前がなくならないよう、名前の登録は変更していません。"
                                               "もれぽ１を終わらせて、起動し直してください。");
        // The add is refused at once. The delete first asks, using the one queued answer, and is
        // then refused; the change of name is refused without a question.
        QCOMPARE(messages(), (QStringList{refused, Question, refused, refused}));
        QVERIFY(disk() == onDisk);
        QCOMPARE(App().PlayerCount, qint16(2));
    }
};

// The tests show real widgets, so they need a full QApplication.
QTEST_MAIN(TestNames)
#include "tst_names.moc"
