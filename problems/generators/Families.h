#pragma once
// The generators of each family, one function serving the kinds that differ
// only in their ranges and texts. Reached through the kind table of DrawProblem.

// Kinds 1, 3: count a row of objects.
void DrawCounting(int kind);
// Kinds 2, 4: more apples or more mandarins.
void DrawApplesOrMandarins(int kind);
// Kinds 5, 15, 23: the largest of three different numbers.
void DrawLargest(int kind);

// Kinds 6, 17, 25: a run of numbers to put in order.
void DrawOrderRun(int kind);
// Kinds 8, 16, 24: a run of numbers with two gaps.
void DrawGapRow(int kind);
// Kind 7: at which place the apple or mandarin stands.
void DrawWhichPlace(int kind);

// Kind 9: how many more make 10.
void DrawMakeTen(int kind);
// Kind 10: a number is a part and how many more.
void DrawPartOf(int kind);
// Kind 11: how many together.
void DrawTogether(int kind);
// Kind 12: how many are left.
void DrawTakeAway(int kind);
// Kind 13: how many more is the larger number.
void DrawHowManyMore(int kind);
// Kind 14: a number of 11..20 is a part and how many more.
void DrawTeenParts(int kind);

// Kinds 18 to 21: the expression of a one-step story.
void DrawOneStepStory(int kind);
// Kind 22: the expression of a three-number story.
void DrawTwoStepStory(int kind);
