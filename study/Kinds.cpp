/*
 * Keeps what differs between kinds in one constant array and answers questions about a kind by
 * reading its row. Small wrapper functions bind fixed values to the shared family generators,
 * because a row stores a plain function pointer that takes nothing but the Drawing. Traits turns
 * an unknown number into row 0, whose generator is null, so HasGenerator and DrawProblem need no
 * range test of their own for the kind. DrawProblem runs the row's generator on a fresh Drawing
 * and hands back the problem with its draws, which the caller passes in again as `previous` for
 * the next position.
 */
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
// Kind 3's row gives its answer place one character, enough for 5. A bound of 10, as in Count10,
// goes with the two characters of kind 1, so change the bound and the row together.
void Count5(Drawing &g) { DrawCounting(g, 5, u"５までのかずをかぞえましょう"); }
void Fruit5(Drawing &g) { DrawApplesOrMandarins(g, 5); }
void Fruit10(Drawing &g) { DrawApplesOrMandarins(g, 10); }
// The bounds 10, 20 and 100 repeat the ranges written in the titles of kinds 5, 15 and 23. Nothing
// ties the two together, so a new bound needs a new title too.
void Largest10(Drawing &g) { DrawLargest(g, 10); }
void Largest20(Drawing &g) { DrawLargest(g, 20); }
void Largest100(Drawing &g) { DrawLargest(g, 100); }
void Order10(Drawing &g) { DrawOrderRun(g, 0, false); }
void Order20(Drawing &g) { DrawOrderRun(g, 10, false); }
void Order100(Drawing &g) { DrawOrderRun(g, 20, true); }
// The three gap kinds set answerParts to 2 in their rows, and that is what makes AnswerText list
// both answers. A further gap kind needs the same value there.
void Gaps10(Drawing &g) { DrawGapRow(g, 0, false); }
void Gaps20(Drawing &g) { DrawGapRow(g, 10, false); }
void Gaps100(Drawing &g) { DrawGapRow(g, 0, true); }
// The four one-step stories share a generator and differ by the StoryStep alone, which has to
// agree with the carrying or borrowing named in the row's title. The two-step story takes no such
// value, so its generator stands in the table without a wrapper.
void StoryAdd(Drawing &g) { DrawOneStepStory(g, StoryStep::AddWithinTen); }
void StorySubtract(Drawing &g) { DrawOneStepStory(g, StoryStep::SubtractWithinTen); }
void StoryCarry(Drawing &g) { DrawOneStepStory(g, StoryStep::AddCarrying); }
void StoryBorrow(Drawing &g) { DrawOneStepStory(g, StoryStep::SubtractBorrowing); }

