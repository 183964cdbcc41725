#include "print/SheetProblem.h"

#include "core/Pictures.h"
#include "study/generators/GapRow.h"
#include "study/Kinds.h"
#include "study/ProblemPictures.h"

#include <algorithm>
#include <utility>

namespace {

// Sizes in millimetres and points: big enough for a six-year-old's pencil.
constexpr qreal HintPoints = 14;
constexpr qreal WordPoints = 16;
constexpr qreal NumberPoints = 20;
constexpr qreal LabelPoints = 12;
constexpr qreal RowPicture = 10;    // a single row of up to ten
constexpr qreal FruitPicture = 8;
constexpr qreal GroupPicture = 7;   // the groups in rows of five
constexpr qreal PictureGap = 1;
constexpr qreal BoxHeight = 15;
constexpr qreal CellSize = 14;
constexpr qreal CellGap = 2;

// The width of a box for `digits` characters; the expressions get a long one.
qreal BoxWidth(int digits)
{
    return digits >= 9 ? 66 : 8 + 8 * qMax(1, digits);
}

class Block {
public:
    explicit Block(const TextMeasure &measure) : measure_(measure) {}

    // A text at (x, y), wrapped within `wrap` when given; returns its size.
    QSizeF text(qreal x, qreal y, const QString &text, qreal points, bool bold = false, qreal wrap = 0)
    {
        if (wrap > 0) {
            add(measure_.wrapped(x, y, text, points, bold, wrap));
            return items_.last().rect.size();
        }
        const QSizeF size = measure_.size(text, points, bold);
        add({SheetItem::Type::Text, QRectF(QPointF(x, y), size), text, points, bold});
        return size;
    }
    // A word centred on (x, y).
    qreal word(qreal x, qreal centreY, const QString &text, qreal points = WordPoints)
    {
        const QSizeF size = measure_.size(text, points, true);
        add({SheetItem::Type::Text, QRectF(x, centreY - size.height() / 2, size.width(), size.height()), text, points,
             true, Qt::AlignCenter});
        return size.width();
    }
    // A word centred on (x, y); returns its width.
    qreal centred(qreal x, qreal centreY, const QString &text, qreal points = NumberPoints)
    {
        const QSizeF size = measure_.size(text, points, true);
        add({SheetItem::Type::Text, QRectF(x - size.width() / 2, centreY - size.height() / 2, size.width(),
                                           size.height()), text, points, true, Qt::AlignCenter});
        return size.width();
    }
    // A group of the problem's pictures in its rows and columns, `size` each,
    // from (x, y); returns the rows' rectangle.
    QRectF pictures(const PictureGroup &group, qreal x, qreal y, qreal size)
    {
        const qreal step = size + PictureGap;
        int rows = 1;
        for (const PicturePlace &place : group.places) {
            add({SheetItem::Type::Picture, QRectF(x + place.column * step, y + place.row * step, size, size),
                 place.picture});
            rows = std::max(rows, place.row + 1);
        }
        const int count = int(group.places.size());
        return QRectF(x, y, qMin(count, group.perRow) * step - PictureGap, rows * step - PictureGap);
    }
    // A box to write in with its label before it, ending at `right`, centred on `centreY`.
    QRectF answer(qreal right, qreal centreY, int digits, const QString &label)
    {
        const QRectF box(right - BoxWidth(digits), centreY - BoxHeight / 2, BoxWidth(digits), BoxHeight);
        const QSizeF size = measure_.size(label, LabelPoints, true);
        add({SheetItem::Type::Text, QRectF(box.left() - size.width() - 2, centreY - size.height() / 2, size.width(),
                                           size.height()), label, LabelPoints, true});
        add({SheetItem::Type::WritingBox, box});
        return box;
    }
    void cell(SheetItem::Type type, const QRectF &rect, const QString &text = QString())
    {
        add({type, rect, text, NumberPoints, true, Qt::AlignCenter});
    }
    qreal bottom() const
    {
        qreal bottom = 0;
        for (const SheetItem &item : items_)
            bottom = std::max(bottom, item.rect.bottom());
        return bottom;
    }
    ProblemOnPaper done() { return {items_, bottom()}; }

private:
    void add(const SheetItem &item) { items_.append(item); }
    const TextMeasure &measure_;
    QList<SheetItem> items_;
};

// Where the two groups of a picture sum or a story stand, and their words.
struct GroupPlaces {
    qreal firstCentre, firstWord, secondCentre, secondWord;  // x of the middle of each
    qreal end;     // right of the last word
    qreal middle;  // y of the middle of the first two rows
    qreal bottom;
};

// Two groups in rows of five, the second beside the first, a word after each
// (the picture sums and the stories), as the problem screen places them.
GroupPlaces Groups(Block &block, const ProblemPictures &pictures, qreal y, const QString &firstWord,
                   const QString &secondWord)
{
    const PictureGroup &one = pictures.groups[0];
    const PictureGroup &two = pictures.groups[1];
    const qreal firstWidth = one.perRow * (GroupPicture + PictureGap) - PictureGap;
    const qreal secondWidth = two.perRow * (GroupPicture + PictureGap) - PictureGap;
    const QRectF a = block.pictures(one, 0, y, GroupPicture);
    GroupPlaces places{};
    places.middle = y + std::min<qreal>(a.height(), 2 * (GroupPicture + PictureGap)) / 2;
    places.firstCentre = firstWidth / 2;
    qreal x = firstWidth + 3;
    // Without a word the groups still stand apart, as on the screen.
    const qreal w1 = firstWord.isEmpty() ? 3 : block.word(x, places.middle, firstWord);
    places.firstWord = x + w1 / 2;
    x += w1 + 3;
    const QRectF b = block.pictures(two, x, y, GroupPicture);
    places.secondCentre = x + secondWidth / 2;
    x += secondWidth + 3;
    const qreal w2 = secondWord.isEmpty() ? 0 : block.word(x, places.middle, secondWord);
    places.secondWord = x + w2 / 2;
    places.end = x + w2;
    places.bottom = std::max(a.bottom(), b.bottom());
    return places;
}

// The words between the groups and after them, as the problem screen shows them.
std::pair<QString, QString> WordsBetween(const KindTraits &traits)
{
    if (traits.ownLayout == OwnLayout::PartOf)
        return {QStringLiteral("は"), QStringLiteral("と")};
    switch (traits.words) {
    case GroupWords::Together:
        return {QStringLiteral("と"), QStringLiteral("は")};
    case GroupWords::TakeAway:
        return {QStringLiteral("から"), QStringLiteral("をとると")};
    case GroupWords::MoreThan:
        return {QStringLiteral("は"), QStringLiteral("より")};
    case GroupWords::None:
        break;
    }
    return {};
}

}  // namespace

