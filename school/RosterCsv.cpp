/*
 * Turns the bytes of a class list into checked lines, and writes such lines to the database.
 * ReadRosterCsv picks one encoding for the whole file, then decodes, splits and checks line by
 * line; a pupil's line ends in `lines` or, with its number and one reason, in `refused`. Bytes
 * that cannot be decoded travel as U+FFFD until a check turns them down. ImportRoster sees only
 * the lines it is given, so its caller has to look at `refused` first.
 */
#include "school/RosterCsv.h"

#include "core/TextCodec.h"

#include <QHash>
#include <QStringDecoder>

namespace {

constexpr int LongestName = 200;
constexpr int LongestClass = 100;
const QChar NotACharacter(0xFFFD);

// The file's lines as bytes, without their CR LF or LF.
QList<QByteArray> LinesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // A closing newline leaves one empty piece, "a\nb\n" giving a, b and nothing, and only that
    // one is dropped. Empty lines further up stay, because ReadRosterCsv takes its line numbers
    // from the positions in this list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// Decoded strictly; a byte that is no UTF-8 becomes U+FFFD, and is refused later.
QString FromUtf8Strictly(const QByteArray &line)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(line);
    if (decoder.hasError() && !text.contains(NotACharacter))
        text += NotACharacter;
    return text;
}

// Fields split at commas, "…" quoting with "" for a quote, as spreadsheets write them.
bool SplitFields(const QString &line, QStringList *fields)
{
    // Traced on "a,""b""",c: the first quote opens, the comma is then plain text, each doubled
    // quote adds one, and the single quote before the last comma closes, which gives a,"b" and c.
    QString field;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty() && !wasQuoted) {
            // A quote opens a field only when nothing but blanks stands before it, and those
            // blanks are dropped; in a"b it is an ordinary character.
            quoted = wasQuoted = true;
            field.clear();
        } else if (c == QLatin1Char(',')) {
            fields->append(wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
        } else {
            field += c;
        }
    }
    // No comma follows the last field, so it is added here; "1A," has two fields, the second
    // empty. A quote still open makes the whole line fail.
    fields->append(wasQuoted ? field : field.trimmed());
    return !quoted;
}

// Takes full-width hiragana and katakana, the middle dot, the long-vowel mark and both widths of
// space; half-width katakana and kanji fail.
bool IsKana(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool kana = (u >= 0x3041 && u <= 0x3096) || (u >= 0x30A1 && u <= 0x30FA) || u == 0x30FC || u == 0x30FB
                          || u == 0x3000 || u == 0x20;
        if (!kana)
            return false;
    }
    return true;
}

bool IsHeader(const QStringList &fields)
{
    static const QStringList classWords{QStringLiteral("class"), QStringLiteral("クラス"), QStringLiteral("組"),
                                        QStringLiteral("くみ"), QStringLiteral("学級")};
    return !fields.isEmpty() && classWords.contains(fields.first().toLower());
}

int Unreadable(const QList<QByteArray> &lines, bool utf8)
{
    int bad = 0;
    for (const QByteArray &line : lines)
        bad += (utf8 ? FromUtf8Strictly(line) : FromCp932(line)).contains(NotACharacter) ? 1 : 0;
    return bad;
}

}  // namespace

QString NameRefusal(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("名前がありません");
    if (name.contains(NotACharacter))
        return QStringLiteral("名前に 文字として読めないバイトがあります（UTF-8 でも Shift_JIS でもありません）");
    if (name.size() > LongestName)
        return QStringLiteral("名前が長すぎます（%1 文字まで）").arg(LongestName);
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return QStringLiteral("名前に 制御文字があります");
    // An unpaired surrogate has no UTF-8 form, and PgValue sends text as UTF-8.
    if (!name.isValidUtf16())
        return QStringLiteral("名前に 文字として読めない部分があります");
    return {};
}

QString ReadingRefusal(const QString &reading)
{
    if (!reading.isEmpty() && (!IsKana(reading) || reading.size() > LongestName))
        return QStringLiteral("よみは ひらがな か カタカナ で書いてください");
    return {};
}

