/*
 * Keeps finished sets as newline-terminated records, where the line break marks a record as whole.
 * append and remove hold the mutex from their read to their write, so neither works from a stale
 * copy; sets() holds it for the read alone and decodes afterwards.
 */
#include "school/Outbox.h"

#include "core/DataFiles.h"
#include "core/WholeFile.h"

namespace {

// The whole lines, each without its line break; a tail with none is torn.
QList<QByteArray> WholeLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // split gives at least one piece, even for empty bytes, so there is a last one to drop.
    lines.removeLast();  // after the last line break: empty, or a torn line
    return lines;
}

QString UuidOf(const QByteArray &line)
{
    const std::optional<SchoolSet> set = DecodeSchoolSet(line);
    return set ? set->uuid : QString();
}

}  // namespace

bool Outbox::append(const SchoolSet &set, std::function<void()> onSyncFailure)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    QByteArray bytes;
    if (ReadWholeFile(path_, &bytes) == FileRead::Unreadable)
        return false;
    // For "A\nB\nxy" the last break is at 3, so writing starts at 4, over "xy"; with no break at
    // all, -1 + 1 starts at 0.
    const qint64 end = bytes.lastIndexOf('\n') + 1;
    return AppendSyncingLater(path_, end, EncodeSchoolSet(set) + '\n', std::move(onSyncFailure));
}

QList<SchoolSet> Outbox::sets() const
{
    QByteArray bytes;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ReadWholeFile(path_, &bytes);
    }
    QList<SchoolSet> sets;
    for (const QByteArray &line : WholeLines(bytes))
        if (std::optional<SchoolSet> set = DecodeSchoolSet(line))
            sets.append(*set);
    return sets;
}

bool Outbox::remove(const QSet<QString> &uuids)
{
    if (uuids.isEmpty())
        return true;
    const std::lock_guard<std::mutex> lock(mutex_);
    QByteArray bytes;
    // Without a complete read nothing is rewritten, or the lines not seen would be lost.
    if (ReadWholeFile(path_, &bytes) != FileRead::Read)
        return false;
    QByteArray kept;
    for (const QByteArray &line : WholeLines(bytes))
        if (!uuids.contains(UuidOf(line)))
            kept += line + '\n';
    return WriteWholeFile(path_, kept);
}
