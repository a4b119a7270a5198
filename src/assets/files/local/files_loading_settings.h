#pragma once

#include <optional>

#include "core/events/event.h"

namespace zavudu {

enum class LoadingMode { Undefined = 0, Sync = 1, AsyncHard = 2, AsyncSoft = 3 };

/// Whether bundles load at once or over frames. Class-wide; start-up prefers `Sync`.
class FilesLoadingSettings {
 public:
  /// The developer switches first, then `tempSynchronousLoading`, else true.
  static bool GetSyncLoading();
  /// Synchronous loading is `Sync`; else the preferred mode, else by the splash screen.
  static LoadingMode Mode();

  static void SetPreferedMode(std::optional<LoadingMode> mode);
  static void SetSplashScreenVisible(std::optional<bool> visible);
  static void SetTempSynchronousLoading(std::optional<bool> synchronous);
  /// Raises `ModeChanged` when `Mode` differs from the last one.
  static void Update();

  static bool SyncLoading() { return lastMode_ == LoadingMode::Sync; }
  static bool SyncAssetLoading() { return lastMode_ != LoadingMode::AsyncSoft; }
  static LoadingMode LastMode() { return lastMode_; }

  static inline Event<LoadingMode> ModeChanged;

 private:
  static inline std::optional<LoadingMode> preferedAsyncMode_;
  static inline bool syncLoading_ = false;
  static inline std::optional<bool> splashScreenVisible_;
  static inline std::optional<bool> tempSynchronousLoading_;
  static inline LoadingMode lastMode_ = LoadingMode::Undefined;
};

}  // namespace zavudu
