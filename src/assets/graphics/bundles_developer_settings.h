#pragma once

namespace zavudu {

/// Switches for graphics bundles; all off in release builds.
struct BundlesDeveloperSettings {
  /// Keeps the render meta's text on the file holder.
  static inline bool cacheHierarchy = false;
  /// Logs when an instance is enabled, disabled, moved or destroyed.
  static inline bool logInstanceDisable = false;
  /// Kept for testers' switch files; nothing in this build reads it.
  static inline bool allowEngineRaycast = false;
  /// Every material takes "Mobile/Diffuse".
  static inline bool simpleShader = false;
  static inline bool skipExternalTextures = false;
};

}  // namespace zavudu
