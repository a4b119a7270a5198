#include "core/time/engine_timer_manager.h"

#include "core/time/engine_events.h"

namespace zavudu {

void EngineTimerManager::Initialize() {
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &EngineTimerManager::Update));
}

Ref<EngineTimer> EngineTimerManager::SetTimer(float duration, bool enable) {
  EngineTimer& timer = *timers_.emplace_back(std::make_unique<EngineTimer>());
  timer.duration = duration;
  timer.enable = enable;
  if (enable) timer.Reset();
  return timer;
}

void EngineTimerManager::Update() {
  // Backwards, so that a timer made by a handler is first polled in the next frame.
  for (size_t i = timers_.size(); i-- > 0;) {
    EngineTimer& timer = *timers_[i];
    timer.Update();
    if (Disposed()) return;
    if (!timer.IsCompleted() && !timer.Disposed()) continue;
    timer.Dispose();
    Retire(std::move(timers_[i]));
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void EngineTimerManager::DisposeIfInitialized() {
  // They are freed with the manager: services disposed after this one may still stop theirs.
  for (const auto& timer : timers_) timer->Dispose();
}

}  // namespace zavudu
