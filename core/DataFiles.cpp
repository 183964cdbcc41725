#include "core/DataFiles.h"

#include "core/AppState.h"
#include "core/FileLocations.h"
#include "core/Module1.h"
#include "core/Services.h"
#include "core/Tallies.h"
#include "core/TextCodec.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void PutInt(QByteArray &out, qint16 value)
{
    char bytes[2];
    qToLittleEndian<qint16>(value, bytes);
    out.append(bytes, 2);
}

qint16 GetInt(const QByteArray &in, int offset)
{
    if (offset + 2 > in.size())
        return 0;
    return qFromLittleEndian<qint16>(in.constData() + offset);
}

// Texts of fixed width: cut at a whole character, padded with half-width spaces.
QByteArray FixedText(const QString &text, int width)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const QByteArray one = ToCp932(QString(c));
        if (bytes.size() + one.size() > width)
            break;
        bytes += one;
    }
    return bytes.leftJustified(width, ' ');
}

// The history file's codes: a mode of 1 is a test and 2 a practice (any other
// is damage); -1 is a passed set and any other number one not passed.
StudyMode ModeOfCode(qint16 code)
{
    return code == 1 ? StudyMode::Test : code == 2 ? StudyMode::Practice : StudyMode::Unknown;
}

qint16 CodeOfMode(StudyMode mode)
{
    switch (mode) {
    case StudyMode::Test: return 1;
    case StudyMode::Practice: return 2;
    case StudyMode::Unknown: break;
    }
    return 0;
}

bool PassedOfCode(qint16 code)
{
    return code == -1;
}

qint16 CodeOfPassed(bool passed)
{
    return passed ? -1 : 0;
}

// Opens a file for reading only when it is a regular one (never a FIFO that
// would block, nor a device); `fd` is then the caller's to close.
FileRead OpenRegularFile(const QString &path, int *fd, struct stat *info)
{
    *fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (*fd < 0)
        return errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
    if (::fstat(*fd, info) != 0 || !S_ISREG(info->st_mode)) {
        ::close(*fd);
        *fd = -1;
        return FileRead::Unreadable;
    }
    return FileRead::Read;
}

}  // namespace

QByteArray EncodePlayer(const PlayerRecord &r)
{
    QByteArray out;
    PutInt(out, r.Reserved);
    PutInt(out, r.Laps);
    PutInt(out, r.Position);
    PutInt(out, NameBytes);
    if (!r.NameAsRead.isEmpty() && FromCp932(r.NameAsRead) == r.Name)
        out += r.NameAsRead.left(NameBytes).leftJustified(NameBytes, ' ');
    else
        out += FixedText(r.Name, NameBytes);
    PutInt(out, r.PracticeTaken);
    PutInt(out, r.PracticePassed);
    PutInt(out, r.TestsTaken);
    PutInt(out, r.TestsPassed);
    return out;
}

PlayerRecord DecodePlayer(const QByteArray &in)
{
    PlayerRecord r;
    r.Reserved = GetInt(in, 0);
    r.Laps = GetInt(in, 2);
    r.Position = GetInt(in, 4);
    // The name is length-prefixed; a length that cannot fit the record is damage.
    int n = quint16(GetInt(in, 6));
    if (n > PlayerRecordLength - 16)
        n = NameBytes;
    r.NameAsRead = in.mid(8, n);
    r.Name = FromCp932(r.NameAsRead);
    r.PracticeTaken = GetInt(in, 8 + n);
    r.PracticePassed = GetInt(in, 10 + n);
    r.TestsTaken = GetInt(in, 12 + n);
    r.TestsPassed = GetInt(in, 14 + n);
    return r;
}

QByteArray EncodeHistory(const HistoryRecord &r)
{
    QByteArray out;
    PutInt(out, CodeOfMode(r.Mode));
    PutInt(out, r.Kind);
    out += FixedText(r.Stamp, 16);
    PutInt(out, r.ProblemCount);
    PutInt(out, r.Answered);
    PutInt(out, r.Correct);
    PutInt(out, r.Seconds);
    PutInt(out, CodeOfPassed(r.Passed));
    return out;
}

HistoryRecord DecodeHistory(const QByteArray &in)
{
    HistoryRecord r;
    r.Mode = ModeOfCode(GetInt(in, 0));
    r.Kind = GetInt(in, 2);
    r.Stamp = FromCp932(in.mid(4, 16));
    r.ProblemCount = GetInt(in, 20);
    r.Answered = GetInt(in, 22);
    r.Correct = GetInt(in, 24);
    r.Seconds = GetInt(in, 26);
    r.Passed = PassedOfCode(GetInt(in, 28));
    return r;
}

