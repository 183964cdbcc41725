/*
 * Keeps a model of the records in memory and writes it out as the dump a start should print. Apply
 * moves the model on by one reported step, and DumpLines works out the tallies afresh from the
 * records each time, so no total is stored that could drift from them.
 */
#include "tests/crash/CrashModel.h"

int IdOfName(const QString &name)
{
    // あ12 gives 12. A name without a number after its first character gives 0, which is no
    // player's id, as ids begin at 1.
    return name.mid(1).toInt();
}

bool ExpectedState::Apply(const QString &step)
{
    const QStringList f = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (f.isEmpty())
        return false;
    const QString &what = f[0];
    // Steps count players from 1, the list from 0. A missing or unreadable number becomes -1,
    // which the range checks below refuse, leaving the state unchanged.
    auto place = [&](int i) { return f.value(i).toInt() - 1; };
    if (what == QLatin1String("set") && f.size() == 7 && place(1) >= 0 && place(1) < players.size()) {
        players[place(1)].records.append({f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6].toInt()});
    } else if (what == QLatin1String("end") && f.size() == 1) {
    } else if (what == QLatin1String("add") && f.size() == 2) {
        players.append({f[1], {}});
    } else if (what == QLatin1String("rename") && f.size() == 3 && place(1) >= 0 && place(1) < players.size()) {
        players[place(1)].name = f[2];
    } else if (what == QLatin1String("delete") && f.size() == 2 && place(1) >= 0 && place(1) < players.size()) {
        // The later players move up one place, and the steps that follow number them so.
        players.removeAt(place(1));
    } else if (what == QLatin1String("order") && f.size() == 26) {
        order.clear();
        for (int i = 1; i <= 25; ++i)
            order.append(f[i].toInt());
    } else if (what == QLatin1String("settings") && f.size() == 5) {
        settings = f.mid(1);
    } else {
        return false;
    }
    return true;
}

QStringList ExpectedState::DumpLines() const
{
    QStringList lines{QStringLiteral("count %1").arg(players.size())};
    for (int i = 0; i < players.size(); ++i) {
        // The tallies as the recount at start makes them from the records.
        int laps = 0, position = 0, practiceTaken = 0, practicePassed = 0, testsTaken = 0, testsPassed = 0;
        for (const ExpectedRecord &r : players[i].records) {
            if (r.mode == 1) {
                ++testsTaken;
                if (r.passed == -1) {
                    ++testsPassed;
                    // Passing kind 25 completes a lap: passed tests of kinds 1 to 25 give laps 1
                    // and position 0. A failed test or a practice leaves both alone.
                    if (r.kind == 25) {
                        ++laps;
                        position = 0;
                    } else {
                        position = r.kind;
                    }
                }
            } else {
                ++practiceTaken;
                if (r.passed == -1)
                    ++practicePassed;
            }
        }
        lines << QStringLiteral("player %1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(i + 1).arg(players[i].name).arg(laps).arg(position)
                     .arg(practiceTaken).arg(practicePassed).arg(testsTaken).arg(testsPassed);
        for (const ExpectedRecord &r : players[i].records)
            lines << QStringLiteral("record %1 %2 %3 %4 %5 %6")
                         .arg(i + 1).arg(r.mode).arg(r.kind).arg(r.seconds).arg(r.correct).arg(r.passed);
    }
    QStringList kinds;
    for (int k : order)
        kinds << QString::number(k);
    lines << QStringLiteral("order ") + kinds.join(QLatin1Char(' '));
    lines << QStringLiteral("settings ") + settings.join(QLatin1Char(' '));
    return lines;
}
