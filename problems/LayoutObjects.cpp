// Setting the screen up for a kind, laying a problem out from its slot, and
// taking it down again before the next one.
#include "problems/frmMondai1.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Pictures.h"
#include "problems/GapRow.h"
#include "core/ScreenParts.h"

#include "problems/KindGroups.h"

#include <QLabel>
#include <QPushButton>

namespace {

int CurrentSlot()
{
    const int n = App().ProblemNo;
    return n >= 1 && n <= 10 ? n : 0;
}

}  // namespace

void frmMondai1::PrepareScreen()
{
    const int n = CurrentSlot();
    if (n == 0)
        return;
    const int kind = App().SlotKind[n];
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

    if (IsOneOf(kind, {1, 3, 7, 9, 10, 14})) {
        pad(true);
        MoveTwips(lblkotae, 6600, 2640);
        boxes(false, true);
        lbl_Ans->show();
        cellTemplate->setAutoFillBackground(false);
        emptyDetails();
    } else if (IsOneOf(kind, {2, 4})) {
        pad(false);
        cmdApple->show();
        cmdMikan->show();
    } else if (kind == 5) {
        pad(false);
    } else if (IsOneOf(kind, {6, 17, 25})) {
        pad(true);
        boxes(true, true);
        CursorCell = 1;
        lbl_Ans->hide();
    } else if (IsOneOf(kind, {8, 16, 24})) {
        pad(true);
        boxes(true, false);
        CursorCell = 0;
        lbl_Ans->hide();
        cellTemplate->setAutoFillBackground(false);
    } else if (IsOneOf(kind, {11, 12})) {
        pad(true);
        MoveTwips(lblkotae, 6000, 4000);
        emptyDetails();
    } else if (kind == 13) {
        pad(true);
        MoveTwips(lblkotae, 6000, 3600);
        emptyDetails();
    } else if (IsOneOf(kind, {15, 23})) {
        pad(false);
        boxes(false, true);
        lbl_Ans->show();
        cellTemplate->setAutoFillBackground(false);
    } else if (kind >= 18 && kind <= 22) {
        pad(true);
        cmdPlus->show();
        cmdMinus->show();
        cmdEqual->show();
        MoveTwips(lblkotae, 6600, 2640);
    }
    ShowInstruction();
}

void frmMondai1::ShowInstruction()
{
    const int n = CurrentSlot();
    const int kind = n ? App().SlotKind[n] : 0;
    int left = 240, top = 4320;
    QString text;
    if (IsOneOf(kind, {2, 4})) {
        text = QStringLiteral("りんご　か　みかんのボタンをえらんで\nおしてください");
    } else if (IsOneOf(kind, {6, 17, 25})) {
        top = 4120;
        text = QStringLiteral("→　や　←のボタンをおして、\n手のしるしのばしょに、こたえをじゅんばんにいれよう");
    } else if (IsOneOf(kind, {8, 16, 24})) {
        top = 4120;
        text = QStringLiteral("→　や　←のボタンをおして、\n手のしるしのばしょに、こたえをいれよう");
    } else if (kind >= 9 && kind <= 14) {
        left = 4080;
        top = 4800;
        text = QStringLiteral("すうじのボタンをえらんで\nおしてください");
    } else if (kind >= 18 && kind <= 22) {
        left = 4000;
        text = QStringLiteral("すうじや＋、－、＝のボタンをおして、\nしきをつくりましょう");
    } else if (IsOneOf(kind, {1, 3, 5, 7, 15, 23})) {
        text = QStringLiteral("すうじのボタンをえらんでおしてください");
    }
    MoveTwips(lbl_msg, left, top);
    SetCaption(lbl_msg, text);
}

