#pragma once
// Where a child goes once their name is chosen, at home or at school: to the
// map before a test, or to the practice list, at the pass mark and time limit
// in use.
class Form;

void OpenTestRoad(Form *from);
void OpenPracticeRoad(Form *from);
