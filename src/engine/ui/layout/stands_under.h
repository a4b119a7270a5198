#pragma once

#include <optional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class SceneObject;

/// Keeps its rectangle under the panels that come and go above it: while one of its "panels" shows,
/// spans some of the same columns of the screen and reaches above the rectangle's authored foot,
/// the rectangle stands "gap" (in its own units) under the lowest of them, and otherwise where it
/// was authored; a panel wholly under that place, such as a tall window's hint under the middle,
/// leaves it there. It stands no higher than authored. Settled each frame before the layout, so
/// that it follows the panels in the frame that shows or hides them.
class StandsUnder final : public Component {
 public:
  void Fields(FieldList& fields) override;

 protected:
  void OnLateUpdate() override;

 private:
  /// The lowest bottom edge, in screen pixels, of the shown panels that share columns with `home`,
  /// the authored place, and reach above its foot; none when no such panel shows.
  std::optional<float> LowestPanelBottom(const Rect& home) const;

  std::vector<Ref<SceneObject>> panels_;
  float gap_ = 0;
  /// The authored anchored position, taken at the first frame.
  std::optional<Vec2> home_;
};

}  // namespace engine
