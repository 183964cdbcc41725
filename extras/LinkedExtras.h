#pragma once
// The extras' table built from the parts linked into this binary: the module
// hands it out, and the tests and tools hand it to UseExtras themselves.
#include "core/Extras.h"

const ExtrasTable *LinkedExtras();
