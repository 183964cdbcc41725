#pragma once
// The words a problem is read aloud with: what the screen shows as text,
// written in kana the way a grown-up would say it, so that a voice that reads
// only kana reads it naturally. Pure functions of their arguments.
#include "study/Problem.h"

#include <QString>

// The text in kana for speech: digits (half- or full-width) as Japanese
// numbers with the counter after them (4こ → よんこ, 8ぴき → はっぴき,
// １つ → ひとつ), ＋ － ＝ as たす ひく わ, ＞ ＜ as "より おおきい/ちいさい",
// ○ as まる, □ as なに, → ← as みぎ ひだり, the particle は as わ.
QString SpeechText(const QString &text);

// What is read for a problem: its instruction (both sentences of a story) and,
// where the screen shows the question as numbers, the question with its gaps.
// A question that is the answer itself (the pictures counted) is not read.
QString ProblemSpeech(const Problem &problem);
