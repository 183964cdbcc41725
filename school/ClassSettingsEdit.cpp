/*
 * Reads, checks and updates the settings row of one class. Writing runs the check first, so values
 * it refuses cause no query. The check and the write both pass the kind order through the same
 * normalising step, so what is checked is what gets stored.
 */
#include "school/ClassSettingsEdit.h"

#include "core/Records.h"
#include "core/Settings.h"

#include <QStringList>
#include <algorithm>

namespace {

// The order as it is written: each kind once; all 0s is the order 1..25.
std::array<int, 25> OrderToWrite(const std::array<int, 25> &order)
{
    // Only an order of 25 zeros is replaced; one with some zeros passes through unchanged and is
    // then refused by ClassSettingsRefusal.
    if (std::all_of(order.begin(), order.end(), [](int kind) { return kind == 0; })) {
        std::array<int, 25> natural{};
        for (std::size_t i = 0; i < natural.size(); ++i)
            natural[i] = int(i) + 1;
        return natural;
    }
    return order;
}

// Builds PostgreSQL's array literal, such as {3,1,2,...}, which the UPDATE casts to smallint[].
QString OrderText(const std::array<int, 25> &order)
{
    QStringList kinds;
    for (const int kind : order)
        kinds << QString::number(kind);
    return QLatin1Char('{') + kinds.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

std::optional<ClassSettings> ReadClassSettings(PgConnection &conn, int classId, QString *error)
{
    const PgResult result = conn.exec("SELECT limit_time, pass_mark, alarm_time, answer_timing, kind_order::text "
                                      "FROM morepo1.class_settings WHERE class_id = $1",
                                      {classId});
    // A query that succeeds without a row is also a failure here, with its own message because the
    // server gave no error.
    if (!result.ok() || result.rows() != 1) {
        if (error)
            *error = result.ok() ? QStringLiteral("そのクラスの設定は 見られません。") : result.error();
        return std::nullopt;
    }
    return ClassSettings{result.number(0, 0), result.number(0, 1), result.number(0, 2), result.number(0, 3),
                         KindOrderOf(result.text(0, 4))};
}

QString ClassSettingsRefusal(const ClassSettings &s)
{
    const struct {
        Setting setting;
        int value;
        const char16_t *what;
    } values[] = {{Setting::LimitTime, s.limitTime, u"しけんの時間（分）"},
                  {Setting::PassMark, s.passMark, u"合格点"},
                  {Setting::AlarmTime, s.alarmTime, u"休けいを知らせるまでの時間（分）"},
                  {Setting::AnswerTiming, s.answerTiming, u"答え合わせ"}};
    // The first value out of range decides the message; later ones are not reported.
    for (const auto &v : values) {
        const SettingRange &range = RangeOf(v.setting);
        if (!range.Holds(v.value))
            return QStringLiteral("%1は %2 から %3 までです。")
                .arg(QString::fromUtf16(v.what))
                .arg(range.lowest)
                .arg(range.highest);
    }
    // Sorting a copy leaves the teacher's order untouched. A valid order sorts to 1..25, so a
    // repeat or a gap shows up as a mismatch: with two 3s and no 4, sorted[3] is 3 instead of 4.
    std::array<int, 25> sorted = OrderToWrite(s.kindOrder);
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] != int(i) + 1)
            return QStringLiteral("問題の順番には 1 から %1 までの種類を 1 つずつ入れてください。").arg(KindCount);
    return {};
}

TeacherEdit WriteClassSettings(PgConnection &conn, int classId, const ClassSettings &settings)
{
    if (const QString why = ClassSettingsRefusal(settings); !why.isEmpty())
        return TeacherEdit{false, why};
    // RETURNING yields a row only if the UPDATE matched one, which is how a class that cannot be
    // changed is told from success.
    const PgResult result = conn.exec(
        "UPDATE morepo1.class_settings SET limit_time = $2, pass_mark = $3, alarm_time = $4, answer_timing = $5, "
        "kind_order = $6::smallint[] WHERE class_id = $1 RETURNING class_id",
        {classId, settings.limitTime, settings.passMark, settings.alarmTime, settings.answerTiming,
         OrderText(OrderToWrite(settings.kindOrder))});
    if (!result.ok())
        return TeacherEdit{false, TeacherEditText(result)};
    if (result.rows() != 1)
        return TeacherEdit{false, QStringLiteral("そのクラスの設定は 変えられません（先生のクラスではありません）。")};
    return TeacherEdit{true, {}};
}
