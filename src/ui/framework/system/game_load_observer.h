#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

/// Raised on the observer's context every frame while loading tasks are known.
struct GameLoadingProgressEvent : GlobalEvent {
  /// From 0 to 1; it never moves backwards.
  static inline float progress = 0;
};

/// Follows the loading tasks queued in its context and below, and eases a progress from 0 to 1: the
/// share of completed tasks, out of at least `expectedTasks`.
class GameLoadObserver final : public SharedObjectWithDisposeFlagCheck {
 public:
  int32_t expectedTasks = 6;

 protected:
  void Initialize() override;

 private:
  void HandleNewTask();
  void Update();
  float Smoothed(float current) const;

  int32_t total_ = 0;
  int32_t completed_ = 0;
  int32_t max_ = 0;
  mutable float velocity_ = 0;
};

}  // namespace zavudu
