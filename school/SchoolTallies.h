#pragma once
// A pupil's island place and tallies in school mode: the sets the server holds
// and those still in the outbox, each once, counted in the order they were
// done by the start's own rule (CountRecord).
#include "core/Records.h"
#include "school/SchoolLink.h"

PlayerRecord SchoolTallies(int pupil, const QList<ServerSetRow> &server, const QList<SchoolSet> &outbox);
