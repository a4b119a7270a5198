#pragma once

#include "core/ownership.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"

namespace zavudu {

/// What the desktop shows in place of an ad.
struct AdPlaceholderView final : engine::Component {
  void Fields(engine::FieldList& fields) override {
    fields.Require("close", close);
    fields.Require("progress", progress);
    fields.Require("rewardNote", rewardNote);
  }

  Ref<engine::Button> close;
  Ref<engine::Slider> progress;
  /// Shown for a rewarded video only.
  Ref<engine::SceneObject> rewardNote;
};

}  // namespace zavudu
