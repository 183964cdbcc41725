// The answer pad: limits per kind, read-back sounds, answer pictures, arrows,
// clear and the follow-up after every input.
#include "study/StudySet.h"
#include "tests/problems/tst_mondai_support.h"

// Drives the answer pad through its real buttons and compares the answer labels, the cursor and
// the clips recorded by the fake sound output. Most tests put a problem up with showSlot, which
// needs an open screen, and then use Click, which reports a hidden or disabled button. Depending
// on the kind, input lands in lblkotae, in a cell of lblnum or in a box of lbl; CursorCell tells
// which cell or box is current, and AnswerText reads the entries back.
class TestPad : public QObject {
    Q_OBJECT

    static QPushButton *KeyButton(frmMondai1 *s, QChar key)
    {
        // Maps a character of the keys column to its button. Characters other than the three
        // operators must be digits, because digitValue gives -1 for anything else and that would
        // become the index.
        if (key == QLatin1Char('+'))
            return s->cmdPlus;
        if (key == QLatin1Char('-'))
            return s->cmdMinus;
        if (key == QLatin1Char('='))
            return s->cmdEqual;
        return s->cmdNum[key.digitValue()];
    }

private slots:
    // The keys include presses the pad must refuse, and the sounds column shows the refusal: a
    // refused key plays no clip. For "123" on kind 1 the third press changes nothing and 3.wav is
    // absent.
    void limitsPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("sounds");
        const QStringList none;
        QTest::newRow("kind 1 takes two digits") << 1 << "123" << "12" << QStringList{"1.wav", "2.wav"};
        QTest::newRow("kind 1 replaces a leading zero") << 1 << "07" << "7" << QStringList{"0.wav", "7.wav"};
        // The second zero replaces the first, so the text looks unchanged, yet the press counts as
        // accepted and sounds again.
        QTest::newRow("kind 1 keeps a single zero") << 1 << "00" << "0" << QStringList{"0.wav", "0.wav"};
        QTest::newRow("kind 3 takes one digit") << 3 << "45" << "4" << QStringList{"4.wav"};
        QTest::newRow("kind 7 takes two digits") << 7 << "987" << "98" << QStringList{"9.wav", "8.wav"};
        QTest::newRow("kind 14 takes two digits") << 14 << "123" << "12" << QStringList{"1.wav", "2.wav"};
        QTest::newRow("kind 18 takes nine digits") << 18 << "1234567890" << "123456789"
                                                   << QStringList{"1.wav", "2.wav", "3.wav", "4.wav", "5.wav",
                                                                  "6.wav", "7.wav", "8.wav", "9.wav"};
        // Operators have a tighter limit than digits. After seven digits the plus is taken as the
        // eighth character, the equals sign is then refused without a sound, and the 9 still fits
        // as the ninth.
        QTest::newRow("kind 18 takes operators below eight") << 18 << "1234567+=9" << "1234567+9"
                                                             << QStringList{"1.wav", "2.wav", "3.wav", "4.wav",
                                                                            "5.wav", "6.wav", "7.wav", "tasu.wav",
                                                                            "9.wav"};
        QTest::newRow("kind 18 expression") << 18 << "3+4=7" << "3+4=7"
                                            << QStringList{"3.wav", "tasu.wav", "4.wav", "wa.wav", "7.wav"};
        QTest::newRow("kind 22 minus") << 22 << "9-2" << "9-2" << QStringList{"9.wav", "hiku.wav", "2.wav"};
        QTest::newRow("kind 6 cell takes two") << 6 << "123" << "12" << QStringList{"1.wav", "2.wav"};
        QTest::newRow("kind 17 cell takes two") << 17 << "123" << "12" << QStringList{"1.wav", "2.wav"};
        QTest::newRow("kind 25 cell takes three") << 25 << "1004" << "100" << QStringList{"1.wav", "0.wav", "0.wav"};
        QTest::newRow("kind 8 box takes two") << 8 << "123" << "12" << QStringList{"1.wav", "2.wav"};
        QTest::newRow("kind 16 box takes two") << 16 << "123" << "12" << QStringList{"1.wav", "2.wav"};
        QTest::newRow("kind 24 box takes three") << 24 << "1004" << "100" << QStringList{"1.wav", "0.wav", "0.wav"};
        QTest::newRow("kind 9 takes one digit") << 9 << "57" << "5" << QStringList{"5.wav"};
        QTest::newRow("kind 11 replaces a zero") << 11 << "04" << "4" << QStringList{"0.wav", "4.wav"};
    }
    // The fixture stays at its default kind 1; the kind under test reaches the screen through the
    // slot that showSlot fills.
    void limitsPerKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, keys);
        QFETCH(QString, answer);
        QFETCH(QStringList, sounds);
        ScreenFixture f;
        frmMondai1 *s = f.open();
        // The kinds answered in two boxes get five numbers in their slot, the others three.
        if (kind == 8 || kind == 16 || kind == 24)
            f.showSlot(kind, {5, 2, 4, 0, kind == 24 ? 96 : 11});
        else
            f.showSlot(kind, {5, 2, 1});
        for (QChar key : keys)
            Click(KeyButton(s, key));
        // Typing goes to the place the cursor starts on: cell 1 for the kinds with a row of cells,
        // box 0 for those with two boxes. The remaining kinds have one answer label.
        QLabel *place = kind == 6 || kind == 17 || kind == 25 ? s->lblnum[1]
                        : kind == 8 || kind == 16 || kind == 24 ? s->lbl[0]
                                                                : s->lblkotae;
        QCOMPARE(place->text(), answer);
        QCOMPARE(f.env.sound->fileNames(), sounds);
        // A single key's clip must not hold up the screen, unlike the numbers of several clips
        // further down.
        for (const SoundCall &call : f.env.sound->calls)
            QVERIFY(!call.synchronous);
        QVERIFY(s->cmdClear->isEnabled());
        QVERIFY(s->cmdNextMondai->isEnabled());
        // The answer text of the kind is what "つぎ" will store.
        if (kind == 6 || kind == 17 || kind == 25)
            QCOMPARE(s->AnswerText(1), answer);
    }

    // Measures the text in the cell's own font, so a change of font size or cell width that would
    // cut off 100 fails here.
    void threeDigitsFitTheirCell()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(25, {5});
        for (QChar key : QStringLiteral("100"))
            Click(KeyButton(s, key));
        QLabel *cell = s->lblnum[1];
        QVERIFY(cell->fontMetrics().horizontalAdvance(cell->text()) <= cell->width());
    }

    // A number is read from up to three clips: the tens digit, ten, the units digit. 23 gives 2,
    // 10, 3; 11 drops the leading one, and 20 has no units clip. Where several clips follow each
    // other they are played synchronously, one after the other; a single clip is not.
    void numberButtonsReadTheNumberOut_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<bool>("synchronous");
        QTest::newRow("23") << 23 << QStringList{"2.wav", "10.wav", "3.wav"} << true;
        QTest::newRow("11") << 11 << QStringList{"10.wav", "1.wav"} << true;
        QTest::newRow("20") << 20 << QStringList{"2.wav", "10.wav"} << true;
        QTest::newRow("10") << 10 << QStringList{"10.wav"} << false;
        QTest::newRow("100") << 100 << QStringList{"100.wav"} << false;
        QTest::newRow("7") << 7 << QStringList{"7.wav"} << false;
    }
    void numberButtonsReadTheNumberOut()
    {
        QFETCH(int, number);
        QFETCH(QStringList, sounds);
        QFETCH(bool, synchronous);
        ScreenFixture f;
        frmMondai1 *s = f.open();
        // The slot's second number is the one that appears on cmd_SelNum[2], so the button clicked
        // next carries the number under test.
        f.showSlot(23, {4, number, 5});
        Click(s->cmd_SelNum[2]);
        QCOMPARE(s->lblkotae->text(), QString::number(number));
        QCOMPARE(f.env.sound->fileNames(), sounds);
        for (const SoundCall &call : f.env.sound->calls) {
            QCOMPARE(call.synchronous, synchronous);
            QVERIFY(call.path.startsWith(App().AppPath + QLatin1Char('/')));
        }
        QVERIFY(s->cmdNextMondai->isEnabled());
    }

    // Kind 2 is answered with two picture buttons in place of the digits. A second press replaces
    // the first answer instead of adding to it, and each press moves the focus to the next-problem
    // button.
    void appleAndMandarinAnswerWithACircleSound()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(2, {3, 5});
        QVERIFY(s->cmdApple->isVisible() && s->cmdMikan->isVisible());
        QVERIFY(!s->cmdNum[0]->isVisible());
        Click(s->cmdApple);
        QCOMPARE(s->lblkotae->text(), QStringLiteral("りんご"));
        Click(s->cmdMikan);
        QCOMPARE(s->lblkotae->text(), QStringLiteral("みかん"));
        QCOMPARE(f.env.sound->fileNames(), (QStringList{"maru.wav", "maru.wav"}));
        // Asks the screen for its own focus child, which is known even when the window is not the
        // active one.
        QCOMPARE(s->focusWidget(), static_cast<QWidget *>(s->cmdNextMondai));
    }

    void pictureButtonsCarryAnAccessibleName_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("apple") << "cmdApple" << "りんご";
        QTest::newRow("mandarin") << "cmdMikan" << "みかん";
        QTest::newRow("right") << "cmdRight" << "→";
        QTest::newRow("left") << "cmdLeft" << "←";
    }
    // No problem is put up: the buttons exist from the moment the screen opens, and findChild
    // finds them while they are still hidden.
    void pictureButtonsCarryAnAccessibleName()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        ScreenFixture f;
        auto *b = f.open()->findChild<QPushButton *>(button);
        QCOMPARE(b->accessibleName(), name);
        QVERIFY(!b->icon().isNull());
    }

    // The problem's own 3 + 2 pictures hold indexes 1 to 5, so the pictures for an answer of 5
    // follow as 6 to 10. Clearing must remove those and leave the first five.
    void answerPicturesOfAStoryAndTheirClearing()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(11, {3, 2, 4});
        Click(s->cmdNum[5]);
        for (int j = 1; j <= 5; ++j) {
            QLabel *picture = s->Image2[5 + j];
            QVERIFY(picture && picture->isVisible());
            // The answer group starts at left 6180 and steps by 465, so the fifth picture stands
            // at 6180 + 4 * 465 = 8040.
            QCOMPARE(picture->pos(), TwipPoint(6180 + (j - 1) * 465, 2640));
            QCOMPARE(picture->property("picture").toString(), QStringLiteral("object04_cake.svg"));
        }
        // This kind takes one digit, so the second press must leave both the text and the pictures
        // as they were. An index without a picture reads as null.
        Click(s->cmdNum[4]);
        QCOMPARE(s->lblkotae->text(), QStringLiteral("5"));
        QVERIFY(!s->Image2[11]);
        Click(s->cmdClear);
        for (int j = 6; j <= 10; ++j)
            QVERIFY(!s->Image2[j]);
        QVERIFY(s->Image2[5]);  // the problem's own pictures stay
        QVERIFY(s->lblkotae->text().isEmpty());
        // With the answer gone there is nothing to clear and nothing to hand in, so both buttons
        // go off together.
        QVERIFY(!s->cmdClear->isEnabled());
        QVERIFY(!s->cmdNextMondai->isEnabled());
    }

    void answerPicturesGoOnInASecondRow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("firstTop");
        QTest::newRow("kind 9") << 9 << 3140;
        QTest::newRow("kind 13") << 13 << 2640;
    }
    // An answer of 7 needs a second line of pictures. The slot is filled by hand and only
    // PrepareScreen is run, without the LayoutObjects call that showSlot makes.
    void answerPicturesGoOnInASecondRow()
    {
        QFETCH(int, kind);
        QFETCH(int, firstTop);
        ScreenFixture f;
        frmMondai1 *s = f.open();
        CurrentSet().setCurrent(1);
        CurrentSet().problem(1).kind = kind;
        CurrentSet().problem(1).number(1) = 3;
        CurrentSet().problem(1).number(2) = 0;
        s->PrepareScreen();
        Click(s->cmdNum[7]);
        for (int j = 1; j <= 7; ++j) {
            // Answer pictures are numbered after the slot's 3 + 0 objects, hence 4 to 10.
            QLabel *picture = s->Image2[3 + j];
            QVERIFY(picture && picture->isVisible());
            // Five fit on a line. Pictures 6 and 7 return to columns 0 and 1, 500 twips lower, so
            // for kind 9 the seventh is at left 6645 and top 3640.
            const int column = j <= 5 ? j - 1 : j - 6;
            QCOMPARE(picture->pos(), TwipPoint(6180 + column * 465, j <= 5 ? firstTop : firstTop + 500));
        }
        // Kind 13 completes its sentence only once an answer is given; kind 9 must leave that
        // label blank.
        QCOMPARE(s->lbl_detail[6]->text(), kind == 13 ? QStringLiteral("おおい") : QString());
        if (kind == 13)
            QCOMPARE(s->lbl_detail[6]->pos(), TwipPoint(7800, 3640));
        // Clearing the problem takes the answer's pictures away as well as the problem's own.
        s->ClearProblem();
        QCOMPARE(s->Image2.Count(), 1);
    }

    // Walks the five cells from left to right. The cursor stops at both ends instead of wrapping,
    // and the hand picture follows it by taking the cell's left edge.
    void arrowsMoveTheHandAlongTheCells()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(6, {5});
        QCOMPARE(s->CursorCell, qint16(1));
        Click(s->cmdLeft);
        QCOMPARE(s->CursorCell, qint16(1));
        Click(s->cmdNum[3]);
        for (int cell = 2; cell <= 5; ++cell) {
            Click(s->cmdRight);
            QCOMPARE(s->CursorCell, qint16(cell));
            QCOMPARE(s->Imgkotae->x(), s->lblnum[cell]->x());
            QCOMPARE(s->Imgkotae->y(), Px(3380));
            // Types 3, 4, 6 and 7 into cells 1, 2, 4 and 5. Cell 3 stays empty to show that a gap
            // survives in the stored answer.
            if (cell != 3)
                Click(s->cmdNum[cell + 2]);
        }
        Click(s->cmdRight);
        QCOMPARE(s->CursorCell, qint16(5));
        QVERIFY(f.env.sound->fileNames().size() == 4);  // the arrows are silent
        // An empty middle cell leaves two spaces in a row.
        QCOMPARE(s->AnswerText(1), QStringLiteral("3 4  6 7"));
        // Clear empties only the current cell, number 5. The next-problem button goes off even
        // though other cells are still filled.
        Click(s->cmdClear);
        QVERIFY(s->lblnum[5]->text().isEmpty());
        QCOMPARE(s->lblnum[4]->text(), QStringLiteral("6"));
        QVERIFY(!s->cmdNextMondai->isEnabled());
        Click(s->cmdLeft);  // onto a filled cell: clear is offered again
        QVERIFY(s->cmdClear->isEnabled());
    }

    // Boxes count from 0, so the cursor moves between 0 and 1 and stays at 1 when pushed further
    // right.
    void arrowsMoveBetweenTheTwoBoxes()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(8, {5, 2, 4, 0, 5});
        QCOMPARE(s->CursorCell, qint16(0));
        QCOMPARE(s->Imgkotae->x(), s->lbl[0]->x());
        Click(s->cmdRight);
        QCOMPARE(s->CursorCell, qint16(1));
        QCOMPARE(s->Imgkotae->x(), s->lbl[1]->x());
        Click(s->cmdRight);
        QCOMPARE(s->CursorCell, qint16(1));
        // Fills the right box before the left one, to show that an answer is stored by its box and
        // not by the order of typing. AnswerText counts from 1, so answer 1 is box 0.
        Click(s->cmdNum[8]);
        Click(s->cmdLeft);
        Click(s->cmdNum[6]);
        QCOMPARE(s->AnswerText(1), QStringLiteral("6"));
        QCOMPARE(s->AnswerText(2), QStringLiteral("8"));
    }

    // Before the first problem the pad is hidden, which would make Click fail. The handlers are
    // therefore called directly, and each must leave the answer blank and play nothing.
    void nothingIsTakenBeforeTheStart()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        for (QPushButton *b : {s->cmdNum[0], s->cmdPlus, s->cmdApple, s->cmdClear, s->cmdLeft})
            QVERIFY(!b->isVisible());
        s->cmdNum_Click(3);
        s->cmdApple_Click();
        s->cmdPlus_Click();
        QVERIFY(s->lblkotae->text().isEmpty());
        QVERIFY(f.env.sound->calls.isEmpty());
    }
};

QTEST_MAIN(TestPad)
#include "tst_pad.moc"
