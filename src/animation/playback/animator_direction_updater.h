#pragma once

#include "animation/playback/animator_state.h"

namespace zavudu {

/// Decides each dirty frame between moving and going back to idle.
class AnimatorDirectionUpdater {
 public:
  AnimatorDirectionUpdater(AnimatorModel& model, AnimatorState& state)
      : model_(model), state_(state) {}

  /// Lets the blender run the mob; true when the mob should go back to idle.
  bool TryUpdateDirection();
  /// After a clip has ended: the model is dirty, nothing is in progress and running must start
  /// again.
  void Clear();

 private:
  void NoteRunStarted();
  bool IsAllowCrossFade() const;
  bool IsToReset() const;

  AnimatorModel& model_;
  AnimatorState& state_;
};

}  // namespace zavudu