RosterFile ReadRosterCsv(const QByteArray &bytes)
{
    RosterFile file;
    QByteArray body = bytes;
    // A BOM settles the encoding by itself. Without one a tie goes to UTF-8, so a plain ASCII
    // list, with no bad line either way, is read as UTF-8.
    const bool bom = body.startsWith("\xEF\xBB\xBF");
    if (bom)
        body.remove(0, 3);
    const QList<QByteArray> raw = LinesOf(body);
    // Without a BOM the file is read in whichever of the two encodings reads more of its lines.
    const bool utf8 = bom || Unreadable(raw, true) <= Unreadable(raw, false);
    QHash<QPair<QString, QString>, int> seen;
    for (int i = 0; i < raw.size(); ++i) {
        const int number = i + 1;
        const QString text = utf8 ? FromUtf8Strictly(raw[i]) : FromCp932(raw[i]);
        if (text.trimmed().isEmpty())
            continue;
        QStringList fields;
        const auto refuse = [&](const QString &reason) { file.refused.append(RosterRefusal{number, reason}); };
        if (!SplitFields(text, &fields)) {
            refuse(QStringLiteral("\" で始まった欄が閉じていません（1行の中で \" を閉じてください）"));
            continue;
        }
        // Tested before the field count, so a heading may have more columns than a pupil's line.
        // Once a line has been taken or refused, a first field of "class" is read as a class name.
        if (file.lines.isEmpty() && file.refused.isEmpty() && IsHeader(fields))
            continue;
        if (fields.size() < 2 || fields.size() > 3) {
            refuse(QStringLiteral("欄の数が %1 です（クラス,名前,よみ の 2〜3 欄）").arg(fields.size()));
            continue;
        }
        RosterLine line{number, fields[0], fields[1], fields.value(2)};
        if (line.className.isEmpty()) {
            refuse(QStringLiteral("クラスがありません"));
            continue;
        }
        if (line.className.size() > LongestClass || !NameRefusal(line.className).isEmpty()) {
            refuse(QStringLiteral("クラス名が使えません（%1 文字まで、制御文字なし）").arg(LongestClass));
            continue;
        }
        if (const QString why = NameRefusal(line.name); !why.isEmpty()) {
            refuse(why);
            continue;
        }
        if (const QString why = ReadingRefusal(line.reading); !why.isEmpty()) {
            refuse(why);
            continue;
        }
        const auto key = qMakePair(line.className, line.name);
        if (seen.contains(key)) {
            refuse(QStringLiteral("%1行目と同じクラスの同じ名前です").arg(seen.value(key)));
            continue;
        }
        seen.insert(key, number);
        file.lines.append(line);
    }
    return file;
}

RosterImport ImportRoster(PgConnection &conn, const QList<RosterLine> &lines)
{
    RosterImport outcome;
    PgResult failure;
    outcome.ok = InTransaction(conn, &failure, [&] {
        for (const RosterLine &line : lines) {
            PgResult step = conn.exec("INSERT INTO morepo1.classes (name) VALUES ($1) ON CONFLICT (name) DO NOTHING",
                                      {line.className});
            // RETURNING gives a row only when one is inserted, so step.rows() adds 1 for new
            // settings and 0 for those already there.
            if (step.ok())
                step = conn.exec("INSERT INTO morepo1.class_settings (class_id) SELECT id FROM morepo1.classes "
                                 "WHERE name = $1 ON CONFLICT (class_id) DO NOTHING RETURNING class_id",
                                 {line.className});
            if (step.ok())
                outcome.classesAdded += step.rows();
            // A pupil already in the class is left as stored, reading included. Of 30 names with
            // 28 present, pupilsAdded ends at 2 and pupilsPresent at 28.
            if (step.ok())
                step = conn.exec("INSERT INTO morepo1.pupils (class_id, name, reading) "
                                 "SELECT id, $2, $3 FROM morepo1.classes WHERE name = $1 "
                                 "ON CONFLICT (class_id, name) DO NOTHING RETURNING id",
                                 {line.className, line.name,
                                  line.reading.isEmpty() ? PgValue::Null() : PgValue(line.reading)});
            if (!step.ok()) {
                failure = step;
                outcome.error = QStringLiteral("line %1: %2").arg(line.line).arg(step.error());
                return false;
            }
            (step.rows() == 1 ? outcome.pupilsAdded : outcome.pupilsPresent) += 1;
        }
        return true;
    });
    // Still empty when BEGIN or COMMIT failed, as those do not pass through the body; their result
    // is in `failure`.
    if (!outcome.ok && outcome.error.isEmpty())
        outcome.error = failure.error();
    if (!outcome.ok)
        outcome.classesAdded = outcome.pupilsAdded = outcome.pupilsPresent = 0;
    return outcome;
}
