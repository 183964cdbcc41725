/*
 * Turns a finished set into one line of JSON and back, and into two other shapes: its problems
 * alone, and a history record. EncodeSchoolSet and DecodeSchoolSet depend on the same key names,
 * and ProblemsArray serves both the line and ProblemsJson, so the problems look alike in both.
 * Decoding is strict about the uuid, pupil, mode, stamp and number of problems, but lets a missing
 * count of answers read as 0.
 */
#include "school/SchoolSet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

QString ModeText(StudyMode mode)
{
    // A mode other than Test is written as practice; the reader accepts just these two words.
    return mode == StudyMode::Test ? QStringLiteral("test") : QStringLiteral("practice");
}

QJsonArray ProblemsArray(const SchoolSet &set)
{
    QJsonArray problems;
    for (const SchoolProblem &p : set.problems)
        problems.append(QJsonObject{{QStringLiteral("question"), p.question},
                                    {QStringLiteral("right"), p.right},
                                    {QStringLiteral("given"), p.given},
                                    {QStringLiteral("isRight"), p.isRight}});
    return problems;
}

}  // namespace

QByteArray EncodeSchoolSet(const SchoolSet &set)
{
    const QJsonObject object{{QStringLiteral("uuid"), set.uuid},
                             {QStringLiteral("pupil"), set.pupil},
                             {QStringLiteral("kind"), set.kind},
                             {QStringLiteral("mode"), ModeText(set.mode)},
                             {QStringLiteral("answered"), set.answered},
                             {QStringLiteral("correct"), set.correct},
                             {QStringLiteral("seconds"), set.seconds},
                             {QStringLiteral("passed"), set.passed},
                             {QStringLiteral("stamp"), set.stamp.toString(Qt::ISODateWithMs)},
                             {QStringLiteral("pc"), set.pcName},
                             {QStringLiteral("problems"), ProblemsArray(set)}};
    // Compact puts no line breaks between the parts, and JSON escapes one inside a name or an
    // answer, so a set stays on one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<SchoolSet> DecodeSchoolSet(const QByteArray &line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    SchoolSet set;
    set.uuid = o.value(QStringLiteral("uuid")).toString();
    set.pupil = o.value(QStringLiteral("pupil")).toInt();
    set.kind = o.value(QStringLiteral("kind")).toInt();
    const QString mode = o.value(QStringLiteral("mode")).toString();
    set.mode = mode == QLatin1String("test") ? StudyMode::Test
               : mode == QLatin1String("practice") ? StudyMode::Practice
                                                   : StudyMode::Unknown;
    set.answered = o.value(QStringLiteral("answered")).toInt();
    set.correct = o.value(QStringLiteral("correct")).toInt();
    set.seconds = o.value(QStringLiteral("seconds")).toInt();
    set.passed = o.value(QStringLiteral("passed")).toBool();
    set.stamp = QDateTime::fromString(o.value(QStringLiteral("stamp")).toString(), Qt::ISODateWithMs);
    set.pcName = o.value(QStringLiteral("pc")).toString();
    const QJsonArray problems = o.value(QStringLiteral("problems")).toArray();
    // A missing key has read as an empty text or 0 by now, so these tests catch it too. The number
    // of problems must be exactly the array's 10, because the loop below writes by index without a
    // check of its own.
    if (QUuid::fromString(set.uuid).isNull() || set.pupil <= 0 || set.mode == StudyMode::Unknown
        || !set.stamp.isValid() || problems.size() != int(set.problems.size()))
        return std::nullopt;
    for (int i = 0; i < problems.size(); ++i) {
        const QJsonObject p = problems.at(i).toObject();
        set.problems[std::size_t(i)] = SchoolProblem{p.value(QStringLiteral("question")).toString(),
                                                     p.value(QStringLiteral("right")).toString(),
                                                     p.value(QStringLiteral("given")).toString(),
                                                     p.value(QStringLiteral("isRight")).toBool()};
    }
    return set;
}

QByteArray ProblemsJson(const SchoolSet &set)
{
    return QJsonDocument(ProblemsArray(set)).toJson(QJsonDocument::Compact);
}

HistoryRecord AsHistory(const SchoolSet &set)
{
    HistoryRecord h;
    h.Mode = set.mode;
    h.Kind = qint16(set.kind);
    // Sixteen characters: eight for the day, a space, six for the time and a closing space.
    h.Stamp = set.stamp.toString(QStringLiteral("yyyyMMdd HHmmss ")) ;
    // The array's fixed size, so 10 however many were answered.
    h.ProblemCount = qint16(set.problems.size());
    h.Answered = qint16(set.answered);
    h.Correct = qint16(set.correct);
    // A plain cast would turn 40000 seconds into -25536; the cap gives 32767.
    h.Seconds = qint16(qMin(set.seconds, 32767));
    h.Passed = set.passed;
    return h;
}
