// The kinds that lay their problem out themselves, and the words the picture
// sums put between their groups. Both run in a set and in the review, from the
// problem alone.
#include "problems/frmMondai1.h"

#include "core/Layout.h"
#include "core/Pictures.h"
#include "core/ScreenParts.h"
#include "study/Kinds.h"
#include "study/StudySet.h"

#include <QLabel>

// Picks the layout by the kind passed in and takes the numbers from the current slot; outside the
// set it does nothing. Rows that share Image2 must use separate element numbers, so a second group
// starts at first + 1.
void frmMondai1::LayoutOwn(int kind)
{
    const StudySet &set = CurrentSet();
    if (!StudySet::IsInSet(set.current()))
        return;
    const Problem &problem = set.problem(set.current());
    const int first = problem.number(1);
    const int second = problem.number(2);
    auto word = [this](int index, const QString &text, int left, int top) {
        SetCaption(lbl_detail[index], text);
        MoveTwips(lbl_detail[index], left, top);
    };

    switch (Traits(kind).ownLayout) {
    case OwnLayout::None:
        break;
    case OwnLayout::WhichPlace: {
        // Ten of one object; the apple or mandarin stands n-th from the chosen side.
        CopyStorePicture(problem.number(4) - 1, Image2);
        LoadRow(Image2, 1, 10, 240, 480, 2640);
        // Element 1 is the leftmost, so counting from the right is mirrored: third from the right
        // is 11 - 3 = 8.
        const int place = problem.number(3) == 0 ? first : 11 - first;
        // The bounds keep the place among the ten loaded elements, and the picture number within
        // the thirteen of the store.
        if (QLabel *target = Image2[qBound(1, place, 10)]) {
            const QString name = ObjectPicture(qBound(0, int(problem.number(2)), 12));
            target->setProperty("picture", name);
            SetPicture(target, name);
        }
        break;
    }
    case OwnLayout::MakeTen:
        CopyStorePicture(problem.number(4), Image2);
        LoadRow(Image2, 1, first, 240, 480, 3140);
        break;
    case OwnLayout::PartOf:
        CopyStorePicture(problem.number(3), Image2);
        // Each part breaks after five. With 7 and 3, elements 1 to 5 stand above 6 and 7, and 8 to
        // 10 form the second part's upper row; its lower row would run from 13 to 10 and so loads
        // nothing.
        LoadRow(Image2, 1, qMin(first, 5), 240, 465, 3140);
        LoadRow(Image2, 6, first, 240, 465, 3640);
        LoadRow(Image2, first + 1, first + qMin(second, 5), 3240, 465, 3140);
        LoadRow(Image2, first + 6, first + second, 3240, 465, 3640);
        word(0, QStringLiteral("は"), 2740, 3390);
        word(1, QStringLiteral("と"), 5740, 3390);
        break;
    case OwnLayout::TeenParts:
        CopyStorePicture(problem.number(3) - 1, Image2);
        CopyStorePicture(problem.number(3) - 1, Image3);
        // The first part breaks after ten: 13 gives elements 1 to 10 and, below them, 11 to 13.
        // The second part has Image3 to itself and counts from 1 again.
        LoadRow(Image2, 1, qMin(first, 10), 240, 465, 2640);
        LoadRow(Image2, 11, first, 240, 465, 3140);
        LoadRow(Image3, 1, second, 240, 465, 4040);
        break;
    case OwnLayout::StoryRows: {
        // The x pictures in rows of five, down to a fourth row; the y pictures beside them.
        CopyStorePicture(problem.number(3), Image2);
        // For 12 the rows are 1 to 5, 6 to 10 and 11 to 12, each 500 lower; the loop ends at row 3
        // because 15 is not below 12.
        for (int row = 0; row * 5 < first; ++row)
            LoadRow(Image2, row * 5 + 1, qMin(first, row * 5 + 5), 240, 480, 2640 + row * 500);
        LoadRow(Image2, first + 1, first + qMin(second, 5), 3240, 480, 2640);
        LoadRow(Image2, first + 6, first + second, 3240, 480, 3140);
        SetCaption(lblmondai, QStringLiteral("しきにかいてこたえましょう。"));
        break;
    }
    case OwnLayout::TwoStep:
        // The problem's second hint comes first, then a blank line and the request to write an
        // expression.
        SetCaption(lblmondai, problem.hint(2) + QStringLiteral("\r\n\r\nしきにかいてこたえましょう。"));
        break;
    }
}

// Sets the captions for adding, taking away and comparing; kinds with other words, or none, pass
// through unchanged.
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
    const QString first = QString::number(problem.number(1));
    const QString second = QString::number(problem.number(2));
    const GroupWords words = Traits(kind).words;
    if (words == GroupWords::Together || words == GroupWords::TakeAway) {
        const bool adding = words == GroupWords::Together;
        // The words of a subtraction stand 750 lower than those of an addition, while the
        // expression line is at 4080 for both.
        const int wordTop = adding ? 2890 : 3640;
        word(0, adding ? QStringLiteral("と") : QStringLiteral("から"), 2740, wordTop);
        word(1, adding ? QStringLiteral("は") : QStringLiteral("をとると"), 5740, wordTop);
        word(2, adding ? QStringLiteral("＋") : QStringLiteral("－"), 2740, 4080);
        word(3, QStringLiteral("＝"), 5740, 4080);
        word(4, first, 740, 4080);
        word(5, second, 4240, 4080);
    } else if (words == GroupWords::MoreThan) {
        // A comparison gets its two words and no expression line.
        word(0, QStringLiteral("は"), 2740, 3640);
        word(1, QStringLiteral("より"), 5740, 3640);
    }
}
