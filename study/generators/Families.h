#pragma once
// The generators of each family, one function serving the kinds that differ
// only in their ranges and texts; the kind table gives each kind its values.
#include "study/generators/Drawing.h"

#include <QStringView>

// Count a row of up to `most` objects.
void DrawCounting(Drawing &g, int most, QStringView hint);
// More apples or more mandarins, each 1..most.
void DrawApplesOrMandarins(Drawing &g, int most);
// The largest of three different numbers of 1..most.
void DrawLargest(Drawing &g, int most);

// A run of numbers to put in order, from above `offset`; `upToHundred` lets a
// rising run start anywhere from 21.
void DrawOrderRun(Drawing &g, int offset, bool upToHundred);
// A run of numbers with two gaps, from above `offset`; `upToHundred` starts
// anywhere from 21 to 100.
void DrawGapRow(Drawing &g, int offset, bool upToHundred);
// At which place the apple or mandarin stands.
void DrawWhichPlace(Drawing &g);

// How many more make 10.
void DrawMakeTen(Drawing &g);
// A number is a part and how many more.
void DrawPartOf(Drawing &g);
// How many together.
void DrawTogether(Drawing &g);
// How many are left.
void DrawTakeAway(Drawing &g);
// How many more is the larger number.
void DrawHowManyMore(Drawing &g);
// A number of 11..20 is a part and how many more.
void DrawTeenParts(Drawing &g);

// The one-step stories: which operation, and whether it crosses ten.
enum class StoryStep { AddWithinTen, SubtractWithinTen, AddCarrying, SubtractBorrowing };
// The expression of a one-step story.
void DrawOneStepStory(Drawing &g, StoryStep step);
// The expression of a three-number story.
void DrawTwoStepStory(Drawing &g);
