// Setting the screen up for a kind, laying a problem out from its slot (its
// pictures as PicturesOf gives them), and taking it down again before the next one.
#include "problems/frmMondai1.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Pictures.h"
#include "core/ScreenParts.h"
#include "study/generators/GapRow.h"
#include "study/Kinds.h"
#include "study/ProblemPictures.h"
#include "study/StudySet.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The number of the problem on the screen, 0 when there is none.
int CurrentSlot()
{
    // The set's position is 0 before the first problem and runs past the last slot once the set is
    // over. Both fold to 0 here, so callers have a single value to test.
    const int n = CurrentSet().current();
    return StudySet::IsInSet(n) ? n : 0;
}

}  // namespace

// Runs from RunGenerator before the problem's numbers are drawn, so it may read nothing of the
// slot but its kind, which MakeProblem has already written. A control that a case does not mention
// keeps the state it had.
void frmMondai1::PrepareScreen()
{
    const int n = CurrentSlot();
    if (n == 0)
        return;
    const KindTraits &traits = Traits(CurrentSet().problem(n).kind);
    auto pad = [this](bool on) {
        for (QPushButton *button : cmdNum)
            button->setVisible(on);
        cmdClear->setVisible(on);
    };
    auto emptyDetails = [this] {
        for (QLabel *detail : lbl_detail)
            SetCaption(detail, QString());
    };
    // The two flags work independently: empty wipes the text, hide takes the box off the screen.
    // KindSetup::Boxes wipes without hiding, because LayoutObjects places and shows the boxes once
    // the gaps are known.
    auto boxes = [this](bool empty, bool hide) {
        for (QLabel *box : lbl) {
            if (empty)
                SetCaption(box, QString());
            if (hide)
                box->hide();
        }
    };
    QLabel *cellTemplate = lblnum[0];
    // A left of 0 means the kind has no place of its own for the answer label, which then stays
    // where it is. The picture sums get a narrow label because their expression runs up to it.
    if (traits.answerLeft != 0) {
        const int width = traits.setup == KindSetup::PictureWords ? 735 : 2175;
        PlaceTwips(lblkotae, traits.answerLeft, traits.answerTop, width, 495);
    }
    // The cells and boxes are the answer places there; an empty answer label would invite a press.
    lblkotae->setVisible(traits.setup != KindSetup::Cells && traits.setup != KindSetup::Boxes);

    switch (traits.setup) {
    case KindSetup::None:
        break;
    case KindSetup::AnswerLabel:
        pad(true);
        boxes(false, true);
        lbl_Ans->show();
        // Undoes the fill that LayoutObjects gives the shared cell template for the ordered cells.
        cellTemplate->setAutoFillBackground(false);
        emptyDetails();
        break;
    case KindSetup::Fruit:
        pad(false);
        cmdApple->show();
        cmdMikan->show();
        break;
    case KindSetup::PadOff:
        pad(false);
        break;
    case KindSetup::Cells:
        pad(true);
        boxes(true, true);
        // The cursor counts cells from 1, since element 0 of lblnum is the template. The gap boxes
        // below are a plain array, so their cursor starts at 0.
        CursorCell = 1;
        lbl_Ans->hide();
        break;
    case KindSetup::Boxes:
        pad(true);
        boxes(true, false);
        CursorCell = 0;
        lbl_Ans->hide();
        cellTemplate->setAutoFillBackground(false);
        break;
    case KindSetup::PictureWords:
        pad(true);
        emptyDetails();
        break;
    case KindSetup::NumberButtons:
        pad(false);
        boxes(false, true);
        lbl_Ans->show();
        cellTemplate->setAutoFillBackground(false);
        break;
    case KindSetup::Expression:
        pad(true);
        cmdPlus->show();
        cmdMinus->show();
        cmdEqual->show();
        break;
    }
    ShowInstruction();
}

// Needs a problem on the screen: the slot is used without a test for 0, which PrepareScreen makes
// before calling. The starting position holds unless a case moves it, and a kind without an
// instruction gets an empty caption, which wipes the previous one.
void frmMondai1::ShowInstruction()
{
    const int n = CurrentSlot();
    int left = 240, top = 4320;
    QString text;
    switch (Traits(CurrentSet().problem(n).kind).instruction) {
    case KindInstruction::None:
        break;
    case KindInstruction::Fruit:
        text = QStringLiteral("りんご　か　みかんのボタンをえらんで\nおしてください");
        break;
    case KindInstruction::Cells:
        top = 4120;
        text = QStringLiteral("→　や　←のボタンをおして、\n手のしるしのばしょに、こたえをじゅんばんにいれよう");
        break;
    case KindInstruction::Boxes:
        top = 4120;
        text = QStringLiteral("→　や　←のボタンをおして、\n手のしるしのばしょに、こたえをいれよう");
        break;
    case KindInstruction::Pictures:
        left = 4080;
        top = 4800;
        text = QStringLiteral("すうじのボタンをえらんで\nおしてください");
        break;
    case KindInstruction::Expression:
        left = 4000;
        text = QStringLiteral("すうじや＋、－、＝のボタンをおして、\nしきをつくりましょう");
        break;
    case KindInstruction::Digits:
        text = QStringLiteral("すうじのボタンをえらんでおしてください");
        break;
    }
    MoveTwips(lbl_msg, left, top);
    SetCaption(lbl_msg, text);
}

