/*
 * Builds a program directory on disk for the benchmarks: first the shipped files, then, if wanted,
 * a table of children and one history file for each child. CopyProgramDir makes the folder that
 * WriteChildren writes into, so it runs first. The histories are computed from the set's number
 * alone, so two runs with the same counts give the same bytes. A false result can leave the
 * directory half filled.
 */
#include "bench/common/Fixture.h"

#include "core/DataFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <array>

bool CopyProgramDir(const QString &dataDir, const QString &programDir, const QString &executable)
{
    QDir().mkpath(programDir);
    QDirIterator files(dataDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString relative = QDir(dataDir).relativeFilePath(from);
        if (relative.startsWith(QLatin1String("pictures/")))
            continue;  // compiled into the program
        const QString to = programDir + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(to).path());
        // QFile::copy does not overwrite, so a file left from an earlier copy has to go first.
        QFile::remove(to);
        if (!QFile::copy(from, to))
            return false;
    }
    if (executable.isEmpty())
        return true;
    const QString to = programDir + QLatin1Char('/') + QFileInfo(executable).fileName();
    QFile::remove(to);
    return QFile::copy(executable, to);
}

bool WriteChildren(const QString &programDir, int children, int sets)
{
    static const char16_t *const names[5] = {u"はなこ", u"たろう", u"ゆい", u"そうた", u"めい"};
    // Index 0 stays empty: children are numbered 1 to 5 in the table, while `names` starts at 0.
    std::array<PlayerRecord, 6> players{};
    for (int i = 1; i <= children && i <= 5; ++i)
        players[i].Name = QString::fromUtf16(names[i - 1]);
    QFile table(programDir + QStringLiteral("/Player1.dat"));
    if (!table.open(QIODevice::WriteOnly) || table.write(EncodePlayerTable(players, children)) < 0)
        return false;
    table.close();

    // One record encoded by the program's own encoder for each stamp; the
    // numbers of the others are written into copies (the stamp is 15 digits
    // and a space, so its bytes do not depend on the code page).
    QByteArray stamped[60];
    // The sixty stamps differ in their seconds, 00 to 59. Set 60 takes the stamp of set 0 again.
    for (int s = 0; s < 60; ++s) {
        HistoryRecord h;
        h.Stamp = QStringLiteral("20260601 0900%1 ").arg(s, 2, 10, QLatin1Char('0'));
        stamped[s] = EncodeHistory(h);
    }
    // Writes a number as 16 bits, low byte first, at a fixed byte offset of the record. The
    // offsets below must follow the layout EncodeHistory produces.
    const auto put = [](QByteArray &record, int offset, int value) {
        qToLittleEndian<qint16>(qint16(value), record.data() + offset);
    };
    for (int i = 0; i < children; ++i) {
        QByteArray bytes;
        bytes.reserve(qsizetype(sets) * HistoryRecordLength);
        for (int s = 0; s < sets; ++s) {
            QByteArray record = stamped[s % 60];
            // Set 0 becomes mode 1, kind 1, 6 correct, 60 seconds, passed (-1). Set 3 becomes mode
            // 2, kind 2, 9 correct, 63 seconds, not passed (0). Halving `s` for the kind gives two
            // neighbouring sets the same kind, one in each mode.
            put(record, 0, 1 + s % 2);            // Mode
            put(record, 2, 1 + (s / 2) % 25);     // Kind
            put(record, 20, 10);                  // ProblemCount
            put(record, 22, 10);                  // Answered
            put(record, 24, 6 + s % 5);           // Correct
            put(record, 26, 60 + s % 500);        // Seconds
            put(record, 28, s % 7 == 3 ? 0 : -1); // Passed
            bytes += record;
        }
        // History files count from 0, unlike the table: the first child's is Kiroku10.dat.
        QFile file(programDir + QStringLiteral("/Kiroku1%1.dat").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}
