/*
 * Start passes one fork to the audio manager's Load, and finalizing that fork completes the task.
 */
#include "assets/audio/sounds_load_task.h"

#include "assets/audio/audio_manager.h"

namespace zavudu {

void SoundsLoadTask::Start() {
  fork_ = std::make_unique<ForkHelper>(context);
  GetSharedObject<AudioManager>()->Load(*fork_);
  fork_->Finalize(this, [this] { Complete(); });
}

}  // namespace zavudu