// Must run while the set still points at the problem being left, because the kind and the number
// of cells to unload are read from its slot. Callers therefore clear first and move the slot
// afterwards. Before the first problem it does nothing.
void frmMondai1::ClearProblem()
{
    const int n = CurrentSlot();
    if (n == 0)
        return;
    // Every picture goes, the answer's pictures with the problem's.
    Image2.UnloadAll();
    Image3.UnloadAll();
    switch (Traits(CurrentSet().problem(n).kind).group) {
    case KindGroup::NumberButtons:
        cmd_SelNum.UnloadRange(1, 3);
        break;
    case KindGroup::OrderCells:
    case KindGroup::GapBoxes:
        // The count comes from the problem's first number, so the slot must not be redrawn before
        // this. With 6 there, cells 1 to 6 go and the template, element 0, stays.
        lblnum.UnloadRange(1, CurrentSet().problem(n).number(1));
        break;
    case KindGroup::None:
    case KindGroup::Counting:
    case KindGroup::Fruit:
    case KindGroup::WhichPlace:
    case KindGroup::PictureAnswer:
    case KindGroup::TeenParts:
    case KindGroup::Story:
    case KindGroup::TwoStep:
        break;
    }
}

// Loads one element per place, numbering on from group to group. Groups of 3 and 4 become
// Image2(1) to (3) and (4) to (7); when the second lies under the first, it becomes Image3(1) to
// (4) instead and Image2's count stays at 3.
void frmMondai1::ShowPictures(const Problem &problem)
{
    const ProblemPictures pictures = PicturesOf(problem);
    // A row under the first (the mandarins, a teen number's part) has an array of its own.
    const bool secondUnder = pictures.arrangement == PictureArrangement::RowsToCompare
        || pictures.arrangement == PictureArrangement::WholeOverPart;
    int loaded = 0;  // Image2's elements so far
    for (qsizetype g = 0; g < pictures.groups.size(); ++g) {
        const PictureGroup &group = pictures.groups[g];
        const bool ownArray = g == 1 && secondUnder;
        ControlArray<QLabel> &array = ownArray ? Image3 : Image2;
        int index = ownArray ? 0 : loaded;
        // Drawn afresh at the template's size so the copies stay crisp.
        QLabel *element0 = array[0];
        // The template takes the group's picture before its copies are loaded, so below only a
        // place with a different picture has to be set again.
        element0->setProperty("picture", group.picture);
        SetPicture(element0, group.picture);
        for (const PicturePlace &place : group.places) {
            // The index moves on even when nothing is loaded, which keeps element numbers in step
            // with the places.
            QLabel *element = array.Load(++index);
            if (!element)
                continue;
            MoveTwips(element, place.left, place.top);
            if (place.picture != group.picture) {
                element->setProperty("picture", place.picture);
                SetPicture(element, place.picture);
            }
            element->show();
        }
        if (!ownArray)
            loaded = index;
    }
}

// The widget passed as first must already be in position, as the hand is put under its left edge.
// The far button moves with the row: for 5 cells it stands at 540 + 2800 + 1120 = 4460, just
// beyond the last cell, which starts at 3780 and is 495 wide.
void frmMondai1::PlaceRowControls(int count, QWidget *first)
{
    MoveTwips(cmdRight, 540, 3380);
    cmdRight->show();
    MoveTwips(cmdLeft, 540 + count * 560 + 1120, 3380);
    cmdLeft->show();
    MoveTwips(Imgkotae, LeftTwips(first), 3380);
    Imgkotae->show();
}

