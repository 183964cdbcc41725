/*
 * Runs the rounds of one thread: connect if needed, send the outbox, answer the questions asked,
 * then sleep until woken or until the next try is due. Callers reach it through flags and queued
 * questions, set under mutex_ and announced on changed_. The connection, rosterRead_ and
 * lastTrouble_ are used by the thread alone and have no lock. Server calls and hooks run without
 * mutex_ held, so a caller does not wait for them just to leave a wake or a question.
 */
#include "school/SchoolLink.h"

#include "school/Migrations.h"

#include <QFileInfo>

SchoolLink::SchoolLink(Outbox &outbox, QString rosterCachePath, SchoolHooks hooks)
    : outbox_(outbox), rosterCachePath_(std::move(rosterCachePath)), hooks_(std::move(hooks))
{
}

SchoolLink::~SchoolLink()
{
    stop();
}

void SchoolLink::start()
{
    if (!thread_.joinable())
        thread_ = std::thread(&SchoolLink::run, this);
}

void SchoolLink::stop()
{
    {
        // The lock is let go before the join, because run() needs it to see the flag and to
        // finish.
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

bool SchoolLink::stopWithin(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
    if (!thread_.joinable())
        return true;
    // wait_for releases the mutex, so run() can set finished_. On a timeout stopping_ stays set,
    // and the thread leaves at its next look.
    if (!changed_.wait_for(lock, limit, [this] { return finished_; }))
        return false;
    lock.unlock();
    thread_.join();
    return true;
}

void SchoolLink::wake()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        woken_ = true;
        idle_ = false;
    }
    changed_.notify_all();
}

void SchoolLink::setRetryWaits(std::chrono::milliseconds first, std::chrono::milliseconds longest)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    firstWait_ = first;
    longestWait_ = longest;
}

bool SchoolLink::waitUntilSent(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Both are needed: a wake during a round sets woken_, yet that round may still end by setting
    // idle_.
    return changed_.wait_for(lock, limit, [this] { return idle_ && !woken_; });
}

void SchoolLink::askPupilSets(int pupil, std::function<void(std::optional<QList<ServerSetRow>>)> done)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        questions_.emplace_back(pupil, std::move(done));
    }
    wake();
}

void SchoolLink::tell(const QString &text)
{
    // Each trouble once, until the server is reached again.
    if (text == lastTrouble_)
        return;
    lastTrouble_ = text;
    if (hooks_.onTrouble && !text.isEmpty())
        hooks_.onTrouble(text);
}

bool SchoolLink::connectIfNeeded()
{
    if (conn_.ok())
        return true;
    SchoolConnection school = ConnectToSchool();
    if (school.failure != ConnectFailure::None) {
        tell(ConnectFailureText(school.failure));
        return false;
    }
    int version = 0;
    const SchemaState schema = CheckSchema(school.conn, &version);
    if (schema != SchemaState::Fitting) {
        tell(SchemaStateText(schema, version));
        return false;
    }
    // Kept only once the schema fits, so a server still to be set up is connected to and checked
    // afresh on each try.
    conn_ = std::move(school.conn);
    lastTrouble_.clear();
    // Read once in the link's life. A failed read leaves rosterRead_ false, and the next new
    // connection tries again.
    if (!rosterRead_) {
        if (std::optional<SchoolRoster> roster = ReadRoster(conn_)) {
            rosterRead_ = true;
            SaveRosterCache(rosterCachePath_, *roster);
            if (hooks_.onRoster)
                hooks_.onRoster(*roster);
        }
    }
    return true;
}

