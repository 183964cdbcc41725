// The answer pad: digits, operators, apple and mandarin, the number buttons,
// arrows and clear, the answer pictures of the picture-answer kinds, and the
// read-back sounds.
#include "problems/frmMondai1.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Module1.h"
#include "core/Pictures.h"
#include "core/Services.h"
#include "core/ScreenParts.h"
#include "core/Waits.h"
#include "problems/PadKeys.h"
#include "study/Kinds.h"
#include "study/StudySet.h"

#include <QLabel>
#include <QPushButton>

namespace {

QString DigitSound(int digit)
{
    return QString::number(digit) + QStringLiteral(".wav");
}

// The problem on the screen; an empty one before the start and after the end.
const Problem &ShownProblem()
{
    const StudySet &set = CurrentSet();
    return set.problem(set.current());
}

int ShownKind()
{
    return ShownProblem().kind;
}

// The key handlers test this before they touch the answer, so a press outside the set changes
// nothing and plays nothing.
bool SetStarted()
{
    return StudySet::IsInSet(CurrentSet().current());
}

// The button has no text, only an icon, so the accessible name is what a screen reader can say for
// it.
QPushButton *PictureButton(QWidget *parent, const QString &name, const QString &picture, const QString &accessible,
                           int left, int top, int width, int height, QSize iconSize)
{
    auto *button = MakeButton(parent, name, QString(), left, top, width, height, 9);
    SetMark(button, "2");
    button->setIcon(QIcon(LoadPicture(picture, iconSize)));
    button->setIconSize(iconSize);
    button->setAccessibleName(accessible);
    return button;
}

}  // namespace

// Makes each key once, hidden and connected; which of them a kind shows is decided elsewhere.
void frmMondai1::BuildPad()
{
    for (int d = 0; d <= 9; ++d) {
        // Two rows of five, 5 to 9 above 0 to 4: 7 gets column 2, left 1560, top 4800, and 2
        // stands right below it at 5400.
        const int column = d % 5;
        const int top = d >= 5 ? 4800 : 5400;
        QPushButton *button = MakeButton(this, QStringLiteral("cmdNum(%1)").arg(d), QString::number(d),
                                         120 + column * 720, top, 615, 495, 15.75);
        button->hide();
        // The digit is captured by value, because the loop variable is gone when the button is
        // pressed.
        On(button, &QPushButton::clicked, [this, d] { cmdNum_Click(d); });
        cmdNum[d] = button;
    }
    cmdPlus = MakeButton(this, QStringLiteral("cmdPlus"), QStringLiteral("+"), 120, 6000, 615, 495, 18);
    cmdMinus = MakeButton(this, QStringLiteral("cmdMinus"), QStringLiteral("-"), 840, 6000, 615, 495, 18);
    cmdEqual = MakeButton(this, QStringLiteral("cmdEqual"), QStringLiteral("="), 1560, 6000, 615, 495, 18);
    cmdClear = MakeButton(this, QStringLiteral("cmdClear"), QStringLiteral("クリア"), 2280, 6000, 1335, 495, 14.25);
    cmdApple = PictureButton(this, QStringLiteral("cmdApple"), QStringLiteral("button_apple.svg"),
                             QStringLiteral("りんご"), 6240, 4200, 975, 735, QSize(40, 40));
    cmdMikan = PictureButton(this, QStringLiteral("cmdMikan"), QStringLiteral("button_mandarin.svg"),
                             QStringLiteral("みかん"), 7440, 4200, 975, 735, QSize(40, 40));
    cmdRight = PictureButton(this, QStringLiteral("cmdRight"), QStringLiteral("arrow_right.svg"),
                             QStringLiteral("→"), 540, 3380, 975, 495, QSize(28, 28));
    cmdLeft = PictureButton(this, QStringLiteral("cmdLeft"), QStringLiteral("arrow_left.svg"),
                            QStringLiteral("←"), 2640, 3380, 975, 495, QSize(28, 28));
    for (QPushButton *button : {cmdPlus, cmdMinus, cmdEqual, cmdClear, cmdApple, cmdMikan, cmdRight, cmdLeft})
        button->hide();

    On(cmdPlus, &QPushButton::clicked, &frmMondai1::cmdPlus_Click);
    On(cmdMinus, &QPushButton::clicked, &frmMondai1::cmdMinus_Click);
    On(cmdEqual, &QPushButton::clicked, &frmMondai1::cmdEqual_Click);
    On(cmdClear, &QPushButton::clicked, &frmMondai1::cmdClear_Click);
    On(cmdApple, &QPushButton::clicked, &frmMondai1::cmdApple_Click);
    On(cmdMikan, &QPushButton::clicked, &frmMondai1::cmdMikan_Click);
    On(cmdRight, &QPushButton::clicked, &frmMondai1::cmdRight_Click);
    On(cmdLeft, &QPushButton::clicked, &frmMondai1::cmdLeft_Click);
    new PadKeys(this);
}

