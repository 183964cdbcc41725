#pragma once
// The bench's one table: a figure per row with its median and 95th
// percentile, and where it has one its baseline, ratio and goal.
#include "bench/runner/Stats.h"

#include <QList>
#include <QString>
#include <QStringList>

class Table {
public:
    void Section(const QString &title);
    // unit: "ms", "MB", "%", "/s"; goal text such as "≤ 1.25×" and whether it is met
    // (no goal: empty text).
    void Row(const QString &name, const Figure &figure, const QString &unit, const Figure *baseline = nullptr,
             const QString &goal = QString(), int goalMet = -1);
    void Note(const QString &text);
    QString Text() const;

private:
    QList<QStringList> rows_;  // a row of one cell is a section title or a note
};

// Figures as the table writes them: "54.1 ms", "1.3 M/s".
QString Amount(double value, const QString &unit);
