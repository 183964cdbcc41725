#pragma once
// Where the problems' sentences may break their lines: between phrases, as a
// children's book breaks Japanese written without spaces ("3こ|かい、|さらに|
// 4こ|かうと|ぜんぶで|いくつに|なりますか？"). A phrase is a word with the
// particles after it, or a number with its counter. Pure functions.
#include <QList>
#include <QString>

// The places, as indexes into `text`, where a line may break: after a space,
// "、" or "。", and between two phrases of the problems' words. A run of text
// that is not wholly made of those words is kept whole.
QList<int> PhraseBreaks(const QString &text);

// The text cut at its break points (joined, they give the text back).
QStringList Phrases(const QString &text);

// True when every run between spaces is made of the problems' words.
bool PhrasesKnown(const QString &text);
