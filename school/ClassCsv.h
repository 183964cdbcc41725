#pragma once
// A class's sets as the home CSV has them, with the class and the pupil in
// front: one row per set, pupils by name, each pupil's sets oldest first.
// Blocks; written whole, through a temporary file, a piece at a time.
#include "core/Records.h"
#include "school/Pg.h"

#include <QString>

#include <functional>

// `kindTitle` names a set's kind as the records pages do (RecordTitle).
bool ExportClassSetsCsv(PgConnection &conn, int classId, const QString &path,
                        const std::function<QString(const HistoryRecord &)> &kindTitle, QString *error = nullptr);
