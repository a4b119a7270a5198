#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace zavudu {
class Context;
class MobController;
}  // namespace zavudu

namespace zavudu::drive {

/// A point of a live enemy that the player's camera sees: no wall, cover or prop in between.
struct SightTarget {
  engine::Ref<MobController> mob;
  engine::Vec3 point;
  /// False for an enemy behind something, whose cover a shot may knock away.
  bool seen = true;
};

/// The enemy that a player would aim at: a seen boss first, else `preferred` while it can still be
/// seen, else the seen enemy point nearest the middle of the screen; failing those, the first live
/// enemy in front of the camera, to turn towards. None outside a level or with every enemy behind
/// the camera.
std::optional<SightTarget> FindTarget(const Context& game, MobController* preferred);

/// How far the point is from the middle of the screen, in touch pixels (y grows upwards); none
/// when it is behind the camera.
std::optional<engine::Vec2> OffsetFromCentre(engine::Vec3 point);

/// The shot ray through the middle of the screen meets this mob before anything else.
bool OnTarget(const MobController& mob);

}  // namespace zavudu::drive
