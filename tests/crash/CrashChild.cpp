/*
 * Runs the program's own start in a child process, then either changes the records in an endless
 * loop or prints what was loaded. The loop announces a step on the pipe, carries it out through
 * the library and reports it done, so a kill leaves at most one step in doubt. The printing side
 * gives players, records, order and settings in the very lines ExpectedState::DumpLines builds;
 * they are compared as text, so both formats must change together. Both sides work on the shared
 * App() state, which StartQuietly has to fill first.
 */
#include "study/StudySet.h"
#include "tests/crash/CrashChild.h"

#include "core/AppState.h"
#include "core/DataFiles.h"
#include "core/PlayersFile.h"
#include "core/Settings.h"
#include "core/Startup.h"
#include "core/TextCodec.h"
#include "settings/PlayerNames.h"
#include "tests/common/Fakes.h"
#include "tests/crash/CrashModel.h"
#include "tests/crash/KillSwitch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <unistd.h>

namespace {

const QString Kana = QStringLiteral("あいうえおかきくけこ");

// A record's mode as the report gives it, in the history file's numbers; 0 for a damaged one.
int ModeNumber(StudyMode mode)
{
    // The loop stores only modes 1 and 2, so a 0 in the dump matches no expected record and shows
    // up as a difference.
    return mode == StudyMode::Test ? 1 : mode == StudyMode::Practice ? 2 : 0;
}

// Installs the fake before RunStartup, so that messages of the start are collected in `calls`.
// Ownership passes on with the move; the raw pointer is taken before it, and the caller must not
// delete it.
FakeMessages *StartQuietly(const QString &programDir)
{
    auto messages = std::make_unique<FakeMessages>();
    FakeMessages *seen = messages.get();
    Services::install(std::move(messages));
    RunStartup(programDir);
    return seen;
}

class Reporter {
public:
    explicit Reporter(int fd) : fd_(fd) {}
    // One write a line: a kill never leaves half a line in the pipe.
    void Line(const QString &text)
    {
        const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
        // Goes round the kill switch, so that reports do not use up the count of file changes. A
        // short or failed write ends the child at once, since the parent could no longer follow
        // its steps.
        if (UncountedWrite(fd_, bytes.constData(), size_t(bytes.size())) != bytes.size())
            _exit(3);
    }

private:
    int fd_;
};

}  // namespace

int RunWritingChild(const QString &programDir, unsigned seed, int nextId, int fd, long killAtChange)
{
    StartQuietly(programDir);
    Reporter report(fd);
    report.Line(QStringLiteral("R"));
    // Armed only after the start, whose own file changes are therefore not counted; 0 leaves the
    // switch off.
    ArmKillSwitch(killAtChange);
    std::mt19937 rng(seed);
    auto pick = [&](int low, int high) { return int(std::uniform_int_distribution<int>(low, high)(rng)); };
    AppState &app = App();
    // Ids run from 1 to 29999 and begin again at 1 (29999 % 29999 + 1). One that a present player
    // still carries is passed over, because the id ties records to their player.
    auto freshId = [&] {
        for (;;) {
            const int id = nextId;
            nextId = nextId % 29999 + 1;
            bool used = false;
            for (int i = 1; i <= app.PlayerCount; ++i)
                used = used || IdOfName(TrimSpaces(app.Players[i].Name)) == id;
            if (!used)
                return id;
        }
    };

    for (;;) {
        const int count = app.PlayerCount;
        const int roll = pick(0, 99);
        bool ok = true;
        // Without players, adding one is the only possible step. With five, a roll below 10 falls
        // to the next branch and stores a set instead.
        if (count == 0 || (roll < 10 && count < 5)) {
            const QString name = Kana[pick(0, Kana.size() - 1)] + QString::number(freshId());
            report.Line(QStringLiteral("B add ") + name);
            ok = AddPlayer(StoredName(name)) == NameResult::Done;
        } else if (roll < 55) {
            const int place = pick(1, count);
            const PlayerRecord &p = app.Players[place];
            app.CurrentPlayer = qint16(place);
            const int mode = pick(1, 2);  // as the history file numbers them: 1 a test, 2 a practice
            app.CurrentMode = mode == 1 ? StudyMode::Test : StudyMode::Practice;
            // A test takes the kind after the last one passed: Position 4 gives kind 5. A practice
            // may take any of the 25.
            app.CurrentKind = qint16(mode == 1 ? p.Position + 1 : pick(1, 25));
            CurrentSet().begin(app.CurrentKind, app.CurrentMode, 60);
            CurrentSet().setAnswered(10);
            CurrentSet().setCorrect(pick(0, 10));
            CurrentSet().setElapsedSeconds(IdOfName(TrimSpaces(p.Name)));  // the player's signature
            const qint16 result = pick(0, 1) ? -1 : 0;
            report.Line(QStringLiteral("B set %1 %2 %3 %4 %5 %6").arg(place).arg(mode)
                            .arg(app.CurrentKind).arg(CurrentSet().elapsedSeconds()).arg(CurrentSet().correct()).arg(result));
            CurrentSet().store(result == -1);
        } else if (roll < 65) {
            report.Line(QStringLiteral("B end"));
            ok = SavePlayers();
        } else if (roll < 75) {
            const int place = pick(1, count);
            const QString old = TrimSpaces(app.Players[place].Name);
            // Only the first character moves on, from the last kana round to the first. The digits
            // stay: あ12 becomes い12, and its records still carry 12.
            const QString name = Kana[(Kana.indexOf(old.left(1)) + 1) % Kana.size()] + old.mid(1);
            report.Line(QStringLiteral("B rename %1 %2").arg(place).arg(name));
            ok = RenamePlayer(place, StoredName(name)) == NameResult::Done;
        } else if (roll < 83) {
            const int place = pick(1, count);
            report.Line(QStringLiteral("B delete %1").arg(place));
            ok = DeletePlayer(place) == NameResult::Done;
        } else if (roll < 91) {
            // Works on a copy, so that whatever is not set below stays as loaded, and App() takes
            // the new order only once it is saved.
            std::array<OrderRecord, 26> order = app.KindOrder;
            std::array<int, 25> kinds{};
            std::iota(kinds.begin(), kinds.end(), 1);
            std::shuffle(kinds.begin(), kinds.end(), rng);
            QString line = QStringLiteral("B order");
            for (int i = 1; i <= 25; ++i) {
                order[i].Kind = qint16(kinds[i - 1]);
                line += QLatin1Char(' ') + QString::number(kinds[i - 1]);
            }
            report.Line(line);
            ok = SaveKindOrder(order);
            if (ok)
                app.KindOrder = order;
        } else {
            const QStringList values{QString::number(pick(1, 60)), QString::number(pick(60, 100)),
                                     QString::number(pick(1, 100)), QString::number(pick(1, 3))};
            report.Line(QStringLiteral("B settings ") + values.join(QLatin1Char(' ')));
            ok = WriteSettings({{QStringLiteral("LimitTime"), values[0]},
                                {QStringLiteral("ChallengeMark1"), values[1]},
                                {QStringLiteral("AlarmTime"), values[2]},
                                {QStringLiteral("AnswerTiming"), QLatin1Char(' ') + values[3]}});
        }
        // A failed step gets F in place of D and ends the child, which the parent treats as a
        // failure and not as a kill.
        if (!ok) {
            report.Line(QStringLiteral("F"));
            return 1;
        }
        report.Line(QStringLiteral("D"));
    }
}

