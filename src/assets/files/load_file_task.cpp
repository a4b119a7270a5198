#include "assets/files/load_file_task.h"

#include <typeinfo>

#include "assets/files/file_holder.h"
#include "core/time/engine_events.h"
#include "engine/loop/time.h"
#include "engine/base/type_name.h"
#include "foundation/text/format.h"

namespace zavudu {

LoadFileTask::LoadFileTask(FileHolder& holder) : file_(&holder) {
  startedSubscription_ = Started.Subscribe(this, &LoadFileTask::HandleStarted);
}

LoadFileTask::~LoadFileTask() { frames_.Dispose(); }

std::string LoadFileTask::ToString() const {
  return Format("{0} for {1}", engine::TypeName(typeid(*this)),
                file_ ? file_->args().fileUrl : std::string());
}

void LoadFileTask::Start() {
  if (started_) {
    // Another queue has run it: let this one go on.
    if (Done) Complete();
    return;
  }
  started_ = true;
  OnStart();
}

void LoadFileTask::ReSubscribe() {
  Unsubscribe();
  SubscribeToEngineUpdate();
}

void LoadFileTask::Unload() { State = LoadState::Unloaded; }

void LoadFileTask::InvokeStarted() { Started.SafeInvoke(); }

void LoadFileTask::InvokeLoaded() {
  endedAt_ = static_cast<float>(engine::time::UnscaledNow());
  startedSubscription_.Dispose();
  Done = true;
  const Ref<LoadFileTask> self = this;
  Loaded.SafeInvoke();
  if (self && !IsCompleted()) Complete();
}

void LoadFileTask::SubscribeToEngineUpdate() {
  frames_.Dispose();
  if (file_ && file_->context()) {
    frames_ = file_->context()->events.Subscribe<EngineUpdateEvent>(this, &LoadFileTask::Update);
  }
  State = LoadState::Loading;
}

void LoadFileTask::Unsubscribe() {
  frames_.Dispose();
  State = LoadState::Stopped;
}

void LoadFileTask::SaveBytesForCache(const std::optional<std::string>& bytes) {
  if (!bytes || !file_) return;
  if (file_->args().writeCacheByDefault()) file_->bytesForCache = bytes;
  file_->bytesSize = static_cast<int64_t>(bytes->size());
}

void LoadFileTask::HandleStarted() {
  startedAt_ = static_cast<float>(engine::time::UnscaledNow());
}

}  // namespace zavudu
