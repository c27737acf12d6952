#include "builtin/game/builtin.h"
