#pragma once
// The problem generators: pure code with no widget in reach. Each draws one
// problem of its kind into the slot of App().ProblemNo and the remembered
// draws, from Services::random(). The screen's generator frame calls
// PrepareScreen, then DrawProblem (not in the review), then the layout.
#include <QString>

#include <initializer_list>

// True when the kind has a generator.
bool HasGenerator(int kind);
// Draws problem App().ProblemNo of the kind into its slot (SlotNumbers,
// SlotQuestion, SlotHint, SlotCorrect) and LastDraw1..5. Returns false, and
// touches nothing, when the kind has no generator yet or ProblemNo is not 1..10.
bool DrawProblem(int kind);

// draw k..m: floor(r × (m − k + 1)) + k with a fresh r.
int Draw(int k, int m);
QString Digits(int n);      // "7", "10"
QString WideDigits(int n);  // "７", "１０"
QString ObjectName(int i);
QString CounterWord(int i, int n);

// SlotNumbers(1.., ProblemNo) and LastDraw1.., in order, as far as values go.
void StoreNumbers(std::initializer_list<int> values);
void RememberDraws(std::initializer_list<int> values);
