#include "tests/common/TestEnvironment.h"

#include "app/Screens.h"
#include "extras/LinkedExtras.h"
#include "study/StudySet.h"

TestEnvironment::TestEnvironment()
{
    CurrentSet().reset();
    RegisterScreens();
    UseExtras(LinkedExtras());  // linked in, as the program loads them
}

TestEnvironment::~TestEnvironment()
{
    CurrentSet().reset();
}
