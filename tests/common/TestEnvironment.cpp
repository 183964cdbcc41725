/*
 * Drops the running set at both ends of a test case.
 */
#include "tests/common/TestEnvironment.h"

#include "app/Screens.h"
#include "study/StudySet.h"

TestEnvironment::TestEnvironment()
{
    CurrentSet().reset();
    RegisterScreens();
}

TestEnvironment::~TestEnvironment()
{
    // Runs before the CoreEnvironment base is destroyed.
    CurrentSet().reset();
}