int RunStartChild(const QString &programDir)
{
    FakeMessages *messages = StartQuietly(programDir);
    const AppState &app = App();
    auto out = [](const QString &line) { std::printf("%s\n", line.toUtf8().constData()); };
    out(QStringLiteral("count %1").arg(app.PlayerCount));
    for (int i = 1; i <= app.PlayerCount; ++i) {
        const PlayerRecord &p = app.Players[i];
        out(QStringLiteral("player %1 %2 %3 %4 %5 %6 %7 %8").arg(i).arg(TrimSpaces(p.Name)).arg(p.Laps)
                .arg(p.Position).arg(p.PracticeTaken).arg(p.PracticePassed).arg(p.TestsTaken).arg(p.TestsPassed));
        for (const HistoryRecord &h : ReadHistory(i))
            out(QStringLiteral("record %1 %2 %3 %4 %5 %6").arg(i).arg(ModeNumber(h.Mode)).arg(h.Kind).arg(h.Seconds)
                    .arg(h.Correct).arg(h.Passed ? -1 : 0));
    }
    QStringList kinds;
    for (int i = 1; i <= 25; ++i)
        kinds << QString::number(app.KindOrder[i].Kind);
    out(QStringLiteral("order ") + kinds.join(QLatin1Char(' ')));
    QStringList values;
    for (const char *key : {"LimitTime", "ChallengeMark1", "AlarmTime", "AnswerTiming"})
        values << ReadSetting(QString::fromLatin1(key), QStringLiteral("-"));
    out(QStringLiteral("settings ") + values.join(QLatin1Char(' ')));

    // Histories under numbers no player has, and every file in both folders.
    for (int n = app.PlayerCount + 1; n <= 5; ++n)
        if (QFileInfo::exists(HistoryFileName(n)))
            out(QStringLiteral("extra %1 %2").arg(n).arg(QFileInfo(HistoryFileName(n)).size()));
    for (const QString &name : QDir(programDir).entryList(QDir::Files | QDir::Hidden))
        out(QStringLiteral("file ") + name);
    const QString config = QFileInfo(SettingsFilePath()).absolutePath();
    for (const QString &name : QDir(config).entryList(QDir::Files | QDir::Hidden))
        out(QStringLiteral("setting-file ") + name);
    QFile settings(SettingsFilePath());
    settings.open(QIODevice::ReadOnly);
    // Gives 1 only when the three lines stand together unchanged; the text must equal the
    // beginning of the parent's GuardianLines.
    out(QStringLiteral("guardian-lines %1").arg(settings.readAll().contains("; memo of the guardian\n[Other]\nKey=1")));
    for (const MessageCall &m : messages->calls)
        out(QStringLiteral("message ") + m.text);
    // Comes last, so that a dump cut short can be told from a whole one.
    out(QStringLiteral("end"));
    return 0;
}