// Row k is kind k; row 0 is no problem on the screen. A test checks the order.
const KindTraits Rows[KindCount + 1] = {
    {.kind = 0},
    {.kind = 1, .title = u"もののかず１", .titleSpaces = 33, .group = G::Counting, .setup = S::AnswerLabel,
     .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 2, .instruction = I::Digits, .generator = Count10},
    {.kind = 2, .title = u"かずをくらべる１(１～５)", .titleSpaces = 19, .titleWideSpace = true, .group = G::Fruit,
     .setup = S::Fruit, .instruction = I::Fruit, .generator = Fruit5},
    {.kind = 3, .title = u"もののかず２", .titleSpaces = 33, .group = G::Counting, .setup = S::AnswerLabel,
     .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 1, .instruction = I::Digits, .generator = Count5},
    {.kind = 4, .title = u"かずをくらべる２(１～１０)", .titleSpaces = 17, .titleWideSpace = true, .group = G::Fruit,
     .setup = S::Fruit, .instruction = I::Fruit, .generator = Fruit10},
    {.kind = 5, .title = u"おおきなかずをえらぶ１(１～１０)", .titleSpaces = 13, .group = G::NumberButtons,
     .setup = S::PadOff, .instruction = I::Digits, .generator = Largest10},
    {.kind = 6, .title = u"かずのじゅんばん１(じゅんばんにならべる)", .titleSpaces = 5, .group = G::OrderCells,
     .setup = S::Cells, .answerCharacters = 2, .instruction = I::Cells, .generator = Order10},
    {.kind = 7, .title = u"かずのじゅんばん２(なんばんめ)", .titleSpaces = 15, .group = G::WhichPlace,
     .setup = S::AnswerLabel, .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 2, .instruction = I::Digits,
     .generator = DrawWhichPlace},
    {.kind = 8, .title = u"かずのじゅんばん３(あなうめ)", .titleSpaces = 17, .group = G::GapBoxes, .setup = S::Boxes,
     .answerCharacters = 2, .answerParts = 2, .instruction = I::Boxes, .generator = Gaps10},
    {.kind = 9, .title = u"あといくつ１(１０)", .titleSpaces = 27, .group = G::PictureAnswer, .setup = S::AnswerLabel,
     .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 1, .ownLayout = O::MakeTen,
     .answerPicturesTop = 3140, .instruction = I::Pictures, .generator = DrawMakeTen},
    {.kind = 10, .title = u"いくつといくつ１(１～１０)", .titleSpaces = 19, .group = G::PictureAnswer,
     .setup = S::AnswerLabel, .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 1, .ownLayout = O::PartOf,
     .answerPicturesTop = 3140, .instruction = I::Pictures, .generator = DrawPartOf},
    {.kind = 11, .title = u"あわせていくつ１", .titleSpaces = 29, .group = G::PictureAnswer, .setup = S::PictureWords,
     .answerLeft = 6180, .answerTop = 4000, .answerCharacters = 1, .words = W::Together, .answerPicturesTop = 2640,
     .instruction = I::Pictures, .generator = DrawTogether},
    {.kind = 12, .title = u"のこりはいくつ１", .titleSpaces = 29, .group = G::PictureAnswer, .setup = S::PictureWords,
     .answerLeft = 6180, .answerTop = 4000, .answerCharacters = 1, .words = W::TakeAway, .answerPicturesTop = 2640,
     .instruction = I::Pictures, .generator = DrawTakeAway},
    {.kind = 13, .title = u"いくつおおい１", .titleSpaces = 31, .group = G::PictureAnswer, .setup = S::PictureWords,
     .answerLeft = 6540, .answerTop = 3600, .answerCharacters = 1, .words = W::MoreThan, .answerPicturesTop = 2640,
     .instruction = I::Pictures, .generator = DrawHowManyMore},
    {.kind = 14, .title = u"いくつといくつ２", .titleSpaces = 29, .group = G::TeenParts, .setup = S::AnswerLabel,
     .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 2, .instruction = I::Pictures,
     .generator = DrawTeenParts},
    {.kind = 15, .title = u"おおきなかずをえらぶ２(１～２０)", .titleSpaces = 13, .group = G::NumberButtons,
     .setup = S::NumberButtons, .instruction = I::Digits, .generator = Largest20},
    {.kind = 16, .title = u"かずのじゅんばん４(あなうめ：１１～２０)", .titleSpaces = 5, .group = G::GapBoxes,
     .setup = S::Boxes, .answerCharacters = 2, .answerParts = 2, .instruction = I::Boxes, .generator = Gaps20},
    {.kind = 17, .title = u"かずのじゅんばん５(じゅんばんにならべる：１１～２０)", .group = G::OrderCells,
     .setup = S::Cells, .answerCharacters = 2, .instruction = I::Cells, .generator = Order20},
    {.kind = 18, .title = u"しきをつくる１(たしざん/くりあがりなし)", .titleSpaces = 6, .group = G::Story,
     .setup = S::Expression, .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 9,
     .instruction = I::Expression, .generator = StoryAdd},
    {.kind = 19, .title = u"しきをつくる２(ひきざん/くりさがりなし)", .titleSpaces = 6, .group = G::Story,
     .setup = S::Expression, .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 9,
     .instruction = I::Expression, .generator = StorySubtract},
    {.kind = 20, .title = u"しきをつくる３(たしざん/くりあがりあり)", .titleSpaces = 6, .group = G::Story,
     .setup = S::Expression, .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 9,
     .instruction = I::Expression, .generator = StoryCarry},
    {.kind = 21, .title = u"しきをつくる４(ひきざん/くりさがりあり)", .titleSpaces = 6, .group = G::Story,
     .setup = S::Expression, .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 9,
     .instruction = I::Expression, .generator = StoryBorrow},
    {.kind = 22, .title = u"しきをつくる５(たしざん/ひきざん)", .titleSpaces = 12, .group = G::TwoStep,
     .setup = S::Expression, .answerLeft = 6600, .answerTop = 2640, .answerCharacters = 9,
     .instruction = I::Expression, .generator = DrawTwoStepStory},
    {.kind = 23, .title = u"おおきなかずをえらぶ３(１～１００)", .titleSpaces = 11, .group = G::NumberButtons,
     .setup = S::NumberButtons, .instruction = I::Digits, .generator = Largest100},
    // 100 is the one number of three characters, in the last two kinds.
    {.kind = 24, .title = u"かずのじゅんばん６(あなうめ：２1～１００)", .titleSpaces = 4, .group = G::GapBoxes,
     .setup = S::Boxes, .answerCharacters = 3, .answerParts = 2, .instruction = I::Boxes, .generator = Gaps100},
    {.kind = 25, .title = u"かずのじゅんばん７(じゅんばんにならべる：２１～１００)", .group = G::OrderCells,
     .setup = S::Cells, .answerCharacters = 3, .instruction = I::Cells, .generator = Order100},
};

}  // namespace

