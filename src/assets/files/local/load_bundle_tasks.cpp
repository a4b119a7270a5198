#include "assets/files/local/load_bundle_tasks.h"

#include "assets/files/file_holder.h"
#include "assets/files/local/bundle_loading.h"
#include "core/errors/exc.h"
#include "engine/assets/bundle.h"
#include "foundation/text/format.h"

namespace zavudu {

LoadBundleSyncTask::LoadBundleSyncTask(FileHolder& holder)
    : LoadFileTask(holder), address_(LocalAddressOf(holder)) {}

void LoadBundleSyncTask::OnStart() {
  if (!File().loadedAssetBundle && !File().disposed) {
    InvokeStarted();
    LoadBundleNow(*this, address_);
  }
  InvokeLoaded();
}

LoadBundleAsyncTask::LoadBundleAsyncTask(FileHolder& holder)
    : LoadFileTask(holder), address_(LocalAddressOf(holder)) {}

LoadBundleAsyncTask::~LoadBundleAsyncTask() = default;

void LoadBundleAsyncTask::OnStart() {
  if (File().loadedAssetBundle || File().disposed) return InvokeLoaded();
  InvokeStarted();
  request_ = engine::BundleRequest::FromFile(address_);
  SubscribeToEngineUpdate();
}

void LoadBundleAsyncTask::Update() {
  if (!request_) {
    Exc::Report(ExcMap::TASK_ERROR, {}, address_,
                Format("Unable to load {0} by {1}: request is null", address_,
                       "LoadFileLocalTask"));
    return Unsubscribe();
  }
  if (!request_->IsDone()) return;
  Unsubscribe();
  State = request_->Result() ? LoadState::Loaded : LoadState::Errored;
  ErrorMessage = request_->Error();
  if (!request_->Result() && !File().args().silent) {
    Exc::Report(ExcMap::HTTP_UNABLE_TO_DOWNLOAD_FILE, ErrorMessage, ToString(), address_);
  }
  TakeBundle(File(), request_->Result());
  request_.reset();
  InvokeLoaded();
}

void LoadBundleAsyncTask::Unload() {
  request_.reset();
  Unsubscribe();
  LoadFileTask::Unload();
  if (!IsCompleted()) Complete();
}

}  // namespace zavudu
