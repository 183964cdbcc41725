#pragma once
// The sampler's output line: one JSON object per problem, keys in a fixed
// order, one space after every colon and after the commas between keys, non-ASCII
// text as raw UTF-8.
#include "core/AppState.h"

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

// Slot n and the remembered draws as they stand, as one line without its newline.
inline QByteArray ProblemLine(int n)
{
    const AppState &app = App();
    QByteArray out("{\"no\": ");
    out += QByteArray::number(n);
    out += ", \"kind\": " + QByteArray::number(app.SlotKind[n]);
    out += ", \"numbers\": "
           + IntList({app.SlotNumbers[1][n], app.SlotNumbers[2][n], app.SlotNumbers[3][n],
                      app.SlotNumbers[4][n], app.SlotNumbers[5][n]});
    out += ", \"question\": " + Quote(app.SlotQuestion[n]);
    out += ", \"hint\": " + TextList({app.SlotHint[1][n], app.SlotHint[2][n]});
    out += ", \"correct\": " + TextList({app.SlotCorrect[1][n], app.SlotCorrect[2][n]});
    out += ", \"last\": "
           + IntList({app.LastDraw1, app.LastDraw2, app.LastDraw3, app.LastDraw4, app.LastDraw5});
    return out + '}';
}

}  // namespace SampleJson
