#include "engine/core/vector.h"
