#pragma once

#include "engine/scene/component.h"

namespace zavudu {

/// Stands for the scene's gravity: its forward direction times its local scale's x.
class GravityVector final : public engine::Component {
 public:
  engine::Vec3 Gravity() const;
};

}  // namespace zavudu
