#pragma once

#include "engine/objects/collider.h"
#include "engine/objects/object.h"

namespace loam {

/// One step of the object's velocity and of this acceleration; against the land, if the object is physical.
Slide move_object(Object& object, Vec3 acceleration, double dtime);

}  // namespace loam
