#pragma once
// A data file's bytes cut into its whole records, as the loaders read them: at
// most `limit` records of `length` bytes, an incomplete tail left out.
#include <QByteArray>
#include <QList>

inline QList<QByteArray> WholeRecords(const QByteArray &file, int length, int limit)
{
    QList<QByteArray> records;
    for (qsizetype at = 0; at + length <= file.size() && records.size() < limit; at += length)
        records.append(file.mid(at, length));
    return records;
}