// Runs after a press even when the digit or operator was refused for length. The focus goes to the
// button that moves the child on: the check button in a review, the next button in a set. With
// `checkButton` false the check button keeps its state.
void frmMondai1::InputFollowUp(bool checkButton)
{
    cmdClear->setEnabled(true);
    if (App().ReviewMode) {
        cmdAwase->setFocus();
    } else {
        cmdNextMondai->setEnabled(true);
        cmdNextMondai->setFocus();
    }
    if (checkButton)
        UpdateCheckButton();
}

void frmMondai1::cmdNum_Click(int digit)
{
    if (!SetStarted())
        return;
    // A lone 0 gives way to the next digit, so 0 then 5 reads "5", while "10" is compared whole
    // and stays. For picture answers this also lets a digit follow 0, which drew no pictures that
    // would have to go first.
    if (lblkotae->text() == QLatin1String("0"))
        SetCaption(lblkotae, QString());
    const KindTraits &traits = Traits(ShownKind());
    const QString d = QString::number(digit);
    if (traits.group == KindGroup::PictureAnswer) {
        // One digit, shown at once as that many pictures.
        if (lblkotae->text().isEmpty()) {
            SetCaption(lblkotae, d);
            PlaySound(DigitSound(digit));
            ShowAnswerPictures(digit);
        }
    } else if (QLabel *place = CursorPlace(); place && place->text().size() < traits.answerCharacters) {
        // The length is tested before the digit is added: with a limit of 2, "1" becomes "12" and
        // a third digit is dropped without a sound. A limit of 0 refuses every digit.
        SetCaption(place, place->text() + d);
        PlaySound(DigitSound(digit));
    }
    InputFollowUp(true);
}

void frmMondai1::ShowAnswerPictures(int count)
{
    const Problem &problem = ShownProblem();
    const KindTraits &traits = Traits(problem.kind);
    // The answer's pictures share Image2 with the problem's and come after them. With groups of 3
    // and 2 the problem holds 1 to 5, and an answer of 4 takes 6 to 9. cmdClear_Click works out
    // the same range to unload, so the two must change together.
    const int shown = problem.number(1) + problem.number(2);
    // Rows of five to the right of the problem.
    const int firstTop = traits.answerPicturesTop;
    for (int j = 1; j <= count; ++j) {
        QLabel *picture = Image2.Load(shown + j);
        if (!picture)
            continue;
        // The sixth picture starts the second row: j = 7 gives column 1, left 6645, 500 twips
        // below the first row.
        const int column = j <= 5 ? j - 1 : j - 6;
        MoveTwips(picture, 6180 + column * 465, j <= 5 ? firstTop : firstTop + 500);
        picture->show();
    }
    if (traits.words == GroupWords::MoreThan) {
        SetCaption(lbl_detail[6], QStringLiteral("おおい"));
        MoveTwips(lbl_detail[6], 7800, 3640);
    }
}

void frmMondai1::AddOperator(const QString &op, const QString &sound)
{
    if (!SetStarted())
        return;
    // Operators stop at eight characters while digits may fill the kind's own limit, nine for the
    // expression kinds, so an operator in the eighth place still leaves room for a digit after it.
    if (lblkotae->text().size() < 8) {
        SetCaption(lblkotae, lblkotae->text() + op);
        PlaySound(sound);
    }
    InputFollowUp(false);
}

void frmMondai1::cmdPlus_Click() { AddOperator(QStringLiteral("+"), QStringLiteral("tasu.wav")); }
void frmMondai1::cmdMinus_Click() { AddOperator(QStringLiteral("-"), QStringLiteral("hiku.wav")); }
void frmMondai1::cmdEqual_Click() { AddOperator(QStringLiteral("="), QStringLiteral("wa.wav")); }

void frmMondai1::ChooseFruit(const QString &fruit)
{
    if (!SetStarted())
        return;
    // The choice replaces the text instead of adding to it, so the child can change fruit without
    // pressing clear.
    SetCaption(lblkotae, fruit);
    PlaySound(QStringLiteral("maru.wav"));
    InputFollowUp(true);
}

void frmMondai1::cmdApple_Click() { ChooseFruit(QStringLiteral("りんご")); }
void frmMondai1::cmdMikan_Click() { ChooseFruit(QStringLiteral("みかん")); }

