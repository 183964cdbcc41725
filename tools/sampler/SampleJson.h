#pragma once
// The sampler's output line: one JSON object per problem, keys in a fixed
// order, one space after every colon and after the commas between keys, non-ASCII
// text as raw UTF-8.
#include "study/StudySet.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>

namespace SampleJson {

// A JSON string literal: quotes, backslashes and control characters escaped,
// everything else left as it is.
inline QByteArray Quote(const QString &text)
{
    QByteArray out("\"");
    const QByteArray utf8 = text.toUtf8();
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20)
                out += QByteArray("\\u00") + QByteArray::number(c, 16).rightJustified(2, '0');
            else
                out += ch;
        }
    }
    out += '"';
    return out;
}

// Arrays are written as the line's template shows them: no space after their commas.
inline QByteArray List(const QList<QByteArray> &items)
{
    return '[' + items.join(',') + ']';
}

inline QByteArray IntList(std::initializer_list<int> values)
{
    QList<QByteArray> items;
    for (int v : values)
        items.append(QByteArray::number(v));
    return List(items);
}

inline QByteArray TextList(std::initializer_list<QString> values)
{
    QList<QByteArray> items;
    for (const QString &v : values)
        items.append(Quote(v));
    return List(items);
}

// Problem n of a set and the draws remembered after it, as one line without its newline.
inline QByteArray ProblemLine(int n, const Problem &p, const Draws &last)
{
    QByteArray out("{\"no\": ");
    out += QByteArray::number(n);
    out += ", \"kind\": " + QByteArray::number(p.kind);
    out += ", \"numbers\": " + IntList({p.number(1), p.number(2), p.number(3), p.number(4), p.number(5)});
    out += ", \"question\": " + Quote(p.question);
    out += ", \"hint\": " + TextList({p.hint(1), p.hint(2)});
    out += ", \"correct\": " + TextList({p.correct(1), p.correct(2)});
    out += ", \"last\": " + IntList({last[0], last[1], last[2], last[3], last[4]});
    return out + '}';
}

}  // namespace SampleJson
