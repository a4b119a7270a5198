#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace zavudu {

/// Turns its object to one rotation at a steady angular speed, then removes itself.
class RotateSmooth final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("rotationSpeed", rotationSpeed); }

  /// The turn lasts its angle over `rotationSpeed`; none at all ends on the next frame.
  void RotateTo(engine::Quat rotation);

  /// Degrees per second.
  float rotationSpeed = 180;

 private:
  void OnUpdate() override;

  engine::Quat startRotation_{1, 0, 0, 0};
  engine::Quat targetRotation_{1, 0, 0, 0};
  /// Seconds.
  float rotationDuration_ = 0;
  float currentTime_ = 0;
};

}  // namespace zavudu
