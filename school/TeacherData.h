#pragma once
// Everything the teacher's window reads and changes, below any widget.
#include "school/ChildView.h"
#include "school/ClassCsv.h"
#include "school/ClassListener.h"
#include "school/ClassSettingsEdit.h"
#include "school/ClassView.h"
#include "school/TeacherRoster.h"
