#include "core/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>

// iconv's strict "Shift_JIS" refuses ～ － ①; the Windows variant takes them.
static const char *const Cp932 = "windows-31j";

namespace {

// Opening the converter costs far more than converting a stamp or a name, and
// history stamps are printable ASCII: where the code page keeps those codes as
// they are (checked once against the converter itself), such text is copied
// without one. Control codes go through the converter, which moves some.
bool AsciiIsKept()
{
    static const bool kept = [] {
        QByteArray ascii;
        for (int c = 0x20; c < 0x7f; ++c)
            ascii += char(c);
        QStringDecoder decoder(Cp932);
        const QString text = decoder.decode(ascii);
        return !decoder.hasError() && text == QString::fromLatin1(ascii);
    }();
    return kept;
}

// The decoder, opened once per thread: opening one looks the code page up by
// name in ICU's tables, which costs more than decoding a name or a settings
// line. Qt's resetState() closes an ICU converter rather than resetting it (every
// character after it would fail), so one that met an error is opened afresh.
QStringDecoder &Decoder()
{
    thread_local QStringDecoder decoder(Cp932, QStringConverter::Flag::Stateless);
    if (decoder.hasError())
        decoder = QStringDecoder(Cp932, QStringConverter::Flag::Stateless);
    return decoder;
}

bool IsPrintableAscii(const QByteArray &bytes)
{
    for (const char c : bytes)
        if (uchar(c) < 0x20 || uchar(c) >= 0x7f)
            return false;
    return true;
}

bool IsPrintableAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
    return true;
}

}  // namespace

QByteArray ToCp932(const QString &text)
{
    if (IsPrintableAscii(text) && AsciiIsKept())
        return text.toLatin1();
    QStringEncoder encoder(Cp932);
    return encoder.encode(text);
}

// Whole characters one at a time: a byte that starts no character of code page
// 932, or a lead byte without its trail (a name cut at 12 bytes), becomes
// U+FFFD where it stands and the text after it still reads as written.
QString FromCp932(const QByteArray &bytes)
{
    if (IsPrintableAscii(bytes) && AsciiIsKept())
        return QString::fromLatin1(bytes);
    const bool asciiKept = AsciiIsKept();
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar b = uchar(bytes[i]);
        if (asciiKept && b >= 0x20 && b < 0x7f) {
            text += QChar(b);
            ++i;
            continue;
        }
        qsizetype n = 1;
        if (((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) && i + 1 < bytes.size()) {
            const uchar t = uchar(bytes[i + 1]);
            if ((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC))
                n = 2;
        }
        // Decoded into a small buffer: a character here costs no allocation.
        QStringDecoder &decoder = Decoder();
        QVarLengthArray<QChar, 16> one(decoder.requiredSpace(n));
        const qsizetype size = decoder.appendToBuffer(one.data(), QByteArrayView(bytes).sliced(i, n)) - one.data();
        const bool lone = n == 1 && b >= 0x80 && !(b >= 0xA1 && b <= 0xDF);  // no single-byte character
        // ICU's substitute is 0x1A, so a real 0x1A byte reads as an error: below 0x80 every byte is a character.
        const bool failed = b < 0x80 ? size != 1 : decoder.hasError() || lone || size != 1 || one[0] == QChar(0x1A);
        text += failed ? QChar(QChar::ReplacementCharacter) : one[0];
        i += n;
    }
    return text;
}

int Cp932Length(const QString &text)
{
    if (IsPrintableAscii(text) && AsciiIsKept())
        return int(text.size());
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
