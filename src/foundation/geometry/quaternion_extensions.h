#pragma once

#include "engine/math/vector.h"

namespace zavudu::QuaternionExtensions {

/// One frame of easing `rotation` to `target` by the shorter way, in about `smoothTime` seconds.
/// `derivative` starts as all zeros and carries the state from frame to frame.
engine::Quat SmoothDamp(engine::Quat rotation, engine::Quat target, engine::Quat& derivative,
                        float smoothTime);

}  // namespace zavudu::QuaternionExtensions
