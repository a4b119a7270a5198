#pragma once

#include <map>
#include <string>

#include "engine/data/data_node.h"
#include "engine/scene/component.h"

namespace zavudu {

/// The fields that the components of its object take in a wide window, at least `kWidest` times
/// as wide as it is tall (16:10 and wider), where a screen laid out for an upright phone leaves
/// wide empty sides; a squarer window keeps the phone's layout, which the wide one would overflow:
/// by component name, the fields to set as their own data would set them. A rectangle takes its
/// fields afresh, as if they were all that it was authored with. A `scale` other than 1 scales the
/// object evenly about its pivot, so that a panel laid out for a phone's width grows whole, its
/// letters with it. It acts once, when its object is first shown, as the canvas's
/// `CanvasScalerAdjuster` does.
class LandscapeLayout final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  static constexpr float kWidest = 1.6f;

  /// Whether the window is at least `kWidest` times as wide as it is tall.
  static bool IsLandscape();

 protected:
  void OnWake() override;

 private:
  std::map<std::string, engine::DataNode> fields_;
  float scale_ = 1;
};

}  // namespace zavudu
