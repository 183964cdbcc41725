#include "core/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

// iconv's strict "Shift_JIS" refuses ～ － ①; the Windows variant takes them.
static const char *const Cp932 = "windows-31j";

QByteArray ToCp932(const QString &text)
{
    QStringEncoder encoder(Cp932);
    return encoder.encode(text);
}

QString FromCp932(const QByteArray &bytes)
{
    QStringDecoder decoder(Cp932);
    return decoder.decode(bytes);
}

int Cp932Length(const QString &text)
{
    QStringEncoder encoder(Cp932);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return -1;
    return int(bytes.size());
}

QString TrimSpaces(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}
