#pragma once

#include "engine/math/curve.h"

namespace zavudu {

/// The camera kick of one weapon: `Value` degrees of upward pitch over `duration` seconds from
/// `startTime`, on the scaled game clock.
struct RecoilModel {
  float range = 0;
  engine::Curve curve;
  float startTime = 0;
  float duration = 0;

  /// 0 when `duration` is 0.
  float Progress(float now) const;
  float Value(float now) const { return curve.Evaluate(Progress(now)) * range; }
};

}  // namespace zavudu
