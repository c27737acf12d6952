#include "games/default/files/default/default.h"

namespace loam {

struct Default::Parts {};

Default::Default(Builtin& builtin, Creative&) : Services(builtin) {}

Default::~Default() = default;

}  // namespace loam
