#include "tests/common/TestEnvironment.h"

#include "app/Screens.h"

TestEnvironment::TestEnvironment()
{
    RegisterScreens();
}
