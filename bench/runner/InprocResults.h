#pragma once
// The in-process figures, read from Google Benchmark's JSON: one list of
// samples per figure, pooled over repetitions (and over the steps of one
// name in a road).
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct InprocResults {
    QHash<QString, QList<double>> samples;  // "menu → selection", "generator 7", "load none", "cpu set"
    QStringList stepOrder;                  // road steps, roads in turn, each in its own order
    QString error;
};

InprocResults ReadInprocJson(const QString &path);
