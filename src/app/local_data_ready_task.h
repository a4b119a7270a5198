#pragma once

#include "core/storage/local_data.h"
#include "core/tasks/wait_tasks.h"

namespace zavudu {

/// Completes once the local key/value store has loaded, which start-up does not wait for at
/// first. The player's consent is read from there.
class LocalDataReadyTask final : public FrameDrivenTask {
 public:
  void Start() override {
    if (IsDone()) return Complete();
    WatchFrames();
  }

 private:
  bool IsDone() override { return LocalData::CheckInitialization(true); }
};

}  // namespace zavudu