QByteArray EncodePlace(const PlaceRecord &r)
{
    QByteArray out;
    PutInt(out, r.Reserved);
    PutInt(out, r.X);
    PutInt(out, r.Y);
    return out;
}

PlaceRecord DecodePlace(const QByteArray &in)
{
    return PlaceRecord{GetInt(in, 0), GetInt(in, 2), GetInt(in, 4)};
}

QByteArray EncodeOrder(const OrderRecord &r)
{
    QByteArray out;
    PutInt(out, r.Reserved);
    PutInt(out, r.Kind);
    return out;
}

OrderRecord DecodeOrder(const QByteArray &in)
{
    return OrderRecord{GetInt(in, 0), GetInt(in, 2)};
}

QString DataFileName(const char *name)
{
    return ProgramFile(QString::fromLatin1(name));
}

QString HistoryBaseName(int index)
{
    return QStringLiteral("Kiroku1%1.dat").arg(index - 1);
}

QString HistoryFileName(int index)
{
    return ProgramFile(HistoryBaseName(index));
}

FileRead ReadWholeFile(const QString &path, QByteArray *bytes)
{
    bytes->clear();
    int fd = -1;
    struct stat info {};
    if (const FileRead opened = OpenRegularFile(path, &fd, &info); opened != FileRead::Read)
        return opened;
    // One read of the whole file as a rule; more only when it grows meanwhile.
    bytes->resize(qsizetype(info.st_size));
    qsizetype got = 0;
    for (;;) {
        if (got == bytes->size())
            bytes->resize(got + 4096);
        const ssize_t n = ::read(fd, bytes->data() + got, size_t(bytes->size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            bytes->clear();
            return FileRead::Unreadable;
        }
        if (n == 0)
            break;
        got += n;
        if (got == qsizetype(info.st_size))
            break;
    }
    ::close(fd);
    bytes->resize(got);
    return FileRead::Read;
}

bool ReadRecords(const QString &path, int length, int limit, QList<QByteArray> *records, qint64 skip)
{
    records->clear();
    QByteArray bytes;
    const FileRead read = ReadWholeFile(path, &bytes);
    if (read == FileRead::Missing) {
        CreateEmptyFile(path);  // a missing file is created empty
        return true;
    }
    if (read == FileRead::Unreadable)
        return false;
    *records = SplitRecords(bytes, length, limit, skip);
    return true;
}

QList<QByteArray> SplitRecords(const QByteArray &bytes, int length, int limit, qint64 skip)
{
    QList<QByteArray> records;
    // An incomplete tail is damage, not a record.
    for (qint64 at = skip * length; at + length <= bytes.size() && records.size() < limit; at += length)
        records.append(bytes.mid(at, length));
    return records;
}

QList<HistoryRecord> ReadHistory(int playerIndex)
{
    QList<QByteArray> raw;
    ReadRecords(HistoryFileName(playerIndex), HistoryRecordLength, INT_MAX, &raw);
    QList<HistoryRecord> history;
    history.reserve(raw.size());
    for (const QByteArray &bytes : raw)
        history.append(DecodeHistory(bytes));
    return history;
}

QList<HistoryRecord> DecodeHistories(const QByteArray &bytes)
{
    QList<HistoryRecord> history;
    history.reserve(bytes.size() / HistoryRecordLength);
    // An incomplete tail is damage, not a record.
    for (qsizetype at = 0; at + HistoryRecordLength <= bytes.size(); at += HistoryRecordLength)
        history.append(DecodeHistory(QByteArray::fromRawData(bytes.constData() + at, HistoryRecordLength)));
    return history;
}

FileRead ReadHistoryForView(int playerIndex, QList<HistoryRecord> *history)
{
    QByteArray bytes;
    const FileRead read = ReadWholeFile(HistoryFileName(playerIndex), &bytes);
    *history = DecodeHistories(bytes);
    return read;
}

FileRead ForEachHistoryRecord(int playerIndex, const std::function<void(const HistoryRecord &)> &each)
{
    int fd = -1;
    struct stat info {};
    if (const FileRead opened = OpenRegularFile(HistoryFileName(playerIndex), &fd, &info); opened != FileRead::Read)
        return opened;
    // A piece of whole records; a record cut by the piece's end waits for the next.
    QByteArray piece(qsizetype(HistoryRecordLength) * 2048, Qt::Uninitialized);
    qsizetype held = 0;
    for (;;) {
        const ssize_t n = ::read(fd, piece.data() + held, size_t(piece.size() - held));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return FileRead::Unreadable;
        }
        if (n == 0)
            break;  // an incomplete tail is damage, not a record
        held += n;
        const qsizetype whole = held / HistoryRecordLength * HistoryRecordLength;
        for (qsizetype at = 0; at < whole; at += HistoryRecordLength)
            each(DecodeHistory(QByteArray::fromRawData(piece.constData() + at, HistoryRecordLength)));
        std::memmove(piece.data(), piece.constData() + whole, size_t(held - whole));
        held -= whole;
    }
    ::close(fd);
    return FileRead::Read;
}

