/*
 * Holds the setters that do more than store a value: walk speed and direction also go down the
 * chain of slaves, while layer weights stay with this model.
 */
#include "animation/playback/animator_model.h"

#include "animation/animation_log.h"

namespace zavudu {

void AnimatorModel::SetWalkSpeed(float speed) {
  Change(walkSpeed_, speed);
  if (slave) slave->SetWalkSpeed(speed);
}

void AnimatorModel::SetDirection(std::optional<engine::Vec3> direction) {
  if (DirectionsDiffer(std::exchange(direction_, direction), direction)) dirty = true;
  if (slave) slave->SetDirection(direction);
}

void AnimatorModel::SetResetRunAlways(std::optional<bool> reset) {
  if (reset != resetRunAlways_) LogAnimation("animator set ResetRunAlways {0}", reset);
  Change(resetRunAlways_, reset);
}

void AnimatorModel::SetLayerWeight(int layer, float value) {
  Weight[layer] = value;
  dirty = true;
}

bool DirectionsDiffer(const std::optional<engine::Vec3>& a, const std::optional<engine::Vec3>& b) {
  if (!a || !b) return a.has_value() != b.has_value();
  return glm::dot(*a - *b, *a - *b) >= 1e-10f;
}

}  // namespace zavudu
