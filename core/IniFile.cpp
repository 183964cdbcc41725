/*
 * Reads and rewrites INI files as lists of CP932 byte lines, turning names and values into QString
 * only where they are compared or returned. Reading parses one section into a list of keys, which
 * value() then searches. Writing loads all lines, changes them in memory through SetKey and writes
 * the whole file back, so lines it does not touch keep their bytes apart from the line ending. A
 * file that exists but cannot be read stops the write.
 */
#include "core/IniFile.h"

#include "core/PrivateFolder.h"
#include "core/TextCodec.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// The reader hands back at most this many characters, like its 127-byte buffer.
constexpr int ValueLimit = 126;

// `readable` is false when the file is there but cannot be read whole.
QList<QByteArray> ReadLines(const QString &path, QByteArray *eol, bool *readable = nullptr)
{
    QFile file(path);
    // Set before opening, so that a failed open reports true for a missing file and false for one
    // that exists.
    if (readable)
        *readable = !file.exists();
    // Read whole in one go: the 16 KB buffer of a buffered QFile only adds a copy.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    const QByteArray all = file.readAll();
    // A read that breaks off returns no lines and leaves the flag false, so a partial file is not
    // written back.
    if (file.error() != QFileDevice::NoError)
        return {};
    if (readable)
        *readable = true;
    *eol = all.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    // Text ending in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b" and
    // "". Dropping it keeps the file from growing a blank line on every write, which ends each
    // line itself.
    QList<QByteArray> lines = all.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

bool IsSection(const QByteArray &line, QByteArray *name)
{
    // The name ends at the first ']' and anything after it is ignored, so "[ Main ] x" names Main.
    const QByteArray t = line.trimmed();
    if (!t.startsWith('[') || !t.contains(']'))
        return false;
    *name = t.mid(1, t.indexOf(']') - 1).trimmed();
    return true;
}

bool SplitKey(const QByteArray &line, QByteArray *key, QByteArray *value)
{
    const QByteArray t = line.trimmed();
    if (t.isEmpty() || t.startsWith(';'))
        return false;
    // Only the first '=' separates, so "a=b=c" is key a with value b=c. A line without one is not
    // a key.
    const qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

bool SameName(const QByteArray &a, const QString &b)
{
    return QString::compare(FromCp932(a), b.trimmed(), Qt::CaseInsensitive) == 0;
}

QByteArray Unquote(QByteArray v)
{
    // Removes one matching pair of quotes. The value was trimmed before this, so spaces inside the
    // quotes survive; a lone quote character is left as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

}  // namespace

ProfileSection ReadProfileSection(const QString &path, const QString &section)
{
    ProfileSection result;
    QByteArray eol;
    bool inSection = false;
    // A later section of the same name adds its keys too. They come after the earlier ones, so
    // value() finds the first section's key first.
    for (const QByteArray &line : ReadLines(path, &eol, &result.readable)) {
        QByteArray name, k, v;
        if (IsSection(line, &name))
            inSection = SameName(name, section);
        else if (inSection && SplitKey(line, &k, &v))
            result.keys.append({FromCp932(k), v});
    }
    return result;
}

QString ProfileSection::value(const QString &key, const QString &fallback) const
{
    const QString wanted = key.trimmed();
    // Quotes come off before the limit is applied, so they do not count towards it. The fallback
    // is cut to the same length.
    for (const auto &[name, stored] : keys)
        if (QString::compare(name, wanted, Qt::CaseInsensitive) == 0)
            return FromCp932(Unquote(stored)).left(ValueLimit);
    return fallback.left(ValueLimit);
}

QString ReadProfileString(const QString &path, const QString &section, const QString &key,
                          const QString &fallback)
{
    return ReadProfileSection(path, section).value(key, fallback);
}

bool ProfileFileReadable(const QString &path)
{
    return ReadProfileSection(path, QString()).readable;
}

bool WriteProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value)
{
    return WriteProfileStrings(path, section, {{key, value}});
}

namespace {

// Replaces the key's line in the section, or inserts one after the section's last key, or appends
// a new section at the end of the file.
void SetKey(QList<QByteArray> &lines, const QString &section, const QString &key, const QString &value)
{
    const QByteArray newLine = ToCp932(key) + '=' + ToCp932(value);

    qsizetype sectionAt = -1, lastKeyAt = -1, keyAt = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray name, k, v;
        if (IsSection(lines[i], &name)) {
            if (sectionAt >= 0)
                break;  // the first matching section is the one written
            // Starting lastKeyAt at the header puts the first key of an empty section right below
            // it.
            if (SameName(name, section))
                sectionAt = lastKeyAt = i;
        } else if (sectionAt >= 0 && SplitKey(lines[i], &k, &v)) {
            lastKeyAt = i;
            if (SameName(k, key)) {
                keyAt = i;
                break;
            }
        }
    }
    if (keyAt >= 0) {
        lines[keyAt] = newLine;
    } else if (sectionAt >= 0) {
        // Blank lines and comments after the last key stay below the new one: with the header at
        // index 4, keys at 5 and 6 and a blank at 7, the new line goes in at 7.
        lines.insert(lastKeyAt + 1, newLine);
    } else {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append('[' + ToCp932(section) + ']');
        lines.append(newLine);
    }
}

}  // namespace

bool WriteProfileStrings(const QString &path, const QString &section,
                         const QList<QPair<QString, QString>> &values)
{
    // ReadLines leaves this untouched when the file is missing, so a new file gets plain newlines.
    QByteArray eol = "\n";
    bool readable = false;
    QList<QByteArray> lines = ReadLines(path, &eol, &readable);
    if (!readable)
        return false;
    for (const auto &[key, value] : values)
        SetKey(lines, section, key, value);

    // A relative path is refused before any folder is made.
    if (!QDir::isAbsolutePath(path) || !MakePrivateFolders(QFileInfo(path).absolutePath()))
        return false;
    QByteArray text;
    for (const QByteArray &line : lines)
        text += line + eol;
    return WriteWholeFile(path, text);
}
