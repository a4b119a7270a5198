#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace zavudu {

/// A developer aid on a graphics bundle's instance: logs each time the object is enabled,
/// disabled, moved to another parent or destroyed.
class GraphicsBundleInstanceLogger final : public engine::Component {
 private:
  void OnEnable() override { Write("enabled"); }
  void OnDisable() override { Write("disabled"); }
  void OnDestroy() override { Write("destroy"); }
  void OnAncestryChanged() override { Write("TransformParentChanged"); }
  void Write(std::string_view status) const;
};

}  // namespace zavudu
