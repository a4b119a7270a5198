#pragma once

#include "engine/math/curve.h"
#include "gameplay/props/moving_component.h"

namespace zavudu {

/// Drifts about the point where it was enabled: each leg goes to a random offset along the object's
/// own axes within `offsetRange`, over a random time within `durationRange` (seconds, scaled time),
/// eased by `curve`. A leg of no time leaves the object where it is.
class RandomMoving final : public BaseMovingComponent {
 public:
  void Fields(engine::FieldList& fields) override;

  engine::Vec3 offsetRange{0};
  /// (min, max) seconds.
  engine::Vec2 durationRange{0};
  engine::Curve curve;

  engine::Vec3 startPoint{0};
  engine::Vec3 lastPoint{0};
  engine::Vec3 nextPoint{0};
  float duration = 0;
  float timer = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void PickNextPoint();
};

}  // namespace zavudu
