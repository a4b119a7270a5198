#include "foundation/geometry/quaternion_extensions.h"

#include "engine/loop/time.h"

namespace zavudu::QuaternionExtensions {

using engine::Quat;

Quat SmoothDamp(Quat rotation, Quat target, Quat& derivative, float smoothTime) {
  const float delta = engine::time::Delta();
  if (delta <= 0) return rotation;
  if (glm::dot(rotation, target) <= 0) target = -target;
  Quat result;
  for (int i = 0; i < Quat::length(); ++i) {
    result[i] = engine::SmoothDamp(rotation[i], target[i], derivative[i], smoothTime, delta);
  }
  const float length = glm::length(result);
  if (length <= 0.00001f) return Quat(0, 0, 0, 0);
  result /= length;
  derivative -= result * glm::dot(derivative, result);
  return result;
}

}  // namespace zavudu::QuaternionExtensions
