#pragma once

#include "core/ownership.h"
#include "engine/animator/state_player.h"
#include "engine/scene/component.h"

namespace zavudu {

class MobView;

/// Sits on a rig, and turns a behaviour tree's `PlayState` into a request to the rig's view, so
/// that the state is found by tag and its events are reported.
class MobStatePlayer final : public engine::Component, public engine::IStatePlayer {
 public:
  std::optional<float> PlayState(const std::string& state, float fadeSeconds, bool hold) override;

  Ref<MobView> view;
};

}  // namespace zavudu
