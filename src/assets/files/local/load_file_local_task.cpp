#include "assets/files/local/load_file_local_task.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_developer_settings.h"
#include "assets/files/local/bundle_loading.h"
#include "assets/files/local/files_loading_settings.h"
#include "core/errors/exc.h"
#include "core/time/engine_events.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/files/files.h"
#include "engine/images/image.h"
#include "engine/images/texture.h"
#include "foundation/text/format.h"

namespace zavudu {

LoadFileLocalTask::LoadFileLocalTask(FileHolder& holder)
    : LoadFileTask(holder), address_(LocalAddressOf(holder)) {
  if (FilesDeveloperSettings::slowFileLoading) sleepDebug = 60;
}

LoadFileLocalTask::~LoadFileLocalTask() = default;

void LoadFileLocalTask::OnStart() {
  if (File().disposed) return;
  if (State == LoadState::Unloaded) return InvokeLoaded();
  if (State == LoadState::Loading) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "Loading local file twice", ToString(),
                Format("Attempt to start loading for file {0} twice", address_));
    return;
  }
  InvokeStarted();
  if (State == LoadState::Errored || State == LoadState::Loaded) return InvokeLoaded();
  if (State == LoadState::Stopped && request_) return ReSubscribe();
  if (TryLoadSync()) return InvokeLoaded();
  const FileType type = File().Type();
  if (IsBundleType(type)) return StartBundle();
  if (type == FileType::Audio) return SubscribeToEngineUpdate();
  Exc::Report(ExcMap::TASK_ERROR, {}, address_,
              Format("Unsupported file type {0} for {1}", zavudu::ToString(type), address_));
  InvokeLoaded();
}

bool LoadFileLocalTask::TryLoadSync() {
  const FileType type = File().Type();
  if (type != FileType::Text && type != FileType::Texture && type != FileType::Bytes) return false;
  State = LoadState::Loaded;
  if (!engine::FileExists(address_)) {
    ErrorMessage = "file not exist " + address_;
    if (!File().args().silent) {
      Exc::Report(ExcMap::HTTP_UNABLE_TO_DOWNLOAD_FILE, {}, ErrorMessage, address_);
    }
    return true;
  }
  ReadSync(type);
  return true;
}

void LoadFileLocalTask::ReadSync(FileType type) {
  FileHolder& holder = File();
  try {
    std::string bytes = engine::ReadFile(address_);
    if (type == FileType::Text) {
      holder.loadedText = std::move(bytes);
      return;
    }
    if (type == FileType::Texture) {
      holder.loadedTexture =
          std::make_shared<engine::Texture>(engine::Image::Decode(bytes, address_));
    }
    holder.SetBytes(bytes, type == FileType::Bytes);
    SaveBytesForCache(bytes);
  } catch (const std::exception& error) {
    ErrorMessage = error.what();
    Exc::Report(ExcMap::HTTP_UNABLE_TO_DOWNLOAD_FILE, {}, {}, address_, error);
  }
}

void LoadFileLocalTask::StartBundle() {
  if (FilesLoadingSettings::LastMode() == LoadingMode::AsyncSoft) {
    request_ = engine::BundleRequest::FromFile(address_);
    return SubscribeToEngineUpdate();
  }
  LoadBundleNow(*this, address_);
  InvokeLoaded();
}

void LoadFileLocalTask::Update() {
  if (State != LoadState::Loading) return;
  if (sleepDebug && (*sleepDebug)-- > 0) return;
  if (File().Type() == FileType::Audio) return UpdateAudio();
  UpdateBundle();
}

void LoadFileLocalTask::UpdateAudio() {
  Unsubscribe();
  State = LoadState::Loaded;
  try {
    File().audioClip = std::make_shared<engine::AudioClip>(address_, engine::ReadFile(address_));
  } catch (const std::exception& error) {
    State = LoadState::Errored;
    ErrorMessage = error.what();
    Exc::Report(ExcMap::HTTP_UNABLE_TO_DOWNLOAD_FILE, {}, ErrorMessage, address_);
  }
  InvokeLoaded();
}

void LoadFileLocalTask::UpdateBundle() {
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
  TakeBundle(File(), request_->Result());
  request_.reset();
  InvokeLoaded();
}

void LoadFileLocalTask::Unload() {
  request_.reset();
  LoadFileTask::Unsubscribe();
  LoadFileTask::Unload();
  if (!IsCompleted()) Complete();
}

}  // namespace zavudu
