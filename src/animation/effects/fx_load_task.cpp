/*
 * Loads the effects through one fork and completes the task once that fork is finalized.
 */
#include "animation/effects/fx_load_task.h"

#include "animation/effects/fx_manager.h"
#include "core/tasks/fork_helper.h"

namespace zavudu {

FXLoadTask::FXLoadTask() = default;
FXLoadTask::~FXLoadTask() = default;

void FXLoadTask::Start() {
  fork_ = std::make_unique<ForkHelper>(context);
  GetSharedObject<FXManager>()->Load(*fork_);
  fork_->Finalize(this, [this] {
    // A task that has already ended must not complete again.
    if (!IsCompleted()) Complete();
  });
}

}  // namespace zavudu
