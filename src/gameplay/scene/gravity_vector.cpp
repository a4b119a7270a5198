/*
 * Rotation gives the direction and scale the strength: pointing down with scale x 20 gives (0,
 * -20, 0).
 */
#include "gameplay/scene/gravity_vector.h"

#include "engine/scene/scene_object.h"

namespace zavudu {

engine::Vec3 GravityVector::Gravity() const { return Object().Forward() * Object().LocalScale().x; }

}  // namespace zavudu
