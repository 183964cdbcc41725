/*
 * Keeps the state of the one running set and turns it into a stored record. begin() clears the
 * last set, draw() fills the problems, give() takes the answers and mark() compares the two and
 * counts. The answered count and the elapsed seconds are handed in from outside through setters,
 * so both must be set before store(), which copies them as they stand. store() then writes either
 * a school set or a line of the home history, and signals the outcome.
 */
#include "study/StudySet.h"

#include "core/Tallies.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/Form.h"
#include "core/Services.h"
#include "core/Tallies.h"
#include "core/TextCodec.h"
#include "core/Waits.h"
#include "school/School.h"
#include "study/Kinds.h"

namespace {

// Slot 0 takes every number outside 1..10: 11, the place after the last problem, gives 0, so the
// arrays are not overrun.
int Index(int n)
{
    return StudySet::IsInSet(n) ? n : 0;
}

}  // namespace

void StudySet::begin(int kind, StudyMode mode, int passMark)
{
    // reset() wipes the remembered draws too, so they are put aside first and put back after it.
    const Draws draws = lastDraws_;
    reset();
    lastDraws_ = draws;
    kind_ = kind;
    mode_ = mode;
    passMark_ = passMark;
}

void StudySet::reset()
{
    kind_ = passMark_ = current_ = 0;
    mode_ = StudyMode::Unknown;
    problems_.fill(Problem{});
    given_.fill(Answer{});
    right_.fill(false);
    answered_ = correct_ = elapsed_ = 0;
    startTime_ = QTime();
    startMs_ = 0;
    lastReading_ = 0;
    lastDraws_ = Draws{};
}

Problem &StudySet::problem(int n)
{
    // The scratch problem stays empty for whoever reads it next.
    problems_[0] = Problem{};
    return problems_[std::size_t(Index(n))];
}

const Problem &StudySet::problem(int n) const
{
    return problems_[std::size_t(Index(n))];
}

// Each call empties slot 0, so something written through given(11) is gone at the next call; slots
// 1..10 are left alone.
Answer &StudySet::given(int n)
{
    given_[0] = Answer{};
    return given_[std::size_t(Index(n))];
}

const Answer &StudySet::given(int n) const
{
    return given_[std::size_t(Index(n))];
}

bool StudySet::draw(int n, int kind, RandomSource &random)
{
    std::optional<Drawn> drawn = DrawProblem(kind, n, lastDraws_, random);
    if (!drawn)
        return false;
    // n is the index as it stands, without Index(): DrawProblem has to refuse numbers outside
    // 1..10. Problem and draws are both in place before the signal, so a listener can read them at
    // once.
    problems_[std::size_t(n)] = std::move(drawn->problem);
    lastDraws_ = drawn->draws;
    emit problemDrawn(n);
    return true;
}

void StudySet::give(int n, const Answer &answer)
{
    if (!IsInSet(n))
        return;
    given_[std::size_t(n)] = answer;
    emit answerGiven(n);
}

// Adds to correct_ and never takes back, so a problem is marked once per set; setMarkedRight()
// alone leaves the count as it is.
bool StudySet::mark(int n)
{
    const bool right = IsRight(problem(n), given(n));
    setMarkedRight(n, right);
    if (right)
        ++correct_;
    emit problemMarked(n, right);
    return right;
}

void StudySet::setMarkedRight(int n, bool right)
{
    if (IsInSet(n))
        right_[std::size_t(n)] = right;
}

void StudySet::startClock(const QTime &wallClock, qint64 monotonicMs)
{
    startTime_ = wallClock;
    startMs_ = monotonicMs;
    lastReading_ = 0;
}

int StudySet::secondsAt(qint64 monotonicMs) const
{
    // Whole seconds, rounded down: a start at 5000 and a reading at 7999 give 2. A reading before
    // the start gives 0.
    return int(qMax<qint64>(0, monotonicMs - startMs_) / 1000);
}

int StudySet::readClock(qint64 monotonicMs)
{
    // Leaves elapsed_ alone; the record gets its time only through setElapsedSeconds().
    lastReading_ = secondsAt(monotonicMs);
    return lastReading_;
}

