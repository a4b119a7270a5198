#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Keeps a thing in the world, with all that hangs from its object, from covering more than
/// "widestShareOfView" of the main camera's view height (0, the default, for no limit), however
/// near it stands or however narrow a scope's view: after each frame's animation, its object takes
/// its placed scale shrunk about its origin by `ScreenCeilingScale` of its "height" (in the
/// object's own units). Farther off, it keeps its placed size. A scale that another sets on the
/// object becomes its placed scale. A `WorldText` below it keeps its own floor all the same.
class ViewShareCeiling final : public Component {
 public:
  void Fields(FieldList& fields) override;

 private:
  void OnLateUpdate() override;

  float height_ = 0;
  float widestShareOfView_ = 0;
  Vec3 placed_{1};
  /// The scale that it set last; none before its first frame.
  std::optional<Vec3> shown_;
};

}  // namespace engine
