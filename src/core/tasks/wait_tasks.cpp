/*
 * Completes tasks from their context's frame updates: `WatchFrames` subscribes `Tick`, which asks
 * `IsDone` until it holds.
 */
#include "core/tasks/wait_tasks.h"

#include "core/time/engine_events.h"
#include "engine/loop/time.h"

namespace zavudu {

void FrameDrivenTask::WatchFrames(bool onlyFreshInvoke) {
  frames_ = context->events.Subscribe<EngineUpdateEvent>(this, &FrameDrivenTask::Tick, 0, false,
                                                         onlyFreshInvoke);
}

void FrameDrivenTask::Tick() {
  if (!IsDone()) return;
  // Ended before `Complete`, so the task is not polled again once it has completed.
  frames_.Dispose();
  Complete();
}

void WaitTask::Start() {
  endMoment_ = engine::time::Now() + seconds_;
  WatchFrames();
}

bool WaitTask::IsDone() { return engine::time::Now() > endMoment_; }

}  // namespace zavudu
