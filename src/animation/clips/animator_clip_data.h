#pragma once

#include <memory>
#include <optional>

#include "animation/clips/animator_data.h"
#include "engine/animator/animator_controller.h"
#include "foundation/collections/no_repeat_random.h"

namespace zavudu {

/// One playable state of a clip layer, shared by the layer, the model and the requests.
struct AnimatorClipData : AnimatorClipDataEntry, IRandomUseItem {
  std::string ToString() const {
    return "Clip " + (clip ? clip->name : "") + " State " + stateName;
  }
  bool HasLoopingClip() const { return clip && clip->loop; }

  /// In lower case.
  std::string stateName;
  /// The two controller states that take turns to play it, so that it can fade into itself.
  std::string dynamicStateA;
  std::string dynamicStateB;
  /// Null for a skeletal animator, and for a clip that the controller lacks.
  engine::Asset<engine::ControllerClip> clip;
  std::optional<float> contactMoment;
  std::optional<float> restMoment;
  std::optional<float> startMoment;
  /// Which variant of its state it is.
  int32_t index = 0;
  bool isIdle = false;
};

using ClipRef = std::shared_ptr<AnimatorClipData>;

}  // namespace zavudu
