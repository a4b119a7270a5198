/*
 * Counts load tasks as they are announced and completed, and on each update moves the shared
 * `GameLoadingProgressEvent::progress` a step towards the completed share, then fires that event.
 */
#include "ui/framework/system/game_load_observer.h"

#include <algorithm>

#include "core/tasks/abstract_task_queue.h"
#include "core/time/engine_events.h"
#include "engine/loop/time.h"

namespace zavudu {

void GameLoadObserver::Initialize() {
  GameLoadingProgressEvent::progress = 0;
  AddDisposable(
      context->events.Subscribe<NewLoadTaskEvent>(this, &GameLoadObserver::HandleNewTask));
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &GameLoadObserver::Update));
}

void GameLoadObserver::HandleNewTask() {
  ++total_;
  // The expected count holds the share down while tasks are still being announced: with 10
  // expected, 2 done out of 4 give 0.2, not 0.5.
  max_ = std::max(expectedTasks, total_);
  if (const Ref<ITask> task = NewLoadTaskEvent::task) {
    AddDisposable(task->Completed.Subscribe(this, [this] { ++completed_; }));
  }
}

void GameLoadObserver::Update() {
  if (max_ == 0) return;
  GameLoadingProgressEvent::progress = Smoothed(GameLoadingProgressEvent::progress);
  context->events.Invoke<GameLoadingProgressEvent>();
}

/// One step of critically damped smoothing towards the share of completed tasks, slower at the
/// start than near the end.
float GameLoadObserver::Smoothed(float current) const {
  const float x = static_cast<float>(completed_) / static_cast<float>(max_);
  if (x >= 0.999f) return x;
  // A task beyond the expected count lowers `x`; the larger value keeps the target from falling
  // behind the progress already shown.
  const float target = std::max(x, current);
  const float smoothTime = std::max(0.0001f, 2 * (1 - 0.9f * target));
  const float maxSpeed = 100;
  const float dt = engine::time::Delta();
  const float omega = 2 / smoothTime;
  const float k = omega * dt;
  // Close to exp(-k): for k = 0.5 it gives 0.606 against 0.607.
  const float e = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
  const float change = std::clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
  const float t = (velocity_ + omega * change) * dt;
  velocity_ = (velocity_ - omega * t) * e;
  float result = (current - change) + (change + t) * e;
  // True when the step passed the target, or already rests on it; the speed is dropped there too.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity_ = 0;
  }
  return result;
}

}  // namespace zavudu
