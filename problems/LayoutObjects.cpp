// Setting the screen up for a kind, laying a problem out from its slot, and
// taking it down again before the next one.
#include "problems/frmMondai1.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Pictures.h"
#include "core/ScreenParts.h"
#include "problems/generators/GapRow.h"
#include "study/Kinds.h"
#include "study/StudySet.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The number of the problem on the screen, 0 when there is none.
int CurrentSlot()
{
    const int n = CurrentSet().current();
    return StudySet::IsInSet(n) ? n : 0;
}

}  // namespace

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
    auto boxes = [this](bool empty, bool hide) {
        for (QLabel *box : lbl) {
            if (empty)
                SetCaption(box, QString());
            if (hide)
                box->hide();
        }
    };
    QLabel *cellTemplate = lblnum[0];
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

void frmMondai1::ClearProblem()
{
    const int n = CurrentSlot();
    if (n == 0)
        return;
    const Problem &problem = CurrentSet().problem(n);
    const int first = problem.number(1);
    const int second = problem.number(2);
    switch (Traits(problem.kind).group) {
    case KindGroup::None:
    case KindGroup::TwoStep:
        break;
    case KindGroup::Counting:
        Image2.UnloadRange(1, first);
        break;
    case KindGroup::Fruit:
    case KindGroup::TeenParts:
        Image2.UnloadRange(1, first);
        Image3.UnloadRange(1, second);
        break;
    case KindGroup::NumberButtons:
        cmd_SelNum.UnloadRange(1, 3);
        break;
    case KindGroup::OrderCells:
    case KindGroup::GapBoxes:
        lblnum.UnloadRange(1, first);
        break;
    case KindGroup::WhichPlace:
        Image2.UnloadRange(1, 10);
        break;
    case KindGroup::PictureAnswer:
        Image2.UnloadRange(1, first + second + LeadingNumber(lblkotae->text()));
        break;
    case KindGroup::Story:
        Image2.UnloadRange(1, first + second);
        break;
    }
}

void frmMondai1::CopyStorePicture(int object, ControlArray<QLabel> &target)
{
    QLabel *store = Image1[qBound(0, object, 12)];
    QLabel *element0 = target[0];
    const QString name = store->property("picture").toString();
    element0->setProperty("picture", name);
    // Drawn afresh at the template's size so the stretched copies stay crisp.
    SetPicture(element0, name);
}

void frmMondai1::PlaceRowControls(int count, QWidget *first)
{
    MoveTwips(cmdRight, 540, 3380);
    cmdRight->show();
    MoveTwips(cmdLeft, 540 + count * 560 + 1120, 3380);
    cmdLeft->show();
    MoveTwips(Imgkotae, LeftTwips(first), 3380);
    Imgkotae->show();
}

void frmMondai1::LayoutObjects()
{
    const int n = CurrentSlot();
    if (n == 0)
        return;
    Problem &problem = CurrentSet().problem(n);
    const KindTraits &traits = Traits(problem.kind);
    if (traits.ownLayout != OwnLayout::None)
        return;
    const int first = problem.number(1);
    const int second = problem.number(2);

    switch (traits.group) {
    case KindGroup::Counting:
        CopyStorePicture(problem.number(2) - 1, Image2);
        LoadRow(Image2, 1, first, 240, 480, 2640);
        break;
    case KindGroup::Fruit:
        CopyStorePicture(0, Image2);
        CopyStorePicture(1, Image3);
        LoadRow(Image2, 1, first, 240, 480, 2640);
        LoadRow(Image3, 1, second, 240, 480, 3640);
        break;
    case KindGroup::NumberButtons:
        for (int k = 1; k <= 3; ++k) {
            QPushButton *button = cmd_SelNum.Load(k);
            button->setText(QString::number(problem.number(k)));
            MoveTwips(button, 1240 + (k - 1) * 1500, 2640);
            button->show();
        }
        break;
    case KindGroup::OrderCells:
        lblnum[0]->setAutoFillBackground(true);
        LoadRow(lblnum, 1, first, 1540, 560, 2640);
        for (int k = 1; k <= first; ++k)
            SetCaption(lblnum[k], QString());
        if (lblnum[1])
            PlaceRowControls(first, lblnum[1]);
        break;
    case KindGroup::GapBoxes: {
        const GapRowTexts row = WriteGapRow(problem);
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
    case KindGroup::PictureAnswer:
    case KindGroup::Story: {
        // Two groups in rows of five, the second from left 3240.
        const int step = traits.group == KindGroup::PictureAnswer ? 465 : 480;
        CopyStorePicture(problem.number(3), Image2);
        LoadRow(Image2, 1, qMin(first, 5), 240, step, 2640);
        LoadRow(Image2, 6, first, 240, step, 3140);
        LoadRow(Image2, first + 1, first + qMin(second, 5), 3240, step, 2640);
        LoadRow(Image2, first + 6, first + second, 3240, step, 3140);
        if (traits.group == KindGroup::Story)
            SetCaption(lblmondai, QStringLiteral("しきにかいてこたえましょう。"));
        break;
    }
    case KindGroup::None:
    case KindGroup::WhichPlace:
    case KindGroup::TeenParts:
    case KindGroup::TwoStep:
        break;
    }
}

void frmMondai1::LoadRow(ControlArray<QLabel> &array, int from, int to, int left, int step, int top)
{
    for (int k = from; k <= to; ++k) {
        if (QLabel *element = array.Load(k)) {
            MoveTwips(element, left + (k - from) * step, top);
            element->show();
        }
    }
}
