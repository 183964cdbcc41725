#include "core/DataFiles.h"

#include "core/AppState.h"
#include "core/DeleteJournal.h"
#include "core/FileLocations.h"
#include "core/Services.h"
#include "core/TextCodec.h"
#include "core/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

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


}  // namespace

QByteArray EncodePlayer(const PlayerRecord &r)
{
    QByteArray out;
    PutInt(out, r.Reserved);
    PutInt(out, r.Laps);
    PutInt(out, r.Position);
    PutInt(out, NameBytes);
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
    r.Name = FromCp932(in.mid(8, n));
    r.PracticeTaken = GetInt(in, 8 + n);
    r.PracticePassed = GetInt(in, 10 + n);
    r.TestsTaken = GetInt(in, 12 + n);
    r.TestsPassed = GetInt(in, 14 + n);
    return r;
}

QByteArray EncodeHistory(const HistoryRecord &r)
{
    QByteArray out;
    PutInt(out, r.Mode);
    PutInt(out, r.Kind);
    out += FixedText(r.Stamp, 16);
    PutInt(out, r.ProblemCount);
    PutInt(out, r.Answered);
    PutInt(out, r.Correct);
    PutInt(out, r.Seconds);
    PutInt(out, r.Passed);
    return out;
}

HistoryRecord DecodeHistory(const QByteArray &in)
{
    HistoryRecord r;
    r.Mode = GetInt(in, 0);
    r.Kind = GetInt(in, 2);
    r.Stamp = FromCp932(in.mid(4, 16));
    r.ProblemCount = GetInt(in, 20);
    r.Answered = GetInt(in, 22);
    r.Correct = GetInt(in, 24);
    r.Seconds = GetInt(in, 26);
    r.Passed = GetInt(in, 28);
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

QString HistoryFileName(int index)
{
    return ProgramFile(QStringLiteral("Kiroku1%1.dat").arg(index - 1));
}

bool ReadRecords(const QString &path, int length, int limit, QList<QByteArray> *records, qint64 skip)
{
    records->clear();
    QFile file(path);
    if (!file.exists()) {
        file.open(QIODevice::WriteOnly);  // a missing file is created empty
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (skip > 0 && !file.seek(qMin(skip * length, file.size())))
        return false;
    while (records->size() < limit) {
        const QByteArray record = file.read(length);
        if (record.size() < length)  // an incomplete tail is damage, not a record
            break;
        records->append(record);
    }
    return file.error() == QFileDevice::NoError;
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
    QFile file(path);
    if (file.exists())
        return QFileInfo(path).isFile();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    *created = true;
    return true;
}

bool MoveHistoryFile(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(from))
        return true;
    // QFile::rename refuses an existing target, so no history is ever replaced.
    return QFile::rename(from, to);
}

void RecountPlayer(int index)
{
    QList<QByteArray> raw;
    // A history that cannot be read keeps the tallies the players file holds,
    // so the end of the program writes back what it read.
    if (!ReadRecords(HistoryFileName(index), HistoryRecordLength, INT_MAX, &raw))
        return;
    PlayerRecord &p = App().Players[index];
    p.Laps = p.Position = p.PracticeTaken = p.PracticePassed = p.TestsTaken = p.TestsPassed = 0;
    for (const QByteArray &bytes : raw) {
        const HistoryRecord h = DecodeHistory(bytes);
        if (h.Mode == 1) {
            ++p.TestsTaken;
            if (h.Passed == True) {
                ++p.TestsPassed;
                if (h.Kind == 25) {
                    ++p.Laps;
                    p.Position = 0;
                } else {
                    p.Position = h.Kind;
                }
            }
        } else if (h.Mode == 2) {
            ++p.PracticeTaken;
            if (h.Passed == True)
                ++p.PracticePassed;
        }
    }
}

void LoadData()
{
    AppState &app = App();
    QList<QByteArray> raw;
    // Each file is read on its own: one that cannot be read must not keep the
    // players from being read, or the end of the program would write no names.
    ReadRecords(DataFileName("place1.dat"), PlaceRecordLength, 25, &raw);
    for (int i = 0; i < raw.size(); ++i)
        app.Places[i + 1] = DecodePlace(raw[i]);

    ReadRecords(DataFileName("Order1.dat"), OrderRecordLength, 25, &raw);
    for (int i = 0; i < raw.size(); ++i)
        app.KindOrder[i + 1] = DecodeOrder(raw[i]);

    FinishInterruptedDelete();
    const bool playersRead = ReadRecords(DataFileName("Player1.dat"), PlayerRecordLength, 5, &raw);
    app.PlayersUnreadable = !playersRead;
    app.PlayerCount = qint16(raw.size());
    for (int i = 0; i < raw.size(); ++i)
        app.Players[i + 1] = DecodePlayer(raw[i]);
    if (!playersRead)
        return;

    for (int i = 1; i <= app.PlayerCount; ++i)
        RecountPlayer(i);
}

void SaveHistory(qint16 result)
{
    AppState &app = App();
    PlayerRecord &p = app.Players[app.CurrentPlayer];
    const bool test = app.CurrentMode == 1;
    if (test)
        ++p.TestsTaken;
    else
        ++p.PracticeTaken;

    HistoryRecord h;
    h.Mode = test ? 1 : 2;
    h.Kind = app.CurrentKind;
    h.Stamp = Services::clock().now().toString(QStringLiteral("yyyyMMdd HHmmss")) + QLatin1Char(' ');
    h.ProblemCount = 10;
    h.Answered = app.AnsweredCount;
    h.Correct = app.CorrectCount;
    h.Seconds = app.ElapsedSeconds;
    if (result == True) {
        if (test) {
            p.Position = app.CurrentKind;
            ++p.TestsPassed;
            if (app.CurrentKind == 25) {
                ++p.Laps;
                p.Position = 0;
            }
        } else {
            ++p.PracticePassed;
        }
        h.Passed = True;
    } else {
        h.Passed = False;
    }

    // Appended after the last whole record, so no stored record is ever overwritten
    // (records of another mode are not counted in the tallies) and a torn tail is replaced.
    QFile file(HistoryFileName(app.CurrentPlayer));
    if (!file.open(QIODevice::ReadWrite))
        return;
    file.seek(file.size() / HistoryRecordLength * HistoryRecordLength);
    file.write(EncodeHistory(h));
}

bool SavePlayers()
{
    return SavePlayerTable(App().Players, App().PlayerCount);
}

bool SavePlayerTable(const std::array<PlayerRecord, 6> &players, int count)
{
    if (App().PlayersUnreadable)
        return false;  // keep the names that are still in the file
    return WriteWholeFile(DataFileName("Player1.dat"), EncodePlayerTable(players, count));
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

bool SaveKindOrder(const std::array<OrderRecord, 26> &order)
{
    QByteArray bytes;
    for (int i = 1; i <= 25; ++i)
        bytes += EncodeOrder(order[i]);
    return WriteWholeFile(DataFileName("Order1.dat"), bytes);
}