// Needs the slot's numbers, so it comes after the draw, or in the review works from the stored
// ones. What it loads for a group has to be matched in ClearProblem, or elements would remain for
// the next problem.
void frmMondai1::LayoutObjects()
{
    const int n = CurrentSlot();
    if (n == 0)
        return;
    Problem &problem = CurrentSet().problem(n);
    ShowPictures(problem);
    const int first = problem.number(1);

    switch (Traits(problem.kind).group) {
    case KindGroup::NumberButtons:
        for (int k = 1; k <= 3; ++k) {
            QPushButton *button = cmd_SelNum.Load(k);
            button->setText(QString::number(problem.number(k)));
            // The buttons start at 1240, 2740 and 4240; at 1095 wide they leave 405 between them.
            MoveTwips(button, 1240 + (k - 1) * 1500, 2640);
            button->show();
        }
        break;
    case KindGroup::OrderCells:
        // The template is filled before the cells are made from it; changing it afterwards would
        // not reach cells already loaded.
        lblnum[0]->setAutoFillBackground(true);
        LoadRow(lblnum, 1, first, 1540, 560, 2640);
        for (int k = 1; k <= first; ++k)
            SetCaption(lblnum[k], QString());
        if (lblnum[1])
            PlaceRowControls(first, lblnum[1]);
        break;
    case KindGroup::GapBoxes: {
        const GapRowTexts row = WriteGapRow(problem);
        // Gap positions count from 1 like the cells. A gap at 3 puts its box at 1540 + 2 * 560 =
        // 2660, exactly over cell 3. A position outside the row matches no cell, and that box is
        // then neither moved nor shown here.
        const int gaps[2] = {problem.number(2), problem.number(3)};
        LoadRow(lblnum, 1, int(row.numbers.size()), 1540, 560, 2640);
        for (int k = 1; k <= row.numbers.size(); ++k) {
            SetCaption(lblnum[k], QString::number(row.numbers[k - 1]));
            for (int b = 0; b < 2; ++b) {
                if (k == gaps[b]) {
                    MoveTwips(lbl[b], 1540 + (k - 1) * 560, 2640);
                    lbl[b]->show();
                    lbl[b]->raise();  // over the number it hides
                }
            }
        }
        PlaceRowControls(first, lbl[0]);
        break;
    }
    case KindGroup::Story:
        SetCaption(lblmondai, QStringLiteral("しきにかいてこたえましょう。"));
        break;
    case KindGroup::TwoStep:
        SetCaption(lblmondai, problem.hint(2) + QStringLiteral("\r\n\r\nしきにかいてこたえましょう。"));
        break;
    case KindGroup::None:
    case KindGroup::Counting:
    case KindGroup::Fruit:
    case KindGroup::WhichPlace:
    case KindGroup::PictureAnswer:
    case KindGroup::TeenParts:
        break;
    }
}

// Places count from the element called from, so a second row starts again at left whatever its
// numbers are. A range with from above to loads nothing, which lets callers ask for an overflow
// row without testing whether there is one.
void frmMondai1::LoadRow(ControlArray<QLabel> &array, int from, int to, int left, int step, int top)
{
    for (int k = from; k <= to; ++k) {
        if (QLabel *element = array.Load(k)) {
            MoveTwips(element, left + (k - from) * step, top);
            element->show();
        }
    }
}

// The words come from the traits of the kind passed in, the numbers from the current slot.
// Captions that a branch does not name are left as they are.
void frmMondai1::LayoutWords(int kind)
{
    const StudySet &set = CurrentSet();
    if (!StudySet::IsInSet(set.current()))
        return;
    const Problem &problem = set.problem(set.current());
    auto word = [this](int index, const QString &text, int left, int top) {
        SetCaption(lbl_detail[index], text);
        MoveTwips(lbl_detail[index], left, top);
    };
    const KindTraits &traits = Traits(kind);
    if (traits.ownLayout == OwnLayout::PartOf) {
        word(0, QStringLiteral("は"), 2740, 3390);
        word(1, QStringLiteral("と"), 5740, 3390);
        return;
    }
    const QString first = QString::number(problem.number(1));
    const QString second = QString::number(problem.number(2));
    // Spells the sum twice, in words between the groups and as an expression below. For 5 and 2
    // the lower line reads 5, operator, 2, equals sign at 740, 2740, 4240 and 5740, and the answer
    // is left for the child.
    if (traits.words == GroupWords::Together || traits.words == GroupWords::TakeAway) {
        const bool adding = traits.words == GroupWords::Together;
        const int wordTop = adding ? 2890 : 3640;
        word(0, adding ? QStringLiteral("と") : QStringLiteral("から"), 2740, wordTop);
        word(1, adding ? QStringLiteral("は") : QStringLiteral("をとると"), 5740, wordTop);
        word(2, adding ? QStringLiteral("＋") : QStringLiteral("－"), 2740, 4080);
        word(3, QStringLiteral("＝"), 5740, 4080);
        word(4, first, 740, 4080);
        word(5, second, 4240, 4080);
    } else if (traits.words == GroupWords::MoreThan) {
        word(0, QStringLiteral("は"), 2740, 3640);
        word(1, QStringLiteral("より"), 5740, 3640);
    }
}
