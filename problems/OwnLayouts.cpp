// The kinds that lay their problem out themselves (7, 9, 10, 14, 21, 22), and
// the words that kinds 11 to 13 put between their groups. Both run in a set
// and in the review, from the slot alone.
#include "problems/frmMondai1.h"

#include "core/AppState.h"
#include "core/Layout.h"
#include "core/Pictures.h"
#include "core/ScreenParts.h"

#include <QLabel>

void frmMondai1::LayoutOwn(int kind)
{
    const AppState &app = App();
    const int n = app.ProblemNo;
    if (n < 1 || n > 10)
        return;
    const int first = app.SlotNumbers[1][n];
    const int second = app.SlotNumbers[2][n];
    auto word = [this](int index, const QString &text, int left, int top) {
        SetCaption(lbl_detail[index], text);
        MoveTwips(lbl_detail[index], left, top);
    };

    switch (kind) {
    case 7: {
        // Ten of one object; the apple or mandarin stands n-th from the chosen side.
        CopyStorePicture(app.SlotNumbers[4][n] - 1, Image2);
        LoadRow(Image2, 1, 10, 240, 480, 2640);
        const int place = app.SlotNumbers[3][n] == 0 ? first : 11 - first;
        if (QLabel *target = Image2[qBound(1, place, 10)]) {
            const QString name = ObjectPicture(qBound(0, int(app.SlotNumbers[2][n]), 12));
            target->setProperty("picture", name);
            SetPicture(target, name);
        }
        break;
    }
    case 9:
        CopyStorePicture(app.SlotNumbers[4][n], Image2);
        LoadRow(Image2, 1, first, 240, 480, 3140);
        break;
    case 10:
        CopyStorePicture(app.SlotNumbers[3][n], Image2);
        LoadRow(Image2, 1, qMin(first, 5), 240, 465, 3140);
        LoadRow(Image2, 6, first, 240, 465, 3640);
        LoadRow(Image2, first + 1, first + qMin(second, 5), 3240, 465, 3140);
        LoadRow(Image2, first + 6, first + second, 3240, 465, 3640);
        word(0, QStringLiteral("は"), 2740, 3390);
        word(1, QStringLiteral("と"), 5740, 3390);
        break;
    case 14:
        CopyStorePicture(app.SlotNumbers[3][n] - 1, Image2);
        CopyStorePicture(app.SlotNumbers[3][n] - 1, Image3);
        LoadRow(Image2, 1, qMin(first, 10), 240, 465, 2640);
        LoadRow(Image2, 11, first, 240, 465, 3140);
        LoadRow(Image3, 1, second, 240, 465, 4040);
        break;
    case 21: {
        // The x pictures in rows of five, down to a fourth row; the y pictures beside them.
        CopyStorePicture(app.SlotNumbers[3][n], Image2);
        for (int row = 0; row * 5 < first; ++row)
            LoadRow(Image2, row * 5 + 1, qMin(first, row * 5 + 5), 240, 480, 2640 + row * 500);
        LoadRow(Image2, first + 1, first + qMin(second, 5), 3240, 480, 2640);
        LoadRow(Image2, first + 6, first + second, 3240, 480, 3140);
        SetCaption(lblmondai, QStringLiteral("しきにかいてこたえましょう。"));
        break;
    }
    case 22:
        SetCaption(lblmondai, app.SlotHint[2][n] + QStringLiteral("\r\n\r\nしきにかいてこたえましょう。"));
        break;
    default:
        break;
    }
}

void frmMondai1::LayoutWords(int kind)
{
    const AppState &app = App();
    const int n = app.ProblemNo;
    if (n < 1 || n > 10)
        return;
    auto word = [this](int index, const QString &text, int left, int top) {
        SetCaption(lbl_detail[index], text);
        MoveTwips(lbl_detail[index], left, top);
    };
    const QString first = QString::number(app.SlotNumbers[1][n]);
    const QString second = QString::number(app.SlotNumbers[2][n]);
    if (kind == 11 || kind == 12) {
        const bool adding = kind == 11;
        const int wordTop = adding ? 2890 : 3640;
        word(0, adding ? QStringLiteral("と") : QStringLiteral("から"), 2740, wordTop);
        word(1, adding ? QStringLiteral("は") : QStringLiteral("をとると"), 5740, wordTop);
        word(2, adding ? QStringLiteral("＋") : QStringLiteral("－"), 2740, 4080);
        word(3, QStringLiteral("＝"), 5740, 4080);
        word(4, first, 740, 4080);
        word(5, second, 4240, 4080);
    } else if (kind == 13) {
        word(0, QStringLiteral("は"), 2740, 3640);
        word(1, QStringLiteral("より"), 5740, 3640);
    }
}
