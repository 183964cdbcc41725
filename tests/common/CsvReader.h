#pragma once
// A reader of CSV as RFC 4180 defines it (quoted fields with doubled quotes,
// commas and line breaks inside quotes, CR LF between records), written from
// the RFC for the tests, so the program's writer is not read back by itself.
#include <QList>
#include <QString>
#include <QStringList>

// The records of the text; `ok` is false on a quote in an unquoted field or an unclosed quote.
inline QList<QStringList> ReadCsv(const QString &text, bool *ok)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false, wasQuoted = false;
    *ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            if (!field.isEmpty() || wasQuoted)
                *ok = false;
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            record << field;
            records << record;
            record.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else {
            if (wasQuoted)
                *ok = false;
            field += c;
        }
    }
    if (quoted)
        *ok = false;
    if (!field.isEmpty() || !record.isEmpty() || wasQuoted) {
        record << field;
        records << record;
    }
    return records;
}
