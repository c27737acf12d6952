#include "tests/world.h"
