#pragma once
// The one table of kinds: one row per kind, in kind order, with everything that
// differs by kind (title, layout, answer places, instruction, generator). No
// other code tests a kind's number; it reads the kind's row.
#include "core/Records.h"
#include "study/generators/Drawing.h"

#include <QString>

#include <optional>

// The layout group: which controls a problem loads and how they are laid out
// and unloaded again.
enum class KindGroup {
    None,           // no problem on the screen
    Counting,       // 1, 3: one row of pictures
    Fruit,          // 2, 4: a row of apples over a row of mandarins
    NumberButtons,  // 5, 15, 23: three number buttons
    OrderCells,     // 6, 17, 25: empty answer cells, arrows and the hand
    GapBoxes,       // 8, 16, 24: a run of numbers with two answer boxes
    WhichPlace,     // 7: a row of ten with the apple or mandarin in it
    PictureAnswer,  // 9 to 13: two groups, the answer shown as pictures
    TeenParts,      // 14: a teen number over its part
    Story,          // 18 to 21: two groups for an expression
    TwoStep,        // 22: a three-number story, no pictures
};

// How PrepareScreen sets the pad and the answer place up.
enum class KindSetup {
    None,
    AnswerLabel,    // digits, answer label at the top right
    Fruit,          // apple and mandarin buttons
    PadOff,         // 5: nothing but the number buttons of the layout
    Cells,          // digits into the answer cells
    Boxes,          // digits into the answer boxes
    PictureWords,   // 11 to 13: digits, words between the groups
    NumberButtons,  // 15, 23
    Expression,     // digits, +, - and =
};

// The instruction under the problem.
enum class KindInstruction { None, Digits, Fruit, Cells, Boxes, Pictures, Expression };

// The picture answers whose pictures and words differ from the rest of their group.
enum class OwnLayout {
    None,
    MakeTen,  // 9: one row of the number, a row lower
    PartOf,   // 10: the whole and its part a row lower, with "は" and "と" between them
};

// The words and signs put between the two groups of a picture sum.
enum class GroupWords { None, Together, TakeAway, MoreThan };

// A row names what it sets; what it leaves out is 0, none, or one answer part.
struct KindTraits {
    int kind = 0;
    const char16_t *title = u"";
    int titleSpaces = 0;          // the title is padded with spaces to the lists' width
    bool titleWideSpace = false;  // and, for two titles, one ideographic space after them
    KindGroup group = KindGroup::None;
    KindSetup setup = KindSetup::None;
    // Where PrepareScreen puts lblkotae; 0 leaves it. The picture sums keep it
    // clear of the word to its left ("＝", "より"), one digit wide.
    int answerLeft = 0;
    int answerTop = 0;
    int answerCharacters = 0;  // characters a digit answer place takes (0: no digits)
    int answerParts = 1;       // 2: the two gaps of a gap row
    OwnLayout ownLayout = OwnLayout::None;
    GroupWords words = GroupWords::None;
    int answerPicturesTop = 0;  // the top row of the pictures an answer shows (picture answers)
    KindInstruction instruction = KindInstruction::None;
    void (*generator)(Drawing &g) = nullptr;
};

// The row of a kind; any other number gets the row of no problem.
const KindTraits &Traits(int kind);
bool IsKind(int kind);
// True when the kind has a generator (every kind of the table).
bool HasGenerator(int kind);
// The title as the lists show it, padded; empty for no kind.
QString KindTitle(int kind);
// An answer in one line as the marking screen lists it: both parts of a
// two-part answer, three spaces between them.
QString AnswerText(const QString &first, const QString &second, int kind);

// Problem `position` (1..10) of a set of the kind, and the draws its successor
// must differ from; nothing when the position is outside a set or no kind.
struct Drawn {
    Problem problem;
    Draws draws;
};
std::optional<Drawn> DrawProblem(int kind, int position, const Draws &previous, RandomSource &random);
