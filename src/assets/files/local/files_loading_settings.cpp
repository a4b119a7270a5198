#include "assets/files/local/files_loading_settings.h"

#include "assets/files/files_developer_settings.h"

namespace zavudu {

bool FilesLoadingSettings::GetSyncLoading() {
  if (FilesDeveloperSettings::alwaysSyncLoading) return true;
  if (FilesDeveloperSettings::alwaysAsyncLoading) return false;
  return tempSynchronousLoading_.value_or(true);
}

LoadingMode FilesLoadingSettings::Mode() {
  syncLoading_ = GetSyncLoading();
  if (syncLoading_) return LoadingMode::Sync;
  if (preferedAsyncMode_) return *preferedAsyncMode_;
  if (splashScreenVisible_) {
    return *splashScreenVisible_ ? LoadingMode::AsyncHard : LoadingMode::AsyncSoft;
  }
  return LoadingMode::AsyncHard;
}

void FilesLoadingSettings::SetPreferedMode(std::optional<LoadingMode> mode) {
  preferedAsyncMode_ = mode;
  Update();
}

void FilesLoadingSettings::SetSplashScreenVisible(std::optional<bool> visible) {
  splashScreenVisible_ = visible;
  Update();
}

void FilesLoadingSettings::SetTempSynchronousLoading(std::optional<bool> synchronous) {
  tempSynchronousLoading_ = synchronous;
  Update();
}

void FilesLoadingSettings::Update() {
  const LoadingMode mode = Mode();
  if (mode == lastMode_) return;
  lastMode_ = mode;
  ModeChanged.SafeInvoke(mode);
}

}  // namespace zavudu
