#pragma once
// The environment of a test case (tests/common/CoreEnvironment) with every
// screen registered with the navigator, for the tests of the screens.
#include "tests/common/CoreEnvironment.h"

class TestEnvironment : public CoreEnvironment {
public:
    TestEnvironment();
};
