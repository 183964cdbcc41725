#pragma once
// What every generator shares: numbers as text, the objects and their counter
// words. The generators are pure functions of a Drawing (study/generators/
// Drawing.h); the kind table (study/Kinds) says which family draws each kind.
#include <QString>

QString Digits(int n);      // "7", "10"
QString WideDigits(int n);  // "７", "１０"
QString ObjectName(int i);
QString CounterWord(int i, int n);
