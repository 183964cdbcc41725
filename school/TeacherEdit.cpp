/*
 * Chooses the teacher's sentence by SQLSTATE, from the exact code to its two-digit class.
 */
#include "school/TeacherEdit.h"

QString TeacherEditText(const PgResult &failure)
{
    const QString state = failure.sqlState();
    // Has to come before the "23" test below, which would match this code too.
    if (state == QLatin1String("23505"))
        return QStringLiteral("同じ名前の子が そのクラスに もういます。");
    if (state.startsWith(QLatin1String("23")) || state.startsWith(QLatin1String("22")))
        return QStringLiteral("決められた範囲の外の値なので、変えませんでした。");
    if (state == QLatin1String("42501"))
        return QStringLiteral("ほかの先生のクラスは 変えられません。");
    // An empty state means no server error code came with the failure.
    if (state.isEmpty() || state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57")))
        return QStringLiteral("学校のサーバーにつながらないため、変えませんでした。");
    return QStringLiteral("学校のサーバーが 変更を断りました（%1）。").arg(failure.error());
}
