#pragma once

namespace zavudu {

/// Developer switches of file loading; all off in release builds.
struct FilesDeveloperSettings {
  /// Logs unloads, the second-queue notice, cache writes and local audio loads.
  static inline bool debug = false;
  /// Nothing is written to the cache, and a load's cache step ends there.
  static inline bool disableCache = false;
  /// Logs every accepted request that is not a plain remote load.
  static inline bool debugEvenMore = false;
  /// Every remote load is reported as in a retail build.
  static inline bool errorOnRemoteFileLoading = false;
  static inline bool alwaysSyncLoading = false;
  static inline bool alwaysAsyncLoading = false;
  /// The first attempt of a remote load is never started, so its restart path runs.
  static inline bool debugRetryLoad = false;
  /// Loaders wait 60 frames before they act.
  static inline bool slowFileLoading = false;
  /// The remote watchdog sees no progress.
  static inline bool debugLoadProgess = false;
  /// Kept for testers' switch files; nothing in this build reads it.
  static inline bool noRestartOnDeploy = false;
  /// A download's bytes and text are read anew on every access.
  static inline bool skipDownloadHandlerCache = false;
};

}  // namespace zavudu
