// Object pictures, number buttons and rows of cells laid out from a slot; the
// gap row's texts; control arrays loaded from their template.
#include "study/StudySet.h"
#include "core/ControlArray.h"
#include "study/generators/GapRow.h"
#include "tests/problems/tst_mondai_support.h"

// The screen tests put numbers into a slot, let the form lay itself out and read back the
// controls. Expected places are given in twips and go through TwipPoint and Px, so they are
// compared after the same conversion to pixels.
class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void gapRowTexts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstGap");
        QTest::addColumn<int>("secondGap");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("correct1");
        QTest::addColumn<QString>("correct2");
        QTest::newRow("5 to 9 rising") << 5 << 2 << 4 << 0 << 5 << "5  □  7  □  9  " << "6" << "8";
        // Falling from 18, the third place is 18 − 2 = 16 and the sixth 18 − 5 = 13.
        QTest::newRow("18 falling, 7 numbers") << 7 << 3 << 6 << 1 << 18 << "18  17  □  15  14  □  12  " << "16" << "13";
        QTest::newRow("gaps at both ends, up to 100") << 5 << 1 << 5 << 0 << 96 << "□  97  98  99  □  " << "96" << "100";
        // The draws use 0 and 1 for the direction; −1 makes sure that everything except 0 counts
        // as falling.
        QTest::newRow("any non-zero direction falls") << 3 << 1 << 2 << -1 << 30 << "□  □  28  " << "30" << "29";
    }
    void gapRowTexts()
    {
        QFETCH(int, count);
        QFETCH(int, firstGap);
        QFETCH(int, secondGap);
        QFETCH(int, direction);
        QFETCH(int, start);
        QFETCH(QString, question);
        QFETCH(QString, correct1);
        QFETCH(QString, correct2);
        // The row is built twice from the same values, first from plain arguments and then from a
        // problem's slots, and both ways have to give the same texts.
        const GapRowTexts row = GapRow(count, firstGap, secondGap, direction, start);
        QCOMPARE(row.question, question);
        QCOMPARE(row.correct1, correct1);
        QCOMPARE(row.correct2, correct2);
        QCOMPARE(row.numbers.size(), count);

        Problem problem;
        // The slots hold count, first gap, second gap, direction and start, in the order in which
        // GapRow takes them.
        problem.number(1) = qint16(count);
        problem.number(2) = qint16(firstGap);
        problem.number(3) = qint16(secondGap);
        problem.number(4) = qint16(direction);
        problem.number(5) = qint16(start);
        WriteGapRow(problem);
        QCOMPARE(problem.question, question);
        QCOMPARE(problem.correct(1), correct1);
        QCOMPARE(problem.correct(2), correct2);
    }

    // Gives the template a value for each property that a copy has to take over, then follows one
    // element from loading to deletion.
    void controlArrayLoadsCopiesOfItsTemplate()
    {
        // The labels are children of this widget, so whatever is still loaded at the end is
        // deleted with it.
        QWidget parent;
        auto *element0 = new QLabel(&parent);
        element0->resize(33, 33);
        element0->setAlignment(Qt::AlignCenter);
        element0->setFrameShape(QFrame::Box);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPointSize(17);
        element0->setFont(font);
        element0->setAutoFillBackground(true);
        QPalette palette = element0->palette();
        palette.setColor(QPalette::Window, Qt::yellow);
        element0->setPalette(palette);
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::red);
        element0->setPixmap(pixmap);
        element0->setScaledContents(true);
        SetMark(element0, "2");
        element0->hide();

        ControlArray<QLabel> array;
        array.SetTemplate(element0, QStringLiteral("lblnum"));
        QList<int> loaded;
        // Collects the index of each newly loaded element, which shows below that a repeated
        // Load() does not call the handler again.
        array.OnLoad([&](QLabel *, int i) { loaded << i; });
        // Index 3 is loaded without 1 and 2: the indices may have holes.
        QLabel *third = array.Load(3);
        QVERIFY(third);
        QCOMPARE(third->objectName(), QStringLiteral("lblnum(3)"));
        QCOMPARE(element0->objectName(), QStringLiteral("lblnum(0)"));
        QCOMPARE(third->parentWidget(), &parent);
        // The parent is never shown, so isVisible() would be false in any case; isHidden() tells
        // whether the copy itself is hidden.
        QVERIFY(third->isHidden());
        QCOMPARE(third->size(), QSize(33, 33));
        QCOMPARE(third->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(third->frameShape(), QFrame::Box);
        QCOMPARE(third->font().pointSize(), 17);
        QVERIFY(third->autoFillBackground());
        QCOMPARE(third->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(third->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
        QVERIFY(third->hasScaledContents());
        QCOMPARE(Mark(third), QStringLiteral("2"));
        QCOMPARE(array.Load(3), third);  // loaded once only
        QCOMPARE(loaded, QList<int>{3});
        QVERIFY(array.Exists(3) && !array.Exists(1));
        // The template counts as element 0, so one loaded copy makes two. The screen tests below
        // rely on this: a count of 1 means that no copy is left.
        QCOMPARE(array.Count(), 2);
        QCOMPARE(array[0], element0);

        // Becomes null when the label is deleted, which makes the moment of deletion visible.
        QPointer<QLabel> gone(third);
        array.Unload(3);
        QVERIFY(gone && gone->isHidden() && gone->objectName().isEmpty());  // out of sight and out of reach at once
        // Unload() leaves the deletion to a posted event. No event loop runs here, so the event
        // has to be delivered by hand before the pointer can become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        QVERIFY(!array[3]);
        array.Unload(7);  // never loaded: nothing happens
        array.Unload(0);  // the template stays
        QCOMPARE(array.Count(), 1);
    }

    // Slot values 7 and 3 give seven pictures of object02: the object counts from 1 here, while
    // the 12 in twoGroupsInRowsOfFive gives object12.
    void countingRowOfObjects()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(1, {7, 3});
        // Seven copies and the template.
        QCOMPARE(s->Image2.Count(), 8);
        for (int k = 1; k <= 7; ++k) {
            QLabel *picture = s->Image2[k];
            QVERIFY(picture->isVisible());
            // Pictures 465 twips wide stand 480 apart, which leaves a gap of 15 between them.
            QCOMPARE(picture->pos(), TwipPoint(240 + (k - 1) * 480, 2640));
            QCOMPARE(picture->size(), QSize(Px(465), Px(465)));
            QCOMPARE(picture->property("picture").toString(), QStringLiteral("object02_lemon.svg"));
            QVERIFY(!picture->pixmap().isNull());
        }
        // The formula above worked out as a fixed number: 240 + 6 × 480 = 3120.
        QCOMPARE(s->Image2[7]->x(), Px(3120));
        QCOMPARE(s->lblkotae->pos(), TwipPoint(6600, 2640));
        QVERIFY(s->lbl_Ans->isVisible());
        // Unloads the copies again; otherwise the next problem would start with pictures left from
        // this one.
        s->ClearProblem();
        QCOMPARE(s->Image2.Count(), 1);
    }

    void pictureStoreHoldsTheThirteenObjects()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        // Each of the 13 store labels keeps a loaded picture but stays out of sight.
        for (int i = 0; i < 13; ++i) {
            QLabel *store = s->Image1[i];
            QCOMPARE(store->objectName(), QStringLiteral("Image1(%1)").arg(i));
            QCOMPARE(store->size(), QSize(32, 32));
            QVERIFY(!store->pixmap().isNull());
            QVERIFY(!store->isVisible());
        }
    }

    // The two counts go to two arrays, Image2 for the upper row and Image3 for the lower, 1000
    // twips further down. Both rows start at the same left edge, so the pictures stand in columns.
    void applesAboveMandarins()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(2, {4, 6});
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(s->Image2[k]->pos(), TwipPoint(240 + (k - 1) * 480, 2640));
            QCOMPARE(s->Image2[k]->property("picture").toString(), QStringLiteral("object00_apple.svg"));
        }
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(s->Image3[k]->pos(), TwipPoint(240 + (k - 1) * 480, 3640));
            QCOMPARE(s->Image3[k]->property("picture").toString(), QStringLiteral("object01_mandarin.svg"));
        }
        // One index past each count must be empty; this catches a row that is one too long.
        QVERIFY(!s->Image2[5] && !s->Image3[7]);
        QCOMPARE(s->lbl_msg->text(), QStringLiteral("りんご　か　みかんのボタンをえらんで\nおしてください"));
        s->ClearProblem();
        // The two templates remain, one in each array.
        QCOMPARE(s->Image2.Count() + s->Image3.Count(), 2);
    }

    void threeNumberButtons()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(5, {3, 9, 7});
        // The buttons stand 1500 twips apart and are 1095 wide. The captions follow the order of
        // the slot and are not sorted.
        const int lefts[3] = {1240, 2740, 4240};
        const char *captions[3] = {"3", "9", "7"};
        for (int k = 1; k <= 3; ++k) {
            QPushButton *button = s->cmd_SelNum[k];
            QCOMPARE(button->objectName(), QStringLiteral("cmd_SelNum(%1)").arg(k));
            QCOMPARE(button->text(), QLatin1String(captions[k - 1]));
            QCOMPARE(button->pos(), TwipPoint(lefts[k - 1], 2640));
            QCOMPARE(button->size(), QSize(Px(1095), Px(735)));
            QVERIFY(button->isVisible());
        }
        // The ordinary number buttons give way to the three choices.
        QVERIFY(!s->cmdNum[1]->isVisible());
        s->ClearProblem();
        QCOMPARE(s->cmd_SelNum.Count(), 1);
    }

    void emptyAnswerCellsWithArrowsAndHand()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(6, {5});
        // The cells are 560 twips apart, starting at 1540.
        const int lefts[5] = {1540, 2100, 2660, 3220, 3780};
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(s->lblnum[k]->pos(), TwipPoint(lefts[k - 1], 2640));
            QVERIFY(s->lblnum[k]->autoFillBackground());  // a filled square
            QVERIFY(s->lblnum[k]->text().isEmpty());
        }
        QCOMPARE(s->cmdRight->pos(), TwipPoint(540, 3380));
        // The arrow's place follows the row's length: the last cell at 3780 plus 680 gives 4460.
        // With seven cells the last is at 4900 and the arrow at 5580, as the next test expects.
        QCOMPARE(s->cmdLeft->pos(), TwipPoint(4460, 3380));
        // The hand begins under the first cell, because all the cells are to be filled.
        QCOMPARE(s->Imgkotae->pos(), TwipPoint(1540, 3380));
        QVERIFY(s->Imgkotae->isVisible() && !s->Imgkotae->pixmap().isNull());
        QVERIFY(!s->lbl[0]->isVisible() && !s->lbl_Ans->isVisible());
        QCOMPARE(s->lbl_msg->pos(), TwipPoint(240, 4120));
        s->ClearProblem();
        QCOMPARE(s->lblnum.Count(), 1);
    }

    // Seven numbers fall from 18, with gaps at places 3 and 6. The labels carry all the numbers,
    // and the two boxes cover the ones to be found.
    void gapRowWithItsBoxes()
    {
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(16, {7, 3, 6, 1, 18});
        // 16 and 13 are in the labels too, although the child does not see them.
        const QStringList shown = {"18", "17", "16", "15", "14", "13", "12"};
        for (int k = 1; k <= 7; ++k) {
            QCOMPARE(s->lblnum[k]->text(), shown[k - 1]);
            QVERIFY(!s->lblnum[k]->autoFillBackground());  // bare numbers
        }
        QCOMPARE(s->lbl[0]->pos(), s->lblnum[3]->pos());
        QCOMPARE(s->lbl[1]->pos(), s->lblnum[6]->pos());
        QVERIFY(s->lbl[0]->isVisible() && s->lbl[1]->isVisible());
        // The boxes lie over the numbers they hide.
        QCOMPARE(s->childAt(s->lbl[0]->geometry().center()), static_cast<QWidget *>(s->lbl[0]));
        // Laying out the row also writes the answers and the question into the problem, which held
        // only its numbers until then.
        QCOMPARE(CurrentSet().problem(1).correct(1), QStringLiteral("16"));
        QCOMPARE(CurrentSet().problem(1).correct(2), QStringLiteral("13"));
        QCOMPARE(CurrentSet().problem(1).question, QStringLiteral("18  17  □  15  14  □  12  "));
        QCOMPARE(s->cmdLeft->pos(), TwipPoint(5580, 3380));
        // The hand starts at the first gap, not at the first cell.
        QCOMPARE(s->Imgkotae->x(), s->lbl[0]->x());

        // Shown again, as in the review: the same row and texts.
        s->ClearProblem();
        QCOMPARE(s->lblnum.Count(), 1);
        // Emptied on purpose: the text can come back only if the layout writes it again from the
        // numbers in the slot.
        CurrentSet().problem(1).question.clear();
        s->PrepareScreen();
        s->LayoutObjects();
        QCOMPARE(CurrentSet().problem(1).question, QStringLiteral("18  17  □  15  14  □  12  "));
        QCOMPARE(s->lblnum[7]->text(), QStringLiteral("12"));
        QVERIFY(s->lbl[0]->text().isEmpty());
    }

    // The two kinds share the arrangement but not the spacing, so the step is part of the row.
    void twoGroupsInRowsOfFive_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("step");
        QTest::newRow("kind 12") << 12 << 465;
        QTest::newRow("kind 18") << 18 << 480;
    }
    void twoGroupsInRowsOfFive()
    {
        QFETCH(int, kind);
        QFETCH(int, step);
        ScreenFixture f;
        frmMondai1 *s = f.open();
        f.showSlot(kind, {7, 3, 12});
        for (int j = 1; j <= 7; ++j) {
            // After five pictures the row breaks: picture 6 is back at 240, now 500 twips lower,
            // and picture 7 stands one step to its right.
            const int left = 240 + (j <= 5 ? j - 1 : j - 6) * step;
            QCOMPARE(s->Image2[j]->pos(), TwipPoint(left, j <= 5 ? 2640 : 3140));
            QCOMPARE(s->Image2[j]->property("picture").toString(), QStringLiteral("object12_cat.svg"));
        }
        // The second group goes on in the same array, as pictures 8 to 10, and starts at 3240, to
        // the right of the first group.
        for (int j = 1; j <= 3; ++j)
            QCOMPARE(s->Image2[7 + j]->pos(), TwipPoint(3240 + (j - 1) * step, 2640));
        QVERIFY(!s->Image2[11]);
        QCOMPARE(s->lblmondai->text(), kind == 18 ? QStringLiteral("しきにかいてこたえましょう。") : QString());
        QCOMPARE(s->lblkotae->pos(), kind == 12 ? TwipPoint(6180, 4000) : TwipPoint(6600, 2640));
        // Only the kind that asks for a written sum shows the plus button; kind 12 asks for a
        // number.
        QCOMPARE(s->cmdPlus->isVisible(), kind == 18);
        s->ClearProblem();
        QCOMPARE(s->Image2.Count(), 1);
    }

    // Each row stands for another way of answering, with its own text and place for the
    // instructions.
    void instructionsByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("8") << 8 << "→　や　←のボタンをおして、\n手のしるしのばしょに、こたえをいれよう" << 240 << 4120;
        QTest::newRow("10") << 10 << "すうじのボタンをえらんで\nおしてください" << 4080 << 4800;
        QTest::newRow("20") << 20 << "すうじや＋、－、＝のボタンをおして、\nしきをつくりましょう" << 4000 << 4320;
        QTest::newRow("23") << 23 << "すうじのボタンをえらんでおしてください" << 240 << 4320;
    }
    // Sets just the kind and calls PrepareScreen() alone, so text and place must come from the
    // kind and not from the numbers or from LayoutObjects().
    void instructionsByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, left);
        QFETCH(int, top);
        ScreenFixture f;
        frmMondai1 *s = f.open();
        // The current problem has to be chosen before PrepareScreen(), which is called without an
        // argument.
        CurrentSet().setCurrent(1);
        CurrentSet().problem(1).kind = kind;
        s->PrepareScreen();
        QCOMPARE(s->lbl_msg->text(), text);
        QCOMPARE(s->lbl_msg->pos(), TwipPoint(left, top));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
