#pragma once
// One problem being drawn: the random source, the problem's place in its set,
// the draws remembered from the problem before, and what the generator makes.
// A generator reads nothing else and writes nothing else.
#include "study/Problem.h"

#include <array>
#include <initializer_list>

class RandomSource;

// What a generator remembers of the problem before it (draws 1..5), so two
// problems in a row differ. Draws a generator does not write stay as they were.
using Draws = std::array<qint16, 5>;

class Drawing {
public:
    Drawing(RandomSource &random, int position, const Draws &previous);

    // draw k..m: floor(r × (m − k + 1)) + k with a fresh r.
    int draw(int k, int m);
    double next();  // a fresh r in [0, 1)
    int position() const { return position_; }  // 1..10 in its set
    int last(int i) const { return previous_[std::size_t(i - 1)]; }

    // The problem's numbers 1.. and the draws to remember 1.., in order.
    void storeNumbers(std::initializer_list<int> values);
    void rememberDraws(std::initializer_list<int> values);

    Problem problem;
    Draws draws;

private:
    RandomSource &random_;
    int position_;
    Draws previous_;
};