SchoolLink::Sent SchoolLink::SendSet(PgConnection &conn, const SchoolSet &set, QString *error)
{
    // With a fixed offset the ISO text carries it, 10:00 in Japan becoming 10:00:00.000+09:00; a
    // local time would be written without one.
    const QDateTime stamp = set.stamp.toOffsetFromUtc(set.stamp.offsetFromUtc());
    const PgResult result = conn.exec(
        "SELECT morepo1.store_set($1::uuid, $2::integer, $3::integer, $4::text, $5::integer, $6::integer, "
        "$7::integer, $8::boolean, $9::timestamptz, $10::text, $11::jsonb)",
        {set.uuid, set.pupil, set.kind, set.mode == StudyMode::Test ? "test" : "practice", set.answered, set.correct,
         set.seconds, set.passed, stamp.toString(Qt::ISODateWithMs), set.pcName, QString::fromUtf8(ProblemsJson(set))});
    if (result.ok())
        return Sent::Stored;
    if (error)
        *error = result.error();
    // Data the server will never take (a pupil gone, a value out of range):
    // kept aside so the rest can go; anything else is tried again later.
    const QString state = result.sqlState();
    // Class 22 is bad data, such as 22003 for a number out of range, and class 23 a broken
    // constraint, such as 23503 for a foreign key. A lost connection has neither and ends in
    // Later.
    if (state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23")))
        return Sent::Refused;
    return Sent::Later;
}

bool SchoolLink::sendOutbox()
{
    // The list is a snapshot; a set appended meanwhile is left for a later round.
    for (const SchoolSet &set : outbox_.sets()) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                return false;
        }
        const Sent sent = SendSet(conn_, set);
        if (sent == Sent::Later)
            return false;
        if (sent == Sent::Refused) {
            Outbox refused(QFileInfo(outbox_.path()).absolutePath() + QStringLiteral("/SchoolRefused.jsonl"));
            // Written aside before it is removed, so a kill between the two leaves the set in both
            // files, not in neither.
            if (!refused.append(set))
                return false;
        }
        if (!outbox_.remove({set.uuid}))
            return false;
        if (sent == Sent::Stored && hooks_.onStored)
            hooks_.onStored(set);
    }
    return true;
}

void SchoolLink::answerQuestions()
{
    std::deque<std::pair<int, std::function<void(std::optional<QList<ServerSetRow>>)>>> questions;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        questions.swap(questions_);
    }
    for (auto &[pupil, done] : questions) {
        std::optional<QList<ServerSetRow>> rows;
        if (conn_.ok()) {
            const PgResult result = conn_.exec(
                "SELECT uuid, kind, mode, passed, pc_stamp FROM morepo1.pupil_sets($1::integer)", {pupil});
            if (result.ok()) {
                // An empty list means the server holds no sets for the pupil; no list at all means
                // it could not be asked.
                rows.emplace();
                for (int r = 0; r < result.rows(); ++r)
                    rows->append(ServerSetRow{result.text(r, 0), result.number(r, 1),
                                              result.text(r, 2) == QLatin1String("test") ? StudyMode::Test
                                                                                         : StudyMode::Practice,
                                              result.flag(r, 3),
                                              QDateTime::fromString(result.text(r, 4), Qt::ISODate)});
            }
        }
        done(rows);
    }
}

void SchoolLink::run()
{
    std::chrono::milliseconds wait{0};
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            if (stopping_)
                break;
            // Cleared before the outbox is read: a wake during the round sets it again, and the
            // wait after a full send then ends at once.
            woken_ = false;
        }
        const bool connected = connectIfNeeded();
        const bool sent = connected && sendOutbox();
        answerQuestions();
        if (connected && !conn_.ok())
            tell(ConnectFailureText(ConnectFailure::Unreachable));
        std::unique_lock<std::mutex> lock(mutex_);
        if (sent) {
            wait = std::chrono::milliseconds{0};
            idle_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return stopping_ || woken_; });
        } else {
            // The server is away: wait longer each time, but come at once for a stop
            // or a question, which is answered (as not known) without waiting.
            wait = wait.count() == 0 ? firstWait_ : std::min(wait * 2, longestWait_);
            // With the default limits the waits are 1, 2, 4, 8, 16, 32 and then 60 seconds, 64
            // being cut to longestWait_. A round that sends everything starts the series over.
            changed_.wait_for(lock, wait, [this] { return stopping_ || !questions_.empty(); });
        }
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}