// Kind 0 is refused although Rows has an entry for it, so a caller can tell "no problem" from a
// real kind. The upper bound is the last index of Rows.
bool IsKind(int kind)
{
    return kind >= 1 && kind <= KindCount;
}

// Works for any number: one outside the table reads row 0, which leaves the generator null, and
// gives false.
bool HasGenerator(int kind)
{
    return Traits(kind).generator != nullptr;
}

const KindTraits &Traits(int kind)
{
    // Both 0 and -1 end at row 0 here, so the index stays inside the array. The reference points
    // into a constant table that lives as long as the program, and callers may keep it.
    return Rows[IsKind(kind) ? kind : 0];
}

QString KindTitle(int kind)
{
    // Row 0 would give an empty title as well, but testing first makes the direct index into Rows
    // below valid.
    if (!IsKind(kind))
        return QString();
    const KindTraits &row = Rows[kind];
    // With a full-width character counted as two columns, the padding brings shorter titles to 45:
    // kind 1 has 12 columns and 33 spaces. Kind 2 has 24 columns and 19 spaces, which makes 43,
    // and the ideographic space adds the last two. A changed title needs its titleSpaces counted
    // again.
    QString title = QString::fromUtf16(row.title) + QString(row.titleSpaces, QLatin1Char(' '));
    if (row.titleWideSpace)
        title += QChar(0x3000);
    return title;
}

std::optional<Drawn> DrawProblem(int kind, int position, const Draws &previous, RandomSource &random)
{
    // An unknown kind reads row 0 here and then fails the generator test below, so it gives
    // nothing rather than an empty problem.
    const KindTraits &row = Traits(kind);
    // A set holds problems 1..10 only.
    if (!row.generator || position < 1 || position > 10)
        return std::nullopt;
    Drawing drawing(random, position, previous);
    // Set before the generator runs, so the generator can read the kind and the finished problem
    // leads back to its row.
    drawing.problem.kind = kind;
    row.generator(drawing);
    // The problem is moved out because the Drawing ends with this call; its draws are returned
    // beside it for the next position.
    return Drawn{std::move(drawing.problem), drawing.draws};
}

QString AnswerText(const QString &first, const QString &second, int kind)
{
    // An unknown kind counts as one part and gives `first` alone. For a gap kind, "3" and "4"
    // become "3   4", and the spaces stay even when the second part is empty.
    if (Traits(kind).answerParts == 2)
        return first + QStringLiteral("   ") + second;
    return first;
}
