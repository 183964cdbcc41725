#pragma once
// One set of ten problems of one kind, from its start to its storing: the
// problems, the child's answers and marks, the clock, and the set's rules (the
// pass mark, when and what is stored). The problem screen, the marking screen
// and the review share the one running set, CurrentSet(), and hear what
// changed through its signals.
#include "study/generators/Drawing.h"
#include "study/Problem.h"
#include "core/Records.h"
#include "school/SchoolSet.h"

#include <QObject>
#include <QTime>

#include <array>

class RandomSource;

class StudySet : public QObject {
    Q_OBJECT
public:
    static constexpr int Size = 10;

    // A fresh set of the kind and mode: no problem, answer,
    // mark or time. The remembered draws stay, so the first problem still
    // differs from the last one before it.
    void begin(int kind, StudyMode mode, int passMark);
    // Everything, the remembered draws too: a program that starts afresh.
    void reset();

    int kind() const { return kind_; }
    StudyMode mode() const { return mode_; }
    bool isTest() const { return mode_ == StudyMode::Test; }
    int passMark() const { return passMark_; }

    // The problem on the screen or being marked: 0 before the first, 11 after the last.
    int current() const { return current_; }
    void setCurrent(int n) { current_ = n; }
    static bool IsInSet(int n) { return n >= 1 && n <= Size; }

    // Problems and answers 1..10; any other number is an empty scratch one.
    Problem &problem(int n);
    const Problem &problem(int n) const;
    Answer &given(int n);
    const Answer &given(int n) const;

    // Draws problem n of the kind from the draws remembered; false, and nothing
    // changed, outside 1..10 or for a kind with no generator.
    bool draw(int n, int kind, RandomSource &random);
    const Draws &lastDraws() const { return lastDraws_; }
    void setLastDraws(const Draws &draws) { lastDraws_ = draws; }

    // The child's answer to problem n, kept as it was when the child went on.
    void give(int n, const Answer &answer);
    // How many problems the child went past before the set ended.
    int answered() const { return answered_; }
    void setAnswered(int count) { answered_ = count; }

    // Marks problem n by the one right-answer rule and counts it when right;
    // tells whether it was right.
    bool mark(int n);
    bool markedRight(int n) const { return IsInSet(n) && right_[std::size_t(n)]; }
    void setMarkedRight(int n, bool right);
    int correct() const { return correct_; }
    void setCorrect(int count) { correct_ = count; }
    int score() const { return correct_ * 10; }
    // The one pass rule: a score of at least the pass mark.
    bool passed() const { return score() >= passMark_; }

    // The clock of the set, from the monotonic clock: never read back from a screen.
    void startClock(const QTime &wallClock, qint64 monotonicMs);
    QTime startTime() const { return startTime_; }
    int secondsAt(qint64 monotonicMs) const;
    // The problem screen's clock reads the set's clock at its ticks and shows
    // the reading. A set ended by its last answer takes the last reading (0
    // before the first tick), so the marking screen and the record say what
    // the clock showed, not a second the screen had not yet shown.
    int readClock(qint64 monotonicMs);
    int lastReading() const { return lastReading_; }
    void setElapsedSeconds(int seconds) { elapsed_ = seconds; }
    int elapsedSeconds() const { return elapsed_; }

    // When a set is stored: one with every answer right at once, as passed; a
    // failed one at once, as failed, before its review; a passed one with
    // mistakes after its review, as passed.
    enum class AfterMarking { StorePassed, StoreFailedThenReview, ReviewThenStore };
    AfterMarking afterMarking() const;
    // Whether leaving the review now would drop a passed test that is still to be stored.
    bool leavingReviewDropsTest() const { return isTest() && passed(); }
    // Appends the set to the current player's history (core/DataFiles) and
    // moves the tallies; false when it could not be stored. In school mode, with
    // a pupil at the PC, the set and its ten problems go to the outbox instead
    // (school/), and the home files are not touched.
    bool store(bool passed);
    // The set with its ten problems as school mode stores it.
    SchoolSet schoolSet(bool passed, int pupil) const;
    // What the guardian reads when store() returned false.
    QString notStoredText() const;

signals:
    void problemDrawn(int n);
    void answerGiven(int n);
    void problemMarked(int n, bool right);
    void stored(bool passed, bool ok);

private:
    int kind_ = 0;
    StudyMode mode_ = StudyMode::Unknown;
    int passMark_ = 0;
    int current_ = 0;
    std::array<Problem, Size + 1> problems_;  // 0 is the scratch one
    std::array<Answer, Size + 1> given_;
    std::array<bool, Size + 1> right_{};
    int answered_ = 0;
    int correct_ = 0;
    QTime startTime_;
    qint64 startMs_ = 0;
    int lastReading_ = 0;
    int elapsed_ = 0;
    Draws lastDraws_{};
};

// The running set of the program.
StudySet &CurrentSet();
