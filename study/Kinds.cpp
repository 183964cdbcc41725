#include "study/Kinds.h"

#include "study/generators/Families.h"

namespace {

using G = KindGroup;
using S = KindSetup;
using I = KindInstruction;
using O = OwnLayout;
using W = GroupWords;

// The generators of the kinds that differ from their family only in values.
void Count10(Drawing &g) { DrawCounting(g, 10, u"いくつあるかな？　かぞえてみよう！"); }
void Count5(Drawing &g) { DrawCounting(g, 5, u"５までのかずをかぞえましょう"); }
void Fruit5(Drawing &g) { DrawApplesOrMandarins(g, 5); }
void Fruit10(Drawing &g) { DrawApplesOrMandarins(g, 10); }
void Largest10(Drawing &g) { DrawLargest(g, 10); }
void Largest20(Drawing &g) { DrawLargest(g, 20); }
void Largest100(Drawing &g) { DrawLargest(g, 100); }
void Order10(Drawing &g) { DrawOrderRun(g, 0, false); }
void Order20(Drawing &g) { DrawOrderRun(g, 10, false); }
void Order100(Drawing &g) { DrawOrderRun(g, 20, true); }
void Gaps10(Drawing &g) { DrawGapRow(g, 0, false); }
void Gaps20(Drawing &g) { DrawGapRow(g, 10, false); }
void Gaps100(Drawing &g) { DrawGapRow(g, 0, true); }
void StoryAdd(Drawing &g) { DrawOneStepStory(g, StoryStep::AddWithinTen); }
void StorySubtract(Drawing &g) { DrawOneStepStory(g, StoryStep::SubtractWithinTen); }
void StoryCarry(Drawing &g) { DrawOneStepStory(g, StoryStep::AddCarrying); }
void StoryBorrow(Drawing &g) { DrawOneStepStory(g, StoryStep::SubtractBorrowing); }

// Row k is kind k; row 0 is no problem on the screen. A test checks the order.
const KindTraits Rows[KindCount + 1] = {
    {0, u"", 0, false, G::None, S::None, 0, 0, 0, 1, O::None, W::None, 0, I::None, nullptr},
    {1, u"もののかず１", 33, false, G::Counting, S::AnswerLabel, 6600, 2640, 2, 1, O::None, W::None, 0, I::Digits, Count10},
    {2, u"かずをくらべる１(１～５)", 19, true, G::Fruit, S::Fruit, 0, 0, 0, 1, O::None, W::None, 0, I::Fruit, Fruit5},
    {3, u"もののかず２", 33, false, G::Counting, S::AnswerLabel, 6600, 2640, 1, 1, O::None, W::None, 0, I::Digits, Count5},
    {4, u"かずをくらべる２(１～１０)", 17, true, G::Fruit, S::Fruit, 0, 0, 0, 1, O::None, W::None, 0, I::Fruit, Fruit10},
    {5, u"おおきなかずをえらぶ１(１～１０)", 13, false, G::NumberButtons, S::PadOff, 0, 0, 0, 1, O::None, W::None, 0,
     I::Digits, Largest10},
    {6, u"かずのじゅんばん１(じゅんばんにならべる)", 5, false, G::OrderCells, S::Cells, 0, 0, 2, 1, O::None, W::None, 0,
     I::Cells, Order10},
    {7, u"かずのじゅんばん２(なんばんめ)", 15, false, G::WhichPlace, S::AnswerLabel, 6600, 2640, 2, 1, O::WhichPlace,
     W::None, 0, I::Digits, DrawWhichPlace},
    {8, u"かずのじゅんばん３(あなうめ)", 17, false, G::GapBoxes, S::Boxes, 0, 0, 2, 2, O::None, W::None, 0, I::Boxes,
     Gaps10},
    {9, u"あといくつ１(１０)", 27, false, G::PictureAnswer, S::AnswerLabel, 6600, 2640, 1, 1, O::MakeTen, W::None, 3140,
     I::Pictures, DrawMakeTen},
    {10, u"いくつといくつ１(１～１０)", 19, false, G::PictureAnswer, S::AnswerLabel, 6600, 2640, 1, 1, O::PartOf, W::None,
     3140, I::Pictures, DrawPartOf},
    {11, u"あわせていくつ１", 29, false, G::PictureAnswer, S::PictureWords, 6180, 4000, 1, 1, O::None, W::Together, 2640,
     I::Pictures, DrawTogether},
    {12, u"のこりはいくつ１", 29, false, G::PictureAnswer, S::PictureWords, 6180, 4000, 1, 1, O::None, W::TakeAway, 2640,
     I::Pictures, DrawTakeAway},
    {13, u"いくつおおい１", 31, false, G::PictureAnswer, S::PictureWords, 6540, 3600, 1, 1, O::None, W::MoreThan, 2640,
     I::Pictures, DrawHowManyMore},
    {14, u"いくつといくつ２", 29, false, G::TeenParts, S::AnswerLabel, 6600, 2640, 2, 1, O::TeenParts, W::None, 0,
     I::Pictures, DrawTeenParts},
    {15, u"おおきなかずをえらぶ２(１～２０)", 13, false, G::NumberButtons, S::NumberButtons, 0, 0, 0, 1, O::None, W::None,
     0, I::Digits, Largest20},
    {16, u"かずのじゅんばん４(あなうめ：１１～２０)", 5, false, G::GapBoxes, S::Boxes, 0, 0, 2, 2, O::None, W::None, 0,
     I::Boxes, Gaps20},
    {17, u"かずのじゅんばん５(じゅんばんにならべる：１１～２０)", 0, false, G::OrderCells, S::Cells, 0, 0, 2, 1, O::None,
     W::None, 0, I::Cells, Order20},
    {18, u"しきをつくる１(たしざん/くりあがりなし)", 6, false, G::Story, S::Expression, 6600, 2640, 9, 1, O::None,
     W::None, 0, I::Expression, StoryAdd},
    {19, u"しきをつくる２(ひきざん/くりさがりなし)", 6, false, G::Story, S::Expression, 6600, 2640, 9, 1, O::None,
     W::None, 0, I::Expression, StorySubtract},
    {20, u"しきをつくる３(たしざん/くりあがりあり)", 6, false, G::Story, S::Expression, 6600, 2640, 9, 1, O::None,
     W::None, 0, I::Expression, StoryCarry},
    {21, u"しきをつくる４(ひきざん/くりさがりあり)", 6, false, G::Story, S::Expression, 6600, 2640, 9, 1, O::StoryRows,
     W::None, 0, I::Expression, StoryBorrow},
    {22, u"しきをつくる５(たしざん/ひきざん)", 12, false, G::TwoStep, S::Expression, 6600, 2640, 9, 1, O::TwoStep,
     W::None, 0, I::Expression, DrawTwoStepStory},
    {23, u"おおきなかずをえらぶ３(１～１００)", 11, false, G::NumberButtons, S::NumberButtons, 0, 0, 0, 1, O::None,
     W::None, 0, I::Digits, Largest100},
    // 100 is the one number of three characters, in the last two kinds.
    {24, u"かずのじゅんばん６(あなうめ：２1～１００)", 4, false, G::GapBoxes, S::Boxes, 0, 0, 3, 2, O::None, W::None, 0,
     I::Boxes, Gaps100},
    {25, u"かずのじゅんばん７(じゅんばんにならべる：２１～１００)", 0, false, G::OrderCells, S::Cells, 0, 0, 3, 1, O::None,
     W::None, 0, I::Cells, Order100},
};

}  // namespace

bool IsKind(int kind)
{
    return kind >= 1 && kind <= KindCount;
}

bool HasGenerator(int kind)
{
    return Traits(kind).draw != nullptr;
}

const KindTraits &Traits(int kind)
{
    return Rows[IsKind(kind) ? kind : 0];
}

QString KindTitle(int kind)
{
    if (!IsKind(kind))
        return QString();
    const KindTraits &row = Rows[kind];
    QString title = QString::fromUtf16(row.title) + QString(row.titleSpaces, QLatin1Char(' '));
    if (row.titleWideSpace)
        title += QChar(0x3000);
    return title;
}

std::optional<Drawn> DrawProblem(int kind, int position, const Draws &previous, RandomSource &random)
{
    const KindTraits &row = Traits(kind);
    // A set holds problems 1..10 only.
    if (!row.draw || position < 1 || position > 10)
        return std::nullopt;
    Drawing drawing(random, position, previous);
    drawing.problem.kind = kind;
    row.draw(drawing);
    return Drawn{std::move(drawing.problem), drawing.draws};
}
