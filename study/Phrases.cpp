/*
 * Finds line breaks in two passes over the text: one looks at neighbouring characters (spaces,
 * marks, brackets), the other splits each run between spaces into listed words, numbers and
 * endings. Words and numbers begin a phrase, while endings stay with what precedes them.
 * PhraseBreaks merges both passes into one ascending list of indexes, and Phrases cuts the text
 * there. PhrasesKnown uses the same splitting to tell whether the word lists cover a text, so a
 * new sentence may need new entries in them.
 */
#include "study/Phrases.h"

#include <QStringList>

#include <array>
#include <vector>

namespace {

// The words of the problems' sentences that begin a phrase.
constexpr std::array Words = {
    // The things and animals of the pictures.
    u"りんご", u"みかん", u"レモン", u"いちご", u"ケーキ", u"ドーナツ", u"アイス", u"プリン", u"バナナ",
    u"えんぴつ", u"うさぎ", u"ひよこ", u"ねこ",
    // The stories.
    u"かい", u"もらい", u"さらに", u"そのなかから", u"そのあと", u"きたあと", u"やってきて", u"たべ", u"ひと",
    u"あげ", u"かえり", u"いなくなり", u"かう", u"もらう", u"くる", u"あげる", u"たべる", u"かえる",
    u"いなくなる", u"やってくる", u"ぜんぶ", u"いくつ", u"なん", u"なります", u"あります", u"います",
    u"ありました", u"いました", u"もっていました",
    // The instructions and questions.
    u"ある", u"はいる", u"おおきい", u"おおい", u"かぞえて", u"みよう", u"かず", u"かぞえましょう", u"どっち",
    u"どの", u"いちばん", u"あと", u"のこり", u"あわせる", u"ならべましょう", u"じゅんばん", u"ここ", u"すうじ",
    u"ひだり", u"みぎ", u"しき", u"かいて", u"こたえましょう",
    // Signs, which stand between spaces.
    u"＋", u"－", u"＝", u"+", u"-", u"="};

// What follows a word or a number in the same phrase: particles, counters, marks.
constexpr std::array Endings = {
    u"が", u"を", u"は", u"と", u"の", u"に", u"で", u"から", u"まで", u"より", u"ずつ", u"とびに", u"か",
    u"かな", u"です", u"、", u"。", u"？", u"！", u",", u"□",
    u"こ", u"ほん", u"ぽん", u"ぼん", u"わ", u"ひき", u"ぴき", u"びき", u"つ", u"ばんめ"};

// Accepts ASCII digits and the full-width ones, since the sentences may use either.
bool IsDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QChar(0xFF10) && c <= QChar(0xFF19));
}

bool IsOpeningBracket(QChar c)
{
    return c == QLatin1Char('(') || c == QChar(0xFF08);
}

// `end` is the end of the run, not of the text, so a match cannot reach across a space.
bool MatchesAt(const QString &text, qsizetype at, qsizetype end, const char16_t *word)
{
    const QStringView view(word);
    return at + view.size() <= end && QStringView(text).mid(at, view.size()) == view;
}

struct Piece {
    qsizetype length = 0;
    bool beginsPhrase = false;
};

// The run text[from, to) as the fewest words, numbers and endings; empty when
// it cannot be made of them.
std::vector<Piece> SplitRun(const QString &text, qsizetype from, qsizetype to)
{
    const qsizetype n = to - from;
    // Marks a position from which the rest of the run cannot be split; it must stay larger than
    // any real count of pieces.
    constexpr int None = 1 << 20;
    std::vector<int> fewest(std::size_t(n + 1), None);
    std::vector<Piece> first(std::size_t(n + 1));
    fewest[std::size_t(n)] = 0;
    // Goes backwards so that the best split after each candidate piece is already known. Taking
    // the fewest pieces prefers long words: "ここ" is one word, not the counter "こ" twice. On a tie
    // the earlier candidate stays, so numbers and words win over endings.
    for (qsizetype i = n - 1; i >= 0; --i) {
        auto consider = [&](qsizetype length, bool begins) {
            const int count = fewest[std::size_t(i + length)];
            if (count != None && count + 1 < fewest[std::size_t(i)]) {
                fewest[std::size_t(i)] = count + 1;
                first[std::size_t(i)] = {length, begins};
            }
        };
        const qsizetype at = from + i;
        if (IsDigit(text.at(at))) {
            qsizetype end = at;
            while (end < to && IsDigit(text.at(end)))
                ++end;
            // A number is taken whole from its first digit. In "10こ" the "0" offers no piece, so
            // the split is "10" and "こ", never "1" and "0".
            if (at == from || !IsDigit(text.at(at - 1)))
                consider(end - at, true);
        }
        for (const char16_t *word : Words)
            if (MatchesAt(text, at, to, word))
                consider(QStringView(word).size(), true);
        for (const char16_t *ending : Endings)
            if (MatchesAt(text, at, to, ending))
                consider(QStringView(ending).size(), false);
    }
    std::vector<Piece> pieces;
    // One unknown stretch gives up the whole run, even if its tail could be split.
    if (fewest[0] == None)
        return pieces;
    for (qsizetype i = 0; i < n; i += first[std::size_t(i)].length)
        pieces.push_back(first[std::size_t(i)]);
    return pieces;
}

// Calls `run(from, to)` for every run of the text between spaces.
template <typename Run>
void ForEachRun(const QString &text, Run run)
{
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        const qsizetype from = i;
        while (i < text.size() && !text.at(i).isSpace())
            ++i;
        // Skips the empty run left by trailing spaces. SplitRun would return no pieces for it,
        // which PhrasesKnown would take for unknown words.
        if (i > from)
            run(from, i);
    }
}

}  // namespace

QList<int> PhraseBreaks(const QString &text)
{
    QList<bool> breaks(text.size() + 1, false);
    // Starts at 1, so index 0 is never a break and no empty phrase comes first.
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text.at(i - 1), c = text.at(i);
        if (before == QLatin1Char('\n') || before == QChar::LineSeparator)
            breaks[i] = true;
        else if (!c.isSpace() && (before.isSpace() || before == QChar(0x3001) || before == QChar(0x3002)))
            breaks[i] = true;
        else if (IsOpeningBracket(c))
            breaks[i] = true;
    }
    // In "3こかい、さらに" the pieces that begin phrases stand at 0, 2 and 5. The run's own start is left
    // to the first pass, so this adds 2 and 5 and gives "3こ", "かい、" and "さらに".
    ForEachRun(text, [&](qsizetype from, qsizetype to) {
        qsizetype at = from;
        for (const Piece &piece : SplitRun(text, from, to)) {
            if (piece.beginsPhrase && at > from)
                breaks[at] = true;
            at += piece.length;
        }
    });
    QList<int> places;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (breaks[i])
            places << int(i);
    return places;
}

QStringList Phrases(const QString &text)
{
    QStringList phrases;
    int start = 0;
    for (int at : PhraseBreaks(text)) {
        phrases << text.mid(start, at - start);
        start = at;
    }
    // Adds what follows the last break; a text without breaks comes back as one phrase, and an
    // empty text as one empty phrase.
    phrases << text.mid(start);
    return phrases;
}

bool PhrasesKnown(const QString &text)
{
    // A text with no runs, empty or all spaces, counts as known.
    bool known = true;
    ForEachRun(text, [&](qsizetype from, qsizetype to) { known = known && !SplitRun(text, from, to).empty(); });
    return known;
}