StudySet::AfterMarking StudySet::afterMarking() const
{
    // With a pass mark of 80, 10 right is StorePassed, 8 right (80) is ReviewThenStore and 7 right
    // (70) is StoreFailedThenReview.
    if (correct_ == Size)
        return AfterMarking::StorePassed;
    return passed() ? AfterMarking::ReviewThenStore : AfterMarking::StoreFailedThenReview;
}

SchoolSet StudySet::schoolSet(bool passed, int pupil) const
{
    SchoolSet s;
    // A new id at each call, so store() builds the set once and uses that one for both the outbox
    // and the tallies.
    s.uuid = NewSetUuid();
    s.pupil = pupil;
    s.kind = kind_;
    s.mode = isTest() ? StudyMode::Test : StudyMode::Practice;
    s.answered = answered_;
    s.correct = correct_;
    s.seconds = elapsed_;
    s.passed = passed;
    s.stamp = Services::clock().now();
    s.pcName = ThisPcName();
    for (int n = 1; n <= Size; ++n) {
        const Problem &p = problem(n);
        s.problems[std::size_t(n - 1)] = SchoolProblem{p.question, AnswerText(p.correct(1), p.correct(2), p.kind),
                                                       AnswerText(given(n).part(1), given(n).part(2), p.kind),
                                                       markedRight(n)};
    }
    return s;
}

bool StudySet::store(bool passed)
{
    if (const int pupil = CurrentPupil()) {
        const QString notStored = QStringLiteral("けっかを この PC に 保存できませんでした。ディスクの空きと、"
                                                 "記録フォルダーに書き込めるかを確かめてください。");
        const SchoolSet set = schoolSet(passed, pupil);
        const bool ok = StoreSchoolSet(set, [notStored] { ShowMessage(Form::Running(), notStored); });
        // In the outbox it counts: the map moves the pupil on as it would a player.
        if (ok)
            CountRecord(App().Players[0], AsHistory(set));
        emit stored(passed, ok);
        return ok;
    }
    HistoryRecord h;
    h.Mode = isTest() ? StudyMode::Test : StudyMode::Practice;
    h.Kind = qint16(kind_);
    h.Stamp = Services::clock().now().toString(QStringLiteral("yyyyMMdd HHmmss")) + QLatin1Char(' ');
    h.ProblemCount = Size;
    h.Answered = qint16(answered_);
    h.Correct = qint16(correct_);
    h.Seconds = qint16(elapsed_);
    h.Passed = passed;
    // The disk's wait comes after the next screen; should it fail, the guardian
    // is told then, over whatever screen is up.
    const QString notSynced = notSyncedText();
    // The text is made before the call and captured by value: by the time it is shown, another
    // player or set may be current.
    const bool ok = AppendHistory(App().CurrentPlayer, h, [notSynced] { ShowMessage(Form::Running(), notSynced); });
    emit stored(passed, ok);
    return ok;
}

QString StudySet::notStoredText() const
{
    const AppState &app = App();
    const QString name = TrimSpaces(app.Players[app.CurrentPlayer].Name);
    // The first arg() fills %1 to %3 together, the second %4. File numbers start at 0: player 1
    // has Kiroku10.dat.
    return QStringLiteral("%1さんの%2（%3）のけっかを、記録ファイル（Kiroku1%4.dat）に保存できませんでした。"
                          "これまでの記録は消えていません。ディスクの空きと、フォルダーに書き込めるかを"
                          "確かめてください。")
        .arg(name, isTest() ? QStringLiteral("しけん") : QStringLiteral("れんしゅう"), KindTitle(kind_).trimmed())
        .arg(app.CurrentPlayer - 1);
}

QString StudySet::notSyncedText() const
{
    const AppState &app = App();
    const QString name = TrimSpaces(app.Players[app.CurrentPlayer].Name);
    return QStringLiteral("%1さんの%2（%3）のけっかは、記録ファイル（Kiroku1%4.dat）に書きましたが、"
                          "ディスクに書き終わったことを確かめられませんでした。このまま電源が切れると、"
                          "このけっかは消えることがあります。ディスクの空きと、ディスクがつながっているかを"
                          "確かめてから、もれぽ１を終わらせてください。")
        .arg(name, isTest() ? QStringLiteral("しけん") : QStringLiteral("れんしゅう"), KindTitle(kind_).trimmed())
        .arg(app.CurrentPlayer - 1);
}

StudySet &CurrentSet()
{
    static StudySet set;
    return set;
}
