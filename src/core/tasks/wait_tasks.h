#pragma once

#include "core/tasks/task.h"

namespace zavudu {

/// An asynchronous task that looks at something in each frame update of its context.
class FrameDrivenTask : public AsynchronousTask {
 public:
  void Dispose() override { frames_.Dispose(); }

 protected:
  /// Asks `IsDone` in every update until it holds, and then completes once. With `onlyFreshInvoke`
  /// an update that is being raised now does not count.
  void WatchFrames(bool onlyFreshInvoke = false);
  virtual bool IsDone() = 0;

 private:
  void Tick();

  Subscription frames_;
};

/// Completes in the first frame after `seconds` of scaled time have passed.
class WaitTask : public FrameDrivenTask {
 public:
  explicit WaitTask(float seconds) : seconds_(seconds) {}
  void Start() override;

 private:
  bool IsDone() override;

  float seconds_;
  double endMoment_ = 0;
};

/// Lets `frames` updates go by and completes in the next.
class WaitFramesTask : public FrameDrivenTask {
 public:
  explicit WaitFramesTask(int frames) : frames_(frames) {}
  void Start() override { WatchFrames(true); }

 private:
  bool IsDone() override { return frames_-- <= 0; }

  int frames_;
};

/// The same wait, counted by the loading screen.
class WaitLoadFramesTask : public WaitFramesTask, public ILoadTask {
 public:
  using WaitFramesTask::WaitFramesTask;
};

}  // namespace zavudu
