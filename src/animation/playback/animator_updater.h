#pragma once

#include "animation/playback/animator_direction_updater.h"
#include "animation/playback/animator_player.h"
#include "animation/playback/animator_settings.h"

namespace zavudu {

/// The step that each animator takes once a frame: it ends or replays clips, brings the mob back to
/// idle, and applies a dirty model.
class AnimatorUpdater {
 public:
  AnimatorUpdater(AnimatorModel& model, AnimatorState& state, AnimatorSettings& settings,
                  AnimatorPlayer& player)
      : model_(model),
        state_(state),
        settings_(settings),
        player_(player),
        direction_(model, state) {}

  /// Installs `engineController`, plays the initial state if it can, and takes a step.
  void Initialize();
  void UpdateState();

  /// Raised after the settings of a dirty model have been applied.
  Event<const AnimatorModel&> OnModelUpdated;
  /// Null leaves the component its own.
  std::shared_ptr<engine::OverrideController> engineController;

 private:
  void FinishClip();

  AnimatorModel& model_;
  AnimatorState& state_;
  AnimatorSettings& settings_;
  AnimatorPlayer& player_;
  AnimatorDirectionUpdater direction_;
};

}  // namespace zavudu
