#pragma once
// What the class view's table says of each pupil, in ordinary Japanese for
// the teacher: one row of cells per PupilOverview.
#include "school/ClassView.h"

#include <QStringList>

enum class PupilColumn { Name, SetsToday, CurrentKind, LastScore, Place, Stuck, Count };

QStringList PupilHeadings();
QStringList PupilCells(const PupilOverview &pupil);
// The island's place and laps in words: "スタート", "12番目", "3番目（2周）".
QString PlaceText(int position, int laps);
// The kind's number and title: "7 いくつといくつ".
QString KindText(int kind);
// The mark of a stuck row, in words as well as colour.
inline const QString StuckMark = QStringLiteral("⚠ つまずき");
