#pragma once
// The generators of each family, one function serving the kinds that differ
// only in their ranges and texts. Reached through the kind table of DrawProblem.

// Kinds 1, 3: count a row of objects.
void DrawCounting(int kind);
// Kinds 2, 4: more apples or more mandarins.
void DrawApplesOrMandarins(int kind);
// Kinds 5, 15, 23: the largest of three different numbers.
void DrawLargest(int kind);
