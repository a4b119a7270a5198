#pragma once

namespace zavudu {

struct VornhelmUtilsDeveloperSettings {
  /// A loaded scene replaces the others instead of joining them.
  static inline bool singleSceneMode = false;
  /// Logs each service that a lookup creates.
  static inline bool logLazyInstantiation = false;
  /// Read by the mob views.
  static inline bool localCulling = false;
};

}  // namespace zavudu
