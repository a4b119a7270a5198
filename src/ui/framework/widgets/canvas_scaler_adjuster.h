#pragma once

#include "engine/scene/component.h"

namespace zavudu {

/// Beside a canvas: on a screen wider than the canvas's reference it fits the height, otherwise the
/// width, so that a wide screen adds room at the sides.
class CanvasScalerAdjuster final : public engine::Component {
 protected:
  void OnWake() override;
};

}  // namespace zavudu
