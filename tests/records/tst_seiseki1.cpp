// Everybody's record table: the cells of each player's row, the place column,
// the column widths, and the click that opens a player's pages.
#include "core/AppState.h"
#include "core/Grid.h"
#include "records/frmSeiseki1.h"
#include "tests/common/ShownScreens.h"
#include "tests/common/ShownWhole.h"
#include "tests/common/TestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Makes a player with the given figures. The names passed in are filled with spaces to twelve
// half-width places, a full-width character taking two: はなこ is six, plus six spaces.
PlayerRecord Player(const char16_t *name, int laps, int position, int tests, int passed, int practice, int ppassed)
{
    PlayerRecord p;
    p.Name = QString::fromUtf16(name);
    p.Laps = qint16(laps);
    p.Position = qint16(position);
    p.TestsTaken = qint16(tests);
    p.TestsPassed = qint16(passed);
    p.PracticeTaken = qint16(practice);
    p.PracticePassed = qint16(ppassed);
    return p;
}

}  // namespace

// Checks the table against players written straight into the application's shared state. The
// screen is read right after it is constructed, so the players have to be in place before that.
class TestSeiseki1 : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    // Qt Test calls this before every slot and also before every data row, so no row sees the
    // players of the one before.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        // The screens go first, while the environment they were opened in still exists.
        CloseAll();
        env.reset();
    }

    void placeColumn_data()
    {
        // The stops lie at 5, 9, 13, 17 and 21. The picture changes on reaching a stop and stays
        // until the next: 6 still shows picture 1 though its text already names the next goal, and
        // 9 shows picture 2.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("text");
        // The indent is part of the text itself, so a place written on two lines needs it twice.
        const QString s6(6, QLatin1Char(' '));
        QTest::newRow("0") << 0 << 0 << s6 + QStringLiteral("さんばし(スタート)");
        QTest::newRow("1") << 1 << 0 << s6 + QStringLiteral("ケーキやさんへいく\r\n") + s6 + QStringLiteral("とちゅう");
        QTest::newRow("4") << 4 << 0 << s6 + QStringLiteral("ケーキやさんへいく\r\n") + s6 + QStringLiteral("とちゅう");
        QTest::newRow("5") << 5 << 1 << s6 + QStringLiteral("ケーキやさん");
        QTest::newRow("6") << 6 << 1 << s6 + QStringLiteral("ゆうえんちへいく\r\n") + s6 + QStringLiteral("とちゅう");
        QTest::newRow("9") << 9 << 2 << s6 + QStringLiteral("ゆうえんち");
        QTest::newRow("12") << 12 << 2 << s6 + QStringLiteral("とうだいへいくとちゅう");
        QTest::newRow("13") << 13 << 3 << s6 + QStringLiteral("とうだい");
        QTest::newRow("16") << 16 << 3 << s6 + QStringLiteral("はしへいくとちゅう");
        QTest::newRow("17") << 17 << 4 << s6 + QStringLiteral("はし");
        QTest::newRow("20") << 20 << 4 << s6 + QStringLiteral("きをめざしているところ");
        QTest::newRow("21") << 21 << 5 << s6 + QStringLiteral("き");
        // Past the last stop, these three share one picture and one text.
        for (int p : {22, 23, 24})
            QTest::newRow(qPrintable(QString::number(p)))
                << p << 5 << s6 + QStringLiteral("ゴールをめざしている\r\n") + s6 + QStringLiteral("ところ");
    }
    void placeColumn()
    {
        QFETCH(int, position);
        QFETCH(int, picture);
        QFETCH(QString, text);
        App().PlayerCount = 1;
        App().Players[1] = Player(u"はなこ      ", 0, position, 0, 0, 0, 0);
        auto *screen = new frmSeiseki1();
        QCOMPARE(screen->msgSeiseki->CellText(1, 3), text);
        // The cell carries the number of its picture as data, which tells which picture was
        // chosen; the check below makes sure that a picture is really there.
        QCOMPARE(screen->msgSeiseki->item(1, 3)->data(Qt::UserRole).toInt(), picture);
        QVERIFY(!screen->msgSeiseki->CellPicture(1, 3).isNull());
    }

    void rowsShowEveryFigure()
    {
        App().PlayerCount = 2;
        App().Players[1] = Player(u"はなこ      ", 0, 0, 0, 0, 0, 0);
        // A full name without padding, and counts of up to four digits.
        App().Players[2] = Player(u"TAROTAROTARO", 1, 0, 125, 30, 1234, 9);
        auto *screen = new frmSeiseki1();
        Grid *g = screen->msgSeiseki;
        const QStringList headers = {QStringLiteral("なまえ"), QStringLiteral("しゅうかいすう"), QStringLiteral("ﾚﾍﾞﾙ"),
                                     QStringLiteral("げんざいち"), QStringLiteral("しけんかいすう"), QStringLiteral("ごうかく"),
                                     QStringLiteral("れんしゅうかいすう"), QStringLiteral("ごうかく")};
        for (int c = 0; c < 8; ++c)
            QCOMPARE(g->CellText(0, c), headers[c]);
        QCOMPARE(g->CellText(1, 0), QStringLiteral("はなこ      "));  // as stored
        // No lap leaves the cell empty rather than showing a zero, unlike the column beside it.
        QCOMPARE(g->CellText(1, 1), QString());
        QCOMPARE(g->CellText(1, 2), QStringLiteral("0"));
        // The leading space belongs to the text.
        QCOMPARE(g->CellText(2, 1), QStringLiteral(" 1しゅう"));
        QCOMPARE(g->CellText(2, 2), QStringLiteral("0"));
        QCOMPARE(g->CellText(2, 4), QStringLiteral("125"));
        QCOMPARE(g->CellText(2, 5), QStringLiteral("30"));
        QCOMPARE(g->CellText(2, 6), QStringLiteral("1234"));
        QCOMPARE(g->CellText(2, 7), QStringLiteral("9"));
        // The row after the last player stays blank in every column.
        for (int c = 0; c < 8; ++c)
            QCOMPARE(g->CellText(3, c), QString());
        QCOMPARE(screen->lblSubTitle->text(), QStringLiteral("みんな の せいせきひょう"));
        QCOMPARE(screen->lblDetail->text(), QStringLiteral("なまえをマウスでおすと、もっとくわしいせいせきがみられるよ。"));
    }

    void columnWidthsShareTheGrid()
    {
        auto *screen = new frmSeiseki1();
        Grid *g = screen->msgSeiseki;
        const int w = g->WidthTwips();
        // The 0 holds the place of column 3, which is worked out separately. The other seven add
        // up to 0.65 while 0.66 is taken off for column 3, so the designed widths end a little
        // short of the full grid.
        const double shares[8] = {0.15, 0.1, 0.06, 0, 0.1, 0.06, 0.12, 0.06};
        // The shares, and the place column the rest; a column too narrow for
        // a word of its header ("ごうかく") takes room from those that spare it,
        // and the last one ends inside the frame.
        int designed = (w - int(w * 0.66)) / 15, total = g->columnWidth(3);
        for (int c = 0; c < 8; ++c) {
            if (c != 3) {
                // Each share is cut to whole twips and then to pixels before adding, as one
                // division of the sum would give another total. For 10000 twips the seven give 432
                // and the place column 226, together 658.
                designed += int(w * shares[c]) / 15;
                total += g->columnWidth(c);
            }
        }
        // Moving room between columns keeps the designed total, unless the frame leaves less space
        // than that.
        QCOMPARE(total, qMin(designed, g->width() - 2 * g->frameWidth()));
        QVERIFY(g->columnWidth(5) > int(w * 0.06) / 15);
        for (int c = 0; c < 8; ++c)
            QVERIFY2(BreaksBetweenWords(g, 0, c), qPrintable(LinesOf(g, 0, c).join('|')));
        App().PlayerCount = 1;
        // Position 7 has a place text on two lines, the hardest case for the row height.
        App().Players[1] = Player(u"はなこ      ", 0, 7, 0, 0, 0, 0);
        screen = new frmSeiseki1();
        g = screen->msgSeiseki;
        // A place on two lines keeps the indent of both.
        QCOMPARE(LinesOf(g, 1, 3), (QStringList{"      ゆうえんちへいく", "      とちゅう"}));
        QVERIFY2(CutTexts(g).isEmpty(), qPrintable(CutTexts(g).join(QLatin1Char('\n'))));
        // Six equal rows, the header and five for players. The height is rounded to whole twips
        // before it is cut to pixels: 5000 twips gives 833, then 55.
        for (int r = 0; r < 6; ++r)
            QCOMPARE(g->rowHeight(r), qRound(g->HeightTwips() / 6.0) / 15);
    }

    void clickOpensThePagesOfThatPlayer_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("opens");
        // With three players, rows 1 to 3 can open pages; the header and the empty rows must do
        // nothing.
        QTest::newRow("header") << 0 << false;
        QTest::newRow("player 2") << 2 << true;
        QTest::newRow("empty row 4") << 4 << false;
        QTest::newRow("empty row 5") << 5 << false;
    }
    void clickOpensThePagesOfThatPlayer()
    {
        QFETCH(int, row);
        QFETCH(bool, opens);
        App().PlayerCount = 3;
        App().Players[1] = Player(u"A           ", 0, 0, 0, 0, 0, 0);
        App().Players[2] = Player(u"　はな　    ", 0, 0, 0, 0, 0, 0);
        App().Players[3] = Player(u"C           ", 0, 0, 0, 0, 0, 0);
        auto *screen = new frmSeiseki1();
        screen->show();
        // The cell's rectangle is in the viewport's coordinates, so the click has to go to the
        // viewport and not to the grid around it.
        const QRect cell = screen->msgSeiseki->visualRect(screen->msgSeiseki->model()->index(row, 0));
        QTest::mouseClick(screen->msgSeiseki->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(ShownScreen(QStringLiteral("frmSeiseki2")) != nullptr, opens);
        // The table stays on screen when nothing opens and gives way when the pages do.
        QCOMPARE(screen->isVisible(), !opens);
        if (opens) {
            QCOMPARE(App().CurrentPlayer, qint16(2));
            // The four half-width spaces of padding are gone, but the full-width ones on both
            // sides belong to the name. QString's own trimming would take those too.
            QCOMPARE(App().CurrentName, QStringLiteral("　はな　"));  // full-width spaces stay
        }
    }

    void backAndCloseReturnToTheMenu()
    {
        auto *screen = new frmSeiseki1();
        screen->show();
        QTest::mouseClick(screen->cmdCancel, Qt::LeftButton);
        QVERIFY(ShownScreen(QStringLiteral("frmMenu")));
        // Clears away the first menu; otherwise the last check would find that one and pass
        // whatever closing the window does.
        CloseAll();
        auto *other = new frmSeiseki1();
        other->show();
        other->close();
        QVERIFY(ShownScreen(QStringLiteral("frmMenu")));
    }
};

QTEST_MAIN(TestSeiseki1)
#include "tst_seiseki1.moc"
