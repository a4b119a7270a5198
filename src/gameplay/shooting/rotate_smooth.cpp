/*
 * Times a turn from its angle and blends towards the target each frame. `RotateTo` restarts the
 * clock from the object's present rotation, and `OnUpdate` destroys the component once the blend
 * is complete.
 */
#include "gameplay/shooting/rotate_smooth.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

void RotateSmooth::RotateTo(engine::Quat rotation) {
  startRotation_ = Object().Rotation();
  targetRotation_ = rotation;
  const float dot = std::abs(glm::dot(startRotation_, rotation));
  // The dot is the cosine of half the angle: a 90 degree turn gives 0.707, so acos gives 45,
  // doubled to 90, which takes 0.5 s at 180 degrees per second.
  const float angle = dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(std::min(dot, 1.f)));
  currentTime_ = 0;
  rotationDuration_ = angle / rotationSpeed;
}

void RotateSmooth::OnUpdate() {
  currentTime_ += engine::time::Delta();
  const float t =
      rotationDuration_ > 0 ? std::clamp(currentTime_ / rotationDuration_, 0.f, 1.f) : 1.f;
  // A linear blend, renormalised, of the turn's two ends.
  const float sign = glm::dot(startRotation_, targetRotation_) < 0 ? -1.f : 1.f;
  Object().SetRotation(glm::normalize(startRotation_ * (1 - t) + targetRotation_ * (sign * t)));
  if (t >= 1) Destroy();
}

}  // namespace zavudu
