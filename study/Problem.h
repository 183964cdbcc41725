#pragma once
// One problem as a value: what the screen shows and lays out, and the right
// answer. A worksheet, a read-aloud or a screen gets the same thing.
#include <QString>

#include <array>

struct Problem {
    int kind = 0;  // 0: no problem
    // The generator's numbers in its own order (counts, the object, the gaps…),
    // from which a screen lays the problem out again; 1-based as they are named.
    qint16 &number(int i) { return numbers_[std::size_t(i - 1)]; }
    qint16 number(int i) const { return numbers_[std::size_t(i - 1)]; }
    QString question;  // the problem in one line, as the marking screen lists it
    // The instruction over the problem; a story of two sentences uses both.
    QString &hint(int i) { return hints_[std::size_t(i - 1)]; }
    const QString &hint(int i) const { return hints_[std::size_t(i - 1)]; }
    // The right answer; only the gap rows have a second part.
    QString &correct(int i) { return correct_[std::size_t(i - 1)]; }
    const QString &correct(int i) const { return correct_[std::size_t(i - 1)]; }

private:
    std::array<qint16, 5> numbers_{};
    std::array<QString, 2> hints_;
    std::array<QString, 2> correct_;
};

// The child's answer to a problem, in its one or two parts.
struct Answer {
    QString &part(int i) { return parts_[std::size_t(i - 1)]; }
    const QString &part(int i) const { return parts_[std::size_t(i - 1)]; }

private:
    std::array<QString, 2> parts_;
};

// The one rule of a right answer: every part exactly as the right one is written.
inline bool IsRight(const Problem &problem, const Answer &answer)
{
    return answer.part(1) == problem.correct(1) && answer.part(2) == problem.correct(2);
}
