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
/// letters with it. A `widest` other than `kWidest` moves the width from which it acts, for a panel
/// that stands beside the aim button in every window wider than tall. It acts once, when its object
/// is first shown, as the canvas's `CanvasScalerAdjuster` does.
class LandscapeLayout final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  static constexpr float kWidest = 1.6f;

  /// Whether the window is at least `widest` times as wide as it is tall.
  static bool IsLandscape(float widest = kWidest);

 protected:
  void OnWake() override;

 private:
  std::map<std::string, engine::DataNode> fields_;
  float scale_ = 1;
  float widest_ = kWidest;
};

}  // namespace zavudu
