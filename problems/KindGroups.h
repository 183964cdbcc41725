#pragma once
// What differs by kind on the problem screen, one row per kind: the screen
// routines and the pad read these rows instead of testing lists of kinds.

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

struct KindTraits {
    int kind;
    KindGroup group;
    KindSetup setup;
    // Where PrepareScreen puts lblkotae; 0 leaves it. Kinds 11 to 13 keep it
    // clear of the word to its left ("＝", "より"), one digit wide.
    int answerLeft, answerTop;
    int width;                  // characters a digit answer place takes (0: no digits)
    bool ownLayout;             // laid out by the kind's own layout, not LayoutObjects
    KindInstruction instruction;
};

inline const KindTraits &Traits(int kind)
{
    using G = KindGroup;
    using S = KindSetup;
    using I = KindInstruction;
    static const KindTraits rows[] = {
        {0, G::None, S::None, 0, 0, 0, false, I::None},  // no problem on the screen
        {1, G::Counting, S::AnswerLabel, 6600, 2640, 2, false, I::Digits},
        {2, G::Fruit, S::Fruit, 0, 0, 0, false, I::Fruit},
        {3, G::Counting, S::AnswerLabel, 6600, 2640, 1, false, I::Digits},
        {4, G::Fruit, S::Fruit, 0, 0, 0, false, I::Fruit},
        {5, G::NumberButtons, S::PadOff, 0, 0, 0, false, I::Digits},
        {6, G::OrderCells, S::Cells, 0, 0, 2, false, I::Cells},
        {7, G::WhichPlace, S::AnswerLabel, 6600, 2640, 2, true, I::Digits},
        {8, G::GapBoxes, S::Boxes, 0, 0, 2, false, I::Boxes},
        {9, G::PictureAnswer, S::AnswerLabel, 6600, 2640, 1, true, I::Pictures},
        {10, G::PictureAnswer, S::AnswerLabel, 6600, 2640, 1, true, I::Pictures},
        {11, G::PictureAnswer, S::PictureWords, 6180, 4000, 1, false, I::Pictures},
        {12, G::PictureAnswer, S::PictureWords, 6180, 4000, 1, false, I::Pictures},
        {13, G::PictureAnswer, S::PictureWords, 6540, 3600, 1, false, I::Pictures},
        {14, G::TeenParts, S::AnswerLabel, 6600, 2640, 2, true, I::Pictures},
        {15, G::NumberButtons, S::NumberButtons, 0, 0, 0, false, I::Digits},
        {16, G::GapBoxes, S::Boxes, 0, 0, 2, false, I::Boxes},
        {17, G::OrderCells, S::Cells, 0, 0, 2, false, I::Cells},
        {18, G::Story, S::Expression, 6600, 2640, 9, false, I::Expression},
        {19, G::Story, S::Expression, 6600, 2640, 9, false, I::Expression},
        {20, G::Story, S::Expression, 6600, 2640, 9, false, I::Expression},
        {21, G::Story, S::Expression, 6600, 2640, 9, true, I::Expression},
        {22, G::TwoStep, S::Expression, 6600, 2640, 9, true, I::Expression},
        {23, G::NumberButtons, S::NumberButtons, 0, 0, 0, false, I::Digits},
        // 100 is the one number of three characters, in kinds 24 and 25.
        {24, G::GapBoxes, S::Boxes, 0, 0, 3, false, I::Boxes},
        {25, G::OrderCells, S::Cells, 0, 0, 3, false, I::Cells},
    };
    return rows[kind >= 1 && kind <= 25 ? kind : 0];
}