void frmMondai1::cmd_SelNum_Click(int index)
{
    // A slot may hold no button, so the pointer is tested too; the index itself is not, and must
    // lie within the array.
    if (!SetStarted() || !cmd_SelNum[index])
        return;
    // Taken before any sound, since the events run between the parts of a reading could change the
    // buttons.
    const QString caption = cmd_SelNum[index]->text();
    SetCaption(lblkotae, caption);
    // A press between two parts of the reading is handled there; if it closes
    // the screen, the reading ends with it.
    if (caption.size() == 1) {
        PlaySound(DigitSound(caption.toInt()));
    } else if (caption.size() == 2 && caption == QLatin1String("10")) {
        PlaySound(QStringLiteral("10.wav"));
    } else if (caption.size() == 2) {
        // Two-digit numbers are read as tens, ten, units: 35 plays 3, 10, 5. The leading digit is
        // left out for one ten, so 15 plays 10, 5, and the units are left out when 0, so 20 plays
        // 2, 10.
        const int tens = caption.toInt() / 10;
        const int units = caption.toInt() % 10;
        if (tens != 1) {
            PlaySound(DigitSound(tens), true);
            LetEventsRun();
        }
        PlaySound(QStringLiteral("10.wav"), true);
        if (units != 0) {
            LetEventsRun();
            PlaySound(DigitSound(units), true);
        }
    } else if (caption.size() == 3) {
        PlaySound(QStringLiteral("100.wav"));
    }
    InputFollowUp(true);
}

// The label that digits go into and clear empties. It is null when a gap-box cursor is neither 0
// nor 1, so callers test it; order cells are indexed with no such test, and CursorCell must
// already be valid there.
QLabel *frmMondai1::CursorPlace() const
{
    switch (Traits(ShownKind()).group) {
    case KindGroup::OrderCells:
        return lblnum[CursorCell];
    case KindGroup::GapBoxes:
        return CursorCell == 0 || CursorCell == 1 ? lbl[CursorCell] : nullptr;
    default:
        return lblkotae;
    }
}

// Order cells count from 1 to the problem's first number, gap boxes from 0 to 1. The cursor stops
// at either end and does not wrap; kinds without a cursor ignore the arrows.
void frmMondai1::MoveCursor(int step)
{
    const KindGroup group = Traits(ShownKind()).group;
    qint16 cell = CursorCell;
    if (group == KindGroup::OrderCells) {
        const int cells = ShownProblem().number(1);
        if (step > 0 && cell < cells)
            ++cell;
        else if (step < 0 && cell > 1)
            --cell;
    } else if (group == KindGroup::GapBoxes) {
        if (step > 0 && cell == 0)
            cell = 1;
        else if (step < 0 && cell == 1)
            cell = 0;
    } else {
        return;
    }
    if (cell == CursorCell)
        return;
    // Set before CursorPlace is called, which reads it to find the new label.
    CursorCell = cell;
    if (QLabel *place = CursorPlace()) {
        // A filled place can be cleared at once, without typing in it first.
        if (!place->text().isEmpty())
            cmdClear->setEnabled(true);
        // Only the x position follows the place; the height stays as laid out.
        Imgkotae->move(place->x(), Imgkotae->y());
    }
}

void frmMondai1::cmdRight_Click() { MoveCursor(+1); }
void frmMondai1::cmdLeft_Click() { MoveCursor(-1); }

// Also called by cmdAwase_Click after a wrong answer, to empty the place for another try.
void frmMondai1::cmdClear_Click()
{
    const Problem &problem = ShownProblem();
    const int kind = problem.kind;
    if (kind != 0) {
        const int first = problem.number(1);
        const int second = problem.number(2);
        // Read before the label is emptied below, as it is the only record here of how many answer
        // pictures are up.
        const int answer = LeadingNumber(lblkotae->text());
        const KindGroup group = Traits(kind).group;
        if (group == KindGroup::OrderCells || group == KindGroup::GapBoxes) {
            // Only the place under the cursor is emptied; the other cells or box keep their
            // numbers.
            if (QLabel *place = CursorPlace())
                SetCaption(place, QString());
        } else if (group == KindGroup::PictureAnswer) {
            // With groups of 3 and 2 and an answer of 4 this unloads 6 to 9 and leaves the
            // problem's own 1 to 5.
            Image2.UnloadRange(first + second + 1, first + second + answer);
            SetCaption(lbl_detail[6], QString());
        }
    }
    SetCaption(lblkotae, QString());
    cmdClear->setEnabled(false);
    // Stays off until the next input turns it on again in InputFollowUp.
    cmdNextMondai->setEnabled(false);
    UpdateCheckButton();
}
