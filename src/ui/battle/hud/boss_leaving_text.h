#pragma once

#include <string>

namespace engine {
class SceneObject;
}  // namespace engine

namespace zavudu {

/// The warning of a boss that is getting away: "Getting away!" and, under it, "12 s left" while
/// `setsOffIn` seconds are left, counted up to whole seconds; the first line alone once he has set
/// off.
std::string BossLeavingText(float setsOffIn);

/// Puts that warning in the first text under `badge`, shown or not.
void SetBossLeavingText(engine::SceneObject& badge, float setsOffIn);

}  // namespace zavudu
