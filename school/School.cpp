/*
 * Keeps the one state of school mode and joins its parts: roster, outbox, tallies and the link
 * with its thread. StartSchoolMode starts the link last and StopSchoolMode ends it first, because
 * its thread uses the other parts. A finished set goes through StoreSchoolSet into the outbox; the
 * link sends it and reports through onStored to the tallies. The mutex is there for the roster,
 * which KeptRoster copies under it.
 */
#include "school/School.h"

#include "core/AppState.h"
#include "core/FileLocations.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "school/Outbox.h"
#include "school/SchoolLink.h"
#include "school/SchoolServer.h"
#include "school/SchoolTallies.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <QUuid>

#include <memory>
#include <mutex>

namespace {

// Members are destroyed in reverse order, so `link` has to stay last: its thread then ends before
// the outbox and tallies go.
struct Mode {
    std::mutex mutex;  // the roster is replaced by the link's thread
    SchoolRoster roster;
    int pupil = 0;
    int classId = 0;
    NamesFor road = NamesFor::Study;
    bool preview = false;
    std::unique_ptr<KeptTallies> tallies;
    std::unique_ptr<Outbox> outbox;
    std::unique_ptr<SchoolLink> link;
};

Mode &TheMode()
{
    static Mode mode;
    return mode;
}

// Runs `call` on the window thread; dropped when the program has no application object any more.
void OnWindowThread(std::function<void()> call)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

}  // namespace

void StartSchoolMode(std::function<void(const QString &)> tell)
{
    Mode &mode = TheMode();
    if (mode.link || SchoolServiceFile().isEmpty())
        return;
    // Read before the thread exists, so it needs no lock, and the names are there even while the
    // server is away.
    if (std::optional<SchoolRoster> kept = LoadRosterCache(SchoolFileName("SchoolRoster.json")))
        mode.roster = *kept;
    mode.outbox = std::make_unique<Outbox>(SchoolFileName("SchoolOutbox.jsonl"));
    mode.tallies = std::make_unique<KeptTallies>(SchoolFileName("SchoolPlaces.json"));
    SchoolHooks hooks;
    // The hooks run on the link's thread; only `tell` is passed on to the window thread.
    hooks.onTrouble = [tell](const QString &text) { OnWindowThread([tell, text] { tell(text); }); };
    hooks.onRoster = [](const SchoolRoster &roster) {
        Mode &m = TheMode();
        const std::lock_guard<std::mutex> lock(m.mutex);
        m.roster = roster;
    };
    hooks.onStored = [](const SchoolSet &set) { TheMode().tallies->count(set.pupil, AsHistory(set)); };
    mode.link = std::make_unique<SchoolLink>(*mode.outbox, SchoolFileName("SchoolRoster.json"), hooks);
    mode.link->start();
}

void StopSchoolMode()
{
    Mode &mode = TheMode();
    if (mode.link)
        mode.link->stop();
    // Off as before the start; the files stay for the next.
    mode.link.reset();
    mode.outbox.reset();
    mode.tallies.reset();
    const std::lock_guard<std::mutex> lock(mode.mutex);
    mode.roster = SchoolRoster{};
    mode.pupil = mode.classId = 0;
    mode.preview = false;
}

bool StopSchoolMode(std::chrono::milliseconds limit)
{
    Mode &mode = TheMode();
    // On a timeout the thread may still be inside a call, so the outbox and tallies it uses must
    // stay alive.
    if (mode.link && !mode.link->stopWithin(limit))
        return false;
    StopSchoolMode();
    return true;
}

bool SchoolModeOn()
{
    return TheMode().link != nullptr || TheMode().preview;
}

void StartSchoolModeForPreview(const SchoolRoster &roster)
{
    Mode &mode = TheMode();
    mode.preview = true;
    mode.roster = roster;
}

SchoolRoster KeptRoster()
{
    Mode &mode = TheMode();
    const std::lock_guard<std::mutex> lock(mode.mutex);
    return mode.roster;
}

int CurrentPupil()
{
    return SchoolModeOn() ? TheMode().pupil : 0;
}

void SetCurrentPupil(int pupil)
{
    TheMode().pupil = pupil;
}

NamesFor NamesWanted()
{
    return TheMode().road;
}

void SetNamesWanted(NamesFor road)
{
    TheMode().road = road;
}

int CurrentClass()
{
    return TheMode().classId;
}

void UseClass(int classId)
{
    TheMode().classId = classId;
    // The loop runs over a copy, so the link's thread can replace the kept roster meanwhile. A
    // class missing from it leaves the settings in App() as they were.
    for (const SchoolClass &c : KeptRoster().classes) {
        if (c.id != classId)
            continue;
        AppState &app = App();
        app.LimitTime = qint16(c.settings.limitTime);
        app.PassMark = qint16(c.settings.passMark);
        app.AlarmTime = qint16(c.settings.alarmTime);
        app.AnswerTiming = AnswerCheckingOf(c.settings.answerTiming);
        for (int n = 1; n <= KindCount; ++n) {
            // The stored order counts from 0 and the program's from 1. A value outside 1 to
            // KindCount falls back to its own place, so a 0 in the third place becomes kind 3.
            const int kind = c.settings.kindOrder[std::size_t(n - 1)];
            app.KindOrder[std::size_t(n)] = OrderRecord{0, qint16(kind >= 1 && kind <= KindCount ? kind : n)};
        }
    }
}

PlayerRecord KnownPupilTallies(int pupil)
{
    Mode &mode = TheMode();
    if (!mode.outbox || !mode.tallies)
        return {};
    return SchoolTalliesOnTop(mode.tallies->of(pupil).value_or(PlayerRecord{}), pupil, mode.outbox->sets());
}

void RefreshPupilTallies(int pupil)
{
    Mode &mode = TheMode();
    if (!mode.link)
        return;
    // The callback runs on the link's thread. Without an answer the earlier tallies stay. The
    // outbox's sets are left out here ({}) because KnownPupilTallies adds them on each call.
    mode.link->askPupilSets(pupil, [pupil](std::optional<QList<ServerSetRow>> rows) {
        if (rows)
            TheMode().tallies->put(pupil, SchoolTallies(pupil, *rows, {}));
    });
}

QString OutboxWaitingText()
{
    Mode &mode = TheMode();
    if (!mode.outbox)
        return {};
    const QDateTime dayAgo = Services::clock().now().addDays(-1);
    int waiting = 0;
    // Strictly older than a day: at 10:00 on the 5th a set stamped 09:59 on the 4th counts, one
    // stamped 10:00 does not.
    for (const SchoolSet &set : mode.outbox->sets())
        if (set.stamp < dayAgo)
            ++waiting;
    if (waiting == 0)
        return {};
    return QStringLiteral("この PC には、1日より 前に 終わった 結果が %1こ、まだ 学校の サーバーに 送られずに "
                          "残っています （%2）。結果は 消えていません。サーバーと ネットワーク、この PC の "
                          "接続設定 （サービス morepo1） を 確かめてください。")
        .arg(waiting)
        .arg(QDir::toNativeSeparators(mode.outbox->path()));
}

bool StoreSchoolSet(const SchoolSet &set, std::function<void()> onSyncFailure)
{
    Mode &mode = TheMode();
    // Where there is an outbox there is also a link, since StartSchoolMode makes both. The wake
    // comes after the append so that the sender finds the set.
    if (!mode.outbox || !mode.outbox->append(set, std::move(onSyncFailure)))
        return false;
    mode.link->wake();
    return true;
}

QString NewSetUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString ThisPcName()
{
    return QSysInfo::machineHostName().left(255);
}