bool ReadHistoryPage(int playerIndex, qint64 skip, int count, QList<HistoryRecord> *page)
{
    page->clear();
    QList<QByteArray> raw;
    const bool read = ReadRecords(HistoryFileName(playerIndex), HistoryRecordLength, count, &raw, skip);
    for (const QByteArray &bytes : raw)
        page->append(DecodeHistory(bytes));
    return read;
}

bool CreateHistoryFile(const QString &path, bool *created)
{
    *created = false;
    if (QFileInfo::exists(path))
        return QFileInfo(path).isFile();
    *created = CreateEmptyFile(path, true);
    return *created;
}

bool MoveHistoryFile(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(from))
        return true;
    // QFile::rename refuses an existing target, so no history is ever replaced.
    return QFile::rename(from, to);
}

int RecountTallies(const QByteArray &history, PlayerRecord *player)
{
    PlayerRecord &p = *player;
    p.Laps = p.Position = p.PracticeTaken = p.PracticePassed = p.TestsTaken = p.TestsPassed = 0;
    int damaged = 0;
    for (qsizetype at = 0; at + HistoryRecordLength <= history.size(); at += HistoryRecordLength) {
        const char *r = history.constData() + at;
        // Only the fields the tallies need are decoded; the stamp is not.
        HistoryRecord h;
        h.Mode = ModeOfCode(qFromLittleEndian<qint16>(r));
        h.Kind = qFromLittleEndian<qint16>(r + 2);
        h.Passed = PassedOfCode(qFromLittleEndian<qint16>(r + 28));
        // A record of no known mode or kind is damage: it must never become
        // the island position, or no next test could be made.
        if (IsValidHistory(h))
            CountRecord(p, h);
        else
            ++damaged;
    }
    return damaged;
}

HistoryCheck RecountPlayer(int index)
{
    QByteArray bytes;
    const QString path = HistoryFileName(index);
    const FileRead read = ReadWholeFile(path, &bytes);
    PlayerRecord &p = App().Players[index];
    if (read == FileRead::Unreadable) {
        // The tallies the players file holds stay, so the end of the program
        // writes back what it read; only the place is kept on the island.
        if (p.Position < 0 || p.Position > 24)
            p.Position = 0;
        return HistoryCheck{false, 0};
    }
    if (read == FileRead::Missing)
        CreateEmptyFile(path);  // a missing file is created empty
    return HistoryCheck{true, RecountTallies(bytes, &p)};
}

bool AppendHistory(int playerIndex, const HistoryRecord &record, std::function<void()> onSyncFailure)
{
    // Appended after the last whole record, so no stored record is ever
    // overwritten (records of another mode are not counted in the tallies) and
    // a torn tail is replaced. The set counts only once it is in the file.
    if (App().RecordsFolderMissing)
        return false;  // the program folder is never written in its place
    const QString path = HistoryFileName(playerIndex);
    struct stat info {};
    qint64 size = 0;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return false;
        size = info.st_size;
    } else if (errno != ENOENT) {
        return false;
    }
    if (!AppendSyncingLater(path, size / HistoryRecordLength * HistoryRecordLength, EncodeHistory(record),
                            std::move(onSyncFailure)))
        return false;
    CountRecord(App().Players[playerIndex], record);
    return true;
}

QByteArray EncodePlayerTable(const std::array<PlayerRecord, 6> &players, int count)
{
    QByteArray bytes;
    for (int i = 1; i <= qMin(count, 5); ++i)
        bytes += EncodePlayer(players[i]);
    return bytes;
}

bool SaveKindOrder()
{
    return SaveKindOrder(App().KindOrder);
}

bool IsEveryKindOnce(const std::array<OrderRecord, 26> &order)
{
    QList<int> kinds;
    for (int i = 1; i <= KindCount; ++i)
        kinds.append(order[i].Kind);
    std::sort(kinds.begin(), kinds.end());
    for (int i = 0; i < KindCount; ++i)
        if (kinds[i] != i + 1)
            return false;
    return true;
}

bool SaveKindOrder(const std::array<OrderRecord, 26> &order)
{
    if (App().RecordsFolderMissing)
        return false;  // the program folder is never written in its place
    QByteArray bytes;
    for (int i = 1; i <= KindCount; ++i)
        bytes += EncodeOrder(order[i]);
    return WriteWholeFile(DataFileName("Order1.dat"), bytes);
}
