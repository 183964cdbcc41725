#pragma once
// The pieces of the word-problem stories and how they are joined. Objects
// 0..8 can be bought, received or eaten, 9 is the pencil, 10..12 are animals.
// OpeningSentence and TwoStepSentence draw their phrase choice; everything
// else is a plain function of its arguments.
#include <QString>

class Drawing;

QString ThereIsEnding(int i);         // " あります。" / " います。"
QString GainVerb(int i, int v);       // getting more
QString LossVerb(int i, int v);       // having fewer
QString HowManyQuestion(int i);       // the question by counter class
// "りんご が 3こ あります。4こ もらうといくつになりますか？"
QString OneStepSentence(int i, int a, int b, const QString &verb);
// The first sentence of a three-number story: "りんご が 13こ ありました。"
QString OpeningSentence(Drawing &g, int n, int i);
// The rest of a three-number story for pattern P (0: + +, 1: + -, 2: - +, 3: - -).
QString TwoStepSentence(Drawing &g, int pattern, int a, int b, int i);
