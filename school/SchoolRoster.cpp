/*
 * Turns the class and pupil tables into one SchoolRoster, and writes that roster to a JSON file
 * and back. ReadRoster and LoadRosterCache fill the same type, so a caller can work from either
 * source. A setting missing at the source falls to the same numbers in both, 20, 60, 60 and 2,
 * which are also ClassSettings' own. SaveRosterCache and LoadRosterCache each spell out the JSON
 * keys, so a key changed in one has to change in the other.
 */
#include "school/SchoolRoster.h"

#include "core/DataFiles.h"
#include "core/WholeFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray OrderJson(const std::array<int, 25> &order)
{
    QJsonArray array;
    for (const int kind : order)
        array.append(kind);
    return array;
}

}  // namespace

// Drops the braces and splits at the commas. "{3,1,2}" gives three items, not 25, so the array
// stays all 0; an empty text splits into one empty item and ends the same way. Among exactly 25
// items, one that is no number, such as NULL, becomes 0.
std::array<int, 25> KindOrderOf(const QString &text)
{
    std::array<int, 25> order{};
    const QStringList items = QString(text).remove(QLatin1Char('{')).remove(QLatin1Char('}')).split(QLatin1Char(','));
    if (items.size() == int(order.size()))
        for (int i = 0; i < items.size(); ++i)
            order[std::size_t(i)] = items[i].toInt();
    return order;
}

std::optional<SchoolRoster> ReadRoster(PgConnection &conn, QString *error)
{
    // The LEFT JOIN keeps a class that has no settings row; coalesce then gives it the defaults,
    // and the empty kind_order becomes all 0s.
    const PgResult classes = conn.exec(
        "SELECT c.id, c.name, coalesce(s.limit_time, 20), coalesce(s.pass_mark, 60), coalesce(s.alarm_time, 60), "
        "coalesce(s.answer_timing, 2), coalesce(s.kind_order::text, '') "
        "FROM morepo1.classes c LEFT JOIN morepo1.class_settings s ON s.class_id = c.id ORDER BY c.name");
    // A pupil without a reading is sorted by name in the same sequence as the readings.
    const PgResult pupils = conn.exec(
        "SELECT id, class_id, name, coalesce(reading, '') FROM morepo1.pupils WHERE active "
        "ORDER BY class_id, coalesce(reading, name), name");
    // Either query failing gives no roster at all, so a caller never gets classes with an empty
    // pupil list merely because the second query failed. If both failed, the classes' error is the
    // one reported.
    if (!classes.ok() || !pupils.ok()) {
        if (error)
            *error = classes.ok() ? pupils.error() : classes.error();
        return std::nullopt;
    }
    SchoolRoster roster;
    for (int r = 0; r < classes.rows(); ++r) {
        SchoolClass c;
        c.id = classes.number(r, 0);
        c.name = classes.text(r, 1);
        c.settings = ClassSettings{classes.number(r, 2), classes.number(r, 3), classes.number(r, 4),
                                   classes.number(r, 5), KindOrderOf(classes.text(r, 6))};
        roster.classes.append(c);
    }
    for (int r = 0; r < pupils.rows(); ++r)
        roster.pupils.append(SchoolPupil{pupils.number(r, 0), pupils.number(r, 1), pupils.text(r, 2), pupils.text(r, 3)});
    return roster;
}

bool SaveRosterCache(const QString &path, const SchoolRoster &roster)
{
    QJsonArray classes, pupils;
    for (const SchoolClass &c : roster.classes)
        classes.append(QJsonObject{{QStringLiteral("id"), c.id},
                                   {QStringLiteral("name"), c.name},
                                   {QStringLiteral("limitTime"), c.settings.limitTime},
                                   {QStringLiteral("passMark"), c.settings.passMark},
                                   {QStringLiteral("alarmTime"), c.settings.alarmTime},
                                   {QStringLiteral("answerTiming"), c.settings.answerTiming},
                                   {QStringLiteral("kindOrder"), OrderJson(c.settings.kindOrder)}});
    for (const SchoolPupil &p : roster.pupils)
        pupils.append(QJsonObject{{QStringLiteral("id"), p.id},
                                  {QStringLiteral("class"), p.classId},
                                  {QStringLiteral("name"), p.name},
                                  {QStringLiteral("reading"), p.reading}});
    const QJsonObject all{{QStringLiteral("classes"), classes}, {QStringLiteral("pupils"), pupils}};
    return WriteWholeFile(path, QJsonDocument(all).toJson(QJsonDocument::Indented));
}

std::optional<SchoolRoster> LoadRosterCache(const QString &path)
{
    QByteArray bytes;
    if (ReadWholeFile(path, &bytes) != FileRead::Read)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    SchoolRoster roster;
    // A missing "classes" or "pupils" key reads as an empty array, so such a file gives an empty
    // list and not a refusal.
    for (const QJsonValue &value : document.object().value(QStringLiteral("classes")).toArray()) {
        const QJsonObject o = value.toObject();
        SchoolClass c;
        c.id = o.value(QStringLiteral("id")).toInt();
        c.name = o.value(QStringLiteral("name")).toString();
        // The number in toInt is used when the key is absent or holds no number.
        c.settings.limitTime = o.value(QStringLiteral("limitTime")).toInt(20);
        c.settings.passMark = o.value(QStringLiteral("passMark")).toInt(60);
        c.settings.alarmTime = o.value(QStringLiteral("alarmTime")).toInt(60);
        c.settings.answerTiming = o.value(QStringLiteral("answerTiming")).toInt(2);
        const QJsonArray order = o.value(QStringLiteral("kindOrder")).toArray();
        // Stops at the shorter of the two: a list of 3 fills three places and leaves 22 at 0, and
        // a list of 30 loses its last five.
        for (int i = 0; i < order.size() && i < int(c.settings.kindOrder.size()); ++i)
            c.settings.kindOrder[std::size_t(i)] = order.at(i).toInt();
        roster.classes.append(c);
    }
    for (const QJsonValue &value : document.object().value(QStringLiteral("pupils")).toArray()) {
        const QJsonObject o = value.toObject();
        roster.pupils.append(SchoolPupil{o.value(QStringLiteral("id")).toInt(), o.value(QStringLiteral("class")).toInt(),
                                         o.value(QStringLiteral("name")).toString(),
                                         o.value(QStringLiteral("reading")).toString()});
    }
    return roster;
}
