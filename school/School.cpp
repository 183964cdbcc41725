/*
 * Holds the one school mode of the process and joins the window's calls to the link that talks to
 * the server. A finished set goes into the outbox and the link is woken to send it; rosters and
 * troubles come back through hooks that run on the link's thread. StartSchoolMode must run first:
 * until it has found the service, storing a set fails and the current pupil reads as 0.
 */
#include "school/School.h"

#include "core/FileLocations.h"
#include "school/Outbox.h"
#include "school/SchoolLink.h"
#include "school/SchoolServer.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QUuid>

#include <memory>
#include <mutex>

namespace {

struct Mode {
    std::mutex mutex;  // the roster is replaced by the link's thread
    SchoolRoster roster;
    int pupil = 0;
    // Declared before `link`, and so destroyed after it, because the link keeps a reference to the
    // outbox.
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
    // A second call changes nothing while a link exists.
    if (mode.link || SchoolServiceFile().isEmpty())
        return;
    // No lock is needed yet: the link's thread starts at the end of this function.
    if (std::optional<SchoolRoster> kept = LoadRosterCache(SchoolFileName("SchoolRoster.json")))
        mode.roster = *kept;
    mode.outbox = std::make_unique<Outbox>(SchoolFileName("SchoolOutbox.jsonl"));
    SchoolHooks hooks;
    // The hook is called on the link's thread, so the text is copied and queued for the window
    // thread.
    hooks.onTrouble = [tell](const QString &text) { OnWindowThread([tell, text] { tell(text); }); };
    hooks.onRoster = [](const SchoolRoster &roster) {
        Mode &m = TheMode();
        const std::lock_guard<std::mutex> lock(m.mutex);
        m.roster = roster;
    };
    mode.link = std::make_unique<SchoolLink>(*mode.outbox, SchoolFileName("SchoolRoster.json"), hooks);
    mode.link->start();
}

void StopSchoolMode()
{
    // The link object stays, so SchoolModeOn() remains true, and sets stored after this wait in
    // the outbox for the next start.
    Mode &mode = TheMode();
    if (mode.link)
        mode.link->stop();
}

bool SchoolModeOn()
{
    return TheMode().link != nullptr;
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

bool StoreSchoolSet(const SchoolSet &set, std::function<void()> onSyncFailure)
{
    Mode &mode = TheMode();
    // The set must be in the file before the link is woken, or the sender could look too early and
    // miss it.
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
