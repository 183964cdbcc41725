#pragma once
// The environment of a test case (tests/common/CoreEnvironment) with an empty
// running set and every screen registered with the navigator, for the tests
// of the set and of the screens.
#include "tests/common/CoreEnvironment.h"

class TestEnvironment : public CoreEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
};