ProblemOnPaper LayOutProblem(const Problem &problem, bool withHint, qreal width, const TextMeasure &measure)
{
    Block block(measure);
    const KindTraits &traits = Traits(problem.kind);
    // A box for digits stands beside the whole problem, its instruction too;
    // the long box of an expression stands beside the pictures under the story.
    const bool expression = traits.setup == KindSetup::Expression;
    const bool digitBox = traits.setup == KindSetup::AnswerLabel || traits.setup == KindSetup::PictureWords;
    // A story with no pictures has its long box beside it, not under it: ten fit a page.
    const bool boxBesideStory = traits.group == KindGroup::TwoStep;
    const qreal textWidth = digitBox         ? width - 52
                            : boxBesideStory ? width - BoxWidth(traits.answerCharacters) - 14
                                             : width;
    qreal y = 0;
    if (withHint) {
        y += block.text(0, y, problem.hint(1), HintPoints, false, textWidth).height();
        if (!problem.hint(2).isEmpty())
            y += block.text(0, y, problem.hint(2), HintPoints, false, textWidth).height();
        y += 2;
    }
    const int first = problem.number(1);
    const int second = problem.number(2);
    const QString answerLabel = expression ? QStringLiteral("しき") : QStringLiteral("こたえ");
    auto answerBeside = [&](qreal centreY) {
        const qreal centre = expression ? centreY : std::max(block.bottom() / 2, BoxHeight / 2);
        block.answer(width, centre, traits.answerCharacters, answerLabel);
    };

    // The pictures as the problem screen shows them, each group in its rows
    // and columns; their size is the paper's, by how they stand.
    const ProblemPictures pictures = PicturesOf(problem);
    switch (pictures.arrangement) {
    case PictureArrangement::Row:
        block.pictures(pictures.groups[0], 0, y, RowPicture);
        answerBeside(y + RowPicture / 2);
        return block.done();
    case PictureArrangement::RowsToCompare: {
        // Two rows to compare, a little smaller so ten problems fit a page.
        const QRectF apples = block.pictures(pictures.groups[0], 0, y, FruitPicture);
        block.pictures(pictures.groups[1], 0, apples.bottom() + 1.5, FruitPicture);
        const qreal middle = y + FruitPicture + 0.75;
        const qreal cellWidth = 26;
        block.cell(SheetItem::Type::NumberCell, QRectF(width - 2 * cellWidth - 4, middle - CellSize / 2, cellWidth, CellSize),
                   QStringLiteral("りんご"));
        block.cell(SheetItem::Type::NumberCell, QRectF(width - cellWidth, middle - CellSize / 2, cellWidth, CellSize),
                   QStringLiteral("みかん"));
        return block.done();
    }
    case PictureArrangement::WholeOverPart: {
        const QRectF whole = block.pictures(pictures.groups[0], 0, y, GroupPicture);
        block.pictures(pictures.groups[1], 0, whole.bottom() + 3, GroupPicture);
        answerBeside(y + whole.height() / 2);
        return block.done();
    }
    case PictureArrangement::GroupsOfFive: {
        const auto [firstWord, secondWord] = WordsBetween(traits);
        const GroupPlaces at = Groups(block, pictures, y, firstWord, secondWord);
        if (traits.words == GroupWords::Together || traits.words == GroupWords::TakeAway) {
            // Under the groups, as on the screen: each number under its group,
            // the sign under the first word, "＝" under the second, then the answer.
            const bool adding = traits.words == GroupWords::Together;
            const qreal line = at.bottom + 3 + BoxHeight / 2;
            block.centred(at.firstCentre, line, QString::number(first));
            block.centred(at.firstWord, line, adding ? QStringLiteral("＋") : QStringLiteral("－"));
            block.centred(at.secondCentre, line, QString::number(second));
            const qreal equals = block.centred(at.secondWord, line, QStringLiteral("＝"));
            block.answer(at.secondWord + equals / 2 + 4 + BoxWidth(traits.answerCharacters), line,
                         traits.answerCharacters, QString());
        } else {
            answerBeside(y + GroupPicture + PictureGap / 2);
        }
        return block.done();
    }
    case PictureArrangement::None:
        break;
    }

    // No pictures: number buttons, a row of cells or a run with gaps, or a story alone.
    switch (traits.group) {
    case KindGroup::NumberButtons:
        for (int k = 1; k <= 3; ++k)
            block.cell(SheetItem::Type::NumberCell, QRectF((k - 1) * 36, y, 26, CellSize),
                       QString::number(problem.number(k)));
        break;
    case KindGroup::OrderCells: {
        const qreal cell = CellSize + (traits.answerCharacters >= 3 ? 4 : 0);
        for (int k = 0; k < first; ++k)
            block.cell(SheetItem::Type::WritingBox, QRectF(k * (cell + CellGap), y, cell, CellSize));
        break;
    }
    case KindGroup::GapBoxes: {
        const GapRowTexts row = GapRow(first, problem.number(2), problem.number(3), problem.number(4),
                                       problem.number(5));
        const qreal cell = CellSize + (traits.answerCharacters >= 3 ? 4 : 0);
        for (int k = 1; k <= row.numbers.size(); ++k) {
            const QRectF rect((k - 1) * (cell + CellGap), y, cell, CellSize);
            const bool gap = k == problem.number(2) || k == problem.number(3);
            block.cell(gap ? SheetItem::Type::WritingBox : SheetItem::Type::NumberCell, rect,
                       gap ? QString() : QString::number(row.numbers[k - 1]));
        }
        break;
    }
    case KindGroup::TwoStep:
        answerBeside(std::max(block.bottom() / 2, BoxHeight / 2));
        break;
    case KindGroup::None:
    case KindGroup::Counting:
    case KindGroup::Fruit:
    case KindGroup::WhichPlace:
    case KindGroup::PictureAnswer:
    case KindGroup::TeenParts:
    case KindGroup::Story:
        break;
    }
    return block.done();
}

QString PaperInstruction(int kind)
{
    switch (Traits(kind).setup) {
    case KindSetup::None:
        return QString();
    case KindSetup::AnswerLabel:
    case KindSetup::PictureWords:
        return QStringLiteral("こたえを しかくに かきましょう。");
    case KindSetup::Fruit:
        return QStringLiteral("おおい ほうに ○を つけましょう。");
    case KindSetup::PadOff:
    case KindSetup::NumberButtons:
        return QStringLiteral("いちばん おおきい かずに ○を つけましょう。");
    case KindSetup::Cells:
        return QStringLiteral("しかくに じゅんばんに かずを かきましょう。");
    case KindSetup::Boxes:
        return QStringLiteral("あいている しかくに かずを かきましょう。");
    case KindSetup::Expression:
        // The problem screen's own words for these kinds.
        return QStringLiteral("しきにかいてこたえましょう。");
    }
    return QString();
}
