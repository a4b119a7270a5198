#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "core/time/engine_timer.h"

namespace zavudu {

/// Owns a context's timers and polls them, newest first, in each of its frame updates.
class EngineTimerManager : public SharedObjectWithDisposeFlagCheck,
                           public MultipleInstancesAttribute {
 public:
  /// A one-shot timer on unscaled time. It is gone once it has fired or been stopped or disposed,
  /// so test a stored one first: `if (timer_) timer_->Stop();`. One made disabled needs a `Reset`
  /// when it is enabled, or it fires at once.
  Ref<EngineTimer> SetTimer(float duration = 1, bool enable = true);

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  void Update();

  std::vector<std::unique_ptr<EngineTimer>> timers_;
};

}  // namespace zavudu