void frmMondai1::ClearProblem()
{
    const AppState &app = App();
    const int n = CurrentSlot();
    if (n == 0)
        return;
    const int kind = app.SlotKind[n];
    const int first = app.SlotNumbers[1][n];
    const int second = app.SlotNumbers[2][n];
    const int answer = LeadingNumber(lblkotae->text());
    if (IsOneOf(kind, {1, 3})) {
        Image2.UnloadRange(1, first);
    } else if (IsOneOf(kind, {2, 4, 14})) {
        Image2.UnloadRange(1, first);
        Image3.UnloadRange(1, second);
    } else if (IsOneOf(kind, {5, 15, 23})) {
        cmd_SelNum.UnloadRange(1, 3);
    } else if (IsOneOf(kind, {6, 8, 16, 17, 24, 25})) {
        lblnum.UnloadRange(1, first);
    } else if (kind == 7) {
        Image2.UnloadRange(1, 10);
    } else if (kind >= 9 && kind <= 13) {
        Image2.UnloadRange(1, first + second + answer);
    } else if (kind >= 18 && kind <= 21) {
        Image2.UnloadRange(1, first + second);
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
    AppState &app = App();
    const int n = CurrentSlot();
    if (n == 0)
        return;
    const int kind = app.SlotKind[n];
    const int first = app.SlotNumbers[1][n];
    const int second = app.SlotNumbers[2][n];
    auto loadAt = [](auto &array, int k, int left, int top) {
        auto *element = array.Load(k);
        if (element) {
            MoveTwips(element, left, top);
            element->show();
        }
        return element;
    };

    if (IsOneOf(kind, {1, 3})) {
        CopyStorePicture(app.SlotNumbers[2][n] - 1, Image2);
        for (int k = 1; k <= first; ++k)
            loadAt(Image2, k, 240 + (k - 1) * 480, 2640);
    } else if (IsOneOf(kind, {2, 4})) {
        CopyStorePicture(0, Image2);
        CopyStorePicture(1, Image3);
        for (int k = 1; k <= first; ++k)
            loadAt(Image2, k, 240 + (k - 1) * 480, 2640);
        for (int k = 1; k <= second; ++k)
            loadAt(Image3, k, 240 + (k - 1) * 480, 3640);
    } else if (IsOneOf(kind, {5, 15, 23})) {
        for (int k = 1; k <= 3; ++k) {
            QPushButton *button = cmd_SelNum.Load(k);
            button->setText(QString::number(app.SlotNumbers[k][n]));
            MoveTwips(button, 1240 + (k - 1) * 1500, 2640);
            button->show();
        }
    } else if (IsOneOf(kind, {6, 17, 25})) {
        lblnum[0]->setAutoFillBackground(true);
        for (int k = 1; k <= first; ++k) {
            QLabel *cell = loadAt(lblnum, k, 1540 + (k - 1) * 560, 2640);
            SetCaption(cell, QString());
        }
        if (lblnum[1])
            PlaceRowControls(first, lblnum[1]);
    } else if (IsOneOf(kind, {8, 16, 24})) {
        const GapRowTexts row = WriteGapRowSlot(n);
        const int gaps[2] = {app.SlotNumbers[2][n], app.SlotNumbers[3][n]};
        for (int k = 1; k <= row.numbers.size(); ++k) {
            const int left = 1540 + (k - 1) * 560;
            QLabel *cell = loadAt(lblnum, k, left, 2640);
            SetCaption(cell, QString::number(row.numbers[k - 1]));
            for (int b = 0; b < 2; ++b) {
                if (k == gaps[b]) {
                    MoveTwips(lbl[b], left, 2640);
                    lbl[b]->show();
                    lbl[b]->raise();  // over the number it hides
                }
            }
        }
        PlaceRowControls(first, lbl[0]);
    } else if (IsOneOf(kind, {11, 12, 13, 18, 19, 20})) {
        const int step = kind <= 13 ? 465 : 480;
        CopyStorePicture(app.SlotNumbers[3][n], Image2);
        auto place = [&](int index, int j, int groupLeft) {
            const int left = groupLeft + (j <= 5 ? j - 1 : j - 6) * step;
            loadAt(Image2, index, left, j <= 5 ? 2640 : 3140);
        };
        for (int j = 1; j <= first; ++j)
            place(j, j, 240);
        for (int j = 1; j <= second; ++j)
            place(first + j, j, 3240);
        if (kind >= 18)
            SetCaption(lblmondai, QStringLiteral("しきにかいてこたえましょう。"));
    }
}

void frmMondai1::LayoutOwn(int kind)
{
    // Kinds 7, 9, 10, 14, 21 and 22 place their pictures and words themselves,
    // with the same store and templates; each kind's layout is added here
    // together with its generator.
    Q_UNUSED(kind);
}
